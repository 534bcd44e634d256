// How a parameter's value travels down an animation tree: as it is, or in a reusable box, which spares
// large values an allocation. Receivers copy the value out at once.
#pragma once

#include <fmt/core.h>

#include <any>
#include <string>
#include <type_traits>

namespace lumbrel::inline QuilDev {

template <class T>
struct Box {
    static Box Shared;

    T value{};

    // Send the result.
    const Box* SetValue(const T& newValue) {
        value = newValue;
        return this;
    }

    std::string ToString() const { return fmt::format("{}", value); }
};

template <class T>
Box<T> Box<T>::Shared;

namespace Std {

// Reads a T, a boxed T or, as a float, any other number. Throws std::bad_any_cast for anything else.
template <class T>
T SmartCast(const std::any& value) {
    if (const auto* const box = std::any_cast<const Box<T>*>(&value)) return (*box)->value;
    if constexpr (std::is_floating_point_v<T>) {
        if (const auto* const number = std::any_cast<int>(&value)) return static_cast<T>(*number);
        if (const auto* const number = std::any_cast<double>(&value)) return static_cast<T>(*number);
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value.has_value()) return nullptr;
    }
    return std::any_cast<T>(value);
}

}  // namespace Std
}  // namespace lumbrel::inline QuilDev
