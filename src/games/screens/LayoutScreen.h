#pragma once
/// The base of this folder's screens: a `BaseScene` built from the layout of its name in the game's module, whose
/// layout may also hold what these screens share. Besides the base's types, a layout may give:
///
/// - "text": a page of text fields, one for each "multi" child (its text in "info", and "font", "size", "width",
///   "color", "align", "pX", "pY"), shown at once unless the page's "clickCount" is set; every such field is bold;
/// - "field": one text field that the screen fills in, found by its "name", with the text of "info" to start;
/// - "avatar": the heroine, put on the screen at her place, above what comes before;
/// - "catcher": a cover of the whole stage that catches every tap, so that nothing beneath the screen answers.
///
/// A screen takes no tap on its own art unless its layout has a catcher: a tap there reaches whatever lies
/// beneath, as on a window that stands over a level and lets the level be played. Its buttons always answer.
///
/// The clicks of its picture buttons are reported on the game's bus, where the controllers hear every click, as
/// its `Button`s report theirs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/core/BaseScene.h"
#include "games/core/Text.h"

namespace games {

class ScreenSet;

/// The text fields of one page, in the order of the layout.
using TextPageFields = std::vector<runtime::Ref<Text>>;

class LayoutScreen : public BaseScene {
public:
    /// Builds the layout "layouts/screens/NAME.xml" of the game's module. Made with `runtime::make`.
    LayoutScreen(ScreenSet& screens, std::string_view layout);

    ScreenSet& screens() const { return screens_; }

    /// The field of the layout named `name`, or null.
    Text* field(std::string_view name) const;
    const std::vector<TextPageFields>& pages() const { return pages_; }

    /// The style of a text element of a layout: a page's "multi" or a "field".
    static Text::Style styleOf(const pugi::xml_node& node);

protected:
    void created() override;
    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override;
    void btnClick(const ButtonClick& click) override { report(click); }
    /// Reports a picture button's click on the bus; a `Button` reports its own.
    void report(const ButtonClick& click);

    /// A page was built; pop-ups count them. Its fields are in the screen already.
    virtual void pageAdded(const TextPageFields& page) { static_cast<void>(page); }

private:
    void addPage(const AssetEntry& asset);
    runtime::Ref<runtime::DisplayObject> makeField(const AssetEntry& asset);
    void addCatcher();

    ScreenSet& screens_;
    std::vector<TextPageFields> pages_;
    bool catches_ = false;
};

}  // namespace games
