// Counts heap allocations, by standing in for operator new in the programs that link it.
#pragma once

namespace lumbrel {

// Of this thread so far. C libraries, the graphics driver among them, call malloc and are not counted.
long AllocationCount();

template <class Work>
long AllocationsOf(Work&& work) {
    const long before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace lumbrel
