// The level ranking of players and rivals, and a look at anybody's formation.
#include "modules/Modules.h"
#include "rules/Armies.h"

namespace kestal::server {
namespace {

constexpr int rowsPerPage = 10;

MsgBeanLevelRankInfo rankRecord(const saved::Role& role, int rank) {
    MsgBeanLevelRankInfo record;
    record.set_rank(rank);
    record.set_roleid(role.id());
    record.set_rolename(role.name());
    record.set_rolelevel(role.level());
    record.set_exp(role.exp());
    return record;
}

Answer listPage(Player& player, const Req14001GetLevelRankList& request) {
    auto& store = player.world.store;
    // Rounds up, so that a last page that is only partly full still counts: 21 roles give 30 / 10
    // = 3 pages, and 20 give 29 / 10 = 2.
    const int pages = (store.roleCount() + rowsPerPage - 1) / rowsPerPage;
    require(request.pageindex() >= 1 && request.pageindex() <= pages, Prompt::badRequest);

    Res14002LevelRankList answer;
    answer.set_rolerank(store.levelRank(player.state));
    answer.set_pageindex(request.pageindex());
    answer.set_pagemaxindex(pages);
    // Starts as the number of roles before this page and then becomes the rank itself: page 3
    // skips 20 roles, and its first record gets rank 21. The query takes the value once, before
    // the loop, so raising it inside does not shift the page.
    int rank = (request.pageindex() - 1) * rowsPerPage;
    for (const auto& role : store.rolesByLevel(rank, rowsPerPage))
        *answer.add_levelrankinfos() = rankRecord(role, ++rank);
    return answer;
}

Answer showFormation(Player& player, const Req14003GetLevelRoleInfo& request) {
    require(player.world.store.hasRole(request.roleid()), Prompt::badRequest);
    // For a rival this also raises an army, which the store does not hold; a plain loadRole would
    // leave his formation empty.
    const auto role = loadOpponent(player.world, request.roleid());
    Res14004LevelRoleInfo answer;
    *answer.mutable_rankinfo() = rankRecord(role, player.world.store.levelRank(role));
    *answer.mutable_petinfos() = fieldedRecords(player.data, role);
    return answer;
}

}  // namespace

void addRank(Routes& routes) {
    routes.add(listPage);
    routes.add(showFormation);
}

}  // namespace kestal::server
