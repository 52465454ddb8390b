#pragma once
/// The words of a driver command and the shapes of its answers.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace drive {

inline nlohmann::ordered_json ok()
{
    nlohmann::ordered_json answer;
    answer["ok"] = true;
    return answer;
}

inline nlohmann::ordered_json failure(const std::string& error)
{
    nlohmann::ordered_json answer;
    answer["ok"] = false;
    answer["error"] = error;
    return answer;
}

/// The words of a command, split at spaces and tabs.
inline std::vector<std::string> split(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

/// What follows the command word and the one blank after it, as typed: the text of `type`.
inline std::string rest(std::string_view line)
{
    const auto start = line.find_first_not_of(" \t");
    const auto gap = line.find_first_of(" \t", start);
    if (gap == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(gap + 1));
}

/// What follows the command word without the blanks around it: a name or a file, which may hold spaces inside
/// (`tap NAME`, `shot FILE`). Scripts often leave a blank at the end of a line, and no name ends in one.
inline std::string argument(std::string_view line)
{
    const std::string text = rest(line);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A finite number, written whole; nothing for anything else.
inline std::optional<double> number(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace drive
