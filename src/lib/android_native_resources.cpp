/*
 * Builds a path under the assets from a folder and a name, and decodes the PNG there into a new
 * texture on each call.
 */
#include "lib/android_native_resources.h"

#include "engine/os/log.h"
#include "engine/os/storage/files.h"
#include "engine/render/texture.h"

namespace lumbrel::inline QuilDev {

std::shared_ptr<const Texture> AndroidNativeResources::LoadTexture(std::string_view folder,
                                                                   std::string_view name) {
    try {
        const std::filesystem::path file = Files::Asset("") / folder / fmt::format("{}.png", name);
        // A missing picture is an ordinary answer, so it is not logged here.
        if (!std::filesystem::exists(file)) return nullptr;
        return std::make_shared<Texture>(Bitmap::LoadPng(file));
    } catch (const std::exception& failure) {
        Log::Error("Can't read res: {}", name);
        Log::Exception(failure);
        return nullptr;
    }
}

}  // namespace lumbrel::inline QuilDev
