// The schemas are a contract with servers that we do not build: these tests pin their shape and their bytes.
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <map>

#include "Messages.h"

namespace kestal {
namespace {

using google::protobuf::FileDescriptor;
using namespace std::string_literals;

// Reaches each schema file through one message declared in it. A file is counted once for each
// message listed, so a new schema needs one entry here, and a second message from the same file
// would count it twice.
std::vector<const FileDescriptor*> schemas() {
    std::vector<const FileDescriptor*> files;
    for (const auto* message :
         {MsgPackage::descriptor(), MsgBeanPet::descriptor(), Req15005IntoServer::descriptor(),
          Req1001DeviceLogin::descriptor(), Req9001BuySp::descriptor(), Req2003FightStage::descriptor(),
          Req4003ChangePosition::descriptor(), Req16005BuyBuff::descriptor(), Req10003GetTopList::descriptor(),
          Req3007GotPet::descriptor(), req7003AddMp::descriptor(), Req6003UseItem::descriptor(),
          Req5003ShopBuy::descriptor(), Req12017FundInfo::descriptor(), Req11003RewardAchieve::descriptor(),
          Req13005ReadMail::descriptor(), Req14001GetLevelRankList::descriptor()}) {
        files.push_back(message->file());
    }
    return files;
}

// The size of the file's serialized description. It moves with added fields or names of another
// length, which the counts by type would not all show.
size_t descriptorSize(const FileDescriptor* file) {
    google::protobuf::FileDescriptorProto description;
    file->CopyTo(&description);
    return description.ByteSizeLong();
}

// Packs a message as it travels: its own bytes become the payload of an envelope that carries the
// message code.
std::string wrapped(int messageCode, const google::protobuf::Message& message) {
    MsgPackage envelope;
    envelope.set_msgcode(messageCode);
    envelope.set_byte(message.SerializeAsString());
    return envelope.SerializeAsString();
}

TEST(Schema, HasTheAgreedShape) {
    std::map<std::string, int> counts;
    for (const auto* file : schemas()) {
        counts["enum types"] += file->enum_type_count();
        for (int index = 0; index < file->message_type_count(); ++index) {
            const auto* message = file->message_type(index);
            ++counts["messages"];
            // The comparison adds 1 for a message without fields and 0 otherwise.
            counts["empty messages"] += message->field_count() == 0;
            for (int place = 0; place < message->field_count(); ++place) {
                const auto* field = message->field(place);
                // Numbers must run 1, 2, 3 in the order of declaration, without gaps.
                EXPECT_EQ(field->number(), place + 1) << field->full_name();
                EXPECT_FALSE(field->is_packed()) << field->full_name();
                ++counts["fields"];
                // Each field falls under one label and one type, so the labels (305 + 139 + 101)
                // and the types both add up to the 545 fields.
                ++counts[field->is_required() ? "required" : field->is_repeated() ? "repeated" : "optional"];
                ++counts[field->type_name()];
                counts["defaults"] += field->has_default_value();
            }
        }
    }
    const std::map<std::string, int> expected{
        {"messages", 188}, {"empty messages", 39}, {"enum types", 5}, {"fields", 545},
        {"required", 305}, {"optional", 139},      {"repeated", 101}, {"defaults", 2},
        {"int32", 334},    {"int64", 36},          {"string", 57},    {"message", 110},
        {"enum", 5},       {"bytes", 1},           {"bool", 1},       {"float", 1}};
    // Whole maps are compared, so a type that is not listed fails the test too.
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(descriptorSize(MsgPackage::descriptor()->file()), 93u);
    EXPECT_EQ(descriptorSize(MsgBeanPet::descriptor()->file()), 3477u);
}

TEST(Schema, RequestsTravelAsTheAgreedBytes) {
    // 9003 is 70 * 128 + 43, which as a varint gives AB 46. The empty payload is still sent, as 12
    // 00; the s suffix keeps that final NUL in the expected string.
    EXPECT_EQ(wrapped(code::reqResetDayCount, Req9003ResetDayCount()), "\x08\xAB\x46\x12\x00"s);

    Req2001QueryBattleStage query;
    query.set_battleid(1);
    EXPECT_EQ(wrapped(code::reqQueryBattleStage, query), "\x08\xD1\x0F\x12\x02\x08\x01"s);
    // A negative int32 is extended to 64 bits before encoding and so takes ten bytes.
    query.set_battleid(-1);
    EXPECT_EQ(query.SerializeAsString(), "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s);

    Req1007ClientLoginConfirm confirmation;
    // Assigning the default to itself marks the field as set; an unset field would not be written.
    confirmation.set_tag(confirmation.tag());
    EXPECT_EQ(confirmation.SerializeAsString(), "\x08\x01"s);
}

TEST(Schema, ReadsWhatAPeerMaySend) {
    // The peer sends 3 and 4 packed in one block of two bytes. The parser accepts this for an
    // unpacked field, and writing gives each value its own key again.
    Req1015DoneGuide packed;
    ASSERT_TRUE(packed.ParseFromString("\x0A\x02\x03\x04"s));
    EXPECT_EQ(packed.SerializeAsString(), "\x08\x03\x08\x04"s);

    // Field 2 carries 9, which the enum does not know: parsing succeeds and the field counts as
    // unset.
    Req3001PetUpLevel unknownEnumValue;
    ASSERT_TRUE(unknownEnumValue.ParseFromString("\x08\x01\x10\x09"s));
    EXPECT_FALSE(unknownEnumValue.has_type());

    // A required field is absent, so parsing reports failure, yet the value already read, 3C or
    // 60, stays in the message.
    Res9002ChangeSp incomplete;
    EXPECT_FALSE(incomplete.ParseFromString("\x08\x3C"s));
    EXPECT_EQ(incomplete.sp(), 60);
}

}  // namespace
}  // namespace kestal
