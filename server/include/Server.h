// The local login and game server, for the program that runs it and for tests that embed it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestal::server {

class Player;

struct Options {
    /// Holds "players.db" and the folder "updates", whose packages are named "<version>.zip". Created if missing.
    std::filesystem::path dataDir;
    /// "KestalData.db"
    std::filesystem::path staticDatabase;
    /// 0 takes any free port.
    int port = 0;
    /// Seconds since 1970, asked on the server's threads; the system's clock if empty. Days end at local midnight.
    std::function<int64_t()> clock = {};
    /// Fixes drops, draws and the shop's goods.
    std::optional<uint32_t> seed = {};
};

/// One thing given to a player. The numbers of the kinds are those of a mail's attachments.
struct Reward {
    enum class Kind { currency = 1, item = 2, general = 3 };
    static constexpr int coinId = 0;
    static constexpr int ingotId = 1;

    static Reward coins(int count) { return {Kind::currency, coinId, count}; }
    static Reward ingots(int count) { return {Kind::currency, ingotId, count}; }
    static Reward item(int model, int count = 1) { return {Kind::item, model, count}; }
    static Reward general(int model) { return {Kind::general, model, 1}; }

    Kind kind;
    int id;
    int count;
};

/// Arranges a stored player, free of charge and past every lock. No request leads here.
class PlayerEditor {
public:
    struct General {
        int model = 0;
        int level = 1;
        /// 0 keeps the star that he is born with.
        int star = 0;
        /// 1 to 20 fields him, and benches whoever stood there.
        int slot = 0;
        int soldierLevel = 1;
        /// Beyond those that he starts with.
        int extraSoldiers = 0;
        /// Of both his skills.
        int skillLevel = 1;
    };

    explicit PlayerEditor(Player& player) : player(player) {}

    void setLevel(int level);
    /// Sets all the role's skills to one level, and how often he has bought skill points.
    void setSchooling(int skillLevel, int pointPurchases);
    /// A negative amount takes away, down to 0 at the least.
    void addCoins(int amount);
    void addIngots(int amount);
    void addStamina(int amount);
    /// Returns the id of the stack, or of the last piece of equipment.
    int64_t addItem(int model, int count = 1);
    /// Returns his id.
    int64_t addGeneral(const General& general);
    /// Gives the general a new piece of equipment of that model, in its place.
    void wear(int64_t generalId, int itemModel);
    void removeGenerals();
    void clearStage(int stageId, int stars = 3);
    /// Counts the stage as never won, and as not yet fought today.
    void reopenStage(int stageId);
    /// Clears every common stage of the chapter.
    void clearChapter(int chapterId, int stars = 3);
    /// Counts the floors below `floor` as cleared, with three tower stars each, in a climb with no failure yet.
    void climbTowerTo(int floor);
    void giveMonthCard();
    void finishGuideSteps(const std::vector<int>& steps);
    void finishTutorial();
    /// A mail holds up to four attachments.
    void sendMail(const std::string& title, const std::string& text, const std::vector<Reward>& attachments = {});

private:
    Player& player;
};

/// Listens on the loopback interface only. Failures to open the databases or the port throw std::runtime_error.
class Server {
public:
    using Edit = std::function<void(PlayerEditor&)>;

    explicit Server(Options options);
    ~Server();

    /// Returns once requests are being answered, on threads of the server's own.
    void start();
    void stop();
    /// The login-server root, "http://127.0.0.1:<port>"; known from `start` on.
    std::string rootUrl() const;

    /// Stores a new role for the platform log-in whose user id and session id are both `platformId`.
    void addPlayer(const std::string& platformId, const std::string& roleName, const Edit& edit = {});
    /// A running game sees the changes in full only after its next log-in.
    void editPlayer(const std::string& roleName, const Edit& edit);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace kestal::server
