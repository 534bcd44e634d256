// Enumerations that know their members' names, for logs, saved settings and data files.
//
//     LUMBREL_ENUM(Fruit, int, Apple = 1, Pear);
//     Log::Info("{}", Name(Fruit::Pear));
//
// Values are written as decimal numbers or left to count on. Inside a class, use LUMBREL_NESTED_ENUM.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// clang-format off
#define LUMBREL_ENUM(Type, Underlying, ...) \
    enum class Type : Underlying { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    static_assert(true)

#define LUMBREL_NESTED_ENUM(Type, Underlying, ...) \
    enum class Type : Underlying { __VA_ARGS__ }; \
    friend constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    static_assert(true)
// clang-format on

namespace lumbrel::inline QuilDev {

// The members of one enumeration, read from the text of its declaration.
class EnumMembers {
public:
    explicit EnumMembers(std::string_view declaration);

    std::span<const int> values() const { return values_; }
    int minValue() const;
    int maxValue() const;

    // Empty for a value that is no member.
    std::string_view NameOf(int value) const;

    // A member's exact name, or its value in decimal.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::vector<std::string_view> names_;
    std::vector<int> values_;
};

template <class T>
concept NamedEnum = requires(T value) {
    EnumDeclaration(value);
};

template <NamedEnum T>
class EnumHelper {
public:
    static int Length() { return static_cast<int>(members().values().size()); }
    static int MinValue() { return members().minValue(); }
    static int MaxValue() { return members().maxValue(); }

    // In the order declared.
    static std::vector<T> Values() {
        std::vector<T> all;
        for (const int value : members().values()) all.push_back(static_cast<T>(value));
        return all;
    }

    static bool IsMember(int value) { return !members().NameOf(value).empty(); }

    static std::optional<T> Parse(std::string_view text) {
        const std::optional<int> value = members().Parse(text);
        return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }

    static T ParseOrDefault(std::string_view text, T defValue) { return Parse(text).value_or(defValue); }

    static const EnumMembers& members() {
        static const EnumMembers all(EnumDeclaration(T{}));
        return all;
    }
};

// Empty for a value that is no member.
template <NamedEnum T>
std::string_view Name(T value) {
    return EnumHelper<T>::members().NameOf(static_cast<int>(value));
}

}  // namespace lumbrel::inline QuilDev
