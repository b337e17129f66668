// Calls from the game to the application's Java side. Game's thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestal::java {

/// Calls a static void method whose parameters are all `String`s. `className` is written with slashes.
/// False when there is no Java side or no such method, or when the method throws.
bool callStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args = {});

using StandIn =
    std::function<bool(const std::string& className, const std::string& method, const std::vector<std::string>& args)>;

/// Sends every call to `standIn` instead; an empty function goes back to the virtual machine.
void setStandIn(StandIn standIn);

}  // namespace kestal::java
