/*
 * Hands out Lootsie awards on a repeating timer, at level ends and on the game's request, and runs
 * the store button on the main menu. The constructor does the whole setup: key, location,
 * interval, timer, then button. After that, game states drive the button and the level-end award,
 * while the timer re-arms itself until it is switched off. Awards share one path that logs
 * extension errors, so a failed award does not interrupt the game.
 */
#include "host/services/gameservices/LootsieService.h"

#include <charconv>

#include "host/services/LogMask.h"

namespace host {

LootsieService::LootsieService(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceParts parts)
    : settings_(settings), extension_(extensions), parts_(std::move(parts))
{
    parts_.log.debug("Creating Lootsie Game Service");
    initialize();
}

// The button's tap callback holds a plain pointer to this service, so the button must leave the
// display before the service is gone. It is null if setup never got as far as making it.
LootsieService::~LootsieService()
{
    if (button_) {
        button_->remove();
    }
}

std::optional<double> LootsieService::awardInterval(const std::optional<std::string>& timer)
{
    if (!timer) {
        return std::nullopt;
    }
    long long value = 0;
    const auto* end = timer->data() + timer->size();
    const auto [stop, error] = std::from_chars(timer->data(), end, value);
    // The whole text must be a number: "60000" gives 60000, while "60s" stops early, "0" and "-5"
    // fail the range test, and a value too large for `long long` sets the error.
    if (error != std::errc() || stop != end || value <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

void LootsieService::initialize()
{
    const std::string key = settings_.getSubSetting(SETTING, "id").value_or("");
    // The app key identifies the publisher's account: only its end goes into a log.
    parts_.log.hideSecret(key);
    parts_.log.debug("Init Lootsie: " + maskDeviceId(key));
    // Comes before the timer and the button are made, so an error thrown here leaves neither
    // behind.
    extension_.init(key);
    if (const auto location = settings_.getSubSetting(SETTING, "location")) {
        parts_.log.debug("Display at location: " + *location);
        location_ = *location;
    }
    const auto timer = settings_.getSubSetting(SETTING, "timer");
    interval_ = TIMER_DELAY;
    // A result here also proves that `timer` holds a value, which makes the dereference in the log
    // line valid.
    if (const auto overridden = awardInterval(timer)) {
        parts_.log.debug("Timer override: " + *timer);
        interval_ = *overridden;
    }
    timerMade_ = true;
    armTimer();
    button_ = runtime::make<ServiceButton>(parts_.package, BUTTON_PICTURE, "lootsieStore", [this] { storeTapped(); });
    button_->setBadge("1", parts_.fonts);
}

void LootsieService::armTimer()
{
    timer_ = parts_.delays.after(interval_, [this] {
        parts_.log.debug("Lootsie:: onTimer - award achievement");
        // Arms the next round before awarding, so the cycle does not depend on how the award goes.
        armTimer();
        award("timer");
    });
}

void LootsieService::toggleTimer(bool on)
{
    // Before setup has reached the timer there is no interval to restart, so the request is
    // ignored.
    if (!timerMade_) {
        return;
    }
    if (!on) {
        timer_.cancel();
    } else if (!timer_.pending()) {
        // Starts a full interval, not the remainder: paused 50000 into 60000, it waits 60000
        // again. The `pending` test keeps a repeated "on" from resetting a running timer.
        armTimer();
    }
}

void LootsieService::award(std::string_view id)
{
    try {
        extension_.awardAchievement(id);
    } catch (const runtime::ExtensionError& error) {
        parts_.log.debug(std::string("Lootsie:: award failed: ") + error.what());
    }
}

void LootsieService::grantAchievement(std::string_view id)
{
    parts_.log.debug("Lootsie:: grantAchievement - " + std::string(id));
    award(id);
}

void LootsieService::receiveGameState(std::string_view state)
{
    if (state == "level_end") {
        parts_.log.debug("Lootsie:: receiveGameState - award levelComplete");
        award("levelComplete");
    }
    parts_.log.debug("Lootsie: received game state: " + std::string(state));
    if (state == "main_menu") {
        // Puts back the "1" that a tap on the store turned into "0", so each return to the main
        // menu shows the badge afresh.
        button_->setBadge("1", parts_.fonts);
        // Worked out on each visit, because the stage may have changed size since the last one.
        const auto place = buttonPlace();
        button_->setPosition(place.x, place.y);
        parts_.addOnTop(button_);
    } else {
        button_->remove();
    }
}

// On an 800 by 600 stage, a 100 by 60 button gives right 700 and bottom 540, so "centerRight"
// lands at (700, 270). "topLeft", "default" and any unknown word fall through to (0, 0).
runtime::Point LootsieService::buttonPlace() const
{
    const double right = parts_.stage.stageWidth() - button_->width();
    const double bottom = parts_.stage.stageHeight() - button_->height();
    if (location_ == TOP_RIGHT_POSITION) {
        return {right, 0};
    }
    if (location_ == BOTTOM_LEFT_POSITION) {
        return {0, bottom};
    }
    if (location_ == BOTTOM_RIGHT_POSITION) {
        return {right, bottom};
    }
    if (location_ == CENTER_LEFT_POSITION) {
        return {0, bottom / 2};
    }
    if (location_ == CENTER_RIGHT_POSITION) {
        return {right, bottom / 2};
    }
    return {0, 0};
}

void LootsieService::storeTapped()
{
    button_->setBadge("0", parts_.fonts);
    parts_.log.debug("Lootsie: Opening Web View");
    extension_.showWebView();
}

}  // namespace host
