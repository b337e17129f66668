/*
 * Posts each request in an envelope of code and bytes, and passes the answer to whoever listens
 * for its code. listen ties a handler to a node, whose entering and leaving the stage registers
 * and removes it. All requests share one waiting panel and one session cookie, which is taken from
 * the first answer that carries it.
 */
#include "core/net/HttpConnect.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"
#include "core/net/HttpWaitPanel.h"
#include "core/net/NetAlert.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Sounds.h"

namespace kestal {
namespace {

constexpr std::chrono::seconds connectTimeout{20};
/// The connection's time and then the silence the client allows: a server that drips its answer is given no longer
/// than a silent one, and fails as it does.
constexpr std::chrono::seconds exchangeDeadline{80};
// Raising either of the two timeouts without the deadline stops the build.
static_assert(exchangeDeadline >= connectTimeout + http::defaultReadTimeout);

// Owns the callback, while HttpConnect keeps only a weak reference. A handler therefore hears
// nothing while its node is off the stage, and it goes when the node goes.
class Subscription : public Node {
public:
    Subscription(std::vector<int> wanted, HttpResponseSelector handler)
        : codes(std::move(wanted)), listener(HttpRequestCallBack::create(std::move(handler))) {}

private:
    void onEnter() override {
        for (const int code : codes) HttpConnect::getInstance()->addEventListener(std::to_string(code), listener);
    }
    void onExit() override {
        for (const int code : codes) HttpConnect::getInstance()->removeEventListener(std::to_string(code), listener);
    }

    std::vector<int> codes;
    Handle<HttpRequestCallBack> listener;
};

// The text comes with the message itself or from the local table by id. An id without a row shows
// nothing, but the error sound plays either way.
void showPrompt(const Answer& answer) {
    if (answer.msgCode == code::resPromptText) {
        const auto text = answer.as<Res8002Prompt>().msg();
        log::info("服务器消息：{}", text);
        GlobalMessage::showMessage(text);
    } else {
        const int id = answer.as<Res8001Prompt>().promptid();
        log::info("服务器消息：{}", id);
        if (const auto* row = SqliteHelper::getInstance()->getMessageValueWithIndex(id)) {
            GlobalMessage::showMessage(row->f_content);
        }
    }
    audio::playEffect(sound::error);
}

}  // namespace

void listen(Node* owner, std::vector<int> codes, HttpResponseSelector handler) {
    owner->addChild(make<Subscription>(std::move(codes), std::move(handler)));
}

HttpConnect* HttpConnect::getInstance() {
    static auto* instance = new HttpConnect;
    return instance;
}

HttpConnect::HttpConnect() = default;

void HttpConnect::request(int code, const google::protobuf::Message& message) {
    // The link is made before the window's size is known, so the panel waits for the first request.
    if (!waitPanel) waitPanel = HttpWaitPanel::create();
    waitPanel->show();

    // The message is serialized in its partial form, so a required field left unset does not make
    // it fail here.
    MsgPackage package;
    package.set_msgcode(code);
    package.set_byte(message.SerializePartialAsString());
    http::Request post{.url = url,
                       .body = package.SerializeAsString(),
                       .connectTimeout = connectTimeout,
                       .deadline = exchangeDeadline};
    if (!sessionCookie.empty()) post.headers = {"Cookie:" + sessionCookie};
    log::info("发送数据code={},长度={}", code, post.body.size());
    http::post(std::move(post), std::bind_front(&HttpConnect::onHttpRequestCompleted, this));
}

void HttpConnect::onHttpRequestCompleted(const http::Response& response) {
    // Comes first so that the panel goes away on every outcome, failures and empty answers
    // included.
    if (waitPanel) waitPanel->hide();
    log::info("response code:{}", response.status);
    if (!response.ok) return failTransfer(response.error);
    // Once a session is known, later cookies are ignored.
    if (sessionCookie.empty()) updateSessionID(response.headers);
    if (response.body.empty()) return log::info("收到空数据包，没有任何信息！");

    // An answer broken off inside its envelope, or none at all, is as lost as one that never came.
    MsgPackage package;
    if (!package.ParseFromString(response.body)) {
        return failTransfer(fmt::format("an answer of {} bytes that is no whole envelope", response.body.size()));
    }
    log::info("收到数据length={},code={}", response.body.size(), package.msgcode());
    const Answer answer{response.status, true, package.msgcode(), package.byte()};
    // A prompt is shown here and then still dispatched, so a panel can also listen for it.
    if (answer.msgCode == code::resPromptById || answer.msgCode == code::resPromptText) showPrompt(answer);
    dispatch(answer);
}

void HttpConnect::failTransfer(const std::string& reason) {
    log::warning("response failed");
    log::warning("Receive Error! {}", reason);
    NetAlert::showFailedTransfer();
}

void HttpConnect::updateSessionID(const std::string& headers) {
    if (headers.empty()) return log::info("头文件解析错误，为空！~");
    const auto start = headers.find("JSESSIONID=");
    if (start == headers.npos) return;
    const auto line = headers.substr(start, headers.find_first_of("\r\n", start) - start);
    // Cuts after the first semicolon and keeps it: "JSESSIONID=ab12; Path=/" gives
    // "JSESSIONID=ab12;". Without a semicolon the whole line is kept. The line is never empty, as
    // it begins with the name searched for, so size() - 1 cannot wrap around.
    sessionCookie = line.substr(0, std::min(line.find(';'), line.size() - 1) + 1);
}

void HttpConnect::dispatch(const Answer& answer) {
    const auto codeText = std::to_string(answer.msgCode);
    // Looking the code up with [] first would leave an empty list behind for every code nobody
    // listens to.
    if (!listeners.contains(codeText)) return;
    // Handlers may add or remove listeners, for example by closing their panel, so the loop runs
    // over a copy. Each entry is checked again just before its turn, and the handle keeps the
    // callback alive while it runs.
    for (const auto& registered : std::vector(listeners[codeText])) {
        const Handle<HttpRequestCallBack> listener = registered.get();
        if (listener && isListening(codeText, listener)) listener->run(answer);
    }
}

bool HttpConnect::isListening(const std::string& codeText, const HttpRequestCallBack* listener) {
    return std::ranges::count(listeners[codeText], listener, &Weak<HttpRequestCallBack>::get) > 0;
}

// Registering the same callback twice for a code has no effect, so it runs once per answer.
void HttpConnect::addEventListener(const std::string& codeText, HttpRequestCallBack* listener) {
    if (!isListening(codeText, listener)) listeners[codeText].emplace_back(listener);
}

void HttpConnect::removeEventListener(const std::string& codeText, HttpRequestCallBack* listener) {
    // Entries whose callback has already been destroyed are swept out along with the one asked
    // for.
    std::erase_if(listeners[codeText], [&](const auto& entry) { return !entry || entry == listener; });
}

}  // namespace kestal
