// Setting the formation.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

Answer changeFormation(Player& player, const Req4003ChangePosition& request) {
    // As a fight would refuse it, so that the player hears of it while he can still mend it.
    require(request.info_size() > 0, Prompt::emptyFormation);
    require(request.info_size() <= player.limits()["f_pet_count"], Prompt::badFormation);
    std::set<int64_t> concerned;
    for (auto& general : *player.state.mutable_generals()) {
        if (general.slot() > 0) concerned.insert(general.id());
        general.set_slot(0);
    }

    std::set<int> slots;
    std::set<int> models;
    for (const auto& entry : request.info()) {
        auto& general = player.general(entry.petid());
        const int slot = entry.position();
        require(slot >= 1 && slot <= formationSlots, Prompt::badFormation);
        require(slots.insert(slot).second && models.insert(general.model()).second, Prompt::badFormation);
        general.set_slot(slot);
        concerned.insert(general.id());
    }

    Res4004ChangePosition answer;
    *answer.mutable_info() = request.info();
    // The benched learn of it only here, and those who stay may have gained or lost a bond.
    for (const auto id : concerned) *answer.add_changepet() = generalRecord(player, player.general(id));
    return answer;
}

}  // namespace

void addFormat(Routes& routes) { routes.add(changeFormation); }

}  // namespace kestal::server
