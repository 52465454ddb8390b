// The splash before each game: the background of setting `bgc`, the splash module centred for three seconds
// after it has loaded, then the game module.

#include "host/hub/GameWrapper.h"

#include "host/hub/BackgroundColour.h"
#include "host/hub/Host.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace host {

// Puts the background on the stage before the loader's container, so the splash is drawn over it.
// The container stays empty until onSplashLoaded fills it; a failed load goes straight to
// onSplashComplete, so the game follows in both cases.
void GameWrapper::loadAndShowSplash()
{
    showingSplash_ = true;
    splashComplete_ = false;
    logLine("Init Container.");
    auto& stage = host_.env.stage;
    splashBackground_ = runtime::make<runtime::Shape>();
    splashBackground_->setName("splashBackground");
    splashBackground_->graphics().beginFill(backgroundColour(host_.settings.getSetting("bgc")));
    splashBackground_->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(splashBackground_);
    splashLoader_ = runtime::make<runtime::Container>();
    splashLoader_->setName("splashLoader");
    stage.addChild(splashLoader_);
    splashLoad_ = host_.env.modules.load(
        std::string(SPLASH_URL), [this](ModuleContent content) { onSplashLoaded(std::move(content)); },
        [this](const std::string& error) {
            // A missing splash is skipped rather than holding the game back for ever.
            host_.textDebug("Splash not loaded, skipping it: " + error);
            onSplashComplete();
        });
}

void GameWrapper::onSplashLoaded(ModuleContent content)
{
    // removeSplash clears the loader, so content that arrives after the splash was taken down is
    // ignored and starts no timer.
    if (!splashLoader_) {
        return;
    }
    splashModule_ = std::move(content);
    if (splashModule_.makeRoot) {
        splashRoot_ = splashModule_.makeRoot();
    }
    if (splashRoot_) {
        splashLoader_->addChild(splashRoot_);
    }
    const auto& stage = host_.env.stage;
    // Centres by the module's declared size: a 300 wide module on an 800 wide stage lands at x =
    // 400 - 150 = 250.
    splashLoader_->setPosition(stage.stageWidth() / 2 - splashModule_.size.width / 2,
                               stage.stageHeight() / 2 - splashModule_.size.height / 2);
    // Set even when the module gave no root, since this timer is what leads on to the game.
    splashTimer_ = host_.env.delays.after(SPLASH_DURATION, [this] { onSplashComplete(); });
}

// Cancels the pending load and timer, then drops everything the splash held. The null and parent
// checks let it run at any stage of the splash, or a second time.
void GameWrapper::removeSplash()
{
    splashLoad_.cancel();
    splashTimer_.cancel();
    auto& stage = host_.env.stage;
    if (splashLoader_ && splashLoader_->parent()) {
        stage.removeChild(*splashLoader_);
    }
    if (splashBackground_ && splashBackground_->parent()) {
        stage.removeChild(*splashBackground_);
    }
    splashLoader_ = nullptr;
    splashBackground_ = nullptr;
    splashRoot_ = nullptr;
    splashModule_ = {};
    showingSplash_ = false;
}

void GameWrapper::onSplashComplete()
{
    splashComplete_ = true;
    // The splash leaves the stage before the game starts loading.
    removeSplash();
    startLoadGame();
}

void GameWrapper::startLoadGame()
{
    // Without an address no game is loaded, though the splash has already gone.
    if (gameURL_) {
        loadAndShowGame(*gameURL_);
    }
}

}  // namespace host
