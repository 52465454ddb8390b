#pragma once
/// The hub controller: between start-up and the game host. It makes the game host, starts the app's content and
/// owns what concerns the app as a whole while a game runs: the back key, leaving the front and coming back, the
/// more-games page, and quitting the game or the app. The single-game and multi-game hubs derive from it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/Delays.h"
#include "host/hub/GameWrapper.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Object.h"
#include "runtime/input/KeyboardEvent.h"

namespace host {

struct Host;
class AppContext;
class TestHarness;

class AppController : public runtime::Object {
public:
    /// The device back key's code, as the platform reports it.
    static constexpr int BACK_KEY_CODE = 16777238;
    static constexpr double RESUME_DELAY = 250;

    AppController(Host& host, runtime::Rect screenRect, AppContext& context);
    ~AppController() override;

    GameWrapper& gameWrapper() { return *gameWrapper_; }
    AppContext& context() const { return context_; }

    virtual void start() {}
    virtual void loadGame(const std::string& address, const std::string& packagedName = {});
    void pauseGame();
    void quitGame();
    virtual void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {});
    virtual void closeMoreGames();
    void quitApp();
    void notifyGame(std::string_view word);
    /// A game (or the picker) that cannot be loaded at all: never a dead screen.
    virtual void onGameLoadFailed(const std::string& message);

    bool showingMoreGames() const { return showingMoreGames_; }
    runtime::DisplayObject* moreGamesPage() const { return moreGamesShim_.get(); }
    runtime::Sprite* resumeOverlay() const { return resumeOverlaySprite_.get(); }
    TestHarness* harness() const { return harness_.get(); }

    /// The replaceable log (text, level).
    std::function<void(const std::string&, int)> log;

    // What the platform's events arrive as; public so that the test console and tests can send them.
    virtual void onMainKeyDown(runtime::KeyboardEvent& event);
    void simulateBackButton();
    void onDeactivate();
    void onActivate();
    void activateGame();

protected:
    void created() override;
    virtual void onGameQuit();
    /// The state reported as the more-games page closes: that of what it lay over.
    virtual std::string_view stateBehindMoreGames() const;
    void onGameEvent(std::string_view word);
    /// Stops a key: no default action and no other listener.
    static void stopKey(runtime::KeyboardEvent& event);
    /// Offers the back key to the game: absent while the game has not said whether it takes the key, true when it
    /// does (it has been told, and the key is stopped), false when it leaves the key to the system.
    static std::optional<bool> offerBackKey(ApiProxy& proxy, runtime::KeyboardEvent& event);
    Host& host() const { return host_; }
    runtime::Rect screenRect() const { return screenRect_; }

private:
    void resumeGameDelayed();
    void makeResumeOverlay();

    Host& host_;
    runtime::Rect screenRect_;
    AppContext& context_;
    std::unique_ptr<GameWrapper> gameWrapper_;
    std::unique_ptr<TestHarness> harness_;
    runtime::Ref<runtime::DisplayObject> moreGamesShim_;
    bool isStageActive_ = true;
    bool showingMoreGames_ = false;
    runtime::Ref<runtime::Sprite> resumeOverlaySprite_;
    DelayHandle resume_;
};

}  // namespace host
