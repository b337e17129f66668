// The rows of t_constant that the game reads. An id whose name ends in "Text" holds a text, as do the map and the
// casting seconds; every other holds a number.
#pragma once

#include <string>

namespace kestal {

/// The row's number; 0, with a warning, when the row is missing.
int constantValue(int id);

/// The row's text; empty, with a warning, when the row is missing.
std::string constantText(int id);

namespace constant {

// Hub, shop and store.
constexpr int shopRefreshPrice = 11;
constexpr int firstStaminaPrice = 14;  ///< plus the purchases made today
constexpr int lastStaminaPrice = 18;
constexpr int coinGoodsText = 60;  ///< a pattern for the number of coins
constexpr int monthCardText = 145;
constexpr int currencyPrefixText = 146;
constexpr int guideTouchRadius = 147;
constexpr int shopMaxCount = 148;
constexpr int fundPrice = 153;

// Damage, in ten-thousandths. A counter is named by the attacker's troop, then the target's.
constexpr int soldierOnGeneralReduction = 25;
constexpr int generalOnSoldierBonus = 26;
constexpr int counter1On3 = 27;
constexpr int counter3On4 = 28;
constexpr int counter4On1 = 29;
constexpr int counter5On6 = 30;
constexpr int counter7OnAny = 31;
constexpr int counter6On8 = 32;
constexpr int counter8On5 = 33;
constexpr int shieldReduction = 34;  ///< of all damage to troop 2
constexpr int counter8On3 = 46;
constexpr int counter4On8 = 47;

// What a blow deals that does not get through the defence.
constexpr int minHurtJob1 = 100;
constexpr int minHurtJob3 = 101;
constexpr int minHurtJob5 = 102;
constexpr int minHurtJob8 = 103;
constexpr int minHurtJob4 = 104;
constexpr int minHurtJob9 = 105;

// Battle.
constexpr int doubleSpeedLevel = 48;
constexpr int tripleSpeedLevel = 49;
constexpr int autoCastLevel = 50;
constexpr int firstAutoCastSeconds = 63;  ///< each of these rows is a text "low,high"
constexpr int lastAutoCastSeconds = 92;
constexpr int sweepLockedText = 119;
constexpr int sweepRowMilliseconds = 120;

// Arena.
constexpr int arenaPurchasesPerDay = 13;
constexpr int arenaFightPrice = 45;
constexpr int arenaMap = 51;

// Tower.
constexpr int towerLevel = 110;
constexpr int firstTowerFailurePrice = 111;  ///< plus the purchases made today
constexpr int lastTowerFailurePrice = 115;
constexpr int firstTowerResetPrice = 116;
constexpr int secondTowerResetPrice = 117;
constexpr int towerPaidResets = 122;
constexpr int towerFailurePurchases = 123;
constexpr int towerNoResetsText = 124;
constexpr int towerNeedsMonthCardText = 125;
constexpr int towerNoFailurePurchasesText = 126;
constexpr int towerFreeResets = 127;
constexpr int towerAtBestFloorText = 128;
constexpr int towerTopReachedText = 129;

// Generals and bag.
constexpr int hpTipText = 52;
constexpr int attackTipText = 53;
constexpr int defenceTipText = 54;
constexpr int critTipText = 55;
constexpr int dodgeTipText = 56;
constexpr int soldierHpTipText = 57;
constexpr int soldierAttackTipText = 58;
constexpr int soldierDefenceTipText = 59;
constexpr int wornEquipmentText = 62;
constexpr int starUpHpText = 138;
constexpr int starUpAttackText = 139;
constexpr int starUpDefenceText = 140;
constexpr int starUpReachedText = 141;
constexpr int starUpNotReachedText = 142;
constexpr int starUpNoMaterialText = 143;

}  // namespace constant
}  // namespace kestal
