// The protocol's modules, one source file each, and the little that they ask of one another.
#pragma once

#include "Routes.h"
#include "rules/Records.h"

namespace kestal::server {

constexpr auto gamePath = "/KesGame/play";
constexpr auto packagesPath = "/KesLogin/updates";

namespace edition {
constexpr auto publisher = "VT";
constexpr auto regional = "QN";
}  // namespace edition

void addLoginService(Routes& routes);

void addLogin(Routes& routes);
/// Whether the id of a device or of a platform's user has logged in before.
bool hasPlayed(World& world, const std::string& id);
/// Opens one for such an id if it has none.
int64_t accountOf(World& world, const std::string& id);
/// False when the name is taken or the account has a role.
bool createRole(World& world, int64_t account, const std::string& name);

void addRole(Routes& routes);
/// The payment's report that an order is paid. False for an unknown order, or a product that is not on sale.
bool recordPayment(World& world, const std::string& orderId, const std::string& product);
void creditPaidOrders(Player& player);

void addBattle(Routes& routes);
/// Counts towards one of the achievements about stages and stars.
int campaignProgress(const Player& player, Deed deed);

void addFormat(Routes& routes);

void addTower(Routes& routes);
Spoils winFloor(Player& player, int floor, int stars);
void loseFloor(Player& player, int floor);
bool isTowerWaiting(const Player& player);

void addArena(Routes& routes);
Spoils winDuel(Player& player, int64_t opponent);
void loseDuel(Player& player, int64_t opponent);
bool isArenaWaiting(const Player& player);

void addPet(Routes& routes);

void addSkill(Routes& routes);
/// Takes the price of raising `skill` from `level`, for the role's skills and the generals' alike.
void payForSkillLevel(Player& player, const Row& skill, int level);

void addBag(Routes& routes);

void addShop(Routes& routes);
void listFixedShops(const Player& player, Res1012RoleInfo& answer);

void addActivity(Routes& routes);
bool canClaimLoginReward(const Player& player);
bool canClaimMonthCard(const Player& player);
/// Its id in the platform's store.
std::string fundProduct(StaticData& data);
bool canBuyFund(const Player& player);

void addAchieve(Routes& routes);
bool canClaimAchievement(const Player& player);

void addMail(Routes& routes);
bool isMailWaiting(const Player& player);

void addRank(Routes& routes);

}  // namespace kestal::server
