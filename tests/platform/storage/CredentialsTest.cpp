// The remembered password with a real keyring, with none, and with a bus that never answers.
#include "storage/Credentials.h"

#include <sys/socket.h>
#include <sys/un.h>

#include "platform/ServiceTest.h"
#include "support/PrivateKeyring.h"
#include "support/ThreadStacks.h"

namespace kestal {
namespace {

using namespace testing;

class RememberedPassword : public test::ServiceTest {
protected:
    // Storing, loading and forgetting must all return without a keyring and leave a single log
    // line between them, which must not contain the password. The empty data folder shows that it
    // was not put in a file instead.
    void expectNothingRemembered() {
        credentials::storePassword("secret");
        EXPECT_EQ(credentials::loadPassword(), "");
        credentials::forgetPassword();
        EXPECT_THAT(logged, ElementsAre(AllOf(HasSubstr("No keyring"), Not(HasSubstr("secret")))));
        EXPECT_TRUE(std::filesystem::is_empty(data));
    }
};

TEST_F(RememberedPassword, LivesInTheKeyringOneToADataFolder) {
    const test::PrivateKeyring keyring;
    EXPECT_EQ(credentials::loadPassword(), "");
    credentials::storePassword("first");
    credentials::storePassword("口令 two");

    // Another data folder has its own entry: the password is not seen from there, and forgetting
    // it there leaves the first folder's entry in place.
    files::setUp(packaged, root / "other");
    EXPECT_EQ(credentials::loadPassword(), "");
    credentials::forgetPassword();

    files::setUp(packaged, data);
    EXPECT_EQ(credentials::loadPassword(), "口令 two");
    credentials::forgetPassword();
    EXPECT_EQ(credentials::loadPassword(), "");
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

TEST_F(RememberedPassword, IsDroppedWithoutABus) {
    // Both variables go, because a session bus is also looked for under the runtime directory when
    // no address is set.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    expectNothingRemembered();
    EXPECT_THAT(logged, Contains(HasSubstr("no session bus")));
}

TEST_F(RememberedPassword, IsDroppedWhenTheBusStaysSilent) {
    // The address starts zeroed and the copy stops one byte short of its size, so the path stays
    // terminated.
    sockaddr_un address{AF_UNIX, {}};
    (root / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The socket listens but nothing accepts or answers: a client can connect, and then waits for
    // a reply that never comes.
    ASSERT_EQ(listen(bus, 1), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", fmt::format("unix:path={}", address.sun_path).c_str(), true);

    expectNothingRemembered();
    close(bus);
}

TEST_F(RememberedPassword, IsDroppedWhenNoThreadCanWatchTheKeyring) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    // Threads now fail to start. Asserted, because otherwise the test would go through the
    // ordinary path.
    ASSERT_TRUE(test::setThreadStackSize(test::unmappableStack));
    expectNothingRemembered();
    EXPECT_THAT(logged, Contains(HasSubstr("no thread to watch it")));
}

}  // namespace
}  // namespace kestal
