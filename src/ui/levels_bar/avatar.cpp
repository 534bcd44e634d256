/*
 * Asks the game service for the picture on each update, and shows the default object for as long
 * as there is none.
 */
#include "ui/levels_bar/avatar.h"

#include "engine/ui/image.h"
#include "services/game_service/platform_game_service.h"

namespace lumbrel {

void Avatar::Update() {
    const std::shared_ptr<const Texture> picture = PlatformGameService::instance->avatar();
    parts_.defaultAvatar.setActive(picture == nullptr);
    parts_.customAvatar.setActive(picture != nullptr);
    parts_.customAvatarImage.texture = picture;
}

}  // namespace lumbrel
