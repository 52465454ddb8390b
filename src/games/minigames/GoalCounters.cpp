/*
 * Lays out a column of goal icons with their counters, then keeps the counters' text and colour
 * current. The constructor takes two passes: the first finds each picture and its scaled height,
 * the second places the rows, since the common shrink factor needs the total height. `look` is
 * held by reference for show() and must outlive this object.
 */
#include "games/minigames/GoalCounters.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/Text.h"
#include "games/minigames/MiniGameTable.h"
#include "games/minigames/PictureNames.h"
#include "games/minigames/rules/SceneFile.h"
#include "runtime/display/Bitmap.h"

namespace games {
namespace {

/// Icons shrink by their height over this, so that tall pictures do not crowd the column.
constexpr double ICON_SHRINK = 800;

}  // namespace

GoalCounters::GoalCounters(Game& game, const GoalLook& look, const SceneFile& file, const std::vector<GoalRow>& rows)
    : look_(look)
{
    setName("goals");
    std::vector<runtime::Ref<runtime::Picture>> pictures;
    std::vector<double> scales;
    double stacked = 0;
    for (const GoalRow& row : rows) {
        const PictureEntry* entry = file.picture(row.type);
        pictures.push_back(entry ? pictureOf(game.symbols(), pictureNameOf(entry->url)) : nullptr);
        const auto& picture = pictures.back();
        // Taller pictures shrink more: with an icon scale of 0.9, a height of 80 gives 0.8 and a
        // height of 160 gives 0.7.
        scales.push_back(picture && look.iconScale ? *look.iconScale - picture->height() / ICON_SHRINK : 1);
        stacked += picture ? picture->height() * scales.back() : 0;
    }
    // The size is unsigned, so taking 1 from an empty list would wrap to a huge number.
    const double gaps = look.rowGap * static_cast<double>(rows.size() > 0 ? rows.size() - 1 : 0);
    const double room = look.rowsEnd - look.firstRowY - gaps;
    // Rows without a fixed pitch are squeezed, never enlarged. With rows from 100 to 300 and 20 of
    // gaps the room is 180; icons stacking to 240 get a factor of 0.75. The gaps keep their size.
    const double fit = !look.rowPitch && stacked > room && room > 0 ? room / stacked : 1;
    double y = look.firstRowY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& picture = pictures[i];
        const double rowY = look.rowPitch ? look.firstRowY + *look.rowPitch * static_cast<double>(i) : y;
        double iconWidth = 0;
        double iconHeight = 0;
        if (picture) {
            auto icon = runtime::make<runtime::Bitmap>(picture, true);
            icon->setName("goal_" + rows[i].type);
            const double scale = scales[i] * fit;
            icon->setScale(scale);
            icon->setPosition(look.iconX, rowY);
            iconWidth = picture->width() * scale;
            iconHeight = picture->height() * scale;
            addChild(icon);
        }
        auto text = runtime::make<Text>(game.fonts(), rows[i].text(), look.counter);
        text->setName("counter_" + rows[i].type);
        const double fromX = look.fromIconLeft ? look.iconX : look.iconX + iconWidth;
        text->setPosition(fromX + look.counterOffset.x, rowY + look.counterOffset.y);
        addChild(text);
        counters_.push_back(text);
        // A row without a picture adds just the gap here. With a fixed pitch, `y` is not read.
        y = rowY + iconHeight + look.rowGap;
    }
}

void GoalCounters::show(std::size_t index, const GoalRow& row)
{
    // The index is unchecked and must be that of a row given to the constructor.
    Text& text = *counters_[index];
    text.updateText(row.text());
    // Comparing colours first means the format is set once, not again for every later piece.
    if (row.reached() && text.defaultFormat().color != look_.reachedColour) {
        auto format = text.defaultFormat();
        format.color = look_.reachedColour;
        text.setDefaultFormat(format);
    }
}

}  // namespace games
