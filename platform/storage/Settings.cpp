#include "storage/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <map>
#include <utility>
#include <variant>

#include "base/Log.h"
#include "base/MainThread.h"
#include "storage/Files.h"

namespace kestal::settings {
namespace {

constexpr auto fileName = "settings.json";

using Value = std::variant<std::string, bool>;
using Values = std::map<std::string, Value>;

struct Store {
    std::string folder;
    Values values;
    /// The values differ from the file's.
    bool changed = false;
    /// Writing these values failed: the flush of the next frame leaves them for the next change or the next flush
    /// that someone asks for, so that a full disk costs one try, and one line of the log, a change.
    bool failed = false;
    bool flushPosted = false;
};

std::string textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

Values load(const std::string& path) {
    const auto content = files::readPath(path);
    if (!content) return {};
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(content->data(), content->size());
    if (document.HasParseError() || !document.IsObject()) {
        log::warning("{} is corrupt; starting with empty settings", path);
        return {};
    }
    Values values;
    for (const auto& member : document.GetObject()) {
        if (member.value.IsBool()) values[textOf(member.name)] = member.value.GetBool();
        if (member.value.IsString()) values[textOf(member.name)] = textOf(member.value);
    }
    return values;
}

std::string serialise(const Values& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.String(text->data(), text->size());
        } else {
            writer.Bool(std::get<bool>(value));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

/// The settings of the current data folder.
Store& store() {
    static Store instance;
    if (const auto& folder = files::writablePath(); instance.folder != folder) {
        instance = {folder, load(folder + fileName)};
    }
    return instance;
}

template <class T>
T lookUp(const std::string& key) {
    const auto& values = store().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

/// Has the file written when the next frame starts, unless something flushes first.
void changed() {
    auto& stored = store();
    stored.changed = true;
    stored.failed = false;
    if (std::exchange(stored.flushPosted, true)) return;
    mainThread::post([] {
        auto& posted = store();
        posted.flushPosted = false;
        if (!posted.failed) flush();
    });
}

/// Setting what is there already changes nothing, and the file is left as it is.
void set(const std::string& key, Value value) {
    auto& values = store().values;
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(key, std::move(value));
    changed();
}

}  // namespace

std::string getString(const std::string& key) { return lookUp<std::string>(key); }

bool getBool(const std::string& key) { return lookUp<bool>(key); }

void setString(const std::string& key, const std::string& value) { set(key, value); }

void setBool(const std::string& key, bool value) { set(key, value); }

void erase(const std::string& key) {
    if (store().values.erase(key) > 0) changed();
}

void flush() {
    auto& stored = store();
    if (!stored.changed || stored.folder.empty()) return;
    stored.changed = !files::replace(stored.folder + fileName, serialise(stored.values));
    stored.failed = stored.changed;
    if (stored.failed) log::warning("Cannot write {}{}", stored.folder, fileName);
}

}  // namespace kestal::settings
