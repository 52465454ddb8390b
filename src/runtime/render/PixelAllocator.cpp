/*
 * Chooses between the heap and an anonymous mapping by size alone, so a release must pass the byte
 * count of the allocation: another count could send a mapping to `operator delete` or heap memory
 * to `munmap`.
 */
#include "runtime/render/PixelAllocator.h"

#include <sys/mman.h>

#include <new>

namespace runtime {

void* allocatePixelBytes(std::size_t bytes)
{
    if (bytes < SYSTEM_BLOCK_BYTES) {
        return ::operator new(bytes);
    }
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void releasePixelBytes(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr) {
        return;
    }
    if (bytes < SYSTEM_BLOCK_BYTES) {
        ::operator delete(block);
        return;
    }
    munmap(block, bytes);
}

}  // namespace runtime
