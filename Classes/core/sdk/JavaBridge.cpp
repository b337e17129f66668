#include "core/sdk/JavaBridge.h"

#include <rapidjson/document.h>

#include "base/Log.h"
#include "java/Java.h"

namespace kestal::bridge {
namespace {

constexpr auto javaClass = "com/tolmerquask/brimorGame/BrimorGame";

}  // namespace

void callJava(const std::string& method, const std::vector<std::string>& args) {
    if (!java::callStatic(javaClass, method, args)) log::warning("The call of {} on the Java side failed", method);
}

void callExit(bool withConfirmation) { callJava(withConfirmation ? "exitGameWithAlert" : "exitGameNoAlert"); }

std::optional<std::vector<std::string>> readAnswer(const char* callback, const std::string& json,
                                                   const std::vector<const char*>& names) {
    rapidjson::Document jsonDocument;
    jsonDocument.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    std::vector<std::string> values;
    for (const char* name : names) {
        if (!jsonDocument.IsObject() || !jsonDocument.HasMember(name) || !jsonDocument[name].IsString()) {
            log::warning("get {} Json data err!", callback);
            return std::nullopt;
        }
        values.emplace_back(jsonDocument[name].GetString(), jsonDocument[name].GetStringLength());
    }
    return values;
}

}  // namespace kestal::bridge
