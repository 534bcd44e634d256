/*
 * Compiles both stages of a shader from one source, links them and fills the uniforms at each use.
 * The constructor lists the program's active uniforms by asking GL, so a shader needs no
 * declaration of its properties elsewhere. Use then looks each one up, in the material first and
 * the globals second, and sends only the numbers and matrices that differ from the last ones sent.
 * That works because uniform values stay with their program, so nothing else may set them.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include "engine/os/storage/files.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace lumbrel {
namespace {

// By the number of components, less one.
constexpr GLenum kNumberTypes[] = {GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
// In the order of kNumberTypes, so that one index serves both tables.
constexpr PFNGLUNIFORM1FVPROC kNumberSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};

// Shader and program logs are read by functions of the same signature, so the caller passes the
// one that fits. The log is cut to 511 characters.
std::string FirstLogLine(PFNGLGETSHADERINFOLOGPROC read, GLuint name) {
    char log[512] = "";
    read(name, sizeof log, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& source,
                 const std::string& keyword) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    if (stage == GL_VERTEX_SHADER) text += "#define VERTEX\n";
    if (!keyword.empty()) text += "#define " + keyword + "\n";
    text += "#line 1\n" + source;

    const GLuint shader = glCreateShader(stage);
    const char* const chars = text.c_str();
    glShaderSource(shader, 1, &chars, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion is only marked while the shader is attached, so the status and the log can still be
    // read below.
    glDeleteShader(shader);  // it goes when it is detached

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw FileError(file, FirstLogLine(glGetShaderInfoLog, shader));
}

// A linked program has no more use for them.
void DetachStages(GLuint program) {
    GLuint stages[2] = {};
    glGetAttachedShaders(program, std::size(stages), nullptr, stages);
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

const ShaderProperties& HolderOf(PropertyId id, const ShaderProperties& material) {
    // The choice is made for each property, so a material may set some and leave the rest to the
    // globals.
    return material.Find(id) ? material : Shader::globals();
}

const Texture& WhiteTexture() {
    static const Texture white(Bitmap({1, 1}, ToBytes(kWhite)));
    return white;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& file, const std::string& source, const std::string& keyword) {
    const GLuint program = program_.name();
    AttachStage(program, GL_VERTEX_SHADER, file, source, keyword);
    AttachStage(program, GL_FRAGMENT_SHADER, file, source, keyword);
    glLinkProgram(program);
    // Done before the link is checked, so that the stages are released when it fails too. The
    // link's log belongs to the program and survives this.
    DetachStages(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw FileError(file, FirstLogLine(glGetProgramInfoLog, program));
    FindUniforms(file);
}

void ShaderProgram::FindUniforms(const std::string& file) {
    const GLuint program = program_.name();
    // glUniform1i below acts on the program in use.
    glUseProgram(program);
    // The location is -1 when the shader does not use the matrix, and Matrix::Set then does
    // nothing.
    objectToWorld_.location = glGetUniformLocation(program, "ObjectToWorld");
    worldToClip_.location = glGetUniformLocation(program, "WorldToClip");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[128] = "";
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &arraySize, &type, name);
        const GLint location = glGetUniformLocation(program, name);

        if (const auto* const number = std::ranges::find(kNumberTypes, type);
            number != std::end(kNumberTypes)) {
            // A vec3 is found at index 2 and so has 3 components; Use goes back to index 2 for
            // glUniform3fv.
            numbers_.push_back({PropertyId(name), location, static_cast<int>(number - kNumberTypes) + 1});
        } else if (type == GL_SAMPLER_2D) {
            // A sampler's texture unit is its place in samplers_ and is set just once, so Use must
            // bind the textures in that same order.
            glUniform1i(location, static_cast<int>(samplers_.size()));
            samplers_.emplace_back(name);
        } else if (location != objectToWorld_.location && location != worldToClip_.location) {
            // Reached by such types as int or mat3; only the two built-in matrices pass without
            // being a property.
            throw FileError(file, std::string(name) + " has a type that no property can fill");
        }
    }
}

void ShaderProgram::Use(const ShaderProperties& material, const Inputs& inputs) {
    static const PropertyId mainTextureId("MainTexture");

    glUseProgram(program_.name());
    objectToWorld_.Set(inputs.objectToWorld);
    worldToClip_.Set(inputs.worldToClip);

    for (Number& number : numbers_) {
        const Vec4 value = HolderOf(number.id, material).GetVector(number.id);
        if (value == number.value) continue;
        number.value = value;
        // The setter reads as many floats from the start of the Vec4 as the uniform has
        // components.
        kNumberSetters[number.components - 1](number.location, 1, &value.x);
    }
    // Textures are bound at every use, unlike the numbers, because the units are shared by all
    // programs. A main texture in the inputs goes before the material's own, and white stands in
    // where none is found.
    for (int unit = 0; const PropertyId id : samplers_) {
        const Texture* const texture = id == mainTextureId && inputs.mainTexture
                                           ? inputs.mainTexture
                                           : HolderOf(id, material).GetTexture(id);
        (texture ? *texture : WhiteTexture()).Bind(unit++);
    }
}

void ShaderProgram::Matrix::Set(const Mat4& matrix) {
    if (location < 0 || matrix == value) return;
    value = matrix;
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace lumbrel
