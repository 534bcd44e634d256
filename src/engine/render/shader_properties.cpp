/*
 * Gives each distinct uniform name a small index and finds values by it in an unsorted list.
 * Setters pass through Slot, which adds a zeroed entry for an unknown id; getters pass through
 * Find and add nothing.
 */
#include "engine/render/shader_properties.h"

#include <string>

namespace lumbrel {

PropertyId::PropertyId(std::string_view name) {
    static std::vector<std::string> names;

    const auto found = std::ranges::find(names, name);
    // Taken before emplace_back, which may invalidate `found`. With two names known, a third gets
    // index 2.
    index_ = static_cast<int>(found - names.begin());
    if (found == names.end()) names.emplace_back(name);
}

Color ShaderProperties::GetColor(PropertyId id) const {
    const Vec4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

Vec4 ShaderProperties::GetVector(PropertyId id) const {
    const Value* const value = Find(id);
    return value ? value->numbers : Vec4(0);
}

const Texture* ShaderProperties::GetTexture(PropertyId id) const {
    const Value* const value = Find(id);
    return value ? value->texture.get() : nullptr;
}

const ShaderProperties::Value* ShaderProperties::Find(PropertyId id) const {
    const auto found = std::ranges::find(values_, id, &Value::id);
    return found == values_.end() ? nullptr : &*found;
}

ShaderProperties::Value& ShaderProperties::Slot(PropertyId id) {
    const auto found = std::ranges::find(values_, id, &Value::id);
    // The reference holds until another new id makes the list grow.
    return found == values_.end() ? values_.emplace_back(Value{id}) : *found;
}

}  // namespace lumbrel
