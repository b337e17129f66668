// The HTTP statuses that the server answers with, other than 200.
#pragma once

namespace kestal::server::status {

constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int timedOut = 408;
constexpr int tooLarge = 413;
constexpr int rangeNotSatisfiable = 416;
constexpr int headerTooLarge = 431;
constexpr int serverError = 500;

}  // namespace kestal::server::status
