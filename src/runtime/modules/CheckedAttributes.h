#pragma once
/// Reads the attributes of one element of a symbol file and tells of every attribute it does not know and every
/// value it cannot read, naming where in the file it is. Symbol files are the module's own format, so they are
/// read strictly: a flag is "true" or "false", a colour a number from 0 to 0xFFFFFF.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace runtime {

using SymbolProblem = std::function<void(std::string)>;

class CheckedAttributes {
public:
    CheckedAttributes(const pugi::xml_node& node, std::string where, const SymbolProblem& problem,
                      std::initializer_list<std::string_view> known);

    const std::string& where() const { return where_; }
    bool has(const char* name) const;
    std::string text(const char* name) const;

    std::optional<double> optionalNumber(const char* name) const;
    double number(const char* name, double fallback) const { return optionalNumber(name).value_or(fallback); }
    std::optional<std::uint32_t> optionalColour(const char* name) const;
    std::uint32_t colour(const char* name, std::uint32_t fallback) const
    {
        return optionalColour(name).value_or(fallback);
    }
    bool flag(const char* name, bool fallback) const;

private:
    pugi::xml_node node_;
    std::string where_;
    const SymbolProblem& problem_;
};

}  // namespace runtime
