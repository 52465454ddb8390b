/*
 * Turns the element tree of a symbol file into library entries, sending each problem to `problem`
 * and carrying on with what is left. readSymbolFile walks the elements below the root and picks a
 * reader by element name. A picture must already be in the library and only has its origin
 * changed, while sprites, clips and buttons are built as new symbols and then added. Their
 * contents come from readSymbolParts, with a `where` text that grows on the way down so that
 * messages name the spot. Whether a placed symbol exists is not looked at here, so a symbol may
 * place one that follows it.
 */
#include "runtime/modules/SymbolFile.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "runtime/modules/CheckedAttributes.h"
#include "runtime/modules/SymbolPartReader.h"
#include "runtime/modules/XmlDocument.h"

namespace runtime {

namespace {

// Changes a picture that the library already holds and adds nothing. Either coordinate alone makes
// the origin a point, with 0 for the other: originX="12" gives (12, 0). With neither coordinate
// nor `center`, the origin stays as it was.
void readPicture(const pugi::xml_node& node, SymbolLibrary& library, const SymbolProblem& problem)
{
    const std::string name = xmlText(node, "name");
    const CheckedAttributes attributes(node, fmt::format("picture \"{}\"", name), problem,
                                       {"name", "origin", "originX", "originY"});
    PictureSymbol* picture = library.picture(name);
    if (!picture) {
        problem(fmt::format("{}: the module has no picture of that name", attributes.where()));
        return;
    }
    const std::string origin = attributes.text("origin");
    // Tested first, so coordinates given beside `center` are not used.
    if (origin == "center") {
        picture->origin.kind = PictureOrigin::Kind::Center;
    } else if (attributes.has("originX") || attributes.has("originY")) {
        picture->origin.kind = PictureOrigin::Kind::Point;
        picture->origin.point = {attributes.number("originX", 0), attributes.number("originY", 0)};
    }
    if (!origin.empty() && origin != "center") {
        problem(fmt::format("{}: origin=\"{}\" is not center", attributes.where(), origin));
    }
}

SpriteSymbol readSprite(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    const CheckedAttributes attributes(node, where, problem, {"name"});
    return SpriteSymbol{attributes.text("name"), readSymbolParts(node, where, problem)};
}

// The clip is returned whatever was reported, so a bad value costs only itself: a frame rate of 0
// or below goes back to absent, and a bad hold leaves its frame with the default.
ClipSymbol readClip(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    const CheckedAttributes attributes(node, where, problem, {"name", "frameRate"});
    ClipSymbol clip;
    clip.name = attributes.text("name");
    clip.frameRate = attributes.optionalNumber("frameRate");
    if (clip.frameRate && *clip.frameRate <= 0) {
        problem(fmt::format("{}: frameRate must be above 0", where));
        clip.frameRate.reset();
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Numbered from the frames kept so far: the first is 1, and an unknown element between two
        // frames uses up no number.
        const std::string frameWhere = fmt::format("{}: frame {}", where, clip.frames.size() + 1);
        if (std::string_view(child.name()) != "frame") {
            problem(fmt::format("{}: unknown element <{}>", where, child.name()));
            continue;
        }
        const CheckedAttributes frameAttributes(child, frameWhere, problem, {"label", "hold"});
        ClipFrame frame;
        frame.label = frameAttributes.text("label");
        const double hold = frameAttributes.number("hold", 1);
        // The cast drops the fraction, so 2.5 is compared with 2 and refused, while 3 passes.
        if (hold < 1 || hold != static_cast<int>(hold)) {
            problem(fmt::format("{}: hold must be a whole number of frames, 1 or more", frameWhere));
        } else {
            frame.hold = static_cast<int>(hold);
        }
        frame.parts = readSymbolParts(child, frameWhere, problem);
        clip.frames.push_back(std::move(frame));
    }
    if (clip.frames.empty()) {
        problem(fmt::format("{}: a clip without frames shows nothing", where));
    }
    return clip;
}

ButtonSymbol readButton(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    const CheckedAttributes attributes(node, where, problem, {"name"});
    ButtonSymbol button;
    button.name = attributes.text("name");
    // Optionals keep a missing state apart from an empty one: without `hit` the button takes the
    // parts of `up`, but an empty `hit` element stays empty.
    std::optional<SymbolParts> over;
    std::optional<SymbolParts> down;
    std::optional<SymbolParts> hit;
    bool hasUp = false;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view state = child.name();
        const std::string stateWhere = fmt::format("{}: {}", where, state);
        if (state == "up") {
            button.up = readSymbolParts(child, stateWhere, problem);
            hasUp = true;
        } else if (state == "over") {
            over = readSymbolParts(child, stateWhere, problem);
        } else if (state == "down") {
            down = readSymbolParts(child, stateWhere, problem);
        } else if (state == "hit") {
            hit = readSymbolParts(child, stateWhere, problem);
        } else {
            problem(fmt::format("{}: unknown element <{}>", where, state));
        }
    }
    if (!hasUp) {
        problem(fmt::format("{}: a button needs an up state", where));
    }
    // Filled in after the loop, since `up` may stand below the states that fall back on it.
    button.over = over.value_or(button.up);
    button.down = down.value_or(button.up);
    button.hit = hit.value_or(button.up);
    return button;
}

}  // namespace

void readSymbolFile(const pugi::xml_node& root, SymbolLibrary& library, const SymbolProblem& problem)
{
    if (std::string_view(root.name()) != "symbols") {
        problem(fmt::format("the root element is <{}>, not <symbols>", root.name()));
        return;
    }
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = node.name();
        const std::string name = xmlText(node, "name");
        const std::string where = fmt::format("{} \"{}\"", kind, name);
        if (kind == "picture") {
            readPicture(node, library, problem);
            continue;
        }
        if (kind != "sprite" && kind != "clip" && kind != "button") {
            problem(fmt::format("unknown element <{}>", kind));
            continue;
        }
        if (name.empty()) {
            problem(fmt::format("a {} without a name", kind));
            continue;
        }
        // The readers return unrelated types, so each branch is wrapped in Symbol to give the
        // conditional one common type.
        Symbol symbol = kind == "sprite" ? Symbol(readSprite(node, where, problem))
                        : kind == "clip" ? Symbol(readClip(node, where, problem))
                                         : Symbol(readButton(node, where, problem));
        // Looked up after reading, so that problems inside a symbol whose name is taken are
        // reported too. Pictures count as well: a sprite cannot take a picture's name.
        if (const Symbol* taken = library.find(name); taken) {
            problem(fmt::format("{}: the name is taken by a {}", where, symbolKind(*taken)));
            continue;
        }
        library.add(std::move(symbol));
    }
}

}  // namespace runtime
