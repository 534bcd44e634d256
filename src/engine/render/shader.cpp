#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <map>
#include <sstream>

#include "engine/os/storage/files.h"
#include "engine/render/shader_program.h"

namespace lumbrel {
namespace {

constexpr int kDeepestInclude = 8;

struct StatePragma {
    std::string_view words;
    void (*apply)(RenderState&);
};

constexpr StatePragma kStatePragmas[] = {
    {"blend off", [](RenderState& state) { state.blend = false; }},
    {"blend alpha", [](RenderState& state) { state.blend = true; }},
    {"depth write", [](RenderState& state) { state.depth = RenderState::Depth::Write; }},
    {"depth test", [](RenderState& state) { state.depth = RenderState::Depth::Test; }},
    {"depth off", [](RenderState& state) { state.depth = RenderState::Depth::Off; }},
    {"cull back", [](RenderState& state) { state.cullBack = true; }},
    {"cull off", [](RenderState& state) { state.cullBack = false; }},
    {"reads depth", [](RenderState& state) { state.readsDepth = true; }},
};

std::filesystem::path Folder() {
    return Files::Asset("shaders");
}

std::string FileOf(const std::string& shaderName) {
    return Folder() / (shaderName + ".glsl");
}

}  // namespace

const Shader& Shader::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Shader>> loaded;

    auto& shader = loaded[std::string(name)];
    // A constructor that throws leaves the entry null, so the next Find reads the file again. The
    // constructor is private, which rules out make_unique.
    if (!shader) shader.reset(new Shader(name));
    return *shader;
}

void Shader::WarmUpAll() {
    for (const auto& file : Files::List(Folder(), ".glsl")) {
        const Shader& shader = Find(file.stem().string());
        if (!GpuObject::isContextAlive) continue;
        shader.Program();
        for (const std::string& keyword : shader.keywords_) shader.Program({&keyword, 1});
    }
    if (GpuObject::isContextAlive) glReleaseShaderCompiler();
}

ShaderProperties& Shader::globals() {
    static ShaderProperties properties;
    return properties;
}

Shader::Shader(std::string_view name) : name_(name) {
    Append(FileOf(name_), 0);
    // The number of variants is known only after Append has gathered the keywords, including those
    // of included files.
    variants_.resize(keywords_.size() + 1);
}

Shader::~Shader() = default;

void Shader::Append(const std::string& file, int depth) {
    // The file itself is at depth 0, and nesting may go 8 deep. The limit ends the recursion of
    // files that include each other.
    if (depth > kDeepestInclude) throw FileError(file, "it includes itself");

    std::istringstream text(Files::ReadText(file));
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        if (line.starts_with("#include \"")) {
            const std::size_t start = line.find('"') + 1;
            source_ += "#line 1\n";
            // The path is taken from the shaders folder, not from the folder of the including
            // file.
            Append(Folder() / line.substr(start, line.find('"', start) - start), depth + 1);
            source_ += "#line " + std::to_string(number + 1);
        } else if (line.starts_with("#pragma ")) {
            ReadPragma(file, line);
        } else {
            source_ += line;
        }
        source_ += '\n';
    }
}

void Shader::ReadPragma(const std::string& file, const std::string& line) {
    // A trailing comment is cut off first, or its words would be taken for keywords.
    std::istringstream words(line.substr(0, line.find("//")));
    std::string directive, subject, value;
    words >> directive >> subject;
    if (subject == "keywords") {
        while (words >> value) keywords_.push_back(value);
        return;
    }
    words >> value;
    const auto* const pragma = std::ranges::find(kStatePragmas, subject + " " + value, &StatePragma::words);
    if (pragma == std::end(kStatePragmas)) throw FileError(file, "unknown " + line);
    pragma->apply(state_);
}

ShaderProgram& Shader::Program(std::span<const std::string> enabledKeywords) const {
    // The order in which the shader declares its keywords decides, not that of the argument. With
    // SKINNED SHINY declared and both enabled, SKINNED wins at index 0; with neither, the search
    // ends at index 2, the plain variant.
    const auto keyword = std::ranges::find_first_of(keywords_, enabledKeywords);
    auto& variant = variants_[keyword - keywords_.begin()];
    if (!variant) {
        variant = std::make_unique<ShaderProgram>(FileOf(name_), source_,
                                                  keyword == keywords_.end() ? "" : *keyword);
    }
    return *variant;
}

}  // namespace lumbrel
