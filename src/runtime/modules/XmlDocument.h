#pragma once
/// An XML document read with a size limit, and the rules by which asset lists and module files read their
/// attribute texts: a number is decimal or hexadecimal with "0x" ("0x352F24"), a flag is an integer ("0" is
/// false, any other integer true), and an absent attribute reads as 0 or as the empty text. Text that is no
/// number reads as 0 too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/storage/Result.h"

namespace runtime {

class XmlDocument {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{8} * 1024 * 1024;

    static Result<XmlDocument> parse(std::string_view text, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    static Result<XmlDocument> parse(std::span<const std::uint8_t> bytes, std::size_t maxBytes = DEFAULT_MAX_BYTES);

    /// The document element (`data` of an asset list, `symbols` of a symbol file).
    pugi::xml_node root() const { return document_->document_element(); }
    const pugi::xml_document& document() const { return *document_; }

private:
    XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}

    std::unique_ptr<pugi::xml_document> document_;
};

/// The number that `text` spells, decimal or "0x" hexadecimal, with blanks around it allowed; nothing otherwise.
std::optional<double> parseNumber(std::string_view text);

bool xmlHas(const pugi::xml_node& node, const char* name);
/// The attribute's text; empty when absent.
std::string xmlText(const pugi::xml_node& node, const char* name);
/// The attribute as a number; 0 when absent or no number.
double xmlNumber(const pugi::xml_node& node, const char* name);
/// The attribute as a whole number, its fraction cut off towards zero; 0 when absent or no number.
std::int64_t xmlInteger(const pugi::xml_node& node, const char* name);
/// As `xmlInteger`, for counts and indexes: a negative number reads as 0.
std::uint32_t xmlUnsigned(const pugi::xml_node& node, const char* name);
/// The attribute as a flag: a nonzero number is true; absent, "0" and text that is no number are false.
bool xmlFlag(const pugi::xml_node& node, const char* name);

}  // namespace runtime
