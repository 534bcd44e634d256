// Owns something that a C library made, and frees it with that library's function.
#pragma once

#include <memory>

namespace lumbrel {

template <auto Free>
struct FreeWith {
    void operator()(auto* made) const { Free(made); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace lumbrel
