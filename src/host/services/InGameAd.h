#pragma once
/// A box of house adverts on the host's stage. It reads its list of adverts from the advert-list service, or
/// from the list packaged for the platform when the context has no more-games service; a list that fails or
/// holds no advert is followed by the packaged list, once. It shows one advert at a time just above the
/// bottom-most object of the stage, and its owner hides, shows, moves on and finally shuts it down.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/IDisplayServices.h"
#include "host/services/AdvertRotator.h"
#include "runtime/display/Stage.h"

namespace host {

/// Where a box reads its list from, as the distribution context says.
struct AdvertSources {
    /// The advert-list service's address with its platform query ("...?d=amazon"); the feed id follows.
    std::string serverList;
    /// The packaged list of the platform ("ads/adverts-amazon.xml").
    std::string localList;
    /// False where the context has no more-games service: only the packaged list is read.
    bool useMoreGames = true;
};

class InGameAd : public IInGameAd {
public:
    using Log = LogFn;

    static constexpr std::size_t MAX_LIST_BYTES = std::size_t{256} * 1024;

    /// `stage` and `ports` must outlive the box. `scaleX` and `scaleY` place and scale it (setting `stg`).
    InGameAd(runtime::Stage& stage, AdvertSources sources, std::string feedId, AdvertPorts ports, double scaleX = 1,
             double scaleY = 1);
    ~InGameAd() override;
    InGameAd(const InGameAd&) = delete;
    InGameAd& operator=(const InGameAd&) = delete;

    /// Where the box writes its lines; by default the developer trace.
    void setLog(Log log) override { log_ = std::move(log); }

    void loadAndShowAd(int x, int y) override;
    void showAd() override;
    void hideAd() override;
    void showNextAd() override;
    /// Takes the box off the stage for good; a list that arrives later is ignored.
    void shutdownAd() override;

    runtime::Sprite* box() const { return box_.get(); }
    AdvertRotator* rotator() const { return rotator_.get(); }
    bool loading() const { return request_.pending(); }
    bool disposed() const { return disposed_; }

private:
    void load(const std::string& address, bool local);
    void arrived(runtime::HttpResult& result);
    void loadLocal();
    void say(const std::string& text) const;

    runtime::Stage* stage_;
    AdvertSources sources_;
    std::string feedId_;
    AdvertPorts ports_;
    double scaleX_;
    double scaleY_;
    Log log_;
    runtime::Ref<runtime::Sprite> box_;
    runtime::Ref<AdvertRotator> rotator_;
    runtime::HttpHandle request_;
    bool loadingLocal_ = false;
    bool visible_ = false;
    bool disposed_ = false;
};

}  // namespace host
