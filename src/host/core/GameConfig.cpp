/*
 * Keeps named values in one map, filled singly through set or in bulk by applyVarSetting, and
 * substitutes them into text through get.
 */
#include "host/core/GameConfig.h"

#include <vector>

#include "host/core/ALSettings.h"

namespace host {

std::optional<std::string> GameConfig::get(std::string_view name) const
{
    const auto found = values_.find(name);
    // An unknown name and a name stored without a value both come back as nullopt, so callers
    // cannot tell them apart.
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool GameConfig::is(std::string_view name, std::string_view value) const
{
    const auto read = get(name);
    return read && *read == value;
}

void GameConfig::set(std::string_view name, std::optional<std::string> value)
{
    // A later write replaces an earlier one, so the last duplicate in a setting wins.
    values_.insert_or_assign(std::string(name), std::move(value));
}

void GameConfig::applyVarSetting(std::string_view value, const std::function<void(const std::string&)>& log)
{
    std::vector<std::string> pieces = splitText(value, '|');
    if (pieces.size() == 1) {
        pieces = splitText(value, ';');
    }
    if (log) {
        log("Found var values");
    }
    for (const auto& piece : pieces) {
        auto [name, read] = nameAndValue(piece);
        if (log) {
            // Logged before the set below, which moves the value out of read.
            log("Adding variable:" + name + " with value:" + read.value_or("null"));
        }
        set(name, std::move(read));
    }
}

std::string GameConfig::replaceText(std::string_view text) const
{
    std::string result(text);
    // Each pass searches from the start again, so tokens inside inserted values are expanded too:
    // with a = "x{b}" and b = "1", "{a}" becomes "x{b}", then "x1". Tokens left after the last
    // pass stay in the text.
    for (int pass = 0; pass < MAX_REPLACEMENTS; ++pass) {
        const auto open = result.find('{');
        if (open == std::string::npos) {
            break;
        }
        const auto close = result.find('}', open + 1);
        if (close == std::string::npos) {
            break;
        }
        const std::string name = result.substr(open + 1, close - open - 1);
        result.replace(open, close - open + 1, get(name).value_or(""));
    }
    return result;
}

}  // namespace host
