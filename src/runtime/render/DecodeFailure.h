#pragma once
/// How a picture decoder gives nothing: with the reason, where its caller asked for one.

#include <optional>
#include <string>

#include "runtime/render/Image.h"

namespace runtime {

inline std::optional<Image> decodeFailure(std::string* error, std::string reason)
{
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

}  // namespace runtime
