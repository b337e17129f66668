// The stored settings: texts and switches by key, kept in one file of the data folder. Game's thread only.
#pragma once

#include <string>

namespace kestal::settings {

/// Empty when the key is absent or holds a switch.
std::string getString(const std::string& key);

/// False when the key is absent or holds a text.
bool getBool(const std::string& key);

void setString(const std::string& key, const std::string& value);
void setBool(const std::string& key, bool value);
void erase(const std::string& key);

/// Replaces the file now, if a setting has changed since it was last written. Changes that nobody flushes are written
/// when the next frame starts; ones that could not be written are tried again by the next flush that is asked for.
void flush();

}  // namespace kestal::settings
