#pragma once
/// UTF-8 text measured in code points. Text fields count characters, place carets and apply formats in code points,
/// while Pango works in bytes; these convert between the two and never split a code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

/// The number of code points in valid UTF-8 text.
int utf8Length(std::string_view text);
/// The byte offset of code point `index`, clamped to the text.
std::size_t utf8ByteOffset(std::string_view text, int index);
/// The code point index at byte offset `offset` (which must start a code point), clamped to the text.
int utf8Index(std::string_view text, std::size_t offset);
/// The text with each invalid byte sequence replaced by U+FFFD and NUL characters dropped: what Pango accepts.
std::string utf8Repaired(std::string_view text);
/// The UTF-8 bytes of one code point.
std::string utf8Encode(char32_t codePoint);
/// The code points of valid UTF-8 text.
std::u32string utf8Decode(std::string_view text);

}  // namespace runtime
