#pragma once
/// JSON text read with limits, for stores, scene files and replies: a size limit, and a nesting limit so that a
/// hostile "[[[[..." cannot exhaust the stack.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/storage/Result.h"

namespace runtime {

struct JsonLimits {
    std::size_t maxBytes = std::size_t{16} * 1024 * 1024;
    std::size_t maxDepth = 128;
};

Result<nlohmann::json> parseJson(std::string_view text, JsonLimits limits = {});
Result<nlohmann::json> parseJson(std::span<const std::uint8_t> bytes, JsonLimits limits = {});

}  // namespace runtime
