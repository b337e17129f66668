/*
 * Lets the player feed experience books to a general. init fills in the books' texts once, show
 * refreshes the general, the counts and the buttons, and buttonHandler turns a tap into a request.
 * Two tables drive this: books says where each kind is shown, and portions says which button feeds
 * how many of which kind.
 */
#include "army/generals/AddExpPanel.h"

#include "core/data/ContentIds.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/UIEffect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int stars = 1253;
constexpr int experience = 1247;
constexpr int experienceBar = 1251;
}  // namespace tag

struct Book {
    int itemId;
    int countTag;
    int pictureTag;
    int nameTag;
    int descriptionTag;
};
constexpr Book books[] = {{itemId::largeExpBook, 1259, 60011, 60012, 60013},
                          {itemId::mediumExpBook, 1260, 60021, 60022, 60023},
                          {itemId::smallExpBook, 1551, 60031, 60032, 60033}};

struct Portion {
    int buttonTag;
    int itemId;
    int count;
};
// Each button tag may occur only once, as buttonHandler takes the first match.
constexpr Portion portions[] = {
    {1264, itemId::largeExpBook, 1},    {50060, itemId::largeExpBook, 10}, {1265, itemId::mediumExpBook, 1},
    {50072, itemId::mediumExpBook, 10}, {1547, itemId::smallExpBook, 1},   {50078, itemId::smallExpBook, 10},
    {50080, itemId::smallExpBook, 100},
};

}  // namespace

bool AddExpPanel::init(const HeroListItem* item) {
    if (!initFor(item, "expadd.ExportJson", PanelId::addExperience)) return false;
    for (const Book& book : books) {
        const auto* record = SqliteHelper::getInstance()->getCommonItemWithIndex(book.itemId);
        // A book without a record is skipped, and the others are still filled in.
        if (!record) continue;
        widget<Image>(book.pictureTag)->setPicture(pictureNamed(record->f_ico));
        widget<Label>(book.nameTag)->setText(record->f_name);
        widget<Label>(book.descriptionTag)->setText(record->f_desc);
    }
    for (const Portion& portion : portions) wire({portion.buttonTag}, &AddExpPanel::buttonHandler);
    updateShow();
    return true;
}

void AddExpPanel::show(const MsgBeanPet& pet) {
    showGeneral(pet, tag::stars);
    if (lastLevel.rose(pet.level())) UIEffect::showAt(effectId::generalLevelUp, this, widget(growthTag::picture));
    widget<Label>(tag::experience)->setNumber(pet.currentexp());
    // The same number as in the label, set against what the current level needs, so both ends of
    // the bar change with the level.
    widget<LoadingBar>(tag::experienceBar)->setShare(pet.currentexp(), experienceToPass(pet.level()));
    for (const Book& book : books) widget<Label>(book.countTag)->setNumber(gameData().itemCount(book.itemId));
    // One book is enough for any portion: the server uses as many as there are.
    for (const Portion& portion : portions) {
        widget(portion.buttonTag)->setEnabled(gameData().itemCount(portion.itemId) > 0);
    }
}

void AddExpPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // Relies on init wiring only tags from portions to this handler; a tag without a row would
    // give the end of the table, which must not be dereferenced.
    const Portion& portion = *std::ranges::find(portions, sender->tag(), &Portion::buttonTag);
    Req3015PetEatBook request;
    request.set_petid(general.id);
    request.set_itemid(portion.itemId);
    // The full portion is requested even if fewer books are held: with four books, the button for
    // ten still sends 10.
    request.set_count(portion.count);
    sendRequest(code::reqPetEatBook, request);
}

}  // namespace kestal
