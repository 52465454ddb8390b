#include "host/services/AdvertRotator.h"

namespace host {

AdvertRotator::AdvertRotator(const std::vector<AdvertEntry>& entries, AdvertPorts& ports)
    : entries_(entries), ports_(ports)
{
}

void AdvertRotator::created()
{
    Sprite::created();
    setName("adRotator");
    for (const auto& entry : entries_) {
        adverts_.push_back(runtime::make<Advert>(entry, ports_));
    }
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index)
{
    if (adverts_.empty()) {
        return;
    }
    const int count = static_cast<int>(adverts_.size());
    if (index < 0) {
        index = count - 1;
    } else if (index >= count) {
        index = 0;
    }
    index_ = index;
    if (current_) {
        current_->removeFromParent();
    }
    current_ = adverts_[static_cast<std::size_t>(index)];
    addChild(current_);
}

void AdvertRotator::dispose()
{
    ports_.log.debug("disposing ad rotator");
    removeFromParent();
    removeChildren();
    adverts_.clear();
    current_.reset();
    index_ = 0;
}

}  // namespace host
