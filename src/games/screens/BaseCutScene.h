#pragma once
/// The dialog player between the story's levels: one dialog of the game's story, line by line, with the heroine
/// beside the text. Each click of its continue button shows the next line; the click after the last posts
/// "cutscene_finished" on the cut scene itself, for the controller that made it. Where the game's table says so,
/// the heroine and the ghost grow and shrink with who speaks. Its controller shows it, hides it between dialogs
/// and destroys it when the story leaves it.

#include <optional>

#include "games/screens/DialogTable.h"
#include "games/screens/LayoutScreen.h"

namespace games {

class BaseCutScene : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "BaseCutScene";
    /// The button that turns to the next line.
    static constexpr std::string_view ADVANCE = "onCutSceneClick";
    static constexpr std::string_view GHOST = "duch";
    static constexpr double LOOK_SECONDS = 1;
    /// Sizes of a figure that speaks, that listens, and of the heroine when no one speaks.
    static constexpr double SPEAKING = 1;
    static constexpr double LISTENING = 0.75;

    /// Made with `runtime::make`.
    explicit BaseCutScene(ScreenSet& screens, std::string_view layout = LAYOUT);

    int currentDialog() const { return currentDialog_; }
    void setCurrentDialog(int dialog) { currentDialog_ = dialog; }
    std::size_t step() const { return step_; }

    /// Shows the line at the current step of the current dialog; nothing when there is none.
    void playDialog();
    void showDialogScene();
    void hideDialogScene() { setVisible(false); }
    /// The line shown, without its tag.
    std::string shownLine() const;

    void destroy() override;

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;

    /// The lines being played.
    virtual const Dialog* playing() const { return dialogs_.dialog(currentDialog_); }
    /// Turns to the next line, or ends the dialog after the last.
    virtual void advance();
    void showLine(const std::string& line);
    /// The figure of the heroine: the avatar, or a picture of her own.
    virtual runtime::DisplayObject* heroine() const;
    /// Her size when she speaks.
    virtual double heroineSpeaking() const;

    DialogTable dialogs_;
    std::size_t step_ = 0;

private:
    void onBusClick(ButtonEvent& event);
    void lookFor(Speaker speaker);

    int currentDialog_ = 0;
};

/// The closing screen of a story told step by step: one last dialog between the ghost and a picture of the heroine,
/// shown from its first line; after the last it posts "SCENE_FINISHED" on itself, with itself, as a level does.
class EndScreen : public BaseCutScene {
public:
    static constexpr std::string_view LAYOUT = "EndScreen";
    static constexpr std::string_view PICTURE = "lala";

    /// Made with `runtime::make`.
    explicit EndScreen(ScreenSet& screens);

protected:
    void created() override;
    const Dialog* playing() const override { return &dialogs_.ending(); }
    void advance() override;
    runtime::DisplayObject* heroine() const override { return graphic(PICTURE); }
    double heroineSpeaking() const override { return SPEAKING; }
};

}  // namespace games
