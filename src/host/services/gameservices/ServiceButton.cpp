/*
 * Builds a tappable picture with an optional text badge, for services that put their own button on
 * screen. The constructor only stores what it is given; the picture is loaded and the tap listener
 * attached in `created`. The badge field is made on the first `setBadge` call that has fonts and
 * is reused afterwards.
 */
#include "host/services/gameservices/ServiceButton.h"

#include "host/services/PackagedPicture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/MouseEvent.h"

namespace host {

ServiceButton::ServiceButton(const runtime::PackagedFiles& package, std::string_view picture, std::string name,
                             std::function<void()> tapped)
    : package_(package), picture_(picture), tapped_(std::move(tapped))
{
    setName(std::move(name));
}

void ServiceButton::created()
{
    Sprite::created();
    art_ = packagedPicture(package_, picture_);
    addChild(runtime::make<runtime::Bitmap>(art_, true));
    on(runtime::MouseEvents::CLICK, this, &ServiceButton::onTap);
}

void ServiceButton::onTap()
{
    if (tapped_) {
        tapped_();
    }
}

void ServiceButton::setBadge(std::string_view text, const std::shared_ptr<const runtime::FontLibrary>& fonts)
{
    // Without fonts the call does nothing, and a later call that brings them can still make the
    // badge.
    if (!badge_) {
        if (!fonts) {
            return;
        }
        badge_ = runtime::make<runtime::TextField>(fonts);
        badge_->setName("badge");
        badge_->setSelectable(false);
        // Keeps the badge from taking the mouse itself, as it lies over the picture that is to be
        // tapped.
        badge_->setMouseEnabled(false);
        badge_->setBoxSize({BADGE_WIDTH, BADGE_SIZE * 2});
        badge_->setPosition(BADGE_X, BADGE_Y);
        addChild(badge_);
    }
    // The format is applied each time the text changes.
    runtime::TextFormat format;
    format.font = std::string(BADGE_FONT);
    format.size = BADGE_SIZE;
    format.color = BADGE_COLOR;
    format.align = runtime::TextAlign::Center;
    badge_->setDefaultFormat(format);
    badge_->setText(text);
}

const std::string& ServiceButton::badge() const
{
    // The method returns a reference, so the no-badge case needs a string that outlives the call.
    static const std::string none;
    return badge_ ? badge_->text() : none;
}

double ServiceButton::pictureWidth() const
{
    return art_ ? art_->width() : 0;
}

void ServiceButton::remove()
{
    // Does nothing when the button is not on display, so callers can ask for removal at every
    // state change without checking.
    if (parent()) {
        parent()->removeChild(*this);
    }
}

}  // namespace host
