#pragma once
/// Where the pixels of an image live: a large block straight from the system, so that it goes back to the system
/// the moment the image goes, whichever thread made it. Pictures are decoded on several threads, and the C
/// library's pools, one for each thread that allocates, would otherwise each keep the most they once held.

#include <cstddef>

namespace runtime {

/// Blocks of at least this many bytes come from the system itself; smaller ones from the usual heap.
inline constexpr std::size_t SYSTEM_BLOCK_BYTES = std::size_t{256} * 1024;

void* allocatePixelBytes(std::size_t bytes);
void releasePixelBytes(void* block, std::size_t bytes) noexcept;

template <class T> struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    // Allocators of other element types convert implicitly, as the standard containers expect.
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    template <class U> PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixelBytes(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { releasePixelBytes(block, count * sizeof(T)); }

    template <class U> bool operator==(const PixelAllocator<U>&) const noexcept { return true; }
};

}  // namespace runtime
