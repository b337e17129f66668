// The server's only calls into libsodium.
#include "store/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace kestal::server::secrets {
namespace {

constexpr size_t tokenBytes = 16;

// Each function that needs the library calls this first. Repeating it is harmless, because
// `sodium_init` returns 1 when the work is already done and a negative number only on failure.
void prepareLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}

std::string hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The function also writes a terminating zero, hence the size + 1; it lands on the terminator
    // that the string has anyway. 16 bytes become 32 digits.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

}  // namespace

std::string newToken() {
    prepareLibrary();
    std::array<unsigned char, tokenBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

// Checks the form alone, not whether the token was ever issued. Capital digits are refused because
// `hex` writes small ones.
bool isToken(std::string_view text) {
    return text.size() == tokenBytes * 2 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// No key or salt goes in, so equal secrets give equal digests and a stored digest can be looked
// up.
std::string digest(std::string_view secret) {
    prepareLibrary();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return hex(hash);
}

std::string hashPassword(std::string_view password) {
    prepareLibrary();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    // The zero-terminated result carries its own salt and cost settings. Hashing one password
    // twice therefore gives different texts, and a check must go through `matchesPassword` rather
    // than compare them.
    return hash.data();
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    prepareLibrary();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace kestal::server::secrets
