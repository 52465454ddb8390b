#pragma once
/// The controller of everything outside play: the menu, the splash at start (and the intro after it where the game
/// has one), the mode choice and the question whether to continue or start anew, settings and credits, the
/// more-games and quit requests, and the promotion of another game. When the player picks a mode it hands the
/// flow to that mode's controller. The menu holds the clock still while it is shown.

#include "games/flow/BaseController.h"
#include "games/flow/FlowTable.h"

namespace games {

class GuiController : public BaseController {
public:
    enum class Start { MENU_ONLY, WITH_SPLASH };

    /// Shows the menu at once, reporting "main_menu", and the splash over it when asked. Made with `runtime::make`.
    explicit GuiController(Flow& flow, Start start = Start::MENU_ONLY);

    /// Seconds the splash stays, then seconds it takes to fade.
    static constexpr double SPLASH_HOLD = 4;
    static constexpr double SPLASH_FADE = 2;

    void startMenu();
    void startSplash();
    void startIntro();
    void startCredits();

    BaseScene* splash() const { return splash_.get(); }

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;

private:
    void act(const MenuButton& button);
    void onPlayClick(GameMode mode);
    bool asksFirst(const ModeEntry& mode) const;
    void playGame(bool newGame);
    void onIntroOver();
    const ModeEntry* modeEntry(GameMode mode) const;

    Start start_;
    runtime::Ref<BaseScene> splash_;
    runtime::Ref<BaseScene> intro_;
    runtime::Ref<BaseScene> credits_;
    runtime::Ref<BaseScene> settings_;
    runtime::Ref<BaseScene> gameModeScreen_;
    runtime::Ref<BaseScene> continueNewGameScreen_;
};

}  // namespace games
