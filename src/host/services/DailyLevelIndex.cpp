/*
 * Reads the daily index from XML into entries and builds the address of each file named there. A
 * document that does not parse gives nothing, while a missing or odd attribute only leaves its
 * entry with an empty name, no checksum or size 0.
 */
#include "host/services/DailyLevelIndex.h"

#include <charconv>
#include <cstring>

#include "runtime/modules/XmlDocument.h"
#include "runtime/net/Url.h"

namespace host {

namespace {

constexpr std::size_t MAX_INDEX_BYTES = std::size_t{1024} * 1024;

std::int32_t readSize(const char* text)
{
    std::int32_t size = 0;
    const auto* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, size);
    // The whole text must be a number: "120" gives 120, but "120kb", an empty text and a value too
    // large for 32 bits give 0.
    return error == std::errc() && stop == end ? size : 0;
}

}  // namespace

std::optional<std::vector<DailyLevelEntry>> parseDailyLevelIndex(std::string_view xml, std::string* why)
{
    auto document = runtime::XmlDocument::parse(xml, MAX_INDEX_BYTES);
    if (!document) {
        if (why) {
            *why = document.error();
        }
        return std::nullopt;
    }
    std::vector<DailyLevelEntry> entries;
    for (const auto file : document->root().children("file")) {
        DailyLevelEntry entry{file.attribute("name").as_string(), std::nullopt,
                              readSize(file.attribute("size").as_string())};
        if (const auto md5 = file.attribute("md5")) {
            entry.md5 = md5.as_string();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string dailyLevelAddress(std::string_view base, std::string_view name)
{
    std::string address(base);
    std::size_t start = 0;
    while (true) {
        const auto slash = name.find('/', start);
        // Encoding part by part keeps the slashes: "a/b.xml" adds "a", "/" and "b.xml". For the
        // last part `slash` is npos, and the huge count makes substr take all that is left.
        address += runtime::encodePathSegment(name.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        address += '/';
        start = slash + 1;
    }
    return address;
}

}  // namespace host
