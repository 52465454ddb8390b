/*
 * Keeps a module's symbols in a map ordered by name and checks how they refer to each other. A
 * placement holds only the name of its target, so symbols can be added in any order and are joined
 * by lookup. checkReferences therefore gives a full answer only once all symbols are in. It first
 * reports names that lead nowhere, then walks the placements for loops, and takes the targets from
 * placedBy both times.
 */
#include "runtime/modules/SymbolLibrary.h"

#include <set>

#include <fmt/format.h>

namespace runtime {

namespace {

/// The symbols that a symbol places, in order, each once; the names live in the symbol.
std::vector<std::string_view> placedBy(const Symbol& symbol)
{
    // A clip that places one symbol in ten frames lists it once, so a missing target gives one
    // problem for the whole clip.
    std::vector<std::string_view> placed;
    auto collect = [&](const SymbolParts& parts) {
        for (const SymbolPart& part : parts) {
            if (const auto* placement = std::get_if<Placement>(&part)) {
                if (std::find(placed.begin(), placed.end(), placement->symbol) == placed.end()) {
                    placed.push_back(placement->symbol);
                }
            }
        }
    };
    if (const auto* sprite = std::get_if<SpriteSymbol>(&symbol)) {
        collect(sprite->parts);
    } else if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
        for (const ClipFrame& frame : clip->frames) {
            collect(frame.parts);
        }
    } else if (const auto* button = std::get_if<ButtonSymbol>(&symbol)) {
        collect(button->up);
        collect(button->over);
        collect(button->down);
        collect(button->hit);
    }
    return placed;
}

}  // namespace

const std::string& symbolName(const Symbol& symbol)
{
    return std::visit([](const auto& typed) -> const std::string& { return typed.name; }, symbol);
}

std::string_view symbolKind(const Symbol& symbol)
{
    // Indexed by the variant's alternative, so this order must match the order of the types in
    // Symbol.
    constexpr std::string_view KINDS[] = {"picture", "sprite", "clip", "button"};
    return KINDS[symbol.index()];
}

bool SymbolLibrary::add(Symbol symbol)
{
    // Copied first, because symbolName refers into `symbol`, which is moved from on the next line.
    std::string name = symbolName(symbol);
    return symbols_.emplace(std::move(name), std::move(symbol)).second;
}

const Symbol* SymbolLibrary::find(std::string_view name) const
{
    const auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : &found->second;
}

PictureSymbol* SymbolLibrary::picture(std::string_view name)
{
    const auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : std::get_if<PictureSymbol>(&found->second);
}

std::vector<std::string> SymbolLibrary::names() const
{
    std::vector<std::string> result;
    for (const auto& [name, symbol] : symbols_) {
        result.push_back(name);
    }
    return result;
}

std::vector<std::string> SymbolLibrary::checkReferences() const
{
    std::vector<std::string> problems;
    for (const auto& [name, symbol] : symbols_) {
        for (const std::string_view placed : placedBy(symbol)) {
            if (!find(placed)) {
                problems.push_back(
                    fmt::format("{} \"{}\" places \"{}\", which is no symbol", symbolKind(symbol), name, placed));
            }
        }
    }
    // Depth-first over the placements; meeting a symbol that is still open closes a loop.
    enum class Mark { Open, Done };
    // No mark means not reached yet, Open means on the current path, and Done means all below it
    // has been walked, so a symbol placed by many is entered once.
    std::map<std::string_view, Mark> marks;
    std::vector<std::string_view> path;
    std::set<std::string_view> reported;
    // A lambda cannot name itself, so it is handed itself as `self`. `name` must be in the
    // library, as the result of find is dereferenced unchecked.
    auto visit = [&](auto& self, std::string_view name) -> void {
        marks[name] = Mark::Open;
        path.push_back(name);
        for (const std::string_view placedName : placedBy(*find(name))) {
            const Symbol* target = find(placedName);
            if (!target) {
                continue;
            }
            // Keyed by the library's own copy of the name, which lives as long as the library.
            const std::string_view placed = symbolName(*target);
            const auto mark = marks.find(placed);
            if (mark == marks.end()) {
                self(self, placed);
            } else if (mark->second == Mark::Open && reported.insert(placed).second) {
                // If a places b and b places a, the path is a, b when a is met again, and the
                // message shows a > b > a. Steps that only led to the loop are left off.
                const auto start = std::find(path.begin(), path.end(), placed);
                std::string loop;
                for (auto step = start; step != path.end(); ++step) {
                    loop += fmt::format("{} > ", *step);
                }
                problems.push_back(fmt::format("symbol \"{}\" contains itself ({}{})", placed, loop, placed));
            }
        }
        path.pop_back();
        marks[name] = Mark::Done;
    };
    for (const auto& [name, symbol] : symbols_) {
        if (!marks.contains(name)) {
            visit(visit, name);
        }
    }
    return problems;
}

}  // namespace runtime
