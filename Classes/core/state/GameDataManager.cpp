/*
 * Keeps generals, items, skills, shop slots and tutorial steps in maps keyed by id, so that an
 * answer can replace single records in place. Log-in adds to these maps without emptying them, so
 * clear has to come between two players, or the records of the first stay. A general names its
 * equipment by item id only. Changing or removing a general therefore also adjusts the isuse mark
 * of the items concerned, which are found through getEquipment.
 */
#include "core/state/GameDataManager.h"

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "core/net/GlobalHttpMessage.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Guidelines.h"
#include "core/ui/Numbers.h"
#include "storage/Credentials.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

// A lookup that, unlike operator[], inserts nothing: a missing key gives null. The pointer leads
// into the map itself, so writing through it changes the stored record, and it ends with the
// entry.
template <class Map>
auto* entryOf(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

int levelIn(const std::map<int, int>& levels, int skillId) {
    const int* level = entryOf(levels, skillId);
    return level ? *level : 0;
}

}  // namespace

// Index 0 holds equip1 and index 4 holds equip5. The ids are copied out, so the array stays usable
// after the record is overwritten or erased, which updateOnePet and removePetWithOnlyId need.
std::array<std::int64_t, 5> equipmentOf(const MsgBeanPet& pet) {
    return {pet.equip1(), pet.equip2(), pet.equip3(), pet.equip4(), pet.equip5()};
}

GameDataManager* GameDataManager::getInstance() {
    static auto* instance = new GameDataManager;
    return instance;
}

GameDataManager::GameDataManager()
    : soundOpen(settings::getBool(setting::soundOpen)),
      accountName(settings::getString(setting::accountName)),
      accountPassword(credentials::loadPassword()) {}

void GameDataManager::init() {
    autoCastOn = equipWornFlag = levelUpFlag = fightOver = false;
    lastOpenedBattleId = reopenBattleId = 0;
    stageMode = StageMode::common;
    selectedBagItemId = 0;
    returnScene = FightReturnScene::hub;
    fightUIPanel = nullptr;
    skillCanvasBtn = nullptr;
    // Has to be set before releaseCharactors below: with the flag false, that call would only set
    // it and keep the units.
    releaseFlag = true;
    battleSpeed = 1;
    userId.clear();
    sessionId.clear();
    guideDoneLocal.clear();
    releaseCharactors();
}

void GameDataManager::clear() {
    init();
    pets.clear();
    for (Items* items : {&equipItems, &usableItems, &otherItems, &fragmentItems}) items->clear();
    skillLevels.clear();
    shopItemsByShopId = shopItemsByItemId = {};
    guideDoneServer.clear();
    guideLayer = nullptr;
    HttpConnect::getInstance()->sessionCookie.clear();
}

void GameDataManager::initializeDBData() {
    initMinHurt();
    initAutoSkillTime();
    guides.clear();
    SqliteHelper::getInstance()->getAllGuide(guides);
}

void GameDataManager::initMinHurt() {
    minHurt = {{troop::swords, constantValue(constant::minHurtJob1)},
               {troop::spears, constantValue(constant::minHurtJob3)},
               {troop::riders, constantValue(constant::minHurtJob4)},
               {troop::archers, constantValue(constant::minHurtJob5)},
               {troop::strategists, constantValue(constant::minHurtJob8)},
               {troop::militia, constantValue(constant::minHurtJob9)}};
}

// Entry i belongs to the constant firstAutoCastSeconds + i, so the order of the loop matters to
// whoever indexes the list. A text of ",3,8" loses its leading comma and becomes {3, 8}; a lone
// "5" has no second number and becomes {5, 0}.
void GameDataManager::initAutoSkillTime() {
    autoSkillTime.clear();
    for (int id = constant::firstAutoCastSeconds; id <= constant::lastAutoCastSeconds; ++id) {
        auto range = constantText(id);
        if (range.starts_with(',')) range.erase(0, 1);
        const auto comma = range.find(',');
        autoSkillTime.push_back(
            {leadingInteger(range), comma == range.npos ? 0 : leadingInteger(range.substr(comma + 1))});
    }
}

bool GameDataManager::setLoginInfo(const Res1012RoleInfo& info) {
    if (!info.has_role()) {
        log::warning("the log-in answer carries no role");
        return false;
    }
    loginInfo = info;
    initPets(info.pets());
    initItems(info.infos());
    initSkillsLevel(info.skills());
    // Takes no argument because it reads the lists from loginInfo, so it must follow the
    // assignment above.
    initShopItem();
    initGuide(info.guidedonelist());
    GlobalHttpMessage::getInstance()->startTimerForEveryDayReset(info.lastresettime());
    GlobalHttpMessage::getInstance()->startTimerForRecoverPro(info.lastrecoveratttime());
    return true;
}

void GameDataManager::initPets(const Records<MsgBeanPet>& owned) {
    for (const auto& pet : owned) {
        // Id 0 marks an empty record, which must not become an owned general.
        if (pet.id() != 0) pets[pet.id()] = pet;
    }
}

void GameDataManager::initItems(const Records<MsgBeanItemInfo>& held) {
    for (const auto& item : held) {
        // An item whose type belongs to none of the four maps is dropped here.
        if (Items* items = itemsOfType(item.type())) (*items)[item.itemid()] = item;
    }
}

void GameDataManager::initSkillsLevel(const Records<MsgBeanSkillInfo>& skills) {
    for (const auto& skill : skills) changeSkillLevel(skill.skillid(), skill.skilllevel());
}

// Each slot is stored twice, under its shop id and under its item id. These are separate copies,
// so a later change to one map does not show in the other. When two slots of a shop sell the same
// item, the map by item id keeps the last. Index 0 stands for shoplisttype1.
void GameDataManager::initShopItem() {
    const std::array lists{&loginInfo.shoplisttype1(), &loginInfo.shoplisttype2(), &loginInfo.shoplisttype3()};
    for (std::size_t shop = 0; shop < lists.size(); ++shop) {
        for (const auto& slot : *lists[shop]) {
            shopItemsByShopId[shop][slot.shopid()] = shopItemsByItemId[shop][slot.itemid()] = slot;
        }
    }
}

void GameDataManager::initGuide(const google::protobuf::RepeatedField<int>& doneSteps) {
    for (const int step : doneSteps) guideDoneServer[std::to_string(step)] = 1;
}

void GameDataManager::setRoleInfo(const MsgBeanPersion& role) {
    if (role.ByteSizeLong() == 0) return log::warning("an answer carries no role");
    MsgBeanPersion& stored = *getRoleInfo();
    // Compared before the record is overwritten: a stored 12 and an arriving 13 set the flag. Each
    // role record sets it anew, so one with an unchanged level turns it off again.
    levelUpFlag = stored.level() < role.level();
    // The assignment below replaces the whole message, so the two values to be kept are put aside
    // first and written back afterwards.
    const auto id = stored.id();
    const int purchases = stored.spbuycount();
    stored = role;
    stored.set_id(id);
    stored.set_spbuycount(purchases);
}

void GameDataManager::add_coin(int delta) {
    // Widening `delta` first makes the addition 64 bits wide: 2,000,000,000 + 500,000,000 would
    // not fit an int, whose highest value is 2,147,483,647.
    getRoleInfo()->set_coin(saturated(std::int64_t{delta} + getRoleInfo()->coin()));
}

void GameDataManager::add_ingot(int delta) { updateIngot(saturated(std::int64_t{delta} + getRoleInfo()->ingot())); }

void GameDataManager::add_sp(int delta) { getRoleInfo()->set_sp(saturated(std::int64_t{delta} + getRoleInfo()->sp())); }

MsgBeanPet* GameDataManager::getPetWithOnlyId(std::int64_t id) { return entryOf(pets, id); }

bool GameDataManager::changePetPosition(std::int64_t id, int position) {
    MsgBeanPet* pet = getPetWithOnlyId(id);
    if (pet) pet->set_position(position);
    return pet;
}

void GameDataManager::updateOnePet(const MsgBeanPet& pet) {
    if (pet.id() == 0) return log::warning("an answer carries no general where one is expected");
    // A general not yet owned gets a fresh record here, whose slots all read 0, so petEquipUpdate
    // leaves the marks alone for him.
    MsgBeanPet& stored = pets[pet.id()];
    // Both sets are read before `stored` is overwritten, since the old ids are needed to unmark
    // what was taken off.
    const auto before = equipmentOf(stored), after = equipmentOf(pet);
    for (std::size_t slot = 0; slot < before.size(); ++slot) petEquipUpdate(before[slot], after[slot]);
    stored = pet;
}

void GameDataManager::updatePets(const Records<MsgBeanPet>& changed) {
    for (const auto& pet : changed) updateOnePet(pet);
}

// Moves the mark when a filled slot changes. From 7 to 9, item 7 is unmarked and item 9 marked;
// from 7 to 0, item 7 is only unmarked. Ids that are not among the held equipment are passed over.
void GameDataManager::petEquipUpdate(std::int64_t oldItemId, std::int64_t newItemId) {
    // What goes into an empty slot is marked by the answer's own item list.
    if (oldItemId <= 0 || oldItemId == newItemId) return;
    if (auto* takenOff = getEquipment(oldItemId)) takenOff->set_isuse(0);
    if (auto* putOn = newItemId > 0 ? getEquipment(newItemId) : nullptr) putOn->set_isuse(1);
}

bool GameDataManager::removePetWithOnlyId(std::int64_t id) {
    const MsgBeanPet* pet = getPetWithOnlyId(id);
    if (!pet) return false;
    // The equipment is freed before the erase, which destroys the record that `pet` points to.
    for (const auto itemId : equipmentOf(*pet)) petEquipUpdate(itemId, 0);
    return pets.erase(id);
}

GameDataManager::Items* GameDataManager::itemsOfType(int type) {
    switch (static_cast<ItemType>(type)) {
        case ItemType::equipment: return &equipItems;
        case ItemType::giftPack:
        case ItemType::box:
        case ItemType::supply:
        case ItemType::lockedBox: return &usableItems;
        case ItemType::expBook:
        case ItemType::material:
        case ItemType::key:
        case ItemType::tavernToken:
        case ItemType::troopMaterial: return &otherItems;
        case ItemType::fragment: return &fragmentItems;
    }
    // Reached by a number that is none of the listed types; initItems and updateItem ignore such
    // items.
    return nullptr;
}

void GameDataManager::updateItem(const MsgBeanItemInfo& item) {
    Items* items = itemsOfType(item.type());
    if (!items) return;
    // A held item with a count of 0 is erased. One that is not held is stored even with 0, while a
    // negative count for it is ignored.
    if (items->contains(item.itemid()) && item.num() < 1) {
        items->erase(item.itemid());
    } else if (item.num() >= 0) {
        (*items)[item.itemid()] = item;
    }
}

void GameDataManager::updateItems(const Records<MsgBeanItemInfo>& changed) {
    for (const auto& item : changed) updateItem(item);
}

// Searches every stack, since the maps are keyed by item id and not by model. Equipment comes
// first, and within a map the lowest item id wins.
MsgBeanItemInfo* GameDataManager::getItemWithModelId(int modelId) {
    for (Items* items : {&equipItems, &usableItems, &otherItems, &fragmentItems}) {
        for (auto& [id, item] : *items) {
            if (item.itemmodeid() == modelId) return &item;
        }
    }
    return nullptr;
}

int GameDataManager::itemCount(int modelId) {
    const auto* item = getItemWithModelId(modelId);
    return item ? item->num() : 0;
}

MsgBeanItemInfo* GameDataManager::getEquipment(std::int64_t itemId) { return entryOf(equipItems, itemId); }

int GameDataManager::getSkillLevelWithId(int skillId) const { return levelIn(skillLevels, skillId); }

void GameDataManager::initEnemySkillsLevel(const Records<MsgBeanSkillInfo>& skills) {
    // Emptied first, so that no skill of an earlier enemy lingers and a missing one reads as level
    // 0.
    enemySkillLevels.clear();
    for (const auto& skill : skills) enemySkillLevels[skill.skillid()] = skill.skilllevel();
}

int GameDataManager::getEnemySkillLevelWithId(int skillId) const { return levelIn(enemySkillLevels, skillId); }

void GameDataManager::checkGuideWidthName(const std::string& widgetName) {
    if (guideLayer) guideLayer->guideFinshCheckWithName(widgetName);
}

void GameDataManager::releaseCharactors() {
    if (!std::exchange(releaseFlag, true)) return;
    // Has to precede the clear, which drops the handles: one of them may be the last to hold its
    // unit.
    for (Node* character : characters) character->keepForFrame();
    characters.clear();
}

}  // namespace kestal
