// Lets `json.As<T>()` read a named enumeration from a member's name.
#pragma once

#include "engine/os/storage/json.h"
#include "lib/enum_helper.h"

namespace lumbrel::inline QuilDev {

template <NamedEnum T>
void FromJson(const Json& json, T& value) {
    const std::optional<T> member = EnumHelper<T>::Parse(json.text());
    if (!member) json.Fail("unknown name \"" + json.text() + '"');
    value = *member;
}

}  // namespace lumbrel::inline QuilDev
