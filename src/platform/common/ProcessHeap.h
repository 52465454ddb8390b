#pragma once
/// How the C library's heap is set up for the whole process, by each program's main before any thread starts.
///
/// The renderer's and the picture decoders' threads would each get a heap of their own, each keeping the most it
/// once held; and the library's sliding threshold would keep a picture's freed pixels in the heap for the next
/// one. So every thread shares one heap, and blocks the size of a picture's pixels or more come from the system
/// and go back to it the moment they are freed, whichever thread frees them.
///
/// The software GL driver takes the memory of a frame's drawing in many smaller blocks and frees them all when the
/// frame is done. Were the free top of the heap given back to the system at once, the next frame would take it
/// back page by page, a fault for each: a room's frame spent a tenth of its time so. So the heap keeps that much
/// free at its top. The library takes a block from that free top whenever it can hold it, whatever its size: a
/// picture's pixels that fit there come from the heap, not the system, and freed, they go back to the heap, to
/// the system only if its free top then grows beyond what it keeps.

#include <cstddef>

namespace platform::common {

/// Blocks of at least this many bytes come from the system itself; smaller ones from the shared heap.
inline constexpr std::size_t SYSTEM_BLOCK_BYTES = std::size_t{256} * 1024;

/// Free bytes at the top of the shared heap that it keeps rather than give back to the system.
inline constexpr std::size_t KEPT_FREE_BYTES = std::size_t{32} * 1024 * 1024;

/// Sets the heap up as above. Address-checking builds keep their own heap, which ignores it.
void setUpProcessHeap();

}  // namespace platform::common
