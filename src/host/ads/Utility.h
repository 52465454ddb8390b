#pragma once
/// The shuffle that the interstitial manager applies to its adapters each time one registers. It never leaves
/// an entry where it was: each step swaps entry i with one strictly before it, so two entries always trade places.

#include <cmath>
#include <cstddef>
#include <functional>

namespace host::Utility {

/// `draw` gives numbers from [0, 1); `swap` trades two entries of a list of `length`.
inline void shuffleKnuth(std::size_t length, const std::function<double()>& draw,
                         const std::function<void(std::size_t, std::size_t)>& swap)
{
    for (std::size_t i = length; i-- > 1;) {
        const auto j = static_cast<std::size_t>(std::floor(draw() * static_cast<double>(i)));
        swap(i, j < i ? j : i - 1);
    }
}

}  // namespace host::Utility
