#pragma once
/// Which way up a stage is shown: what the host asks of a device that can turn its screen, and what the stage
/// reports back.

#include <string_view>

namespace runtime {

enum class Orientation { Landscape, Portrait };

/// "landscape" or "portrait", as the host names them.
constexpr std::string_view orientationName(Orientation orientation)
{
    return orientation == Orientation::Landscape ? "landscape" : "portrait";
}

}  // namespace runtime
