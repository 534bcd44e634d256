// The application's identity and native resources. Here the resources are pictures under the assets, as
// `<folder>/<name>.png`.
#pragma once

#include <memory>
#include <string_view>

#include "engine/os/application.h"

namespace lumbrel {
class Texture;
}

namespace lumbrel::inline QuilDev {

namespace JNIHelper {
constexpr std::string_view PackageName() {
    return Application::identifier;
}
}  // namespace JNIHelper

namespace AndroidNativeResources {
// Null when there is no such resource; also, with an error in the log, when it cannot be read.
std::shared_ptr<const Texture> LoadTexture(std::string_view folder, std::string_view name);
}  // namespace AndroidNativeResources

}  // namespace lumbrel::inline QuilDev
