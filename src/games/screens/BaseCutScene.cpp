/*
 * Steps through a dialog's lines and scales the figures to suit the speaker. The controller picks
 * a dialog and calls playDialog(); clicks from btnClick() and onBusClick() then meet in advance(),
 * which moves step_ and either shows the next line or posts the end. EndScreen reuses this path
 * with its own lines, figure and closing event.
 */
#include "games/screens/BaseCutScene.h"

#include "games/core/Game.h"
#include "games/screens/MainItem.h"
#include "games/screens/ScreenSet.h"

namespace games {
namespace {

constexpr std::string_view TEXT_FIELD = "dialog";

}  // namespace

BaseCutScene::BaseCutScene(ScreenSet& screens, std::string_view layout)
    : LayoutScreen(screens, layout), dialogs_(DialogTable::load(screens.game().module()))
{
}

void BaseCutScene::created()
{
    LayoutScreen::created();
    setName("BaseCutScene");
    game().bus().on(CustomEvents::BUTTON_CLICKED, this, &BaseCutScene::onBusClick);
}

void BaseCutScene::destroy()
{
    // The looks started by lookFor() run for a second and may still be under way, so both figures'
    // tweens are stopped before the base teardown.
    game().bus().offAll(this);
    if (auto* figure = heroine()) {
        game().tweens().killTweensOf(*figure);
    }
    if (auto* ghost = graphic(GHOST)) {
        game().tweens().killTweensOf(*ghost);
    }
    LayoutScreen::destroy();
}

// Leaves step_ as it is: a dialog interrupted at step 2 resumes at its third line.
void BaseCutScene::playDialog()
{
    const Dialog* lines = playing();
    if (lines && step_ < lines->size()) {
        showLine((*lines)[step_]);
    }
}

void BaseCutScene::showDialogScene()
{
    if (MainItem* avatar = screens().avatar()) {
        avatar->setUpMainItem(*this);
    }
    if (Text* text = field(TEXT_FIELD)) {
        addChild(text->self<runtime::DisplayObject>());
    }
    setVisible(true);
}

std::string BaseCutScene::shownLine() const
{
    const Text* text = field(TEXT_FIELD);
    return text ? text->text() : std::string();
}

void BaseCutScene::showLine(const std::string& line)
{
    if (screens().table().dialogSpeakers) {
        lookFor(DialogTable::speakerOf(line));
    }
    if (Text* text = field(TEXT_FIELD)) {
        text->updateText(DialogTable::shown(line));
    }
}

// The avatar comes from the screen set, so it counts as this scene's heroine only while it is a
// child here; otherwise callers get null and leave it alone.
runtime::DisplayObject* BaseCutScene::heroine() const
{
    MainItem* avatar = screens().avatar();
    return avatar && avatar->parent() == this ? avatar : nullptr;
}

double BaseCutScene::heroineSpeaking() const
{
    return MainItem::SCALE;
}

// When the ghost speaks it grows to 1 and the heroine shrinks to 0.75; when she speaks the ghost
// goes to 0.75 and she to heroineSpeaking(). For a narrator the ghost is hidden and she keeps her
// speaking size.
void BaseCutScene::lookFor(Speaker speaker)
{
    runtime::DisplayObject* ghost = graphic(GHOST);
    if (ghost) {
        ghost->setVisible(speaker != Speaker::NARRATOR);
        if (speaker != Speaker::NARRATOR) {
            game().tweens().to(*ghost, LOOK_SECONDS, {.scale = speaker == Speaker::GHOST ? SPEAKING : LISTENING});
        }
    }
    if (runtime::DisplayObject* figure = heroine()) {
        game().tweens().to(*figure, LOOK_SECONDS, {.scale = speaker == Speaker::GHOST ? LISTENING : heroineSpeaking()});
    }
}

void BaseCutScene::btnClick(const ButtonClick& click)
{
    if (click.name == ADVANCE) {
        advance();
    }
}

void BaseCutScene::onBusClick(ButtonEvent& event)
{
    // A `Button` of the layout reports on the bus; its picture buttons come through `btnClick` instead.
    const auto control = event.data.control.lock();
    // The bus carries clicks from the whole game, so the parent test keeps out a button of the
    // same name on another screen.
    if (event.data.name == ADVANCE && control && control->parent() == this && !destroyed()) {
        advance();
    }
}

// With three lines, playDialog() shows step 0 and two clicks show steps 1 and 2; the third makes
// step_ 3, which ends the dialog. A negative or unknown dialog ends at the first click.
void BaseCutScene::advance()
{
    ++step_;
    const Dialog* lines = playing();
    if (currentDialog_ < 0 || !lines || step_ >= lines->size()) {
        // Reset before the event is posted, so that a listener which picks another dialog and
        // plays it at once starts from its first line.
        step_ = 0;
        if (runtime::DisplayObject* figure = heroine(); figure && screens().table().dialogSpeakers) {
            // A tween still running would overwrite the scale set next.
            game().tweens().killTweensOf(*figure);
            figure->setScaleX(heroineSpeaking());
            figure->setScaleY(heroineSpeaking());
        }
        post(CustomEvents::CUTSCENE_FINISHED);
        return;
    }
    showLine((*lines)[step_]);
}

EndScreen::EndScreen(ScreenSet& screens) : BaseCutScene(screens, LAYOUT) {}

void EndScreen::created()
{
    BaseCutScene::created();
    setName("LastScene");
    playDialog();
}

// playing() is the address of the table's ending here, so it needs no null test; an empty ending
// finishes at the first click, as step 1 is already past its size of 0.
void EndScreen::advance()
{
    ++step_;
    const Dialog* lines = playing();
    if (step_ >= lines->size()) {
        step_ = 0;
        postObject(*this, CustomEvents::SCENE_FINISHED, *this);
        return;
    }
    showLine((*lines)[step_]);
}

}  // namespace games
