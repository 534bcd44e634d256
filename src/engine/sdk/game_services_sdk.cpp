/*
 * Turns the two status enums into text by using each value as an array index, so the names must
 * stand in the enums' declaration order.
 */
#include "engine/sdk/game_services_sdk.h"

namespace lumbrel {

std::string_view Name(GameServicesSdk::SignInStatus status) {
    constexpr std::string_view kNames[] = {"Success", "UiSignInRequired", "Canceled", "Failed"};
    return kNames[static_cast<int>(status)];
}

std::string_view Name(GameServicesSdk::RequestStatus status) {
    constexpr std::string_view kNames[] = {"Success", "AuthenticationError", "InternalError"};
    return kNames[static_cast<int>(status)];
}

}  // namespace lumbrel
