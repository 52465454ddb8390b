/*
 * Fetches a list of adverts, builds a rotator from it and shows that in a box on the stage.
 * loadAndShowAd() makes the box and starts the request; arrived() parses the answer and, when the
 * first list fails or is empty, tries the packaged list once. The visible_ flag carries the wish
 * to be seen across the wait, so a hideAd() before the answer keeps the box off the stage. Once a
 * box exists, shutdownAd() is final: later loads and late answers return at once.
 */
#include "host/services/InGameAd.h"

#include <fmt/format.h>

#include "host/services/PictureRequest.h"
#include "runtime/net/Url.h"

namespace host {

namespace {
/// Directly above the bottom-most object of the stage, so that the picker stays beneath the box.
constexpr int BOX_DEPTH = 1;
}  // namespace

InGameAd::InGameAd(runtime::Stage& stage, AdvertSources sources, std::string feedId, AdvertPorts ports, double scaleX,
                   double scaleY)
    : stage_(&stage), sources_(std::move(sources)), feedId_(std::move(feedId)), ports_(std::move(ports)),
      scaleX_(scaleX), scaleY_(scaleY)
{
}

InGameAd::~InGameAd()
{
    // The box may still be on the stage, where it could stay visible after this object is gone.
    if (box_) {
        box_->removeFromParent();
    }
}

void InGameAd::say(const std::string& text) const
{
    // With log_ set the text goes there alone, not to the port's log as well.
    if (log_) {
        log_(text, 0);
    } else {
        ports_.log.trace(text);
    }
}

void InGameAd::loadAndShowAd(int x, int y)
{
    if (disposed_) {
        return;
    }
    box_ = runtime::make<runtime::Sprite>();
    box_->setName("adContainer");
    // The box's own scale affects its contents, not its place, so the position is scaled here: x =
    // 100 at 1.5 lands at 150.
    box_->setPosition(x * scaleX_, y * scaleY_);
    box_->setScaleX(scaleX_);
    box_->setScaleY(scaleY_);
    if (!sources_.useMoreGames) {
        ports_.log.debug("loading:" + sources_.localList);
        say("loading:" + sources_.localList);
        load(sources_.localList, true);
    } else {
        // The id is joined with "&", so the server's address is expected to carry a query already.
        // Encoding keeps an "&" within the id from starting another parameter.
        const auto address = fmt::format("{}&g={}", sources_.serverList, runtime::encodeQueryValue(feedId_));
        ports_.log.debug("Loading Ad InGameAd: " + address);
        load(sources_.serverList.empty() ? std::string{} : address, false);
    }
    visible_ = true;
}

void InGameAd::load(const std::string& address, bool local)
{
    // The packaged list is read from the package like a packaged picture; neither ever leaves it.
    const auto where = local ? PictureRequest::addressOf(address).value_or("") : address;
    auto request = runtime::HttpRequest::get(where);
    request.maxBytes = MAX_LIST_BYTES;
    request.failOnErrorStatus = true;
    request_ = ports_.http.send(std::move(request), [this](runtime::HttpResult& result) { arrived(result); });
}

void InGameAd::loadLocal()
{
    // Marks the last attempt: arrived() then gives up on a failure or an empty list, where it
    // would otherwise request the same list again and again.
    loadingLocal_ = true;
    load(sources_.localList, true);
}

void InGameAd::arrived(runtime::HttpResult& result)
{
    if (disposed_) {
        return;
    }
    if (!result.ok()) {
        if (loadingLocal_) {
            return;
        }
        say("[ERROR] could not load ad from server. We will load local version.:" + result.reason);
        loadLocal();
        return;
    }
    say("Ad Loaded successfully.");
    const auto adverts = parseAdvertList(result.response.body);
    if (!adverts) {
        // A list that is no XML ends the attempt.
        return;
    }
    if (adverts->empty()) {
        if (!loadingLocal_) {
            loadLocal();
        }
        return;
    }
    say("Creating ad rotator..");
    rotator_ = runtime::make<AdvertRotator>(*adverts, ports_);
    box_->addChild(rotator_);
    // Reported as soon as the rotator exists, even when the box is hidden at that moment.
    if (ports_.reportView) {
        ports_.reportView();
    }
    if (visible_) {
        showAd();
    }
}

void InGameAd::showAd()
{
    // Set even when no box can be shown yet, so that arrived() adds it later.
    visible_ = true;
    if (box_ && stage_) {
        say("showingAd");
        stage_->addChildAt(box_, BOX_DEPTH);
    }
}

void InGameAd::hideAd()
{
    visible_ = false;
    if (box_) {
        say("hidingAd");
        box_->removeFromParent();
    }
}

void InGameAd::showNextAd()
{
    if (rotator_ && !disposed_) {
        rotator_->nextAdvert();
    }
}

void InGameAd::shutdownAd()
{
    ports_.log.debug("shutting down ad");
    // Before the first load there is no box, so this returns without setting disposed_ and a later
    // load still works. A second shutdown ends here too.
    if (!stage_ || !box_) {
        return;
    }
    box_->removeFromParent();
    box_.reset();
    stage_ = nullptr;
    // Set before the request is cancelled: an answer that still came in would find the flag and
    // leave the box alone, which is already null.
    disposed_ = true;
    visible_ = false;
    request_.cancel();
    if (rotator_) {
        rotator_->dispose();
        rotator_.reset();
    }
}

}  // namespace host
