// The tags of the hub's widgets, for every test that starts there: `tap(hub::bag)`.
#pragma once

namespace kestal::test::hub {

constexpr int achievements = 114;
constexpr int ranking = 115;
constexpr int mail = 116;
constexpr int settings = 117;
constexpr int formation = 118;
constexpr int tavern = 119;
constexpr int generals = 120;
constexpr int bag = 121;
constexpr int school = 122;
constexpr int shop = 123;
constexpr int moreStamina = 127;
constexpr int moreIngots = 128;
constexpr int moreCoins = 19816;
constexpr int recharge = 12968;
constexpr int arena = 4219;   ///< from level 15 on
constexpr int tower = 16696;  ///< from level 12 on
constexpr int signIn = 5738;
constexpr int loginRewards = 5740;
constexpr int giftCode = 8616;
constexpr int monthCard = 13678;
constexpr int activities = 18557;

/// The button of a chapter of the story, 1 to 22.
constexpr int chapter(int id) { return id <= 15 ? 138 + id : 10985 + id; }

// The role bar.
constexpr int level = 113;
constexpr int roleName = 112;
constexpr int experience = 111;
constexpr int experienceBar = 2567;
constexpr int stamina = 129;
constexpr int coins = 130;
constexpr int ingots = 131;

constexpr int achievementsDot = 4768;
constexpr int mailDot = 6150;
constexpr int monthCardDot = 16197;
constexpr int activitiesDot = 18559;

}  // namespace kestal::test::hub
