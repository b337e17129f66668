// The number that the envelope carries for each message: the module times 1000 plus a command.
// Requests are odd and answers even, except for the prompt 8001.
#pragma once

namespace kestal::code {

// Login.proto
constexpr int reqDeviceLogin = 1001;
constexpr int resCheckState = 1002;
constexpr int reqUserLogin = 1003;
constexpr int resNoneRole = 1004;
constexpr int reqRoleCreate = 1005;
constexpr int resRoleCreate = 1006;
constexpr int reqClientLoginConfirm = 1007;
// This is one below reqRoleNameRandom at 1009, so an answer's code cannot be worked out by adding
// one to the request's.
constexpr int resRoleNameRandom = 1008;
constexpr int reqRoleNameRandom = 1009;
constexpr int resLoginState = 1010;
constexpr int reqLogout = 1011;
constexpr int resRoleInfo = 1012;
constexpr int reqBindUser = 1013;
// The dispatcher sends Res1014ReLogin instead of running the handler when the session lacks the
// account or role that the route needs, so it can come back for requests of other modules too.
constexpr int resReLogin = 1014;
constexpr int reqDoneGuide = 1015;
constexpr int resLogout = 1016;
constexpr int reqPlatLogin = 1017;
constexpr int resBindUser = 1018;
// The request of the same name is 1015, five lower, and no 1019 is defined: the even numbers of
// this module run on after the odd ones stop at 1017.
constexpr int resDoneGuide = 1020;
constexpr int resNewDeviceId = 1022;

// Battle.proto
constexpr int reqQueryBattleStage = 2001;
constexpr int resBattle = 2002;
constexpr int reqFightStage = 2003;
constexpr int resFightState = 2004;
constexpr int reqGetStarReward = 2005;
constexpr int resGetStarRewardSuccess = 2006;
constexpr int reqCheckFightStart = 2007;
constexpr int resResultFightStart = 2008;
constexpr int reqGetBattleList = 2009;
constexpr int resBattleList = 2010;
constexpr int reqQuickFightStage = 2011;
constexpr int resQuickFightFinish = 2012;

// Pet.proto
constexpr int reqPetUpLevel = 3001;
// By its number this belongs to module 3, since 3002 / 1000 = 3, while reqSkillUpLevel is 7001 in
// module 7. Names alike do not mean the same module.
constexpr int resSkillUpLevel = 3002;
constexpr int reqRandomPetList = 3003;
constexpr int resRandomPetList = 3004;
constexpr int reqRefreshPetList = 3005;
// reqFirePet is 3009, while the request just before this number is reqRefreshPetList.
constexpr int resFirePet = 3006;
constexpr int reqGotPet = 3007;
constexpr int resPetAdd = 3008;
constexpr int reqFirePet = 3009;
constexpr int resPetUpdate = 3010;
constexpr int reqItemWear = 3011;
// Neither 3012 nor 3014 is defined, so a table indexed by code has to allow for holes.
constexpr int reqItemTakeOff = 3013;
constexpr int reqPetEatBook = 3015;
constexpr int resPetEatBook = 3016;
constexpr int reqPetUpStar = 3017;
constexpr int resPetUpStar = 3018;
constexpr int reqQuickUpSoldier = 3019;
constexpr int resPetStarAtt = 3020;
constexpr int reqGetPetStarAtt = 3021;

// Format.proto
constexpr int reqFormatInfo = 4001;
constexpr int resFormatInfo = 4002;
constexpr int reqChangePosition = 4003;
constexpr int resChangePosition = 4004;

// Shop.proto
constexpr int reqShopListInfo = 5001;
constexpr int resShopListInfo = 5002;
constexpr int reqShopBuy = 5003;
constexpr int resShopBuySuccess = 5004;
// The module ends on a request: 5006 is not defined.
constexpr int reqRefrushShop = 5005;

// Bag.proto
constexpr int reqBagItemsInfo = 6001;
constexpr int resBagItemsInfo = 6002;
constexpr int reqUseItem = 6003;
constexpr int resItemUpdate = 6004;
constexpr int reqEquipUplevel = 6005;
constexpr int resEquipUplevel = 6006;
constexpr int reqEquipDecompose = 6007;
constexpr int resEquipDecompose = 6008;
constexpr int reqSellItem = 6009;
constexpr int resBoxUseResult = 6010;
// Adding one to reqSellItem, 6009, would give 6010, which is resBoxUseResult. The sale's result
// has 6012.
constexpr int resSellItemResult = 6012;
constexpr int resGiftUseResult = 6014;
constexpr int resComposeUseResult = 6016;

// Skill.proto
constexpr int reqSkillUpLevel = 7001;
constexpr int resSkillUpdate = 7002;
constexpr int reqAddMp = 7003;
constexpr int resAddMp = 7004;

// Common.proto
constexpr int resPromptById = 8001;
// Module 8 defines no request, and the dispatcher's constructor lists no function that adds routes
// for it.
constexpr int resPromptText = 8002;

// Role.proto
constexpr int reqBuySp = 9001;
constexpr int resChangeSp = 9002;
constexpr int reqResetDayCount = 9003;
constexpr int resChangeResetDayCount = 9004;
constexpr int reqRecoverAtt = 9005;
constexpr int resRecoverResult = 9006;
constexpr int reqGetRedPoint = 9007;
constexpr int resRedPoint = 9008;
constexpr int reqGetIngot = 9009;
constexpr int resGetIngot = 9010;
constexpr int reqGetRechargeOrder = 9011;
constexpr int resGetRechargeOrder = 9012;
constexpr int reqGetRechargeActivityInfo = 9013;
constexpr int resRechargeActivityInfo = 9014;
constexpr int reqGetNoticeInfo = 9015;
constexpr int resNoticeInfo = 9016;
constexpr int reqGetGoogleShopList = 9017;
constexpr int resGoogleShopList = 9018;
constexpr int reqGoogleBuy = 9019;
constexpr int resGoogleBuyFinish = 9020;
constexpr int reqFreshRecharge = 9021;
constexpr int resFreshRecharge = 9022;

// Arena.proto
constexpr int reqGetArenaInfo = 10001;
// From here the module number has two digits: 10002 / 1000 = 10 with remainder 2. Taking the first
// digit for the module would give 1, the number of Login.
constexpr int resGetArenaInfo = 10002;
constexpr int reqGetTopList = 10003;
constexpr int resGetTopList = 10004;
constexpr int reqGetFightStatus = 10005;
constexpr int resGetFightStatus = 10006;
constexpr int reqGetArenaGift = 10007;
constexpr int resGetArenaGift = 10008;
constexpr int reqBuyArenaCount = 10009;
constexpr int resBuyArenaCount = 10010;

// Achieve.proto
constexpr int reqGetAchieveInfo = 11001;
constexpr int resAchieveInfo = 11002;
constexpr int reqRewardAchieve = 11003;
constexpr int resRewardAchieve = 11004;

// Activity.proto
constexpr int reqGetLoginRewardInfo = 12001;
constexpr int resLoginRewardInfo = 12002;
constexpr int reqRewardLoginReward = 12003;
constexpr int resRewardLoginReward = 12004;
constexpr int reqGetSignRewardInfo = 12005;
constexpr int resSignRewardInfo = 12006;
constexpr int reqRewardSignReward = 12007;
constexpr int resRewardSignReward = 12008;
constexpr int reqRewardMediaCard = 12009;
constexpr int resRewardMediaCard = 12010;
constexpr int reqGetMonthCardInfo = 12011;
constexpr int resMonthCardInfo = 12012;
constexpr int reqBuyMonthCard = 12013;
// reqFundInfo is 12017, three higher, and the request just before this number is reqBuyMonthCard.
constexpr int resFundInfo = 12014;
constexpr int reqRewardMonthCard = 12015;
// This is the module's last even number, though its requests go on to 12021, which is
// reqGetActivityUI.
constexpr int resActivityUI = 12016;
constexpr int reqFundInfo = 12017;
constexpr int reqRewardFund = 12019;
constexpr int reqGetActivityUI = 12021;

// Mail.proto
constexpr int reqGetMailIsWarn = 13001;
constexpr int resMailIsWarn = 13002;
constexpr int reqGetMailList = 13003;
constexpr int resMailList = 13004;
constexpr int reqReadMail = 13005;
constexpr int resReadMail = 13006;
constexpr int reqAccessoryMail = 13007;
constexpr int resAccessoryMail = 13008;
constexpr int reqDeleteMail = 13009;
constexpr int resDeleteMail = 13010;

// Rank.proto
constexpr int reqGetLevelRankList = 14001;
constexpr int resLevelRankList = 14002;
constexpr int reqGetLevelRoleInfo = 14003;
constexpr int resLevelRoleInfo = 14004;

// LoginService.proto
constexpr int reqGetServerUrl = 15001;
constexpr int resGetServerUrl = 15002;
constexpr int reqGetServerList = 15003;
constexpr int resServerList = 15004;
constexpr int reqIntoServer = 15005;
// Not to be confused with resGetServerUrl, 15002: the two names differ only by "Get", but the
// codes are distinct and each needs its own case.
constexpr int resServerUrl = 15006;
constexpr int reqCheckUpdateInfo = 15007;
constexpr int resCheckUpdateInfo = 15008;
// No 15009 is defined, so this answer has no request directly before it.
constexpr int resUpdateApp = 15010;

// Tower.proto
constexpr int reqGetTowerInfo = 16001;
constexpr int resTowerInfo = 16002;
constexpr int reqResetTower = 16003;
constexpr int resTowerFightReward = 16004;
constexpr int reqBuyBuff = 16005;
// In this module two answers come one below the request of the same name: 16006 for reqAutoFight
// at 16007, and 16008 for reqCheckTowerFightStart at 16009.
constexpr int resAutoFightReward = 16006;
constexpr int reqAutoFight = 16007;
constexpr int resCheckTowerFightStart = 16008;
constexpr int reqCheckTowerFightStart = 16009;
constexpr int reqBuyFaildCount = 16011;

}  // namespace kestal::code
