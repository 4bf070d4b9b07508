// What the blocks on the heap hold, as the allocator in use counts them.
#pragma once

#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define STRANDHOLM_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define STRANDHOLM_SANITIZED_HEAP 1
#endif

#ifdef STRANDHOLM_SANITIZED_HEAP
#include <cstddef>
// The sanitizers' runtime has it; the compiler need not have its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#else
#include <malloc.h>
#endif

namespace Vor_Test {

// Whether a block is counted whole, with what the allocator keeps beside it, as the C library counts it.
#ifdef STRANDHOLM_SANITIZED_HEAP
constexpr bool heap_counts_whole_blocks = false;
#else
constexpr bool heap_counts_whole_blocks = true;
#endif

// A sanitizer counts the bytes asked for; the C library counts its blocks, those mapped from the system too.
inline std::int64_t heap_in_use() {
#ifdef STRANDHOLM_SANITIZED_HEAP
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace Vor_Test
