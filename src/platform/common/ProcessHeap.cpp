#include "platform/common/ProcessHeap.h"

#include <malloc.h>

namespace platform::common {

void setUpProcessHeap()
{
    mallopt(M_ARENA_MAX, 1);
    // A fixed threshold also turns off the one that would rise to the largest block freed so far.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(SYSTEM_BLOCK_BYTES));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KEPT_FREE_BYTES));
}

}  // namespace platform::common
