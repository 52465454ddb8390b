#pragma once
/// One queued read, shared between the reader, its worker thread and the caller's handle.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "runtime/storage/FileReader.h"

namespace runtime {

struct FileRequest {
    std::filesystem::path path;
    std::size_t maxBytes = 0;
    /// Touched on the main thread only.
    FileReader::Completion done;
    /// Set by the handle; the worker skips a cancelled read and `deliver` drops it.
    std::atomic<bool> cancelled = false;
    /// Written by the worker under the reader's lock; `finished` says it is there.
    std::optional<Result<Bytes>> result;
    bool finished = false;
};

}  // namespace runtime
