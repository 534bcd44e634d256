/*
 * Turns JSON text into a tree of values, reads typed values out of it and writes it back as
 * compact text. Reader takes the parser's events and gives each value a Place, which links to the
 * Place of its container. When a value has the wrong kind or range, Fail follows those links
 * upwards to name the spot and the file. Values built in code have no Place, so their errors carry
 * the cause alone.
 */
#include "engine/os/storage/json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/text/strings.h"

namespace lumbrel {

// Where a value stands: one step from its container. The root's step is its file, or empty.
struct Json::Place {
    // Shared, so that a value copied out of the tree can still name its spot after the tree is
    // gone.
    std::shared_ptr<const Place> container;
    std::string step;
};

// Builds the tree from the parser's events, in time linear in the text.
class Json::Reader : public nlohmann::json::json_sax_t {
public:
    static Json Read(std::string_view text, std::string file) {
        Reader reader;
        reader.root_.place_ = std::make_shared<Place>(Place{nullptr, std::move(file)});
        // The result can be ignored: a malformed text ends in parse_error, which throws.
        nlohmann::json::sax_parse(text, &reader);
        return std::move(reader.root_);
    }

    bool null() override { return Put(std::monostate()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 9223372036854775807 stays an integer; 9223372036854775808 no longer fits and becomes a
        // double, which may round larger values.
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // A key arrives just before its value, and Next uses it up before a nested object can
        // replace it.
        name_ = std::move(name);
        return true;
    }

    // The parser's own message quotes the text, which may be anything at all.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        root_.Fail(fmt::format("not valid JSON at byte {}", position));
    }

private:
    // Makes the slot for the coming value, in the innermost open container or at the root, and
    // records its place.
    Json& Next() {
        if (open_.empty()) return root_;
        Json& container = *open_.back();
        auto* const items = std::get_if<Array>(&container.value_);
        // Taken before the item is added, when the size is still the new item's index: the first
        // gets "[0]".
        std::string step = items ? fmt::format("[{}]", items->size()) : "." + name_;
        Json& next = items ? items->emplace_back()
                           : std::get<Object>(container.value_).emplace_back(Member{name_, {}}).value;
        next.place_ = std::make_shared<Place>(Place{container.place_, std::move(step)});
        return next;
    }

    template <class T>
    bool Put(T value) {
        Next().value_ = std::move(value);
        return true;
    }

    template <class T>
    bool Open(T empty) {
        // With 64 containers open, one more fails. This also limits how deep WriteTo recurses on a
        // parsed tree.
        if (std::ssize(open_) == kMaxDepth) root_.Fail("nested too deeply");
        // Next runs before the push, so it still sees the outer container and puts the new one
        // inside it.
        open_.push_back(&Next());
        open_.back()->value_ = std::move(empty);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;  // only the innermost grows, so the pointers hold
    std::string name_;
};

// Not in the header, where Member is still incomplete.
Json::Json() = default;
Json::Json(bool value) : value_(value) {}
// Widened because the variant has a single integer type, the one that isInteger tests.
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would convert to bool.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    // The empty file name makes Fail throw JsonError instead of FileError.
    return Reader::Read(text, {});
}

Json Json::Load(const std::filesystem::path& file) {
    return Reader::Read(Files::ReadText(file), file.string());
}

std::string Json::ToString() const {
    std::string out;
    WriteTo(out);
    return out;
}

void Json::WriteTo(std::string& out) const {
    const auto write = [&out](const nlohmann::json& scalar) {
        // Text that is not valid UTF-8 gets replacement characters instead of making dump throw. A
        // double that is infinite or not a number comes out as null.
        out += scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    const auto separate = [&out] {
        // Only the first element directly follows an opening bracket. A text ending in a bracket
        // does not mislead this, since its closing quote comes last.
        if (out.back() != '[' && out.back() != '{') out += ',';
    };
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Array>) {
                out += '[';
                for (const Json& item : value) {
                    separate();
                    item.WriteTo(out);
                }
                out += ']';
            } else if constexpr (std::is_same_v<T, Object>) {
                out += '{';
                for (const Member& member : value) {
                    separate();
                    write(member.name);
                    out += ':';
                    member.value.WriteTo(out);
                }
                out += '}';
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                write(nullptr);
            } else {
                write(value);
            }
        },
        value_);
}

template <class T>
const T& Json::Expect(std::string_view what) const {
    // Fail does not return, so the get below always finds the right type.
    if (!Is<T>()) Fail(fmt::format("expected {}", what));
    return std::get<T>(value_);
}

const std::string& Json::text() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::items() const {
    return Expect<Array>("a list");
}

std::span<const Json> Json::items(std::size_t expectedCount) const {
    if (items().size() != expectedCount) Fail(fmt::format("expected a list of {}", expectedCount));
    return items();
}

const Json::Object& Json::members() const {
    return Expect<Object>("an object");
}

const Json& Json::operator[](std::string_view name) const {
    const Json* const member = Find(name);
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

const Json* Json::Find(std::string_view name) const {
    // On a value that is not an object this throws; null means only that the name is absent.
    const Object& all = members();
    // Searches from the end, so {"a":1,"a":2} gives 2. Both members stay in the list and are
    // written out.
    for (auto member = all.rbegin(); member != all.rend(); ++member) {
        if (member->name == name) return &member->value;
    }
    return nullptr;
}

void Json::Set(std::string_view name, Json value) {
    // Find has thrown if this is not an object, so a null value must first be made an Object. The
    // new value keeps the place it came with, and later errors name that one.
    if (const Json* const member = Find(name)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        std::get<Object>(value_).push_back({std::string(name), std::move(value)});
    }
}

void Json::Fail(std::string_view cause) const {
    std::string path;
    const Place* place = place_.get();
    // Goes from the value outwards, so each step is put in front: ".top", "[2].top",
    // ".faces[2].top". It stops at the root, whose step is the file, or at once for a value
    // without a place.
    for (; place && place->container; place = place->container.get()) path.insert(0, place->step);
    if (path.starts_with('.')) path.erase(0, 1);

    const std::string message = path.empty() ? std::string(cause) : fmt::format("{}: {}", path, cause);
    if (place && !place->step.empty()) throw FileError(place->step, message);
    throw JsonError(message);
}

void FromJson(const Json& json, bool& value) {
    value = json.Expect<bool>("true or false");
}

void FromJson(const Json& json, int& value) {
    const auto wide = json.As<std::int64_t>();
    // 3000000000 passes as a 64-bit number and fails here. 2.0 has failed already, being stored as
    // a double.
    if (!std::in_range<int>(wide)) json.Fail("the number is out of range");
    value = static_cast<int>(wide);
}

void FromJson(const Json& json, std::int64_t& value) {
    value = json.Expect<std::int64_t>("a whole number");
}

void FromJson(const Json& json, float& value) {
    const auto wide = json.As<double>();
    // Checked before the cast, which is undefined for a double beyond float's range, such as 1e39.
    if (std::abs(wide) > std::numeric_limits<float>::max()) json.Fail("the number is out of range");
    value = static_cast<float>(wide);
}

void FromJson(const Json& json, double& value) {
    // Whole numbers are accepted too: 3 gives 3.0. Beyond 2^53 the conversion may round.
    value = json.isInteger() ? static_cast<double>(json.As<std::int64_t>()) : json.Expect<double>("a number");
}

void FromJson(const Json& json, std::string& value) {
    value = json.text();
}

void FromJson(const Json& json, Color& value) {
    // The kind is tested first, so that a number gets the message about colours and not the one
    // from text().
    const std::optional<Color> color = json.isString() ? TryParseColor(json.text()) : std::nullopt;
    if (!color) json.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
    value = *color;
}

}  // namespace lumbrel
