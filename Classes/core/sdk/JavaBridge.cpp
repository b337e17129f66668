/*
 * Calls static methods of the application's Java class and picks text members out of the JSON that
 * it answers with.
 */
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

bool lookUpMembers(const char* callback, const std::string& json, std::span<std::string> names) {
    rapidjson::Document jsonDocument;
    // The iterative parser does not recurse, so deeply nested text cannot use up the call stack.
    jsonDocument.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    for (auto& name : names) {
        const bool present = jsonDocument.IsObject() && jsonDocument.HasMember(name.c_str());
        const auto* member = present ? &jsonDocument[name.c_str()] : nullptr;
        if (!member || !member->IsString()) {
            log::warning("get {} Json data err!", callback);
            // Names before the bad one are already replaced here, so a caller must not use the
            // span after false; readAnswer returns nothing instead.
            return false;
        }
        name.assign(member->GetString(), member->GetStringLength());
    }
    return true;
}

}  // namespace kestal::bridge
