// The client's copy of the player's state, and the meeting point of all screens. The log-in answer fills it and later
// answers patch it.
#pragma once

#include <array>
#include <map>

#include "core/data/SqliteHelper.h"
#include "core/state/BattleContext.h"
#include "core/ui/ScreenIds.h"
#include "scene/Node.h"

namespace kestal {

class Guidelines;

template <class Record>
using Records = google::protobuf::RepeatedPtrField<Record>;

/// Keys of the stored settings.
namespace setting {
constexpr auto soundOpen = "soundOpen";
constexpr auto accountName = "name";
constexpr auto deviceId = "deviceUDID";
}  // namespace setting

/// An update may remove a general or an item, so a pointer to one is good only until the next answer: what lives
/// longer keeps the id and looks it up again, or keeps a copy.
class GameDataManager : public BattleContext {
public:
    using Items = std::map<std::int64_t, MsgBeanItemInfo>;
    using ShopSlots = std::map<int, MsgBeanShopItem>;

    static GameDataManager* getInstance();

    /// Forgets the player, for a new log-in. The last role record, the account and the choice of server stay.
    void clear();
    /// Reads the tables that stay resident from the static database.
    void initializeDBData();

    /// Takes over the log-in answer and starts the server's timers. False, with nothing changed, when it has no role.
    bool setLoginInfo(const Res1012RoleInfo& info);

    MsgBeanPersion* getRoleInfo() { return loginInfo.mutable_role(); }
    /// Copies all but the id and the stamina purchases. The empty record of an answer without a role changes nothing.
    void setRoleInfo(const MsgBeanPersion& role);
    void add_coin(int delta);
    void add_ingot(int delta);
    void add_sp(int delta);
    void updateIngot(int value) { getRoleInfo()->set_ingot(value); }

    MsgBeanPet* getPetWithOnlyId(std::int64_t id);
    int getPetsSize() const { return static_cast<int>(pets.size()); }
    bool changePetPosition(std::int64_t id, int position);
    /// A record without an id changes nothing.
    void updateOnePet(const MsgBeanPet& pet);
    void updatePets(const Records<MsgBeanPet>& changed);
    bool removePetWithOnlyId(std::int64_t id);

    /// A count below 1 removes an item that is held.
    void updateItem(const MsgBeanItemInfo& item);
    void updateItems(const Records<MsgBeanItemInfo>& changed);
    MsgBeanItemInfo* getItemWithModelId(int modelId);
    /// The count of the first stack of that model; 0 when none is held.
    int itemCount(int modelId);
    MsgBeanItemInfo* getEquipment(std::int64_t itemId);

    void changeSkillLevel(int skillId, int level) { skillLevels[skillId] = level; }
    int getSkillLevelWithId(int skillId) const;
    void initEnemySkillsLevel(const Records<MsgBeanSkillInfo>& skills);
    int getEnemySkillLevelWithId(int skillId) const;

    /// Finishes the tutorial step on show when `widgetName` is its widget's.
    void checkGuideWidthName(const std::string& widgetName);

    /// Keeps a battle unit alive, dead or not, until its battle's map releases them all.
    void addCharactor(Node* person) { characters.emplace_back(person); }
    /// While `releaseFlag` is false this only sets it.
    void releaseCharactors();

    // The player.
    Res1012RoleInfo loginInfo;
    std::map<std::int64_t, MsgBeanPet> pets;
    Items equipItems;
    Items usableItems;
    Items otherItems;
    Items fragmentItems;
    std::map<int, int> skillLevels;
    std::array<ShopSlots, 3> shopItemsByShopId;
    std::array<ShopSlots, 3> shopItemsByItemId;
    Res9008RedPoint redPoint;
    Res9014RechargeActivityInfo rechargeActivity;
    Res11002AchieveInfo achieveInfos;
    Res11004RewardAchieve achieveRewardInfo;
    std::array<Records<MsgBeanAchieveInfo>, 3> achieveLists;  ///< of the categories 1 to 3

    // The tutorial. The done steps are keyed by their id's decimal text.
    SqliteHelper::Guides guides;
    std::map<std::string, int> guideDoneServer;
    std::map<std::string, int> guideDoneLocal;  ///< finished since the last report
    Weak<Guidelines> guideLayer;
    bool guideEnabled = false;

    // The screens.
    Weak<Node> currentScene;  ///< the screen built last: the parent of toasts, tips, alerts and the tutorial
    SceneId currentSceneId = SceneId::none;
    PanelId currentPanelId = PanelId::none;
    Size designSize;
    bool hiResFlag = false;
    bool soundOpen = false;
    std::string versionText;
    bool levelUpFlag = false;    ///< for the hub to celebrate
    bool equipWornFlag = false;  ///< for the generals screen to sound
    int lastOpenedBattleId = 0;  ///< 0: the hub's arrow points at the highest open chapter
    std::int64_t selectedBagItemId = 0;
    std::string sweepBattleName;
    int sweepBattleType = 0;

    // Battles.
    std::map<int, int> minHurt;                     ///< by job
    std::vector<std::array<int, 2>> autoSkillTime;  ///< ranges of seconds
    std::map<int, int> enemySkillLevels;
    std::vector<Handle<Node>> characters;
    bool releaseFlag = true;

    // The account and the server.
    std::string accountName;
    std::string accountPassword;  ///< never logged, and stored only in the keyring
    std::string sessionId;
    std::string userId;
    std::string plat;
    std::string deviceId;
    std::string serverBaseUrl;
    int serverId = 0;
    std::string serverName;
    bool regionalEdition = false;
    bool deviceLogin = false;

private:
    GameDataManager();
    void init();
    void initPets(const Records<MsgBeanPet>& owned);
    void initItems(const Records<MsgBeanItemInfo>& held);
    void initSkillsLevel(const Records<MsgBeanSkillInfo>& skills);
    void initShopItem();
    void initGuide(const google::protobuf::RepeatedField<int>& doneSteps);
    void initMinHurt();
    void initAutoSkillTime();
    Items* itemsOfType(int type);
    void petEquipUpdate(std::int64_t oldItemId, std::int64_t newItemId);
};

inline GameDataManager& gameData() { return *GameDataManager::getInstance(); }

/// The ids of the items in a general's five slots; 0 where a slot is empty.
std::array<std::int64_t, 5> equipmentOf(const MsgBeanPet& pet);

}  // namespace kestal
