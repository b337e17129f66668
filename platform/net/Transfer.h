// One blocking exchange over libcurl: what the HTTP client and the updater have in common.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string_view>

#include "net/Http.h"

namespace kestal::http {

enum class Method { get, post };

struct TransferOptions {
    Method method = Method::get;
    std::size_t sizeLimit = largestAnswer;

    /// Takes the body piece by piece, in place of `Response::body`; false ends the transfer.
    std::function<bool(std::string_view piece)> sink{};

    /// `total` is 0 or less when the server did not announce it.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress{};

    /// Ends the transfer at once, as a failure.
    std::stop_token stop{};
};

Response transfer(const Request& request, const TransferOptions& options);

}  // namespace kestal::http
