/*
 * Builds display objects from symbol definitions by recursion. The public calls look a symbol up
 * by name and start at depth 0; sprites and button states then build their parts at once, and each
 * placement goes back into build one level deeper. Clips differ: they get a function for each part
 * and run it later, through a weak reference. Messages go to the module through tellOnce, which
 * keeps the keys already told in a set that all builds share.
 */
#include "runtime/modules/Symbols.h"

#include <fmt/format.h>

#include "runtime/display/Shape.h"
#include "runtime/modules/ClipFrames.h"
#include "runtime/modules/SymbolPlacement.h"
#include "runtime/text/TextField.h"

namespace runtime {

namespace {

constexpr double TEXT_SHADOW_DISTANCE = 2;
constexpr double TEXT_SHADOW_BLUR = 3;

/// A rect of a symbol as vector art that takes no input of its own.
Ref<Shape> buildRect(const RectShape& rect)
{
    auto shape = make<Shape>();
    Graphics& graphics = shape->graphics();
    graphics.beginFill(rect.color, rect.alpha);
    if (rect.radius > 0) {
        // The corner size passed is twice the radius, so a radius of 4 is passed as 8.
        graphics.drawRoundRect(rect.x, rect.y, rect.width, rect.height, 2 * rect.radius);
    } else {
        graphics.drawRect(rect.x, rect.y, rect.width, rect.height);
    }
    graphics.endFill();
    return shape;
}

TextAlign alignOf(TextShape::Align align)
{
    switch (align) {
    case TextShape::Align::Center:
        return TextAlign::Center;
    case TextShape::Align::Right:
        return TextAlign::Right;
    case TextShape::Align::Left:
        break;
    }
    return TextAlign::Left;
}

}  // namespace

std::shared_ptr<Symbols> Symbols::create(std::shared_ptr<const ModuleFile> module,
                                         std::shared_ptr<const FontLibrary> fonts, PictureDecoder decoder)
{
    // make_shared needs a public constructor, and the key argument keeps that constructor from
    // being called elsewhere.
    return std::make_shared<Symbols>(CreateKey{}, std::move(module), std::move(fonts), std::move(decoder));
}

// pictures_ is set up from the member module_, as the parameter has been moved from by then. This
// relies on module_ being declared before pictures_.
Symbols::Symbols(CreateKey, std::shared_ptr<const ModuleFile> module, std::shared_ptr<const FontLibrary> fonts,
                 PictureDecoder decoder)
    : module_(std::move(module)), fonts_(std::move(fonts)), pictures_(module_, std::move(decoder))
{
}

Ref<DisplayObject> Symbols::build(std::string_view name)
{
    const Symbol* symbol = module_->symbols().find(name);
    if (!symbol) {
        tellOnce(std::string(name), fmt::format("there is no symbol \"{}\"", name));
        return nullptr;
    }
    return build(*symbol, 0);
}

Ref<Bitmap> Symbols::bitmap(std::string_view name)
{
    const auto* symbol = symbolOfKind<PictureSymbol>(name, "picture");
    return symbol ? buildPicture(*symbol) : nullptr;
}

Ref<Sprite> Symbols::sprite(std::string_view name)
{
    const auto* symbol = symbolOfKind<SpriteSymbol>(name, "sprite");
    return symbol ? buildSprite(symbol->name, symbol->parts, 0) : nullptr;
}

Ref<Clip> Symbols::clip(std::string_view name)
{
    const auto* symbol = symbolOfKind<ClipSymbol>(name, "clip");
    return symbol ? buildClip(*symbol, 0) : nullptr;
}

Ref<StateButton> Symbols::button(std::string_view name)
{
    const auto* symbol = symbolOfKind<ButtonSymbol>(name, "button");
    return symbol ? buildButton(*symbol, 0) : nullptr;
}

Point Symbols::origin(std::string_view name)
{
    const auto* symbol = module_->symbols().findAs<PictureSymbol>(name);
    // A missing symbol, or one that is no picture, gives (0, 0) without a message.
    if (!symbol || symbol->origin.kind == PictureOrigin::Kind::TopLeft) {
        return {};
    }
    if (symbol->origin.kind == PictureOrigin::Kind::Point) {
        return symbol->origin.point;
    }
    // Only a centred origin needs the picture's size, and so its pixels.
    const auto shown = picture(name);
    // A picture that cannot be had has no size to centre on and falls back to (0, 0).
    return shown ? symbol->origin.resolve({shown->width(), shown->height()}) : Point{};
}

Ref<DisplayObject> Symbols::build(const Symbol& symbol, int depth)
{
    // The symbol asked for has depth 0, so 32 levels of placements below it are built and the next
    // is left out. This is what ends the recursion when symbols contain each other.
    if (depth > MAX_DEPTH) {
        // The prefix gives this message its own key, so an earlier message under the plain name
        // does not silence it.
        tellOnce(
            "depth:" + symbolName(symbol),
            fmt::format("symbol \"{}\" lies more than {} symbols deep; it is left out", symbolName(symbol), MAX_DEPTH));
        return nullptr;
    }
    if (const auto* picture = std::get_if<PictureSymbol>(&symbol)) {
        return buildPicture(*picture);
    }
    if (const auto* sprite = std::get_if<SpriteSymbol>(&symbol)) {
        return buildSprite(sprite->name, sprite->parts, depth);
    }
    if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
        return buildClip(*clip, depth);
    }
    return buildButton(std::get<ButtonSymbol>(symbol), depth);
}

Ref<Bitmap> Symbols::buildPicture(const PictureSymbol& symbol)
{
    auto bitmap = make<Bitmap>(pictures_.picture(symbol.name), true);
    bitmap->setSymbol(symbol.name);
    return bitmap;
}

Ref<Sprite> Symbols::buildSprite(const std::string& name, const SymbolParts& parts, int depth)
{
    auto sprite = make<Sprite>();
    sprite->setSymbol(name);
    for (const SymbolPart& part : parts) {
        // Parts are added in list order, and one that builds nothing leaves no gap. The depth is
        // passed on unchanged, because only a placement goes a level down.
        if (auto child = buildPart(part, depth)) {
            sprite->addChild(child);
        }
    }
    return sprite;
}

Ref<Clip> Symbols::buildClip(const ClipSymbol& symbol, int depth)
{
    auto frames = clipFrames(symbol, [&](const SymbolPart& part) {
        ClipPart made;
        // The clip makes its children as its frames come, so the parts are built then, not now.
        made.make = [symbols = weak_from_this(), part, depth]() -> Ref<DisplayObject> {
            const auto alive = symbols.lock();
            return alive ? alive->buildPart(part, depth) : nullptr;
        };
        // Worked out now rather than with the child, so a clip that places a centred picture asks
        // for that picture as soon as it is built.
        if (const auto* placement = std::get_if<Placement>(&part)) {
            made.origin = origin(placement->symbol);
        }
        return made;
    });
    // The 0 stands for a clip with no rate of its own. It cannot be mistaken for a rate from a
    // symbol file, as readClip drops values of 0 or below.
    auto clip = make<Clip>(std::move(frames), symbol.frameRate.value_or(0));
    clip->setSymbol(symbol.name);
    return clip;
}

Ref<StateButton> Symbols::buildButton(const ButtonSymbol& symbol, int depth)
{
    // Every state gets its own sprite and children, even where its parts are a copy of those of
    // `up`, so no object is shared between states.
    ButtonStates states;
    states.up = buildSprite({}, symbol.up, depth);
    states.over = buildSprite({}, symbol.over, depth);
    states.down = buildSprite({}, symbol.down, depth);
    states.hit = buildSprite({}, symbol.hit, depth);
    auto button = make<StateButton>(std::move(states));
    button->setSymbol(symbol.name);
    return button;
}

Ref<DisplayObject> Symbols::buildPart(const SymbolPart& part, int depth)
{
    if (const auto* placement = std::get_if<Placement>(&part)) {
        return buildPlaced(*placement, depth);
    }
    if (const auto* rect = std::get_if<RectShape>(&part)) {
        return buildRect(*rect);
    }
    // The last kind is taken without a test: std::get throws if a new kind of part is added to the
    // variant and not handled above.
    return buildText(std::get<TextShape>(part));
}

Ref<DisplayObject> Symbols::buildPlaced(const Placement& placement, int depth)
{
    const Symbol* symbol = module_->symbols().find(placement.symbol);
    if (!symbol) {
        // The module's check told of it when the module opened.
        return nullptr;
    }
    auto object = build(*symbol, depth + 1);
    if (!object) {
        return nullptr;
    }
    // The picture's origin goes into the matrix, so that point of the picture, and not its corner,
    // lands on the placement's x and y. Other kinds have the origin (0, 0).
    object->setMatrix(placementMatrix(placement, origin(placement.symbol)));
    object->setAlpha(placement.alpha);
    object->setVisible(placement.visible);
    object->setName(placement.name);
    return object;
}

Ref<DisplayObject> Symbols::buildText(const TextShape& text)
{
    auto field = make<TextField>(fonts_);
    TextFormat format;
    format.font = text.font;
    format.size = text.size;
    format.color = text.color;
    format.bold = text.bold;
    format.italic = text.italic;
    format.align = alignOf(text.align);
    field->setDefaultFormat(std::move(format));
    // A text with a width wraps inside it and grows downwards; one without sizes itself from its left edge.
    if (text.width) {
        // Wrapping and the box width are set together, and only here. Without a width neither is
        // touched.
        field->setWordWrap(true);
        field->setBoxWidth(*text.width);
    }
    field->setAutoSize(AutoSize::Left);
    if (text.input) {
        field->setType(TextFieldType::Input);
    }
    if (text.shadow) {
        field->setFilters({DropShadowFilter{.distance = TEXT_SHADOW_DISTANCE,
                                            .color = *text.shadow,
                                            .blurX = TEXT_SHADOW_BLUR,
                                            .blurY = TEXT_SHADOW_BLUR}});
    }
    field->setText(text.text);
    field->setName(text.name);
    field->setPosition(text.x, text.y);
    return field;
}

// Both messages use the bare name as key, so a name is told of once: after asking for a sprite as
// a clip, asking for it as a button answers null in silence.
template <class T> const T* Symbols::symbolOfKind(std::string_view name, std::string_view kind)
{
    const Symbol* symbol = module_->symbols().find(name);
    if (!symbol) {
        tellOnce(std::string(name), fmt::format("there is no symbol \"{}\"", name));
        return nullptr;
    }
    const auto* typed = std::get_if<T>(symbol);
    if (!typed) {
        tellOnce(std::string(name), fmt::format("symbol \"{}\" is a {}, not a {}", name, symbolKind(*symbol), kind));
    }
    return typed;
}

void Symbols::tellOnce(const std::string& key, const std::string& message)
{
    // insert reports whether the key is new, so one lookup both tests and records it.
    if (told_.insert(key).second) {
        module_->tell(message);
    }
}

}  // namespace runtime
