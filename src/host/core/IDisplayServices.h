#pragma once
/// The contracts of the host services that put something on the stage for the hub: the house-advert box, the
/// news-feed web view and the daily level updater.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/render/Geometry.h"

namespace host {

using LogFn = std::function<void(const std::string& text, int level)>;

/// A box of house adverts at a place on the stage.
class IInGameAd {
public:
    virtual ~IInGameAd() = default;
    virtual void setLog(LogFn log) = 0;
    virtual void loadAndShowAd(int x, int y) = 0;
    virtual void showNextAd() = 0;
    virtual void hideAd() = 0;
    virtual void showAd() = 0;
    /// Takes the box off for good; a feed arriving later is ignored.
    virtual void shutdownAd() = 0;
};

/// A web view over a rectangle that shows a page once it has loaded, unless hidden.
class IWebViewReviews {
public:
    virtual ~IWebViewReviews() = default;
    virtual void hide() = 0;
    virtual void show() = 0;
};

/// Brings daily content up to date, then calls its completion exactly once.
class IDailyLevelUpdater {
public:
    virtual ~IDailyLevelUpdater() = default;
};

}  // namespace host
