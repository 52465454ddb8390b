#pragma once
/// One house advert: its picture, which starts loading when the advert is made, and a tap that reports the
/// advert and opens its link outside the app. An advert whose picture cannot be had shows nothing and takes no
/// tap.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/services/AdvertList.h"
#include "host/services/PictureRequest.h"
#include "host/services/ServiceLog.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace host {

/// What adverts do with the outside world.
struct AdvertPorts {
    runtime::HttpClient& http;
    /// Reports a tap: statistic 5 with the advert's id.
    std::function<void(std::string_view id)> reportTap;
    /// Reports a list that arrived with adverts: statistic 9.
    std::function<void()> reportView;
    /// Opens a link outside the app, by the rules of the distribution context.
    std::function<void(std::string_view link)> openLink;
    /// Setting `ads`: the scale of the pictures.
    double pictureScale = 1;
    ServiceLog log;
};

class Advert : public runtime::Sprite {
public:
    Advert(AdvertEntry entry, AdvertPorts& ports);

    const AdvertEntry& entry() const { return entry_; }
    bool hasPicture() const { return bitmap_ && bitmap_->picture(); }
    /// Loads the picture again.
    void loadImage();

protected:
    void created() override;

private:
    void tapped();

    AdvertEntry entry_;
    AdvertPorts& ports_;
    runtime::Ref<runtime::Bitmap> bitmap_;
    std::unique_ptr<PictureRequest> request_;
};

}  // namespace host
