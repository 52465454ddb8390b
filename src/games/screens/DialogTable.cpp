/*
 * Reads the story's lines from XML and splits each into speaker and words. load() fetches the
 * module's file and hands it to parse(), which checks every line, so that shown() and speakerOf()
 * can work on the tag by position alone.
 */
#include "games/screens/DialogTable.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "runtime/modules/ModuleFile.h"

namespace games {

runtime::Result<DialogTable> DialogTable::parse(std::string_view text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return runtime::Failure{"the dialogs are no XML"};
    }
    const pugi::xml_node root = document.child("dialogs");
    if (!root) {
        return runtime::Failure{"the dialogs have no \"dialogs\" root"};
    }
    DialogTable table;
    for (const pugi::xml_node node : root.children("dialog")) {
        Dialog dialog;
        for (const pugi::xml_node line : node.children("line")) {
            std::string words = line.text().as_string();
            // A tag alone is refused: "D:" has 2 characters and fails, "D:a" has 3 and passes. One
            // such line, or an empty element, fails the whole table.
            if (words.size() <= TAG) {
                return runtime::Failure{
                    fmt::format("dialog {} has a line without words: \"{}\"", table.dialogs_.size(), words)};
            }
            dialog.push_back(std::move(words));
        }
        // The ending stays out of the numbered list, so it does not shift the indexes dialog()
        // takes; a second one replaces the first.
        if (std::string_view(node.attribute("name").as_string()) == "end") {
            table.ending_ = std::move(dialog);
        } else {
            table.dialogs_.push_back(std::move(dialog));
        }
    }
    return table;
}

DialogTable DialogTable::load(const runtime::ModuleFile& module)
{
    auto bytes = module.read(PATH);
    if (!bytes) {
        module.tell(fmt::format("the dialogs {} cannot be read: {}", PATH, bytes.error()));
        // With an empty table dialog() returns null for any index, which callers must expect.
        return {};
    }
    auto parsed = parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed) {
        module.tell(fmt::format("the dialogs {}: {}", PATH, parsed.error()));
        return {};
    }
    return std::move(*parsed);
}

const Dialog* DialogTable::dialog(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= dialogs_.size()) {
        return nullptr;
    }
    // Points into the table, so it must not outlive it.
    return &dialogs_[static_cast<std::size_t>(index)];
}

std::string_view DialogTable::shown(std::string_view line)
{
    // "V:Boo" gives "Boo", as a view into the caller's text.
    return line.size() > TAG ? line.substr(TAG) : std::string_view{};
}

Speaker DialogTable::speakerOf(std::string_view line)
{
    const std::string_view tag = line.substr(0, TAG);
    if (tag == "V:") {
        return Speaker::GHOST;
    }
    if (tag == "B:" || tag == "D:") {
        return Speaker::HEROINE;
    }
    // An unrecognised tag also counts as the narrator, not as an error.
    return Speaker::NARRATOR;
}

}  // namespace games
