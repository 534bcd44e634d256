/*
 * Keeps the colour as an ordinary shader property and the keywords as a list without duplicates,
 * so switching one on twice, or off when absent, changes nothing.
 */
#include "engine/render/material.h"

namespace lumbrel {
namespace {

PropertyId ColorId() {
    // Made at the first call, so it is ready for whichever material is constructed first.
    static const PropertyId id("_Color");
    return id;
}

}  // namespace

Material::Material(const Shader& shader) : shader_(&shader) {
    setColor(kWhite);
}

Color Material::color() const {
    return GetColor(ColorId());
}

void Material::setColor(Color color) {
    Set(ColorId(), color);
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (!isOn) std::erase(keywords_, keyword);
    if (isOn && !HasKeyword(keyword)) keywords_.emplace_back(keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords_, keyword) != keywords_.end();
}

}  // namespace lumbrel
