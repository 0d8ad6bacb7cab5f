/*
 * Replaces the global operator new and delete so that a benchmark can read how many allocations
 * the calling thread has made; where __SANITIZE_ADDRESS__ is defined, the count stays at zero.
 */
#include "benchmarks/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local std::size_t allocationCount = 0;
}

std::size_t AllocationCount()
{
    return allocationCount;
}

// The sanitizers bring their own, and must see both halves.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

#endif
