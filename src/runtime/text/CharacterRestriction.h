#pragma once
/// Which characters a player may type into a field, from a pattern such as "A-Za-z0-9 " or "^0-9". Characters and
/// ranges ("a-z") allow; a caret makes the items after it forbid, and a second caret allow again; a backslash
/// takes the next character as it is ("\\-", "\\^", "\\\\"). A pattern that starts with a caret allows every
/// character it does not forbid. The last item that holds a character decides.

#include <optional>
#include <string_view>
#include <vector>

namespace runtime {

class CharacterRestriction {
public:
    explicit CharacterRestriction(std::string_view pattern);

    bool allows(char32_t character) const;
    /// What to type for `character`: itself when allowed, else its other letter case when that is allowed (so
    /// a field of capitals takes small letters as capitals), else nothing.
    std::optional<char32_t> admit(char32_t character) const;

private:
    struct Item {
        char32_t first;
        char32_t last;
        bool allow;
    };

    std::vector<Item> items_;
    bool allowByDefault_ = false;
};

}  // namespace runtime
