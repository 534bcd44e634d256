/*
 * Downloads one URL into a string through a libcurl handle made for that call. Failures of setup,
 * of transport and of the server's status leave as HttpError.
 */
#include "engine/os/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <memory>

namespace lumbrel::Http {
namespace {

constexpr long kMaxRedirects = 5;

// Taking less than was offered ends the transfer.
std::size_t Append(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // The body never exceeds the limit, so the subtraction cannot wrap. With 1,048,000 bytes held,
    // 576 more are taken and 577 are refused.
    if (count > kMaxReplyBytes - body.size()) return 0;
    body.append(data, count);
    return count;
}

}  // namespace

std::string Get(const std::string& url, std::chrono::milliseconds timeout) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) throw HttpError("The request could not be made");
    const auto set = [&](CURLoption option, auto value) {
        // The function is variadic and converts nothing, so each value must already have the type
        // its option expects; hence the long constants.
        const CURLcode result = curl_easy_setopt(request.get(), option, value);
        if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));
    };

    // Schemes ignore case: "HTTPS:" must match too, or redirects to plain HTTP would be allowed.
    const bool isSecure = strncasecmp(url.c_str(), "https:", 6) == 0;
    std::string body;
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    set(CURLOPT_PROXY, "");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));  // 0 would wait for ever
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out would still wait for a stuck name lookup
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(request.get());
    // What Append's refusal turns into, caught first to give a clearer message.
    if (result == CURLE_WRITE_ERROR) throw HttpError("The reply is too large");
    if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole division: 204 gives 2 and passes, 304 gives 3 and throws.
    if (status / 100 != 2) throw HttpError(fmt::format("The server answered with status {}", status));
    return body;
}

}  // namespace lumbrel::Http
