// The ad-hub binding: which native calls each object makes, which status events reach which callback, and that
// nothing happens without the extension.

#include <gtest/gtest.h>

#include "host/services/adhub/AdHubInterstitial.h"
#include "host/services/adhub/AdHubVideoPlayer.h"
#include "host/services/adhub/AdHubView.h"
#include "host/services/adhub/AdSize.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host {
namespace {

/// Writes down every callback it hears, one line each.
struct Heard : IAdNotificationCallback, IAdVideoCallback, IAdInterstitialCallback {
    std::vector<std::string> lines;

    void onReceived(AdHubView& view, int width, int height) override
    {
        lines.push_back("view " + std::to_string(view.id()) + " " + std::to_string(width) + "x" +
                        std::to_string(height));
    }
    void onFailed(const std::string& reason) override { lines.push_back("failed " + reason); }
    void onAdVideoReceived(AdHubVideoPlayer& player) override
    {
        lines.push_back("video " + std::to_string(player.id()));
    }
    void onAdVideoFailed(const std::string& reason) override { lines.push_back("video failed " + reason); }
    void onAdVideoRefusedByUser() override { lines.push_back("refused"); }
    void onVideoClosed() override { lines.push_back("video closed"); }
    void onContentVideoReceived() override { lines.push_back("content"); }
    void onContentVideoFailed(const std::string& reason) override { lines.push_back("content failed " + reason); }
    void onReceived(AdHubInterstitial& interstitial) override
    {
        lines.push_back("interstitial " + std::to_string(interstitial.id()));
    }
    void onClosed() override { lines.push_back("interstitial closed"); }
};

struct AdHub {
    AdHub() : bridge({std::string(SamsungAdHubExtension::EXTENSION_ID)}, {})
    {
        bridge.provide(standIn);
        binding.init();
    }
    void status(const std::string& code, const std::string& level)
    {
        standIn->queueStatus(code, level);
        standIn->deliverStatus();
    }

    runtime::Ref<runtime::ExtensionStandIn> standIn =
        runtime::make<runtime::ExtensionStandIn>(std::string(SamsungAdHubExtension::EXTENSION_ID));
    runtime::ExtensionBridge bridge;
    SamsungAdHubExtension binding{bridge};
};

TEST(AdHubTest, ObjectsCallWithTheirIdFirstAndHearOnlyTheirKindAndId)
{
    AdHub hub;
    Heard heard;
    auto first = runtime::make<AdHubView>(hub.binding, "inventory", std::string(AdSize::BANNER_320x50));
    auto second = runtime::make<AdHubView>(hub.binding, "inventory", std::string(AdSize::TABLET_728x90));
    auto player = runtime::make<AdHubVideoPlayer>(hub.binding, "inventory");
    auto interstitial = runtime::make<AdHubInterstitial>(hub.binding, "inventory");
    for (AdHubObject* object : std::initializer_list<AdHubObject*>{second.get(), player.get(), interstitial.get()}) {
        EXPECT_TRUE(object->connected());
    }
    EXPECT_EQ(second->id(), 1u);
    EXPECT_EQ(player->id(), 0u) << "each kind counts its own ids";
    second->setCallback(&heard);
    player->setCallback(&heard);
    interstitial->setCallback(&heard);

    second->setPosition(10, 20);
    second->setVisibility(true);
    second->startAd();
    player->startAdAppLaunchRoll();
    interstitial->startAd();
    const std::vector<std::pair<std::string, runtime::ExtensionArgs>> expected{
        {"ahv", {0, "inventory", "BANNER_320x50"}},
        {"ahv", {1, "inventory", "TABLET_728x90"}},
        {"ahvp", {0, "inventory"}},
        {"ahi", {0, "inventory"}},
        {"ahvSetPosition", {1, 10, 20}},
        {"ahvSetVisibility", {1, true}},
        {"ahvStartAd", {1}},
        {"ahvpStartAdAppLaunchRoll", {0}},
        {"ahiStartAd", {0}},
    };
    ASSERT_EQ(hub.standIn->calls().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(hub.standIn->calls()[index].function, expected[index].first);
        EXPECT_EQ(hub.standIn->calls()[index].args, expected[index].second) << expected[index].first;
    }

    hub.status("SAMSUNG_AH_VIEW_RECEIVED", "1;320;50");
    hub.status("SAMSUNG_AH_VIEW_FAILED", "0;not for the first view's callback");
    hub.status("SAMSUNG_AH_VIDEO_AD_RECEIVED", "0");
    hub.status("SAMSUNG_AH_VIDEO_AD_REFUSED_BY_USER", "0");
    hub.status("SAMSUNG_AH_VIDEO_CONTENT_FAILED", "0;no content");
    hub.status("SAMSUNG_AH_VIDEO_CLOSED", "7");
    hub.status("SAMSUNG_AH_INTERSTITIAL_FAILED", "0;no fill");
    hub.status("SAMSUNG_AH_INTERSTITIAL_CLOSED", "0");
    hub.status("SAMSUNG_AH_INTERSTITIAL_RECEIVED", "x");
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"view 1 320x50", "video 0", "refused", "content failed no content",
                                                     "failed no fill", "interstitial closed"}));
}

TEST(AdHubTest, ADisposedViewAndObjectsWithoutTheExtensionDoNothing)
{
    AdHub hub;
    Heard heard;
    auto view = runtime::make<AdHubView>(hub.binding, "a", "b");
    view->setCallback(&heard);
    view->dispose();
    EXPECT_EQ(hub.standIn->calls().back().function, "ahvDispose");
    EXPECT_EQ(view->callback(), nullptr);
    view->startAd();
    hub.status("SAMSUNG_AH_VIEW_RECEIVED", "0;1;1");
    EXPECT_EQ(hub.standIn->callCount("ahvStartAd"), 0);
    EXPECT_TRUE(heard.lines.empty());

    hub.binding.ids().interstitials = AdHubIds::LAST;
    auto exhausted = runtime::make<AdHubInterstitial>(hub.binding, "a");
    EXPECT_EQ(exhausted->id(), 0u);
    EXPECT_FALSE(exhausted->connected());
    EXPECT_EQ(hub.standIn->callCount("ahi"), 0);

    runtime::ExtensionBridge nothing({}, {});
    SamsungAdHubExtension missing(nothing);
    missing.init();
    auto alone = runtime::make<AdHubView>(missing, "a", "b");
    alone->startAd();
    alone->dispose();
    EXPECT_FALSE(alone->connected());

    SamsungAdHubExtension uninitialised(hub.bridge);
    const int before = static_cast<int>(hub.standIn->calls().size());
    auto early = runtime::make<AdHubVideoPlayer>(uninitialised, "a");
    early->startAdAppLaunchRoll();
    EXPECT_EQ(static_cast<int>(hub.standIn->calls().size()), before) << "no context before init";
}

}  // namespace
}  // namespace host
