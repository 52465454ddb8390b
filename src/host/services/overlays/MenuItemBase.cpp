/*
 * Draws one menu item from its attributes. `created` calls the virtual `create`, which reads the
 * colour, draws by medium, and then applies scale, shadows and opacity whatever the medium was.
 * Texts go through `createText`, which builds the field once per creation, and `updateText`, which
 * fills it and can be called again to follow changed variables. Shadows are worked out afresh from
 * the `filter` elements for the resting and the pointer-over state.
 */
#include "host/services/overlays/MenuItemBase.h"

#include "host/services/overlays/OverlayConfig.h"
#include "runtime/display/Bitmap.h"

namespace host {

namespace {

constexpr const char* DEFAULT_TEXT = "default text";
constexpr double DEFAULT_FONT_SIZE = 10;

/// The defaults of a shadow before its attributes are read.
constexpr runtime::DropShadowFilter SHADOW_DEFAULTS{0, 45, 0x000000, 1, 5, 5, 2, 3, false, false, false};

// The shadow passed in supplies the value of each missing attribute, which lets the same reader
// lay a `rollover` over its `filter`: with distance 2 in the filter and 4 in the rollover, only
// the distance changes and the rest is kept.
runtime::DropShadowFilter readShadow(pugi::xml_node node, runtime::DropShadowFilter shadow, bool colorAlways)
{
    // `overlayColour` takes no fallback, so a rollover without a colour must skip the read to keep
    // the filter's own.
    if (colorAlways || node.attribute("color")) {
        shadow.color = overlayColour(node, "color");
    }
    shadow.angle = overlayNumber(node, "angle", shadow.angle);
    shadow.alpha = overlayNumber(node, "alpha", shadow.alpha);
    shadow.blurX = overlayNumber(node, "blurX", shadow.blurX);
    shadow.blurY = overlayNumber(node, "blurY", shadow.blurY);
    shadow.distance = overlayNumber(node, "distance", shadow.distance);
    shadow.strength = overlayNumber(node, "strength", shadow.strength);
    shadow.quality = std::clamp(overlayWhole(node, "quality", shadow.quality), 1, runtime::kMaxFilterQuality);
    return shadow;
}

runtime::TextAlign alignOf(std::string_view word)
{
    if (word == "center") {
        return runtime::TextAlign::Center;
    }
    return word == "right" ? runtime::TextAlign::Right : runtime::TextAlign::Left;
}

}  // namespace

MenuItemBase::MenuItemBase(const MenuContext& context, std::string overlayName, pugi::xml_node item)
    : context_(context), overlayName_(std::move(overlayName)), item_(item)
{
}

void MenuItemBase::created()
{
    Sprite::created();
    // Called from here and not from the constructor, where a virtual call would not reach the
    // override of a derived class.
    create();
}

void MenuItemBase::create()
{
    // Read before the medium is drawn, because both the text format and the filled rectangle use
    // it.
    color_ = overlayColour(item_, "color");
    const std::string_view medium = item_.attribute("medium").as_string();
    const double width = overlayNumber(item_, "width");
    const double height = overlayNumber(item_, "height");
    if (medium == "text") {
        // Must come before `createText`, which switches the children back on for a selectable
        // text.
        setMouseChildren(false);
        createText();
    } else if (medium == "bitmap") {
        const std::string source = item_.attribute("source").as_string();
        const auto asset = context_.assets.getInstance(source);
        // The pointer is null both for an unknown name and for an asset that is bytes, so either
        // one is traced as a missing picture.
        const auto* bitmap = asset ? std::get_if<runtime::Ref<runtime::Bitmap>>(&*asset) : nullptr;
        if (bitmap) {
            addChild(*bitmap);
        } else {
            context_.trace("Overlay " + overlayName_ + ": no picture named " + source);
        }
    } else if (medium == "rect") {
        // Invisible, but it takes the pointer.
        graphics().beginFill(0x000000, 0);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    } else if (medium == "rectFilled") {
        graphics().beginFill(color_, 1);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }
    if (item_.attribute("scaleX")) {
        setScaleX(overlayNumber(item_, "scaleX", 1));
    }
    if (item_.attribute("scaleY")) {
        setScaleY(overlayNumber(item_, "scaleY", 1));
    }
    applyFilters(false);
    setAlpha(overlayNumber(item_, "alpha", 1));
}

runtime::FilterList MenuItemBase::shadowsOf(pugi::xml_node item, bool over)
{
    runtime::FilterList shadows;
    for (const auto& filter : item.children("filter")) {
        auto shadow = readShadow(filter, SHADOW_DEFAULTS, true);
        if (over) {
            if (const auto rollover = filter.child("rollover")) {
                shadow = readShadow(rollover, shadow, false);
            }
        }
        // Filters of other types add nothing; an item that has only such filters ends with an
        // empty list.
        if (std::string_view(filter.attribute("type").as_string()) == "dropShadow") {
            shadows.emplace_back(shadow);
        }
    }
    return shadows;
}

void MenuItemBase::applyFilters(bool over)
{
    // Without `filter` children the drawable's filters are left as they are.
    if (item_.child("filter")) {
        setFilters(shadowsOf(item_, over));
    }
}

std::string MenuItemBase::face() const
{
    if (std::string_view(item_.attribute("embedFont").as_string()) == "false") {
        return std::string(MenuContext::DEVICE_FACE);
    }
    return std::string(MenuContext::MENU_FACE);
}

void MenuItemBase::createText()
{
    if (textField_) {
        textField_->removeFromParent();
    }
    textField_ = runtime::make<runtime::TextField>(context_.fonts);
    textField_->setName("text");
    // A missing `embedFont` counts as embedded, in step with `face`; only "false" picks the device
    // face.
    const bool embedded = std::string_view(item_.attribute("embedFont").as_string()) != "false";
    if (embedded && !context_.assets.hasFont(MenuContext::MENU_FACE)) {
        // An embedded text needs its face from a pack; without it the text does not show.
        context_.trace("Overlay " + overlayName_ + ": the face " + std::string(MenuContext::MENU_FACE) +
                       " is not loaded");
        // The rest of the field is still set up. The face is looked for only here, so a font that
        // arrives later shows once the item is made anew.
        textField_->setVisible(false);
    }
    runtime::TextFormat format;
    format.font = face();
    format.size = overlayNumber(item_, "fontsize", DEFAULT_FONT_SIZE);
    format.color = color_;
    format.align = alignOf(item_.attribute("align").as_string());
    format.bold = std::string_view(item_.attribute("bold").as_string()) == "true";
    format.leading = overlayNumber(item_, "leading", 0);
    textField_->setDefaultFormat(format);
    if (std::string_view(item_.attribute("selectable").as_string()) == "true") {
        textField_->setSelectable(true);
        setMouseChildren(true);
    }
    textField_->setMultiline(true);
    textField_->setWordWrap(true);
    // The box is set before the text, because wrapping follows its width and `updateText` measures
    // the wrapped height.
    textField_->setBoxSize({overlayNumber(item_, "width"), overlayNumber(item_, "height")});
    // Forgets the text of the previous field; otherwise an equal text would be skipped and the new
    // field would stay blank.
    lastText_.reset();
    updateText();
    addChildAt(textField_, 0);
}

std::string MenuItemBase::currentText() const
{
    const auto attribute = item_.attribute("text");
    std::string text = context_.config.replaceText(attribute ? attribute.as_string() : DEFAULT_TEXT);
    // Runs after substitution, so the two-character sequence inside a variable's value breaks the
    // line too. The replacement is one character long, so the search goes on right behind it at
    // `at + 1`.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void MenuItemBase::updateText()
{
    if (!textField_) {
        return;
    }
    const std::string text = currentText();
    // An unset `lastText_` equals no string, so even an empty text is set and placed the first
    // time.
    if (lastText_ == text) {
        return;
    }
    textField_->setText(text);
    lastText_ = text;
    // Centred in its box, one unit higher.
    textField_->setY((overlayNumber(item_, "height") - textField_->textHeight()) / 2 - 1);
}

}  // namespace host
