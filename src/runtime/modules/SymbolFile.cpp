#include "runtime/modules/SymbolFile.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "runtime/modules/XmlDocument.h"

namespace runtime {

namespace {

using Problem = std::function<void(std::string)>;

/// Reads one element's attributes, telling of every one it does not know and every value it cannot read.
class Attributes {
public:
    Attributes(const pugi::xml_node& node, std::string where, const Problem& problem,
               std::initializer_list<std::string_view> known)
        : node_(node), where_(std::move(where)), problem_(problem)
    {
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (std::find(known.begin(), known.end(), std::string_view(attribute.name())) == known.end()) {
                problem_(fmt::format("{}: unknown attribute \"{}\"", where_, attribute.name()));
            }
        }
    }

    const std::string& where() const { return where_; }
    bool has(const char* name) const { return xmlHas(node_, name); }
    std::string text(const char* name) const { return xmlText(node_, name); }

    std::optional<double> optionalNumber(const char* name) const
    {
        if (!has(name)) {
            return std::nullopt;
        }
        const auto number = parseNumber(text(name));
        if (!number) {
            problem_(fmt::format("{}: {}=\"{}\" is no number", where_, name, text(name)));
        }
        return number;
    }
    double number(const char* name, double fallback) const { return optionalNumber(name).value_or(fallback); }

    std::optional<std::uint32_t> optionalColour(const char* name) const
    {
        const auto number = optionalNumber(name);
        if (!number) {
            return std::nullopt;
        }
        if (*number < 0 || *number > 0xFFFFFF || *number != static_cast<std::uint32_t>(*number)) {
            problem_(fmt::format("{}: {}=\"{}\" is no colour", where_, name, text(name)));
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(*number);
    }
    std::uint32_t colour(const char* name, std::uint32_t fallback) const
    {
        return optionalColour(name).value_or(fallback);
    }

    bool flag(const char* name, bool fallback) const
    {
        if (!has(name)) {
            return fallback;
        }
        const std::string value = text(name);
        if (value == "true" || value == "1") {
            return true;
        }
        if (value == "false" || value == "0") {
            return false;
        }
        problem_(fmt::format("{}: {}=\"{}\" is neither true nor false", where_, name, value));
        return fallback;
    }

private:
    pugi::xml_node node_;
    std::string where_;
    const Problem& problem_;
};

std::optional<Placement> readPlacement(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(
        node, where + ": place", problem,
        {"symbol", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
    Placement placement;
    placement.symbol = attributes.text("symbol");
    if (placement.symbol.empty()) {
        problem(fmt::format("{}: place without a symbol", where));
        return std::nullopt;
    }
    placement.name = attributes.text("name");
    placement.x = attributes.number("x", placement.x);
    placement.y = attributes.number("y", placement.y);
    placement.scaleX = attributes.number("scaleX", placement.scaleX);
    placement.scaleY = attributes.number("scaleY", placement.scaleY);
    placement.rotation = attributes.number("rotation", placement.rotation);
    placement.alpha = attributes.number("alpha", placement.alpha);
    placement.visible = attributes.flag("visible", placement.visible);
    placement.tween = attributes.flag("tween", placement.tween);
    return placement;
}

RectShape readRect(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(node, where + ": rect", problem,
                                {"x", "y", "width", "height", "radius", "color", "alpha"});
    RectShape rect;
    rect.x = attributes.number("x", rect.x);
    rect.y = attributes.number("y", rect.y);
    rect.width = attributes.number("width", rect.width);
    rect.height = attributes.number("height", rect.height);
    rect.radius = attributes.number("radius", rect.radius);
    rect.color = attributes.colour("color", rect.color);
    rect.alpha = attributes.number("alpha", rect.alpha);
    return rect;
}

TextShape readText(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(
        node, where + ": text", problem,
        {"name", "x", "y", "width", "font", "size", "color", "align", "bold", "italic", "shadow", "input"});
    TextShape text;
    text.name = attributes.text("name");
    text.x = attributes.number("x", text.x);
    text.y = attributes.number("y", text.y);
    text.width = attributes.optionalNumber("width");
    text.font = attributes.text("font");
    text.size = attributes.number("size", text.size);
    text.color = attributes.colour("color", text.color);
    const std::string align = attributes.text("align");
    if (align == "center") {
        text.align = TextShape::Align::Center;
    } else if (align == "right") {
        text.align = TextShape::Align::Right;
    } else if (!align.empty() && align != "left") {
        problem(fmt::format("{}: text align=\"{}\" is none of left, center and right", where, align));
    }
    text.bold = attributes.flag("bold", text.bold);
    text.italic = attributes.flag("italic", text.italic);
    text.shadow = attributes.optionalColour("shadow");
    text.input = attributes.flag("input", text.input);
    text.text = node.text().get();
    return text;
}

/// The `place`, `rect` and `text` children of `node`, in order.
SymbolParts readParts(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    SymbolParts parts;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        if (kind == "place") {
            if (auto placement = readPlacement(child, where, problem)) {
                parts.emplace_back(std::move(*placement));
            }
        } else if (kind == "rect") {
            parts.emplace_back(readRect(child, where, problem));
        } else if (kind == "text") {
            parts.emplace_back(readText(child, where, problem));
        } else {
            problem(fmt::format("{}: unknown element <{}>", where, kind));
        }
    }
    return parts;
}

void readPicture(const pugi::xml_node& node, SymbolLibrary& library, const Problem& problem)
{
    const std::string name = xmlText(node, "name");
    const Attributes attributes(node, fmt::format("picture \"{}\"", name), problem,
                                {"name", "origin", "originX", "originY"});
    PictureSymbol* picture = library.picture(name);
    if (!picture) {
        problem(fmt::format("{}: the module has no picture of that name", attributes.where()));
        return;
    }
    const std::string origin = attributes.text("origin");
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

SpriteSymbol readSprite(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(node, where, problem, {"name"});
    return SpriteSymbol{attributes.text("name"), readParts(node, where, problem)};
}

ClipSymbol readClip(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(node, where, problem, {"name", "frameRate"});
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
        const std::string frameWhere = fmt::format("{}: frame {}", where, clip.frames.size() + 1);
        if (std::string_view(child.name()) != "frame") {
            problem(fmt::format("{}: unknown element <{}>", where, child.name()));
            continue;
        }
        const Attributes frameAttributes(child, frameWhere, problem, {"label", "hold"});
        ClipFrame frame;
        frame.label = frameAttributes.text("label");
        const double hold = frameAttributes.number("hold", 1);
        if (hold < 1 || hold != static_cast<int>(hold)) {
            problem(fmt::format("{}: hold must be a whole number of frames, 1 or more", frameWhere));
        } else {
            frame.hold = static_cast<int>(hold);
        }
        frame.parts = readParts(child, frameWhere, problem);
        clip.frames.push_back(std::move(frame));
    }
    if (clip.frames.empty()) {
        problem(fmt::format("{}: a clip without frames shows nothing", where));
    }
    return clip;
}

ButtonSymbol readButton(const pugi::xml_node& node, const std::string& where, const Problem& problem)
{
    const Attributes attributes(node, where, problem, {"name"});
    ButtonSymbol button;
    button.name = attributes.text("name");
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
            button.up = readParts(child, stateWhere, problem);
            hasUp = true;
        } else if (state == "over") {
            over = readParts(child, stateWhere, problem);
        } else if (state == "down") {
            down = readParts(child, stateWhere, problem);
        } else if (state == "hit") {
            hit = readParts(child, stateWhere, problem);
        } else {
            problem(fmt::format("{}: unknown element <{}>", where, state));
        }
    }
    if (!hasUp) {
        problem(fmt::format("{}: a button needs an up state", where));
    }
    button.over = over.value_or(button.up);
    button.down = down.value_or(button.up);
    button.hit = hit.value_or(button.up);
    return button;
}

}  // namespace

void readSymbolFile(const pugi::xml_node& root, SymbolLibrary& library, const Problem& problem)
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
        Symbol symbol = kind == "sprite" ? Symbol(readSprite(node, where, problem))
                        : kind == "clip" ? Symbol(readClip(node, where, problem))
                                         : Symbol(readButton(node, where, problem));
        if (const Symbol* taken = library.find(name); taken) {
            problem(fmt::format("{}: the name is taken by a {}", where, symbolKind(*taken)));
            continue;
        }
        library.add(std::move(symbol));
    }
}

}  // namespace runtime
