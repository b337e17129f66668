// The desktop's Java classes in a real virtual machine, called over JNI. The test plays the library's part.
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <mutex>

#include "java/Java.h"
#include "java/Jni.h"
#include "platform/ServiceTest.h"
#include "support/LoopbackServer.h"

// The virtual machine handles its own segmentation faults and never frees its memory.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace kestal {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string package = "com/tolmerquask/brimorGame/";
const std::string mainClass = package + "BrimorGame";

/// What the native methods answer, and what they have been told.
struct {
    std::string serverRoot;
    bool playerAgrees = true;
    std::string lastText;  ///< Of the last question or notice.
    std::vector<std::string> calls;
    std::size_t awaitedCalls = 0;
    int framesLeft = 0;
    /// Called by the next frame, as a button's handler in the game calls them.
    std::vector<std::pair<std::string, std::vector<std::string>>> fromNextFrame;
    bool inFrame = false;
} library;

jboolean frame(JNIEnv*, jclass) {
    library.inFrame = true;
    for (const auto& [method, args] : std::exchange(library.fromNextFrame, {}))
        java::callStatic(mainClass, method, args);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    library.inFrame = false;
    return library.calls.size() < library.awaitedCalls && --library.framesLeft > 0;
}
/// A box waits for the player in frames of its own, which must not start while another frame runs.
std::string box(const char* kind) { return library.inFrame ? std::string(kind) + " inside a frame" : kind; }
jboolean confirm(JNIEnv* env, jclass, jstring, jstring question) {
    library.calls.push_back(box("confirm"));
    library.lastText = java::toText(env, question);
    return library.playerAgrees;
}
void notice(JNIEnv* env, jclass, jstring, jstring text) {
    library.calls.push_back(box("notice"));
    library.lastText = java::toText(env, text);
}
jstring serverRoot(JNIEnv* env, jclass) { return java::toJava(env, library.serverRoot); }
void resume(JNIEnv*, jclass) { library.calls.push_back("resume"); }
void shutDown(JNIEnv*, jclass) {}
void loggedOut(JNIEnv*, jclass) { library.calls.push_back("logout"); }

template <char... label>
void answer(JNIEnv* env, jclass, jstring text) {
    library.calls.push_back(std::string{label..., ' '} + java::toText(env, text));
}

class JavaSide : public test::ServiceTest {
protected:
    JavaSide() {
        server.Post("/KesPay/paid", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(paidGuard);
            paid = request.get_param_value("order") + " " + request.get_param_value("product");
            if (request.get_param_value("order") == "unknown") response.status = 400;
        });
        library.serverRoot = server.url("");
    }

    /// A process can do this only once.
    void start(const std::string& edition) {
        std::string flags[] = {"-Djava.class.path=" KESTAL_JAR,
                               "-Dkestal.data=" + data.string(),
                               "-Dkestal.edition=" + edition,
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData",
                               "-Xmx32m"};
        std::vector<JavaVMOption> options;
        for (auto& flag : flags) options.push_back({flag.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), false};
        JavaVM* machine = nullptr;
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
        java::attach(machine);

        const std::string text = "Ljava/lang/String;";
        provide("Engine", "frame", "()Z", frame);
        provide("Engine", "confirm", "(" + text + text + ")Z", confirm);
        provide("Engine", "notice", "(" + text + text + ")V", notice);
        provide("Engine", "serverRoot", "()" + text, serverRoot);
        provide("Engine", "resume", "()V", resume);
        provide("Engine", "shutDown", "()V", shutDown);
        provide("BrimorGame", "doLogoutCallBackVT", "()V", loggedOut);
        for (const auto* name : {"initSDKCallBackVT", "loginCallBackVT", "payCallBackVT"}) {
            provide("BrimorGame", name, "(" + text + ")V", answer<'V', 'T'>);
        }
        for (const auto* name : {"loginCallBackQN", "payCallBackQN"}) {
            provide("BrimorGame", name, "(" + text + ")V", answer<'Q', 'N'>);
        }
    }

    /// Calls as a bridge would, then runs the main loop until `count` native calls have come back or it ends itself.
    std::vector<std::string> call(const std::string& method, const std::vector<std::string>& args, std::size_t count) {
        library.calls.clear();
        EXPECT_TRUE(java::callStatic(mainClass, method, args)) << method;
        return run(count, method);
    }

    /// Has the first frame of the main loop open the address, and then call `then`, as the game does. The loop runs
    /// until `count` native calls have come back or it ends itself.
    std::vector<std::string> openFromAFrame(const std::string& address, std::size_t count,
                                            const std::string& then = "") {
        library.calls.clear();
        library.fromNextFrame = {{"openUrl", {address}}};
        if (!then.empty()) library.fromNextFrame.push_back({then, {}});
        return run(count, address);
    }

    std::vector<std::string> run(std::size_t count, const std::string& what) {
        library.awaitedCalls = count;
        library.framesLeft = 20'000;
        const jclass type = env->FindClass(mainClass.c_str());
        const auto loop =
            env->GetStaticObjectField(type, env->GetStaticFieldID(type, "loop", ("L" + package + "MainLoop;").c_str()));
        env->CallVoidMethod(loop, env->GetMethodID(env->GetObjectClass(loop), "run", "()V"));
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_GT(library.framesLeft, 0) << what;
        return library.calls;
    }

    /// `order` is written as in JSON.
    std::vector<std::string> pay(const std::string& order, std::size_t count) {
        return call(
            "pay",
            {R"({"paramBillNo":")" + order + R"(","paramBillTitle":"𠮷\"$1\\\u0007","paramProductId":"gold&60"})"},
            count);
    }

    std::string paidOrder() {
        const std::lock_guard lock(paidGuard);
        return paid;
    }

    /// The server's thread writes what the main thread reads.
    std::mutex paidGuard;
    std::string paid;
    test::LoopbackServer<> server;

private:
    void provide(const std::string& className, std::string name, std::string signature, auto* function) {
        const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
        ASSERT_EQ(env->RegisterNatives(env->FindClass((package + className).c_str()), &method, 1), JNI_OK) << name;
    }

    JNIEnv* env = nullptr;
};

TEST_F(JavaSide, LogsInWithOnePrivateIdUntilItIsDamaged) {
    start("VT");
    EXPECT_THAT(call("initSDK", {}, 1), ElementsAre(HasSubstr(R"("isSdkClose":"0")")));
    const auto first = call("showLoginView", {}, 1);
    EXPECT_THAT(first, ElementsAre(MatchesRegex(R"(VT \{"appId":"VT","data":"[0-9a-f]{32}"\})")));
    EXPECT_EQ(call("showLoginView", {}, 1), first);
    EXPECT_EQ(fs::status(data / "account-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    files::replace(data / "account-id", "\xff");
    EXPECT_THAT(call("showLoginView", {}, 1), ElementsAre(AllOf(Ne(first.at(0)), SizeIs(first.at(0).size()))));
    EXPECT_THAT(call("showCenterView", {}, 2), ElementsAre("confirm", "logout"));
}

TEST_F(JavaSide, AnIdThatCannotBeKeptLogsNobodyInAndTheNextLogInKeepsOne) {
    start("VT");
    const auto accountFiles = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().starts_with("account-id")) names.push_back(entry.path().filename());
        }
        return names;
    };
    // As on a full disk: a file can be made, but nothing written into it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit files{};
    getrlimit(RLIMIT_FSIZE, &files);
    const rlimit full{0, files.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const auto refused = call("showLoginView", {}, 2);
    setrlimit(RLIMIT_FSIZE, &files);
    EXPECT_THAT(refused, ElementsAre("notice", "resume"));
    EXPECT_THAT(library.lastText, HasSubstr("再次登录"));
    EXPECT_THAT(accountFiles(), IsEmpty());

    // With room again, and no restart.
    const auto kept = call("showLoginView", {}, 1);
    EXPECT_THAT(kept, ElementsAre(MatchesRegex(R"(VT \{"appId":"VT","data":"[0-9a-f]{32}"\})")));
    EXPECT_THAT(accountFiles(), ElementsAre("account-id"));
    EXPECT_EQ(call("showLoginView", {}, 1), kept);
}

TEST_F(JavaSide, AnswersEveryPaymentAndPaysOnlyTheLocalServer) {
    start("VT");
    EXPECT_THAT(pay(R"(7\/1)", 2), ElementsAre("confirm", R"(VT {"message":"","state":"1"})"));
    EXPECT_THAT(library.lastText, AllOf(HasSubstr("不会扣除任何费用"), HasSubstr("「𠮷\"$1\\\a」")));
    EXPECT_EQ(paidOrder(), "7/1 gold&60");

    const auto refusal = [](const char* reason) { return AllOf(HasSubstr(reason), HasSubstr(R"("state":"0")")); };
    EXPECT_THAT(pay("unknown", 2), ElementsAre("confirm", refusal("没有接受")));
    EXPECT_THAT(call("openPayment", {"1", "8"}, 1), ElementsAre(refusal("没有其他支付方式")));
    library.serverRoot = "http://127.0.0.1:1";
    EXPECT_THAT(pay("8", 2), ElementsAre("confirm", refusal("无法连接")));
    library.playerAgrees = false;
    EXPECT_THAT(pay("8", 2), ElementsAre("confirm", refusal("已取消")));
    library.serverRoot = "http://127.0.0.1.example.invalid";
    EXPECT_THAT(pay("8", 1), ElementsAre(refusal("本机服务器")));
}

TEST_F(JavaSide, TheRegionalEditionResumesTheGameAndUsesItsOwnCallbacks) {
    start("QN");
    EXPECT_THAT(call("showLoginView", {}, 2),
                ElementsAre("resume", MatchesRegex(R"(QN \{"AccessToken":"[0-9a-f]{32}","SID":"[0-9a-f]{32}"\})")));
    EXPECT_THAT(call("gamePurchaseItem", {"1", "gold", "元宝", "9"}, 3),
                ElementsAre("confirm", "resume", R"(QN {"orderId":"9","productId":"gold"})"));
    EXPECT_THAT(pay("unknown", 4), ElementsAre("confirm", "notice", "resume", "QN "));
}

TEST_F(JavaSide, OpensOnlyWebAddresses) {
    std::ofstream(root / "xdg-open") << "#!/bin/sh\necho \"$# $1\" >>" << root / "opened";
    fs::permissions(root / "xdg-open", fs::perms::owner_all);
    setenv("PATH", root.path().c_str(), true);
    start("VT");

    // The game opens them from a button's handler, inside a frame, and the notice waits for the frame's end.
    for (const auto* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http:", "http://a/ b", ""}) {
        EXPECT_THAT(openFromAFrame(address, 1), ElementsAre("notice")) << address;
    }
    EXPECT_THAT(openFromAFrame("https://example.invalid/?a=$(id);b", 0), IsEmpty());
    EXPECT_TRUE(runUntil([&] { return files::readPath(root / "opened") == "1 https://example.invalid/?a=$(id);b\n"; }));
    // The game leaves in the frame that opens the address of a new version; the player still learns of a failure.
    EXPECT_THAT(openFromAFrame("--help", SIZE_MAX, "exitGameNoAlert"), ElementsAre("notice"));
}

TEST_F(JavaSide, LeavesOnlyWhenThePlayerAgrees) {
    start("VT");
    library.playerAgrees = false;
    EXPECT_THAT(call("exitGameWithAlert", {}, 1), ElementsAre("confirm"));
    library.playerAgrees = true;
    EXPECT_THAT(call("exitGameWithAlert", {}, SIZE_MAX), ElementsAre("confirm"));
}

TEST_F(JavaSide, AFailedLookUpDoesNotSpoilLaterCalls) {
    start("VT");
    EXPECT_FALSE(java::callStatic(package + "Absent", "initSDK"));
    EXPECT_FALSE(java::callStatic(mainClass, "absent"));
    EXPECT_FALSE(java::callStatic(mainClass, "initSDK", {"surplus"}));
    for (const auto* method : {"createRole", "roleUpLevel", "sendRoleInfo"}) call(method, {"{}"}, 0);
    for (const auto* method : {"doLogout", "showBindOrvellAccount", "exitGame", "exitGameNoAlert"}) call(method, {}, 0);
    call("openCustomerFeedback", {"1", "name"}, 0);
}

}  // namespace
}  // namespace kestal
