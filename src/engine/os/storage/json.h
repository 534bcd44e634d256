// A JSON value that keeps the order of its members and knows where it came from:
//
//     const Json look = Json::Load(Files::Asset("looks/red.json"));
//     const Color top = look["top"].As<Color>();
//     const float gloss = look.Get("gloss", 0.5f);
//
// A value of the wrong kind, or a missing member, throws FileError ("red.json: faces[2].top: expected a
// colour"), or JsonError when the value is not from a file. To read a type of your own, declare
// `void FromJson(const Json&, YourType&)` beside it; lib/json_enum.h does so for named enumerations.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/os/storage/files.h"

namespace lumbrel {

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr int kMaxDepth = 64;

    Json();  // null
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);

    static Json Parse(std::string_view text);             // throws JsonError
    static Json Load(const std::filesystem::path& file);  // throws FileError

    // Without spaces or line breaks.
    std::string ToString() const;

    bool isInteger() const { return Is<std::int64_t>(); }
    bool isNumber() const { return isInteger() || Is<double>(); }
    bool isString() const { return Is<std::string>(); }
    bool isArray() const { return Is<Array>(); }
    bool isObject() const { return Is<Object>(); }

    // bool, int, std::int64_t, float, double, std::string, Color ("#RRGGBB" or "#RRGGBBAA"), Vec2, Vec3,
    // Vec4 and Vec2i (lists of numbers), any type with a FromJson, and a std::vector of any of these.
    template <class T>
    T As() const {
        T value{};
        FromJson(*this, value);
        return value;
    }

    const std::string& text() const;
    const Array& items() const;
    std::span<const Json> items(std::size_t expectedCount) const;
    const Object& members() const;

    // Of members with the same name, these take the last.
    const Json& operator[](std::string_view name) const;
    const Json* Find(std::string_view name) const;

    // The member's value, or the fallback when there is no such member.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Json* const member = Find(name);
        return member ? member->As<T>() : fallback;
    }

    // Replaces the member or adds it at the end.
    void Set(std::string_view name, Json value);

    // Throws the error for a value that is well formed but not acceptable.
    [[noreturn]] void Fail(std::string_view cause) const;

private:
    struct Place;
    class Reader;
    friend void FromJson(const Json&, bool&);
    friend void FromJson(const Json&, std::int64_t&);
    friend void FromJson(const Json&, double&);

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Expect(std::string_view what) const;
    void WriteTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
    std::shared_ptr<const Place> place_;
};

struct Json::Member {
    std::string name;
    Json value;
};

void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Color& value);

template <int N, class T>
void FromJson(const Json& json, glm::vec<N, T>& value) {
    const std::span<const Json> items = json.items(N);
    for (int i = 0; i < N; ++i) value[i] = items[i].As<T>();
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.items()) values.push_back(item.As<T>());
}

}  // namespace lumbrel
