// A drawing program: one GLSL ES 3.00 file, assets/shaders/<name>.glsl, that holds both stages.
//
//     #pragma blend alpha              off (the default) or alpha; colours are written premultiplied
//     #pragma depth test               write (the default: test and write), test or off
//     #pragma cull off                 back (the default; front faces wind clockwise) or off
//     #pragma keywords SKINNED SHINY   macros that a material may switch on, one at a time
//     #include "include/common.glsl"   the vertex inputs, the built-in uniforms and `fragColor`
//     varying vec2 uv;
//     #ifdef VERTEX ... #else ... #endif
//
// Any other float, vector or sampler2D uniform takes the material's property of its name, or else the global
// one, or else zero (white for a texture).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_properties.h"

namespace lumbrel {

class ShaderProgram;

struct RenderState {
    enum class Depth { Write, Test, Off };

    bool blend = false;
    Depth depth = Depth::Write;
    bool cullBack = true;
    // Samples "SceneDepth", the depth of what was drawn before the first such shader in the frame.
    bool readsDepth = false;

    bool operator==(const RenderState&) const = default;
};

class Shader {
public:
    // Reads the file once; it is compiled when first drawn with. Both throw FileError.
    static const Shader& Find(std::string_view name);

    // Compiles every variant of every shader, so that play does not stall on one.
    static void WarmUpAll();

    // What every shader sees: `Shader::globals().Set(id, value)`.
    static ShaderProperties& globals();

    ~Shader();

    const std::string& name() const { return name_; }
    const RenderState& state() const { return state_; }

    // For the renderer: the variant for the first of these keywords that the shader declares.
    ShaderProgram& Program(std::span<const std::string> enabledKeywords = {}) const;

private:
    explicit Shader(std::string_view name);

    void Append(const std::string& file, int depth);
    void ReadPragma(const std::string& file, const std::string& line);

    std::string name_;
    std::string source_;
    RenderState state_;
    std::vector<std::string> keywords_;
    // One for each keyword, then the plain one.
    mutable std::vector<std::unique_ptr<ShaderProgram>> variants_;
};

}  // namespace lumbrel
