/*
 * Turns a room's shipped layout into the list of items a player could look for, and answers which
 * of them a text on the screen may mean. The words are put in lower case once, while reading, and
 * the lookups then compare against them. The lookups hand out pointers into the list, so these
 * hold only as long as the RoomItems object they came from.
 */
#include "RoomItems.h"

#include <algorithm>

#include "games/play/rules/ItemWords.h"
#include "games/play/rules/LayoutCheck.h"
#include "games/play/rules/RoomLayout.h"
#include "runtime/modules/ModuleFile.h"

namespace journeys {
namespace {

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // The bound includes the text's size, so the last word is taken too, and an empty text gives
    // one empty word. Two spaces in a row give an empty word between them.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// Whether `scrambled` keeps the first and last letters of `word` and shuffles only those between.
bool scrambles(const std::string& word, const std::string& scrambled)
{
    auto letters = games::charactersOf(word);
    auto shuffled = games::charactersOf(scrambled);
    // The ends are compared before sorting, which would move them; the empty check comes before
    // front() and back(), which need a letter.
    if (letters.size() != shuffled.size() || letters.empty() || letters.front() != shuffled.front() ||
        letters.back() != shuffled.back()) {
        return false;
    }
    std::sort(letters.begin(), letters.end());
    std::sort(shuffled.begin(), shuffled.end());
    // Equal once sorted means the same letters equally often: "chain" fits "cahin", and also
    // "chain" itself, but not "chian" with another letter in place of one of its own.
    return letters == shuffled;
}

/// "chain x 3" is the group "chain" with three pieces still to find; other texts stand as they are.
std::string uncounted(std::string_view text)
{
    const auto words = wordsOf(text);
    if (words.size() >= 3 && words[words.size() - 2] == "x" &&
        std::all_of(words.back().begin(), words.back().end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Cuts the digits and the three characters of " x ": "chain x 12" has 10 characters, less
        // 2 and 3 leaves the 5 of "chain".
        return std::string(text.substr(0, text.size() - words.back().size() - 3));
    }
    return std::string(text);
}

}  // namespace

RoomItems RoomItems::read(const runtime::ModuleFile& module, const games::RoundTable& table,
                          const games::RoomInfo& room)
{
    const std::string path = "layouts/rooms/" + std::string(room.layout) + ".xml";
    auto bytes = module.read(path);
    if (!bytes.ok()) {
        // A layout that cannot be read is reported as the same kind of error as one that is
        // refused, with its path in front.
        throw games::LayoutError(path + ": " + bytes.error());
    }
    // A view into `bytes`, without a copy, so `bytes` has to stay alive while the layout is read.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const games::CheckedLayout checked = games::checkLayout(
        games::readRoomLayout(table.name + " room " + std::string(room.key), text), table.layouts, table.ranges,
        room.reach, [&module](std::string_view name) { return module.symbols().find(name) != nullptr; });
    RoomItems room_items;
    for (int index = 0; index < checked.itemCount(); ++index) {
        const games::LayoutEntry& entry = checked.item(index);
        RoomItem item{entry.name, {}, {}, index};
        // With words in the layout, an entry without one of its own goes by its plain name;
        // otherwise the word is derived from the symbol.
        const std::string word =
            table.layouts.wordsInLayout ? entry.word.value_or(entry.name) : games::wordOfSymbol(entry.name);
        // A group in pieces takes its word from the group's name, whatever word the layout gives
        // it.
        item.word = games::lowerCase(entry.pieces.empty() ? word : games::wordOfSymbol(entry.name));
        for (const games::LayoutPiece& piece : entry.pieces) {
            item.pieces.push_back(piece.name);
        }
        room_items.items_.push_back(std::move(item));
    }
    return room_items;
}

const RoomItem* RoomItems::named(std::string_view name) const
{
    const auto found =
        std::find_if(items_.begin(), items_.end(), [name](const RoomItem& item) { return item.name == name; });
    return found == items_.end() ? nullptr : &*found;
}

std::vector<const RoomItem*> RoomItems::writtenAs(std::string_view text) const
{
    // Several items may share a word, so all that match are returned, and the round may mean any
    // of them.
    const std::string word = games::lowerCase(uncounted(text));
    std::vector<const RoomItem*> found;
    for (const RoomItem& item : items_) {
        if (item.word == word) {
            found.push_back(&item);
        }
    }
    return found;
}

std::vector<const RoomItem*> RoomItems::scrambledAs(std::string_view text) const
{
    const auto shown = wordsOf(uncounted(text));
    std::vector<const RoomItem*> found;
    for (const RoomItem& item : items_) {
        const auto words = wordsOf(item.word);
        // The words must agree in number and then fit one by one in their order; letters never
        // move from one word to another.
        bool fits = words.size() == shown.size();
        for (std::size_t word = 0; fits && word < words.size(); ++word) {
            fits = scrambles(words[word], shown[word]);
        }
        if (fits) {
            found.push_back(&item);
        }
    }
    return found;
}

}  // namespace journeys
