#include "platform/common/ProcessHeap.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace platform::common {
namespace {

/// The C library's own calls, reached through pointers that the compiler cannot see through, so that it keeps
/// every block asked for instead of leaving out those that nothing reads.
void* (*volatile const allocate)(std::size_t) = std::malloc;
void (*volatile const release)(void*) = std::free;

TEST(ProcessHeap, LargeBlocksGoBackToTheSystemAndTheFreeTopOfTheHeapStaysForTheNextFrame)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address checking keeps its own heap";
#endif
    setUpProcessHeap();
    // What the tests before left free at the top goes, so that the blocks below cannot come from it.
    malloc_trim(0);
    // A picture's pixels come from the system and go back to it, and so do the next ones: the threshold does not
    // rise to the block just freed.
    for (const std::size_t bytes : {4 * SYSTEM_BLOCK_BYTES, 2 * SYSTEM_BLOCK_BYTES}) {
        const std::size_t before = mallinfo2().hblkhd;
        void* pixels = allocate(bytes);
        ASSERT_NE(pixels, nullptr);
        EXPECT_GE(mallinfo2().hblkhd, before + bytes) << bytes;
        release(pixels);
        EXPECT_EQ(mallinfo2().hblkhd, before) << bytes;
    }

    // A frame's worth of the driver's drawing, in many smaller blocks: freed, they join the free top of the heap,
    // which stays for the next frame instead of going back to the system.
    constexpr std::size_t BLOCK = SYSTEM_BLOCK_BYTES / 4;
    std::vector<void*> blocks(KEPT_FREE_BYTES / 2 / BLOCK);
    for (void*& block : blocks) {
        block = allocate(BLOCK);
        ASSERT_NE(block, nullptr);
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        release(*block);
    }
    EXPECT_GE(mallinfo2().keepcost, KEPT_FREE_BYTES / 2);
}

}  // namespace
}  // namespace platform::common
