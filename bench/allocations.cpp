/*
 * Replaces the program's global new and delete with malloc and free, and counts the calls of new
 * separately for each thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

}  // namespace

long lumbrel::AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    // Counted before the memory is asked for, so an attempt that ends in bad_alloc counts too.
    ++count;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
