/*
 * Creates and deletes driver objects through a table of functions indexed by kind. A name of 0
 * means that there is none yet, so name() after Release() makes a fresh object.
 */
#include "engine/render/gpu_object.h"

#include <GLES3/gl3.h>

namespace lumbrel {
namespace {

struct Calls {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// In the order of GpuObject::Kind.
constexpr Calls kCalls[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

}  // namespace

unsigned GpuObject::name() {
    if (!exists()) kCalls[static_cast<int>(kind_)].create(1, &name_);
    return name_;
}

void GpuObject::Release() {
    // Once the context is gone there is nothing to delete, and the name is only forgotten.
    if (exists() && isContextAlive) kCalls[static_cast<int>(kind_)].destroy(1, &name_);
    name_ = 0;
}

}  // namespace lumbrel
