// The three log-ins, binding an account, creating a role, the role's whole record, and tutorial progress.
// The id of a device or of the stand-in platform's user is that player's only secret, so only its digest is stored.
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include "modules/Modules.h"
#include "rules/Armies.h"
#include "store/Secrets.h"

namespace kestal::server {
namespace {

// Turns what a client sends at log-in into an account number, keeps that number in the session,
// and loads or creates the role that belongs to it. The three log-ins end in admit, except that a
// device without a proper token is first sent a new one. The handlers registered with
// Needs::account then work from visit.session.account: confirmLogIn either offers a name for a new
// role or sends the whole stored one, and nameRole checks a name before createRole writes
// anything. Accounts by device and by platform user go through accountOf, which opens one for an
// id it has not seen.
constexpr int longestName = 12;
constexpr size_t longestCredential = 254;
constexpr size_t mostGuideSteps = 1000;
constexpr int startingKitGroup = 10000;
constexpr int welcomeMail = 1;

// The limit counts bytes, not characters.
bool isCredential(const std::string& text) { return !text.empty() && text.size() <= longestCredential; }

// Counts decoded characters rather than bytes, so twelve Chinese characters pass although they
// take 36 bytes. Control characters are refused anywhere in the name. An empty name skips the loop
// and fails on the last line, as does one made of spaces alone.
bool isName(const std::string& name) {
    constexpr unsigned deleteCharacter = 0x7F;
    rapidjson::MemoryStream stream(name.data(), name.size());
    int length = 0;
    // The end is judged by position and not by a zero byte, so a zero inside the name is decoded
    // and refused as a control character. A sequence cut short at the end reads as zero there,
    // which is no continuation byte, and Decode fails.
    for (unsigned character = 0; stream.Tell() < name.size(); ++length) {
        if (!rapidjson::UTF8<>::Decode(stream, &character) || character < ' ' || character == deleteCharacter) {
            return false;
        }
    }
    return length <= longestName && name.find_first_not_of(' ') != name.npos;
}

/// An account of 0 refuses the log-in, and leaves a session that the client already has as it is.
Answer admit(Visit& visit, int64_t account) {
    if (account) visit.session.account = account;
    Res1002CheckState answer;
    answer.set_state(account ? CHECK_SUCCESS : CHECK_FAILD);
    return answer;
}

// Text that is not a token is answered with a new token instead of a refusal. No account is opened
// and the session stays as it was until the client logs in again with that token.
Answer logInByDevice(Visit& visit, const Req1001DeviceLogin& request) {
    if (secrets::isToken(request.device())) return admit(visit, accountOf(visit.world, request.device()));
    Res1022NewDeviceId answer;
    answer.set_device(secrets::newToken());
    return answer;
}

Answer logInByPassword(Visit& visit, const Req1003UserLogin& request) {
    const auto stored = visit.world.store.credentialsOf(request.user());
    // An unknown user stops at the first test, so no password is compared. Both an unknown user
    // and a wrong password become account 0 and get the same answer.
    const bool matches = stored.account && secrets::matchesPassword(stored.passwordHash, request.pass());
    return admit(visit, matches ? stored.account : 0);
}

Answer logInByPlatform(Visit& visit, const Req1017PlatLogin& request) {
    const bool isEdition = request.plat() == edition::publisher || request.plat() == edition::regional;
    // This has to come before accountOf, which would open an account for a refused id.
    if (!isEdition || !isCredential(request.userid()) || request.sessionid() != request.userid())
        return admit(visit, 0);
    const auto account = accountOf(visit.world, request.userid());
    visit.world.store.setEdition(account, request.plat());
    return admit(visit, account);
}

Answer bindUser(Visit& visit, const Req1013BindUser& request) {
    auto& store = visit.world.store;
    // The order decides which prompt the player sees: the form of the text, then his own account,
    // then the wanted user. Together the last two keep one user to an account and one account to a
    // user.
    require(isCredential(request.user()) && isCredential(request.pass()), Prompt::badCredentials);
    require(!store.hasUser(visit.session.account), Prompt::alreadyBound);
    require(!store.credentialsOf(request.user()).account, Prompt::userTaken);
    store.bindUser(visit.session.account, request.user(), secrets::hashPassword(request.pass()));
    return Res1018BindUser();
}

Res1012RoleInfo wholeRole(const Player& player) {
    Res1012RoleInfo answer;
    *answer.mutable_role() = roleRecord(player);
    for (const auto& general : player.state.generals()) *answer.add_pets() = generalRecord(player, general);
    for (const auto& item : player.state.items()) *answer.add_infos() = itemRecord(player, item);
    *answer.mutable_skills() = skillRecords(player.state);
    *answer.mutable_guidedonelist() = player.state.guide_steps();
    listFixedShops(player, answer);
    answer.set_lastresettime(player.world.secondsToMidnight());
    answer.set_lastrecoveratttime(player.secondsToStamina());
    return answer;
}

Answer confirmLogIn(Visit& visit, const Req1007ClientLoginConfirm&) {
    auto& store = visit.world.store;
    const auto roleId = store.roleOfAccount(visit.session.account);
    // Having no role is a normal state, answered with a suggested name. The name is not held back
    // for this player here, so createRole looks again whether it is taken.
    if (!roleId) {
        Res1004NoneRole answer;
        answer.set_randomname(freeName(visit.world));
        return answer;
    }
    Player player(visit.world, store.loadRole(roleId));
    // The game may have ended between a payment and its settling.
    creditPaidOrders(player);
    // This handler makes its own Player from the stored role, so it also writes it back. The
    // answer is built after the crediting and therefore shows its result.
    store.saveRole(player.state);
    return wholeRole(player);
}

Answer suggestName(Visit& visit, const Req1009RoleNameRandom&) {
    Res1008RoleNameRandom answer;
    answer.set_randomname(freeName(visit.world));
    return answer;
}

// A malformed name is refused with a prompt, while a taken name or an account that already has a
// role comes back as an ordinary answer with CREATE_FAILD.
Answer nameRole(Visit& visit, const Req1005RoleCreate& request) {
    require(isName(request.name()), Prompt::badName);
    Res1006RoleCreate answer;
    answer.set_state(createRole(visit.world, visit.session.account, request.name()) ? CREATE_SUCESS : CREATE_FAILD);
    return answer;
}

Answer recordGuideSteps(Player& player, const Req1015DoneGuide& request) {
    // The set merges old and new steps, sorted and without duplicates: stored 1, 3 and sent 3, 2
    // become 1, 2, 3. A step once recorded is not removed by a later request that omits it.
    std::set<int> steps(player.state.guide_steps().begin(), player.state.guide_steps().end());
    steps.insert(request.guidedonelist().begin(), request.guidedonelist().end());
    // The limit applies to the merged list, and is tested before the stored one is replaced.
    require(steps.size() <= mostGuideSteps, Prompt::badRequest);
    player.state.mutable_guide_steps()->Assign(steps.begin(), steps.end());
    return {};
}

}  // namespace

// Uses the same digest as accountOf, so both look for the same account, but this one opens none.
bool hasPlayed(World& world, const std::string& id) { return world.store.hasAccount(secrets::digest(id)); }

int64_t accountOf(World& world, const std::string& id) { return world.store.accountOf(secrets::digest(id)); }

// The name is taken as it comes, so a caller must have checked its form. The role is written
// twice: addRole enters it bare, and saveRole stores it again once the kit, the generals and the
// letter are in the player's state. Both reasons for false are tested before the first write.
bool createRole(World& world, int64_t account, const std::string& name) {
    if (world.store.roleOfAccount(account) || world.store.roleNamed(name)) return false;
    saved::Role role;
    role.set_name(name);
    role.set_level(1);
    role.set_created_at(world.now());
    role.set_stamina_since(world.now());
    for (const int skill : roleSkills) (*role.mutable_skill_levels())[skill] = 1;
    world.store.addRole(account, role);

    Player player(world, role);
    player.give(rewardGroup(world.data, startingKitGroup));
    for (const auto& start : world.data.rows("t_start_pet")) {
        player.addGeneral(start["f_pet_id"]).set_slot(start["f_position"]);
    }
    const auto& letter = world.data.row("t_mail", welcomeMail);
    // These rewards travel as attachments, and reach the player when he takes them from the
    // letter. The starting kit above is given at once.
    player.addMail(letter, rewardGroup(world.data, letter["f_reward_group"]));
    world.store.saveRole(player.state);
    return true;
}

// The log-ins must work before the session has an account. The next four read the account from the
// session, and recordGuideSteps takes a Player instead of a Visit.
void addLogin(Routes& routes) {
    routes.add(Routes::Needs::nothing, logInByDevice);
    routes.add(Routes::Needs::nothing, logInByPassword);
    routes.add(Routes::Needs::nothing, logInByPlatform);
    routes.add(Routes::Needs::account, bindUser);
    routes.add(Routes::Needs::account, confirmLogIn);
    routes.add(Routes::Needs::account, suggestName);
    routes.add(Routes::Needs::account, nameRole);
    routes.add(recordGuideSteps);
}

}  // namespace kestal::server
