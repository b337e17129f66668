// The remembered account password, kept in the desktop's keyring, one to a data folder. Without a keyring that
// answers within a few seconds nothing is remembered, and the log says so once. Game's thread only.
#pragma once

#include <string>

namespace kestal::credentials {

/// Empty when none is remembered.
std::string loadPassword();

void storePassword(const std::string& password);
void forgetPassword();

}  // namespace kestal::credentials
