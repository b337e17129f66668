#include "storage/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <map>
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
    bool changed = false;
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

Values& valuesToChange() {
    store().changed = true;
    mainThread::post(flush);
    return store().values;
}

}  // namespace

std::string getString(const std::string& key) { return lookUp<std::string>(key); }

bool getBool(const std::string& key) { return lookUp<bool>(key); }

void setString(const std::string& key, const std::string& value) { valuesToChange()[key] = value; }

void setBool(const std::string& key, bool value) { valuesToChange()[key] = value; }

void erase(const std::string& key) { valuesToChange().erase(key); }

void flush() {
    auto& [folder, values, changed] = store();
    if (!changed || folder.empty()) return;
    changed = !files::replace(folder + fileName, serialise(values));
    if (changed) log::warning("Cannot write {}{}", folder, fileName);
}

}  // namespace kestal::settings
