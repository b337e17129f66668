// Which fields of an answer are changes, which are new states and which are only shown, as the game reads them.
#include "server/Client.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <httplib.h>

#include <set>

namespace kestal::server::test {
namespace {

using google::protobuf::Message;
using Names = std::set<std::string>;

// Fields with these names hold an amount to add to the coins, negative when something is paid. The
// spelling must be that of the .proto files, capitals included, or a change goes unnoticed.
const Names coinChanges{"coin", "addCopper", "changeCoin"};
const Names ingotChanges{"ingot", "Ingot", "consume", "changeIngot"};
// An item record in a field of another name is only shown, such as a possible prize, and must not
// enter the bag. The names for generals work likewise.
const Names itemStates{"infos",      "info",        "itemInfo",    "itemChange",
                       "changeItem", "changeItems", "changeInfos", "changeItemInfos"};
const Names generalStates{"petInfo", "changePet", "changePets", "toPet", "addPetInfos"};

// Skips the three letters in front and reads digits up to the first letter: Req3001PetUpLevel
// gives 3001. A package name before the type would break this.
int codeOf(const Message& message) { return std::stoi(message.GetTypeName().substr(3)); }

template <class Answer>
Answer parsed(const MsgPackage& package) {
    Answer answer;
    Client::unpack(package, answer);
    return answer;
}

// Finds the type of an answer by its number alone, among the messages of the modules listed. An
// answer defined elsewhere gives null, and the caller then applies no fields.
std::unique_ptr<Message> parsedByCode(const MsgPackage& package) {
    for (const auto* module :
         {"Battle", "Format", "Tower", "Arena", "Pet", "Skill", "Bag", "Shop", "Activity", "Achieve", "Mail", "Role"}) {
        const auto* file = MsgPackage::descriptor()->file()->pool()->FindFileByName(fmt::format("{}.proto", module));
        for (int index = 0; index < file->message_type_count(); ++index) {
            const auto* type = file->message_type(index);
            // Names without a number after their third letter, such as MsgBeanPet, read as 0. Code
            // 0 is therefore skipped, or an empty answer would be taken for one of them.
            if (std::atoi(type->name().c_str() + 3) != package.msgcode() || package.msgcode() == 0) continue;
            std::unique_ptr<Message> answer(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
            Client::unpack(package, *answer);
            return answer;
        }
    }
    return nullptr;
}

template <class Records, class Key>
void erase(Records& records, int64_t id, Key key) {
    // Removes every record with this key and does nothing if there is none.
    records.erase(std::ranges::remove(records, id, key).begin(), records.end());
}

template <class Records, class Record, class Key>
void store(Records& records, const Record& record, Key key) {
    // A known record is replaced where it stands and a new one goes to the end. The places matter,
    // since expectInStep() compares the lists in order.
    const auto held = std::ranges::find(records, std::invoke(key, record), key);
    (held == records.end() ? *records.Add() : *held) = record;
}

}  // namespace

MsgPackage Client::post(const std::string& body) {
    httplib::Client http(rootUrl);
    http.set_read_timeout(std::chrono::minutes(1));
    const auto response = http.Post("/KesGame/play", {{"Cookie", cookie}}, body, "application/x-www-form-urlencoded");
    // Thrown before anything is applied, so a failed transfer leaves the copy untouched.
    if (!response || response->status != 200) throw std::runtime_error("the transfer failed");
    const auto offered = response->get_header_value("Set-Cookie");
    // Keeps the first cookie up to its semicolon: "A=b; Path=/" becomes "A=b;". Without the
    // header, npos + 1 wraps to 0 and the cookie stays empty. A session once held is kept until
    // logIn() clears it.
    if (cookie.empty()) cookie = offered.substr(0, offered.find(';') + 1);

    MsgPackage package;
    // A partial parse lets an envelope without its required fields pass, which is how an empty
    // body comes to read as code 0.
    EXPECT_TRUE(package.ParsePartialFromString(response->body));
    apply(package);
    return package;
}

MsgPackage Client::exchange(Message& request, const std::string& fields) {
    if (!google::protobuf::TextFormat::ParseFromString(fields, &request)) throw std::invalid_argument(fields);
    MsgPackage package;
    package.set_msgcode(codeOf(request));
    package.set_byte(request.SerializeAsString());
    return post(package.SerializeAsString());
}

void Client::unpack(const MsgPackage& package, Message& answer) {
    // The code is compared first, because the bytes of one message can often be parsed as another
    // without an error.
    if (package.msgcode() == codeOf(answer) && answer.ParseFromString(package.byte())) return;
    throw std::runtime_error(fmt::format("expected {}, got {}", answer.GetTypeName(), package.ShortDebugString()));
}

void Client::logIn(const std::string& platformId, const std::string& edition) {
    // Without the old cookie the server has to open a new session, and post() takes up a cookie
    // only when it holds none.
    cookie.clear();
    // The answer is not checked here: if the login fails, no role comes and fetchRole() throws.
    send<Req1017PlatLogin>("plat: '{0}' userId: '{1}' sessionId: '{1}'", edition, platformId);
    copy = fetchRole();
}

Res1012RoleInfo Client::fetchRole() { return ask<Req1007ClientLoginConfirm, Res1012RoleInfo>(); }

void Client::expectInStep() {
    auto fresh = fetchRole();
    // These two times are not tracked by the client, so they are taken from the copy and never
    // count as a difference.
    fresh.set_lastresettime(copy.lastresettime());
    fresh.set_lastrecoveratttime(copy.lastrecoveratttime());
    std::string differences;
    {
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesToString(&differences);
        differencer.Compare(copy, fresh);
    }
    EXPECT_EQ(differences, "") << "from the client's copy to the server's record";
}

MsgBeanItemInfo Client::item(int model) const {
    // Finds the first stack of the model. Where several pieces share one, the others can be told
    // apart only by their item id.
    const auto held = std::ranges::find(copy.infos(), model, &MsgBeanItemInfo::itemmodeid);
    return held == copy.infos().end() ? MsgBeanItemInfo() : *held;
}

MsgBeanPet Client::general(int64_t id) const {
    const auto held = std::ranges::find(copy.pets(), id, &MsgBeanPet::id);
    return held == copy.pets().end() ? MsgBeanPet() : *held;
}

// Works in two steps: the switch handles what field names cannot tell, then applyFields() handles
// the rest by name. A case that returns skips the second step, one that breaks still goes through
// it.
void Client::apply(const MsgPackage& package) {
    auto& role = *copy.mutable_role();
    bool addsMoney = true;
    switch (package.msgcode()) {
        case code::resPetStarAtt:
        case code::resGetArenaInfo: return;
        case code::resAutoFightReward: return applyFields(parsed<Res16006AutoFightReward>(package).reward(), false);
        // Here the ingots are the new total. Going on to applyFields() would add them to the
        // balance as if they were a change.
        case code::resFreshRecharge: return role.set_ingot(parsed<Res9022FreshRecharge>(package).ingot());
        case code::resRecoverResult: return role.set_sp(parsed<Res9006RecoverResult>(package).sp());
        case code::resChangeResetDayCount: return role.set_sp(parsed<Res9004ChangeResetDayCount>(package).sp());
        // The items and generals in this answer still count, but its money is not added to the
        // balance.
        case code::resFightState: addsMoney = false; break;
        case code::resChangeSp:
            role.set_sp(parsed<Res9002ChangeSp>(package).sp());
            role.set_spbuycount(parsed<Res9002ChangeSp>(package).ingotbuycount());
            break;
        case code::resFirePet:
            erase(*copy.mutable_pets(), parsed<Res3006FirePet>(package).id(), &MsgBeanPet::id);
            break;
        case code::resPetUpStar: {
            const auto answer = parsed<Res3018PetUpStar>(package);
            // Only the generals used up are removed here; the raised one arrives in a field that
            // applyFields() stores.
            for (const auto id : answer.frompetids()) erase(*copy.mutable_pets(), id, &MsgBeanPet::id);
            break;
        }
        case code::resGiftUseResult: {
            const auto answer = parsed<Res6014GiftUseResult>(package);
            // The sp is an amount gained, while level and exp are new values. With 20 held and 30
            // gained the role has 50.
            role.set_sp(role.sp() + answer.sp());
            role.set_level(answer.level());
            role.set_exp(answer.exp());
            break;
        }
        case code::resSkillUpdate:
            store(*copy.mutable_skills(), parsed<res7002SkillUpdate>(package).info(), &MsgBeanSkillInfo::skillid);
            break;
        case code::resAddMp:
            role.set_mp(parsed<res7004AddMp>(package).mp());
            role.set_mpcount(parsed<res7004AddMp>(package).count());
            break;
        case code::resShopBuySuccess: {
            const auto answer = parsed<Res5004ShopBuySuccess>(package);
            for (auto* shop :
                 {copy.mutable_shoplisttype1(), copy.mutable_shoplisttype2(), copy.mutable_shoplisttype3()}) {
                // The answer does not say which of the three lists the goods are in, so each is
                // searched and those without them are passed over.
                const auto slot = std::ranges::find(*shop, answer.shopid(), &MsgBeanShopItem::shopid);
                if (slot == shop->end()) continue;
                slot->set_daysum(slot->daysum() + answer.sum());
                slot->set_iscanbuy(answer.iscanbuy());
            }
            break;
        }
    }
    if (const auto answer = parsedByCode(package)) applyFields(*answer, addsMoney);
}

void Client::applyFields(const Message& answer, bool addsMoney) {
    const auto applyRecord = [this](const std::string& name, const Message& record) {
        // A role record replaces the whole role, whatever the field is called.
        if (const auto* role = dynamic_cast<const MsgBeanPersion*>(&record)) *copy.mutable_role() = *role;
        if (const auto* item = dynamic_cast<const MsgBeanItemInfo*>(&record); item && itemStates.contains(name)) {
            store(*copy.mutable_infos(), *item, &MsgBeanItemInfo::itemid);
            // A number below 1 means that the stack is used up, so the record just stored is taken
            // out again.
            if (item->num() < 1) erase(*copy.mutable_infos(), item->itemid(), &MsgBeanItemInfo::itemid);
        }
        if (const auto* general = dynamic_cast<const MsgBeanPet*>(&record); general && generalStates.contains(name)) {
            store(*copy.mutable_pets(), *general, &MsgBeanPet::id);
        }
    };

    const auto& reflection = *answer.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    // Lists only the fields that are set, so an absent amount or record changes nothing.
    reflection.ListFields(answer, &fields);
    for (const auto* field : fields) {
        auto& role = *copy.mutable_role();
        const auto& name = field->name();
        // GetInt32 is fatal on a field of another type, so a name may be put in these sets only if
        // its fields are int32.
        if (addsMoney && coinChanges.contains(name)) role.set_coin(role.coin() + reflection.GetInt32(answer, field));
        if (addsMoney && ingotChanges.contains(name)) role.set_ingot(role.ingot() + reflection.GetInt32(answer, field));
        if (!field->message_type()) continue;
        if (!field->is_repeated()) {
            applyRecord(name, reflection.GetMessage(answer, field));
            continue;
        }
        for (int index = 0; index < reflection.FieldSize(answer, field); ++index) {
            applyRecord(name, reflection.GetRepeatedMessage(answer, field, index));
        }
    }
}

}  // namespace kestal::server::test
