#pragma once
/// A game's dialogs: the story told between its levels, each dialog a list of lines. Every line begins with two
/// characters that name its speaker ("D:", "B:" the heroine, "V:" the ghost; "- " a narrator), which are never
/// shown. The table is data in the game's module, read and checked once.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/Result.h"

namespace runtime {
class ModuleFile;
}  // namespace runtime

namespace games {

/// Who speaks a line, by its first two characters.
enum class Speaker { HEROINE, GHOST, NARRATOR };

using Dialog = std::vector<std::string>;

class DialogTable {
public:
    static constexpr std::string_view PATH = "story/dialogs.xml";
    /// Characters of a line's tag.
    static constexpr std::size_t TAG = 2;

    DialogTable() = default;
    /// Reads a table from its text: "dialog" elements of "line" elements under a "dialogs" root, in order, and a
    /// dialog named "end" apart. It fails when the text is no table, or a line is too short to carry its tag.
    static runtime::Result<DialogTable> parse(std::string_view text);
    /// Reads the module's table; one that cannot be read is told among the module's messages and is empty.
    static DialogTable load(const runtime::ModuleFile& module);

    const std::vector<Dialog>& dialogs() const { return dialogs_; }
    /// The dialog of a story's closing screen.
    const Dialog& ending() const { return ending_; }
    /// Dialog `index`, or none.
    const Dialog* dialog(int index) const;

    /// A line as it is shown: without its tag.
    static std::string_view shown(std::string_view line);
    static Speaker speakerOf(std::string_view line);

private:
    std::vector<Dialog> dialogs_;
    Dialog ending_;
};

}  // namespace games
