/*
 * Lays out one place per item in a row, with the first three visible, and moves the row up as
 * items are found. places_ is the live row: setPanelItemOff erases from it, so an index means the
 * present position, and the places behind a found one drop by one. A place holds a word or a
 * picture, depending on the mode, and a memory round has none. In a timed level created starts the
 * clock and onTick shortens the strip; destroy ends both.
 */
#include "games/play/panel/TwelvePlacePanel.h"

#include <cmath>

#include "games/core/Game.h"
#include "games/core/Text.h"
#include "games/core/TimerTextField.h"
#include "games/play/GameScores.h"
#include "games/play/panel/PanelText.h"
#include "runtime/display/Bitmap.h"

namespace games {

namespace {

constexpr double SLIDE_SECONDS = 0.6;

bool showsWordsIn(HoType mode)
{
    return mode == HoType::WORDS || mode == HoType::ANAGRAM;
}

}  // namespace

TwelvePlacePanel::TwelvePlacePanel(Game& game, const RoundTable& table, HoType mode, const RoundRoad& road)
    : PanelHo(game, table, mode, road), style_(table.places)
{
}

TwelvePlacePanel::~TwelvePlacePanel() = default;

void TwelvePlacePanel::created()
{
    BaseScene::created();
    makePlaces();
    makeTime();
    if (auto* map = graphic("map_btn")) {
        map->setVisible(game().constants.gameMode == GameMode::ARCADE);
    }
    makeScore("Score", style_.scoreLabel, style_.score);
    makeCooldown(style_.cooldown);
}

double TwelvePlacePanel::placeY() const
{
    // A word box hangs from its top edge, while a picture's holder has its origin at the picture's
    // middle height, hence two values.
    return showsWordsIn(mode_) ? WORD_Y : PICTURE_Y;
}

void TwelvePlacePanel::makePlaces()
{
    if (mode_ == HoType::MEMORY) {
        return;
    }
    const int count = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
    for (int k = 0; k < count; ++k) {
        runtime::Ref<runtime::DisplayObject> place;
        if (showsWordsIn(mode_)) {
            // A box as wide as the cell, its words centred in it.
            TextSpot spot = style_.word;
            spot.width = PLACE_STEP;
            place = boxedText(game(), "", spot);
        } else {
            place = runtime::make<runtime::Container>();
        }
        place->setMouseEnabled(false);
        place->setPosition(FIRST_PLACE_X + PLACE_STEP * k, placeY());
        // Alpha 0 as well as hidden, so that the place can fade in when a find brings it into the
        // first three.
        if (k >= SHOWN) {
            place->setVisible(false);
            place->setAlpha(0);
        }
        addChild(place);
        places_.push_back(place);
    }
}

void TwelvePlacePanel::makeTime()
{
    strip_ = graphic("MC_progress_bar");
    const bool timed = game().constants.gameMode == GameMode::ARCADE && road_.difficulty != DifficultLevel::CASUAL;
    if (!timed) {
        for (const char* key : {"MC_progress_bar", "clock_bg", "timeBorder"}) {
            if (auto* part = graphic(key)) {
                part->setVisible(false);
            }
        }
        return;
    }
    runsClock_ = true;
    game().ticker().startTime();
    countdown_ = runtime::make<TimerTextField>(game(), game().constants.GAME_TIME);
    // Kept invisible: it holds the time left, which hints shorten and onTick reads for the strip.
    countdown_->setVisible(false);
    addChild(countdown_);
    if (strip_) {
        strip_->setAlpha(1);
        // Taken once from the strip's full width, because onTick changes that width: 600 wide over
        // a time of 300 gives 2, so with 45 left the strip is 90 wide.
        stripRate_ = strip_->width() / game().constants.GAME_TIME;
        game().ticker().on(CustomEvents::TIME_TICK, this, &TwelvePlacePanel::onTick);
    }
}

void TwelvePlacePanel::fill(std::vector<PanelEntry> entries)
{
    // Stops at the shorter of the two, so surplus entries are dropped and a memory round takes
    // nothing.
    for (std::size_t k = 0; k < entries.size() && k < places_.size(); ++k) {
        const PanelEntry& entry = entries[k];
        if (auto* word = dynamic_cast<Text*>(places_[k].get())) {
            word->updateText(entry.word);
            continue;
        }
        auto* holder = dynamic_cast<runtime::Container*>(places_[k].get());
        if (!holder || !entry.picture) {
            continue;
        }
        auto picture = entryPicture(entry);
        // Centres the picture across the cell of 196: one 80 wide starts at 98 - 40 = 58.
        picture->setPosition(PLACE_STEP / 2 - entry.picture->width() / 2, std::floor(-entry.picture->height() / 2));
        holder->addChild(picture);
    }
}

void TwelvePlacePanel::setPanelItemOff(int index)
{
    if (index < 0 || index >= static_cast<int>(places_.size())) {
        return;
    }
    // Keeps the place alive once the erase drops the row's reference, since the calls below still
    // need it.
    runtime::Ref<runtime::DisplayObject> gone = places_[static_cast<std::size_t>(index)];
    places_.erase(places_.begin() + index);
    game().tweens().killTweensOf(*gone);
    removeChild(*gone);
    for (std::size_t j = 0; j < places_.size(); ++j) {
        runtime::DisplayObject& place = *places_[j];
        // Each remaining place heads for its new position: with five places and index 1 gone, the
        // old place 3 becomes 2, moves to 231 + 2 * 196 = 623 and fades in. Places past the third
        // move too but stay hidden.
        runtime::TweenValues slide{.x = FIRST_PLACE_X + PLACE_STEP * static_cast<double>(j)};
        if (j < SHOWN) {
            place.setVisible(true);
            slide.alpha = 1;
        }
        game().tweens().to(place, SLIDE_SECONDS, slide);
    }
}

runtime::Point TwelvePlacePanel::placePos(int index) const
{
    // A place may be in mid-slide, so its current x is used. Without such a place the row's
    // formula answers, as in a memory round, where index 0 gives 231 + 98 = 329.
    const double x = index >= 0 && index < static_cast<int>(places_.size())
                         ? places_[static_cast<std::size_t>(index)]->x()
                         : FIRST_PLACE_X + PLACE_STEP * index;
    // The middle of the place's cell, where its entry shows.
    return {x + PLACE_STEP / 2, PICTURE_Y};
}

void TwelvePlacePanel::updateMultiItemText(int index, std::string_view text)
{
    if (index < 0 || index >= static_cast<int>(places_.size())) {
        return;
    }
    if (auto* word = dynamic_cast<Text*>(places_[static_cast<std::size_t>(index)].get())) {
        word->updateText(text);
    }
}

void TwelvePlacePanel::setSkiipVis(bool visible)
{
    if (auto* skip = graphic("skip_btn")) {
        skip->setVisible(visible);
    }
    if (auto* map = graphic("map_btn")) {
        // This call never shows the map and the skip button together, and outside arcade the map
        // stays hidden either way.
        map->setVisible(game().constants.gameMode == GameMode::ARCADE && !visible);
    }
}

void TwelvePlacePanel::disableHint()
{
    startHintCooldown();
    takeHintPoints();
}

void TwelvePlacePanel::onTick()
{
    if (!countdown_ || !strip_) {
        return;
    }
    const int left = countdown_->sTime();
    // Held at 0 so that a countdown below zero cannot give a negative width.
    strip_->setWidth(left > 0 ? left * stripRate_ : 0);
}

void TwelvePlacePanel::destroy()
{
    if (runsClock_) {
        game().ticker().off(CustomEvents::TIME_TICK, this, &TwelvePlacePanel::onTick);
        if (countdown_) {
            countdown_->destroy();
        }
        // The level's clock ends with the panel that ran it: nothing of this level hears the next one's ticks.
        game().ticker().renew();
        runsClock_ = false;
    }
    // Places already found had their tweens stopped when they left the row.
    for (const auto& place : places_) {
        game().tweens().killTweensOf(*place);
    }
    PanelHo::destroy();
}

}  // namespace games
