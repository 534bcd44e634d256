// A shader with the properties and keywords to draw with. Renderers share one by std::shared_ptr; a copy is
// independent of its original.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace lumbrel {

class Material : public ShaderProperties {
public:
    explicit Material(const Shader& shader);
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

    // Properties and keywords stay when the shader changes.
    const Shader& shader() const { return *shader_; }
    void setShader(const Shader& shader) { shader_ = &shader; }

    // The property "_Color"; white at first.
    Color color() const;
    void setColor(Color color);

    void SetKeyword(std::string_view keyword, bool isOn);
    bool HasKeyword(std::string_view keyword) const;
    std::span<const std::string> keywords() const { return keywords_; }

private:
    const Shader* shader_;
    std::vector<std::string> keywords_;
};

}  // namespace lumbrel
