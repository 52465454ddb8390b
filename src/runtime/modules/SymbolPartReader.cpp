/*
 * Turns the child elements of one node into a list of parts. readSymbolParts goes through the
 * children in document order and hands each to the reader for its element name, and that order is
 * kept in the result. Each reader checks the attributes against its own list of names, then fills
 * a part whose defaults stand wherever an attribute is absent. A problem is reported and reading
 * goes on with the next value or element.
 */
#include "runtime/modules/SymbolPartReader.h"

#include <string_view>

#include <fmt/format.h>

namespace runtime {

namespace {

// Answers nothing when the target name is empty, and the caller then leaves the part out. A target
// that is named but does not exist still passes, since no library is at hand here.
std::optional<Placement> readPlacement(const pugi::xml_node& node, const std::string& where,
                                       const SymbolProblem& problem)
{
    const CheckedAttributes attributes(
        node, where + ": place", problem,
        {"symbol", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
    Placement placement;
    placement.symbol = attributes.text("symbol");
    if (placement.symbol.empty()) {
        problem(fmt::format("{}: place without a symbol", where));
        return std::nullopt;
    }
    placement.name = attributes.text("name");
    // The field's own initial value is passed as the fallback, so the defaults live in the struct
    // alone. The other readers do the same.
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

RectShape readRect(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    const CheckedAttributes attributes(node, where + ": rect", problem,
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

TextShape readText(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    const CheckedAttributes attributes(
        node, where + ": text", problem,
        {"name", "x", "y", "width", "font", "size", "color", "align", "bold", "italic", "shadow", "input"});
    TextShape text;
    text.name = attributes.text("name");
    text.x = attributes.number("x", text.x);
    text.y = attributes.number("y", text.y);
    // Stays empty when absent, which is not the same as 0: a text with a width is wrapped when it
    // is built, and one without is not.
    text.width = attributes.optionalNumber("width");
    text.font = attributes.text("font");
    text.size = attributes.number("size", text.size);
    text.color = attributes.colour("color", text.color);
    const std::string align = attributes.text("align");
    if (align == "center") {
        text.align = TextShape::Align::Center;
    } else if (align == "right") {
        // `left` and an absent value need no branch, as both keep the initial alignment. An
        // unknown word keeps it too, after a message.
        text.align = TextShape::Align::Right;
    } else if (!align.empty() && align != "left") {
        problem(fmt::format("{}: text align=\"{}\" is none of left, center and right", where, align));
    }
    text.bold = attributes.flag("bold", text.bold);
    text.italic = attributes.flag("italic", text.italic);
    text.shadow = attributes.optionalColour("shadow");
    text.input = attributes.flag("input", text.input);
    // pugixml gives the first character data directly below the element, or an empty string when
    // there is none, so text that follows a nested element is not taken.
    text.text = node.text().get();
    return text;
}

}  // namespace

SymbolParts readSymbolParts(const pugi::xml_node& node, const std::string& where, const SymbolProblem& problem)
{
    SymbolParts parts;
    for (const pugi::xml_node& child : node.children()) {
        // Comments and loose text between the elements are nodes as well and are passed over
        // without a message.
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

}  // namespace runtime
