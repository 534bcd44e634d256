#include "engine/os/desktop/desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <thread>

#include "engine/math/random.h"
#include "engine/os/application.h"
#include "engine/os/desktop/system_events.h"
#include "engine/os/device.h"
#include "engine/os/frame_loop.h"
#include "engine/os/log.h"

namespace lumbrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kNetworkCheckInterval(3);

void ReadLocale() {
    for (const char* const variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (value && *value) return Device::SetLocale(value);
    }
}

// Some connection other than the machine's own loopback is up and has an address.
bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;
    bool isReachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        isReachable |= (family == AF_INET || family == AF_INET6)
                       && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isReachable;
}

// SDL hands the address to the desktop's opener as one argument; no shell reads it.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

// A display that promises to hold frames back does not always do so. Where it does, the limit here lies a
// little above its rate, so that the two never fight.
Clock::duration ShortestFrame(const Window& window) {
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : Screen::refreshRate;
    return Clock::duration(std::chrono::seconds(1)) / (window.waitsForDisplay() ? rate + 1 : rate);
}

}  // namespace

void RunOnDesktop(const Window::Settings& settings, const std::function<void()>& start) {
    Window window(settings);
    FrameLoop loop(AudioDevice::Output::Speakers);
    SystemEvents events(window, loop);

    ReadLocale();
    Device::isNetworkReachable = IsNetworkReachable();
    Application::urlOpener = OpenInBrowser;
    Random::shared() = Random(std::chrono::system_clock::now().time_since_epoch().count());
    start();

    Clock::time_point lastFrame = Clock::now(), lastNetworkCheck = lastFrame, nextFrame = lastFrame;
    for (events.Pump(); !Application::isQuitting; events.Pump()) {
        if (loop.isInBackground()) continue;

        const Clock::time_point now = Clock::now();
        if (now - lastNetworkCheck > kNetworkCheckInterval) {
            Device::isNetworkReachable = IsNetworkReachable();
            lastNetworkCheck = now;
        }
        loop.RunFrame(std::chrono::duration<float>(now - lastFrame).count(), FrameLoop::Drawing::On);
        window.Present();

        lastFrame = now;
        nextFrame = std::max(nextFrame + ShortestFrame(window), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    loop.Close();
}

}  // namespace lumbrel
