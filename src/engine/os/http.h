// Blocking downloads over HTTP and HTTPS.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace lumbrel {

class HttpError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Http {

inline constexpr std::size_t kMaxReplyBytes = 1 << 20;

// The body of a successful reply. Uses no proxy, follows redirects (never from HTTPS to HTTP) and checks
// certificates. The time-out covers everything from the name lookup to the last byte. Throws HttpError.
std::string Get(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace Http
}  // namespace lumbrel
