#pragma once
/// The scrambled word of an anagram round: each word keeps its first and last letters and shuffles the rest.

#include <string>
#include <string_view>

#include "runtime/time/Random.h"

namespace games {

/// `text` in lower case with the inner letters of each blank-separated word in random order. Words of up to
/// three letters come out as they went in.
std::string scramble(std::string_view text, runtime::Random& random);

}  // namespace games
