/*
 * Supplies the build's version and passes addresses to `urlOpener`, logging them even when none is
 * set.
 */
#include "engine/os/application.h"

#include "engine/os/log.h"

namespace lumbrel {

std::string_view Application::version() {
    return LUMBREL_VERSION;
}

void Application::OpenUrl(const std::string& url) {
    Log::Info("Open: {}", url);
    if (urlOpener) urlOpener(url);
}

}  // namespace lumbrel
