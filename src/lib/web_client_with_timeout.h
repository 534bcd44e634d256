// Downloads text, and gives up in time.
#pragma once

#include "engine/os/http.h"

namespace lumbrel::inline QuilDev {

struct WebClientWithTimeout {
    int TimeoutMs = 0;

    // Blocks. The text is UTF-8, without a byte order mark. Throws HttpError.
    std::string DownloadString(const std::string& url) const {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        std::string text = Http::Get(url, std::chrono::milliseconds(TimeoutMs));
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        return text;
    }
};

}  // namespace lumbrel::inline QuilDev
