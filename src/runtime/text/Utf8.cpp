/*
 * Bridges code point indices and byte offsets with GLib's UTF-8 functions. Counting, stepping and
 * decoding assume valid text, so outside text has to pass through the repair function first, as
 * TextLayout's constructor does.
 */
#include "runtime/text/Utf8.h"

#include <algorithm>

#include <glib.h>

#include "runtime/text/LibraryHandle.h"

namespace runtime {

namespace {
using GlibString = LibraryHandle<gchar, g_free>;

// GLib takes a signed length; passing it matters because a string_view need not end in NUL.
glong byteLength(std::string_view text)
{
    return static_cast<glong>(text.size());
}
}  // namespace

int utf8Length(std::string_view text)
{
    return static_cast<int>(g_utf8_strlen(text.data(), byteLength(text)));
}

std::size_t utf8ByteOffset(std::string_view text, int index)
{
    if (index <= 0) {
        return 0;
    }
    const gchar* end = text.data() + text.size();
    const gchar* at = text.data();
    for (int i = 0; i < index && at < end; ++i) {
        at = g_utf8_next_char(at);
    }
    // The step goes by the lead byte alone, so a cut-off last character could carry it past the
    // end.
    return static_cast<std::size_t>(std::min(at, end) - text.data());
}

int utf8Index(std::string_view text, std::size_t offset)
{
    return utf8Length(text.substr(0, std::min(offset, text.size())));
}

std::string utf8Repaired(std::string_view text)
{
    std::string withoutNul(text);
    // GLib counts a NUL inside the given length as invalid and would turn it into U+FFFD, so NULs
    // must go first.
    std::erase(withoutNul, '\0');
    const GlibString valid(g_utf8_make_valid(withoutNul.data(), static_cast<gssize>(withoutNul.size())));
    return std::string(valid.get());
}

std::string utf8Encode(char32_t codePoint)
{
    // GLib writes at most six bytes and no terminator, hence the explicit length.
    gchar bytes[6];
    const gint length = g_unichar_to_utf8(static_cast<gunichar>(codePoint), bytes);
    return std::string(bytes, static_cast<std::size_t>(length));
}

std::u32string utf8Decode(std::string_view text)
{
    std::u32string codePoints;
    const gchar* end = text.data() + text.size();
    for (const gchar* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        codePoints.push_back(static_cast<char32_t>(g_utf8_get_char(at)));
    }
    return codePoints;
}

}  // namespace runtime
