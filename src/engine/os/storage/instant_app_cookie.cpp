/*
 * Works out the cookie's path afresh at each call, so a change of data folder takes effect at
 * once.
 */
#include "engine/os/storage/instant_app_cookie.h"

namespace lumbrel::InstantAppCookie {
namespace {

std::filesystem::path File() {
    return Files::dataFolder() / "instant_app_cookie";
}

}  // namespace

Bytes Get() {
    return std::filesystem::exists(File()) ? Files::ReadBytes(File()) : Bytes();
}

void Clear() {
    // A file that is not there is no error: remove just returns false.
    std::filesystem::remove(File());
}

}  // namespace lumbrel::InstantAppCookie
