// Tokens that cannot be guessed, and the one-way forms in which secrets are stored.
#pragma once

#include <string>
#include <string_view>

namespace kestal::server::secrets {

/// 128 random bits as hexadecimal digits. They come from the system, never from the game's seeded dice.
std::string newToken();
bool isToken(std::string_view text);

/// For secrets that are long and random, such as tokens.
std::string digest(std::string_view secret);

std::string hashPassword(std::string_view password);
bool matchesPassword(const std::string& hash, std::string_view password);

}  // namespace kestal::server::secrets
