// Values for the uniforms of shaders, by name.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lumbrel {

class Texture;

// A uniform's name, looked up once. Safe to make during static initialisation.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    bool operator==(const PropertyId&) const = default;

private:
    int index_;
};

class ShaderProperties {
public:
    struct Value {
        PropertyId id;
        Vec4 numbers{0};
        std::shared_ptr<const Texture> texture;
    };

    void Set(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void Set(PropertyId id, Color value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(PropertyId id, Vec4 value) { Slot(id).numbers = value; }
    void Set(PropertyId id, std::shared_ptr<const Texture> value) { Slot(id).texture = std::move(value); }

    // Zero or null when never set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    const Texture* GetTexture(PropertyId id) const;

    const Value* Find(PropertyId id) const;

private:
    Value& Slot(PropertyId id);

    std::vector<Value> values_;
};

}  // namespace lumbrel
