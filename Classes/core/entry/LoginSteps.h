// The steps of the game server's log-in that more than one screen takes.
#pragma once

#include "core/net/HttpConnect.h"

namespace kestal {

void sendUserLogin(const std::string& user, const std::string& password);

/// Whether the answer to a log-in says, in so many words, that it is accepted. If not, the player is told.
bool passesLoginCheck(const Answer& checkState);

/// Confirms the log-in, which asks for the role.
void sendConfigMSG();

/// The server is still preparing the log-in, and wants the confirmation once more.
void confirmAgain(const Answer& loginState);

}  // namespace kestal
