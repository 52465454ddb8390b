#include "host/services/Advert.h"

#include "runtime/input/MouseEvent.h"

namespace host {

Advert::Advert(AdvertEntry entry, AdvertPorts& ports) : entry_(std::move(entry)), ports_(ports) {}

void Advert::created()
{
    Sprite::created();
    setName("advert_" + entry_.id);
    setHandCursor(true);
    on(runtime::MouseEvents::CLICK, this, &Advert::tapped);
    loadImage();
}

void Advert::loadImage()
{
    if (bitmap_) {
        bitmap_->removeFromParent();
    }
    bitmap_ = runtime::make<runtime::Bitmap>();
    bitmap_->setScale(ports_.pictureScale);
    addChild(bitmap_);
    ports_.log.debug("loading ad");
    const runtime::Weak<Advert> advert = self<Advert>();
    request_ = std::make_unique<PictureRequest>(ports_.http, entry_.imageUrl,
                                                [advert](runtime::Ref<runtime::Picture> picture) {
                                                    if (const auto shown = advert.lock(); shown && picture) {
                                                        shown->bitmap_->setPicture(std::move(picture));
                                                        shown->bitmap_->setSmoothing(true);
                                                    }
                                                });
}

void Advert::tapped()
{
    if (ports_.reportTap) {
        ports_.reportTap(entry_.id);
    }
    if (ports_.openLink) {
        ports_.openLink(entry_.link);
    }
}

}  // namespace host
