#pragma once
/// Configuration variables: named texts that the `var` setting fills at delayed start-up, that the game host
/// writes for its desktop test messages, and that games and overlays read. `replaceText` puts their values in
/// place of {name} tokens.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class GameConfig {
public:
    /// At most this many tokens are replaced in one text, so that a value holding its own token still ends.
    static constexpr int MAX_REPLACEMENTS = 256;

    /// The value of `name`; nothing when it was never written or was written without a value.
    std::optional<std::string> get(std::string_view name) const;
    bool is(std::string_view name, std::string_view value) const;
    void set(std::string_view name, std::optional<std::string> value);

    /// Reads the `var` setting: entries "name,value" separated by "|", or by ";" when the text has no "|".
    /// Each assignment is told to `log`.
    void applyVarSetting(std::string_view value, const std::function<void(const std::string&)>& log = {});

    /// The text with each {name} token replaced by the variable's value, one token a pass from the left; a
    /// variable without a value puts nothing in place of its token. A "{" without a "}" after it ends the work.
    std::string replaceText(std::string_view text) const;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> values_;
};

}  // namespace host
