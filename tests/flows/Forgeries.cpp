/*
 * Makes damaged copies of a protocol message, whatever its type, by walking its fields through
 * reflection. The constructor first fills each absent field, so that there is something to spoil
 * everywhere. From that whole message, sweeping() derives a fixed set in which all fields of one
 * kind are spoiled at once, while subtle() spoils a single field chosen by dice. Both work on
 * copies, so the whole message stays as it was, and each forgery carries a description of what was
 * done to it.
 */
#include "flows/Forgeries.h"

#include <fmt/core.h>

#include <regex>

namespace kestal::test {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Int64 = std::numeric_limits<std::int64_t>;

constexpr std::int64_t unknownId = 987'654;
constexpr std::int64_t extremes[] = {Int64::min(), Int64::max(), -1, 0};
constexpr int overLong = 45;

/// Too long with and without places to break it, and no UTF-8 but a pattern, a path and a mark-up.
const std::vector<std::string>& badTexts() {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there.
    static const std::vector texts{std::string(3000, 'W') + std::string(300, '\n'),
                                   "../../%s%n%9999d{}{0:99}\xff\xc0\x80\xed\xa0\x80\0\xf0\x9f\x98\x80\xe4\xb8"s, ""s};
    return texts;
}

/// One field of one record.
struct Place {
    // Not owned: a place is valid only while its record lives. Its const methods leave the place
    // alone but do change the record.
    Message* record;
    const FieldDescriptor* field;

    const auto* access() const { return record->GetReflection(); }
    bool isRecord() const { return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE; }
    bool isText() const { return field->cpp_type() == FieldDescriptor::CPPTYPE_STRING; }
    bool isNumber() const { return !isRecord() && !isText(); }
    bool isId() const {
        // The whole name has to match: itemId, id and equip2 are ids, but paid is not, as a
        // lower-case id counts only at the start.
        static const std::regex ids(R"(.*(Id|^id|equip)(\d|s|List)?)");
        return isNumber() && std::regex_match(field->name(), ids);
    }
    /// A number that says how much, rather than which or whether.
    bool isAmount() const {
        static const std::regex switches("result|stat(e|us)|.*[tT]ype\\d?|position|tabIndex|(is|can)[A-Z].*");
        return isNumber() && !isId() && !std::regex_match(field->name(), switches);
    }

    int size() const {
        // A single field counts as a list of one or none, so callers can loop over both alike.
        return field->is_repeated() ? access()->FieldSize(*record, field) : access()->HasField(*record, field);
    }
    Message* child(int index) const {
        if (!field->is_repeated()) return access()->MutableMessage(record, field);
        // An index past the end appends one record, which lengthen() and fillIn() rely on. A
        // single record is created when absent.
        return index < size() ? access()->MutableRepeatedMessage(record, field, index)
                              : access()->AddMessage(record, field);
    }
    void clear() const { access()->ClearField(record, field); }

    /// A list gets the value `count` times. Narrower types take their own nearest value; a float takes NaN for -1.
    void setNumber(std::int64_t value, int count = 1) const {
        // Clamping keeps an extreme extreme: the largest 64-bit number becomes INT_MAX, where a
        // bare cast would give -1.
        const auto narrow = static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
        using Access = google::protobuf::Reflection;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT64: return set(&Access::SetInt64, &Access::AddInt64, value, count);
            case FieldDescriptor::CPPTYPE_ENUM: return set(&Access::SetEnumValue, &Access::AddEnumValue, narrow, count);
            case FieldDescriptor::CPPTYPE_FLOAT:
                // The factor brings the largest 64-bit number to about 2.8e38, just under what a
                // float can hold, so it stays finite.
                return set(&Access::SetFloat, &Access::AddFloat, value == -1 ? NAN : value * 3e19f, count);
            // Reflection insists on the exact field type, so a message with any other kind of
            // number needs a case of its own here.
            default: return set(&Access::SetInt32, &Access::AddInt32, narrow, count);
        }
    }
    void setText(const std::string& text, int count = 1) const {
        set(&google::protobuf::Reflection::SetString, &google::protobuf::Reflection::AddString, text, count);
    }

    /// Goes on with copies of the entries, each with an identity of its own.
    void lengthen() const {
        if (!isRecord()) return isText() ? setText("1", overLong) : setNumber(1, overLong);
        // The source index runs on into the copies: with two entries, the third copies the first,
        // the fourth the second and the fifth the third. An empty list first gains a blank entry,
        // which is then copied onto itself without effect.
        for (int copied = 0; size() < overLong; ++copied) {
            Message* added = child(size());
            added->CopyFrom(*child(copied));
            const Place first{added, added->GetDescriptor()->field(0)};
            // Numbers the copies 987654, 987655 and so on, so that they do not fall together under
            // one key. This works only where the identity is the first field declared.
            if (first.field->cpp_type() == FieldDescriptor::CPPTYPE_INT64) first.setNumber(unknownId + copied);
        }
    }

private:
    template <class Setter, class Value>
    void set(Setter setter, Setter adder, const Value& value, int count) const {
        // Clearing first means that a count of 0 leaves the field absent, so passing size() as the
        // count keeps absent fields absent and lists at their length.
        clear();
        while (count-- > 0) (access()->*(field->is_repeated() ? adder : setter))(record, field, value);
    }
};

// Lists unset fields too, since fillIn() has to find them.
std::vector<Place> placesIn(Message& record) {
    std::vector<Place> places;
    for (int index = 0; index < record.GetDescriptor()->field_count(); ++index) {
        places.push_back({&record, record.GetDescriptor()->field(index)});
    }
    return places;
}

/// The fields of a record before the field that holds it, so that `visit` may remove what it is given.
void forEachPlace(Message& record, const std::function<void(const Place&)>& visit) {
    for (const Place& place : placesIn(record)) {
        // The size is read afresh on each turn, and the entries are finished before visit() may
        // clear or lengthen the list that holds them.
        for (int index = 0; place.isRecord() && index < place.size(); ++index) forEachPlace(*place.child(index), visit);
        visit(place);
    }
}

// New() yields the same concrete type as the message, so this works without knowing it. The caller
// owns the copy.
std::unique_ptr<Message> copyOf(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

// Values already present are kept. An absent record takes the first entry of a top-level specimen
// field of the same type; if several fields match, the last one wins. Without a match it starts
// blank, and the recursion below fills it with ones.
void fillIn(Message& record, Message& specimens) {
    for (const Place& place : placesIn(record)) {
        if (place.size() == 0 && place.isText()) place.setText("1");
        if (place.size() == 0 && place.isNumber()) place.setNumber(1);
        if (place.size() == 0 && place.isRecord()) {
            Message* added = place.child(0);
            for (const Place& kind : placesIn(specimens)) {
                if (kind.field->message_type() == added->GetDescriptor() && kind.size() > 0) {
                    added->CopyFrom(*kind.child(0));
                }
            }
        }
        for (int index = 0; place.isRecord() && index < place.size(); ++index) fillIn(*place.child(index), specimens);
    }
}

/// Returns what it did.
std::string spoilOneField(Message& record, std::mt19937& dice) {
    // Records count several times, since most fields lie within them.
    constexpr int recordWeight = 6;
    std::vector<Place> places;
    // A message with two plain fields and one record yields eight entries, six of them for the
    // record.
    for (const Place& place : placesIn(record)) places.insert(places.end(), place.isRecord() ? recordWeight : 1, place);
    if (places.empty()) return "nothing";
    const Place place = places[dice() % places.size()];
    const std::string& name = place.field->name();

    if (place.isText()) {
        const auto choice = dice() % badTexts().size();
        place.setText(badTexts()[choice]);
        return fmt::format("{} = bad text {}", name, choice);
    }
    if (place.isNumber()) {
        // The largest number stands here twice and so comes up in two draws out of ten.
        constexpr std::int64_t values[] = {Int64::min(), Int64::max(), Int64::max(), -1, 0, 1, 2, 5, 21, unknownId};
        const auto value = values[dice() % std::size(values)];
        place.setNumber(value);
        return fmt::format("{} = {}", name, value);
    }
    if (dice() % recordWeight == 0) {
        place.clear();
        return "no " + name;
    }
    // Needs at least one entry, or the remainder would divide by zero; fillIn() has given each
    // record field one.
    const int index = static_cast<int>(dice() % place.size());
    // Descends a level and puts its own name in front, which gives descriptions such as
    // "list[0].num = -1".
    return fmt::format("{}[{}].{}", name, index, spoilOneField(*place.child(index), dice));
}

}  // namespace

// Both messages are copied, so the caller's stay unchanged and need not outlive the constructor.
// The specimens are copied because a place wants a record it may change.
Forger::Forger(const Message& sound, const Message& specimens) : whole(copyOf(sound)) {
    // Protocol Buffers would complain of each text that is no UTF-8.
    google::protobuf::SetLogHandler(nullptr);
    fillIn(*whole, *copyOf(specimens));
}

// The partial form also serializes a message that lacks required fields, which spoiled copies may
// do.
Forgery Forger::complete() const { return {"complete", whole->SerializePartialAsString()}; }

std::vector<Forgery> Forger::sweeping() const {
    const std::string bytes = complete().payload;
    std::vector<Forgery> forgeries{{"empty", ""}};
    const auto add = [&](const std::string& description, const std::string& payload) {
        // A sweep that finds nothing of its kind gives the whole message back and is dropped, as
        // is a repeat of an earlier payload. The number of forgeries therefore depends on the
        // message.
        if (payload != bytes && std::ranges::count(forgeries, payload, &Forgery::payload) == 0) {
            forgeries.push_back({description, payload});
        }
    };
    const auto sweep = [&](const std::string& description, const std::function<void(const Place&)>& spoil) {
        // A fresh copy for each sweep keeps the damage of one out of the next.
        const auto forged = copyOf(*whole);
        forEachPlace(*forged, spoil);
        add(description, forged->SerializePartialAsString());
    };
    const auto setAll = [&](const std::string& kind, bool (Place::*isOfKind)() const, std::int64_t value) {
        sweep(fmt::format("all {} {}", kind, value), [&](const Place& place) {
            // Passing the present size changes the values but not the length of a list.
            if ((place.*isOfKind)()) place.setNumber(value, place.size());
        });
    };

    add("cut short", bytes.substr(0, bytes.size() / 2));
    setAll("ids", &Place::isId, unknownId);
    for (const auto value : extremes) setAll("amounts", &Place::isAmount, value);
    // Unlike the amounts, this also covers ids, types and switches.
    for (const auto value : {Int64::min(), Int64::max()}) setAll("numbers", &Place::isNumber, value);
    for (const int choice : {0, 1}) {
        sweep(fmt::format("all texts bad text {}", choice), [&](const Place& place) {
            if (place.isText()) place.setText(badTexts()[choice], place.size());
        });
    }
    sweep("no lists", [](const Place& place) {
        if (place.field->is_repeated()) place.clear();
    });
    // Inner lists are lengthened before outer ones, so the copied entries already carry their long
    // lists.
    sweep("over-long lists", [](const Place& place) {
        if (place.field->is_repeated()) place.lengthen();
    });
    return forgeries;
}

Forgery Forger::subtle(std::mt19937& dice) const {
    const auto forged = copyOf(*whole);
    // Braces evaluate from left to right, so the field is spoiled before the message is
    // serialized. The same state of the dice gives the same forgery again.
    return {spoilOneField(*forged, dice), forged->SerializePartialAsString()};
}

}  // namespace kestal::test
