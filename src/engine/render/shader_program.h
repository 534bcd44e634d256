// One compiled variant of a shader, and the values that its uniforms hold.
#pragma once

#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/render/gpu_object.h"
#include "engine/render/shader_properties.h"

namespace lumbrel {

class ShaderProgram {
public:
    // What changes from one draw to the next, beside the material.
    struct Inputs {
        const Mat4& objectToWorld;
        const Mat4& worldToClip;
        const Texture* mainTexture = nullptr;  // for the sampler `MainTexture`
    };

    // The keyword may be empty. Throws FileError with the compiler's first complaint.
    ShaderProgram(const std::string& file, const std::string& source, const std::string& keyword);

    void Use(const ShaderProperties& material, const Inputs& inputs);

private:
    struct Number {
        PropertyId id;
        int location;
        int components;
        Vec4 value{0};
    };

    struct Matrix {
        void Set(const Mat4& matrix);

        int location = -1;
        Mat4 value{0};
    };

    void FindUniforms(const std::string& file);

    GpuObject program_{GpuObject::Kind::Program};
    std::vector<Number> numbers_;
    std::vector<PropertyId> samplers_;  // by texture unit
    Matrix objectToWorld_;
    Matrix worldToClip_;
};

}  // namespace lumbrel
