/*
 * Checks how the "ctx" setting selects a platform context and what that context then does with
 * store links and opened URLs. The fixture hands each context a set of ports that lead to a
 * recording platform, a statistics log and a list of debug lines, so a test acts on the context
 * and reads the effects from those records. Store links are tried both from an XML document and
 * from the context's default address. The last two tests need no context and cover URL splitting
 * and the fallback values of the device extensions.
 */
#include <gtest/gtest.h>

#include "RecordingPlatform.h"
#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/PlatformType.h"

namespace {

using host::AppContext;
using host::URLHandlerKind;

/// Statistics written down as "stat:data".
struct StatLog : host::IGameDataAPI {
    std::vector<std::string> stats;
    void init(std::string_view, std::string_view, std::string_view, bool) override {}
    // Only the number and the data are kept. The two callbacks are dropped without being called,
    // so a caller that waited for either would never hear back.
    void logStat(int stat, std::string_view data, bridge::Callable, bridge::Callable) override
    {
        stats.push_back(std::to_string(stat) + ":" + std::string(data));
    }
    void subscribe(std::string_view, std::string_view, bridge::Callable, bridge::Callable) override {}
    void comboGameLoaded(std::string_view) override {}
    void unloadComboGame() override {}
};

class AppContextTest : public ::testing::Test {
protected:
    // Writes ctx into the fixture's shared settings, where it stays: passing nullopt after an
    // earlier call would reuse the earlier value. The optional line receives the text that names
    // the chosen context.
    std::unique_ptr<AppContext> contextFor(std::optional<std::string_view> ctx, std::string* line = nullptr)
    {
        if (ctx) {
            settings.set("ctx", *ctx);
        }
        return AppContext::fromSetting(settings, ports(), line);
    }
    // The lambdas capture the fixture itself, so a context made from these ports must not be used
    // after the fixture is gone.
    host::URLHandlerPorts ports()
    {
        return {platform, extensions, [this] { return &statLog; },
                [this](const std::string& line) { debugLines.push_back(line); }};
    }

    host::ALSettings settings;
    // The platform must be declared before the extensions, which are constructed from it; members
    // are built in order of declaration and destroyed in reverse.
    host::testing::RecordingPlatform platform;
    host::DeviceExtensions extensions{platform};
    StatLog statLog;
    std::vector<std::string> debugLines;
};

TEST_F(AppContextTest, EveryCtxValueChoosesItsContext)
{
    // Several values share a platform but not every detail. Both nook and nookhub give platform 0
    // and differ only in the line, appebee becomes googleplay, and mobiroo takes number and name
    // from ark but keeps useMoreGames on. The name can also differ from the setting, as mobil8
    // gives "mobile8". The last three rows fall back to desktop.
    const struct {
        std::optional<std::string_view> ctx;
        int platform;
        std::string_view name;
        URLHandlerKind handler;
        std::string_view defaultLink;
        bool useMoreGames;
        bool testing;
        std::string_view line;
    } cases[] = {
        {"nook", 0, "nook", URLHandlerKind::Nook, "NA", true, false, "Nook Context"},
        {"nookhub", 0, "nook", URLHandlerKind::Nook, "NA", true, false, "NookHub Context"},
        {"amazon", 1, "amazon", URLHandlerKind::Standard, "http://www.amazon.example/gp/mas/dl/android?p=", true, false,
         "Amazon Context"},
        {"appworld", 4, "appworld", URLHandlerKind::Standard, "NA", true, false, "AppWorld Context"},
        {"nabi", 5, "nabi", URLHandlerKind::Nabi, "NA", true, false, "Nabi Context"},
        {"googleplay", 6, "googleplay", URLHandlerKind::Standard,
         "https://play.google.example/store/apps/details?id=", true, false, "Google Context"},
        {"tstore", 12, "tstore", URLHandlerKind::Standard, "NA", true, false, "tStore Context"},
        {"appebee", 6, "googleplay", URLHandlerKind::Standard,
         "https://play.google.example/store/apps/details?id=", true, false, "appebee Context"},
        {"ark", 7, "ark", URLHandlerKind::Standard, "NA", false, false, "Ark Context"},
        {"meep", 10, "meep", URLHandlerKind::Standard, "meepstore://details?id=", true, false, "Meep Context"},
        {"mobil8", 15, "mobile8", URLHandlerKind::Standard, "NA", false, false, "Mobil8 Context"},
        {"opera", 16, "opera", URLHandlerKind::Standard, "http://apps.opera.example/en_ua/?package=", true, false,
         "Opera Context"},
        {"synapsy", 13, "synapsy", URLHandlerKind::Standard, "http://download.synapsy.example/glimmerhall/", true,
         false, "Synapsy"},
        {"mobiroo", 7, "ark", URLHandlerKind::Standard, "NA", true, false, "Ark Context"},
        {"samsung", 3, "samsung", URLHandlerKind::Standard, "samsungapps://ProductDetail/", true, false,
         "Samsung Context"},
        {"desktop", 2, "desktop", URLHandlerKind::Standard, "http://www.amazon.example/gp/mas/dl/android?p=", true,
         true, "Desktop Context"},
        {"snappcloud", 8, "snappcloud", URLHandlerKind::SnappCloud, "NA", true, false, "SnappCloud Context Created"},
        {"ios", 9, "ios", URLHandlerKind::IOS, "NA", true, false, "iOS Context Created"},
        {std::nullopt, 2, "desktop", URLHandlerKind::Standard, "http://www.amazon.example/gp/mas/dl/android?p=", true,
         true, "Unkown Context"},
        {"", 2, "desktop", URLHandlerKind::Standard, "http://www.amazon.example/gp/mas/dl/android?p=", true, true,
         "Unkown Context"},
        {"undefined", 2, "desktop", URLHandlerKind::Standard, "http://www.amazon.example/gp/mas/dl/android?p=", true,
         true, "Unkown Context"},
    };
    // Width and height are set for every row, so a context without a window size lacks it because
    // of its ctx value and not because the numbers were missing.
    settings.set("wid", "800");
    settings.set("hei", "480");
    settings.setBuildValue("publisherSite", "https://www.glimmerhall.example");
    for (const auto& each : cases) {
        std::string line;
        // Each row works on its own copy, otherwise the row with no ctx would inherit the value of
        // the row before it.
        host::ALSettings own = settings;
        if (each.ctx) {
            own.set("ctx", *each.ctx);
        }
        const auto context = AppContext::fromSetting(own, ports(), &line);
        const std::string label(each.ctx.value_or("(unset)"));
        EXPECT_EQ(context->platform, each.platform) << label;
        EXPECT_EQ(context->getPlatformName(), each.name) << label;
        EXPECT_EQ(dynamic_cast<host::URLHandler&>(*context->urlHandler).kind(), each.handler) << label;
        EXPECT_EQ(context->defaultDirectLink, each.defaultLink) << label;
        EXPECT_EQ(context->useMoreGames, each.useMoreGames) << label;
        EXPECT_EQ(context->testing, each.testing) << label;
        EXPECT_EQ(line, each.line) << label;
        // Both advert addresses are built from the platform name, not from the ctx value, so
        // nookhub reads "ads/adverts-nook.xml".
        EXPECT_EQ(context->localAdURL, "ads/adverts-" + std::string(each.name) + ".xml");
        EXPECT_EQ(context->inGameAdURL, "https://www.glimmerhall.example/selector/ads/?d=" + std::string(each.name));
        // The fallback contexts are desktop in number and name too, but get no window size.
        // Comparing an unset optional with "desktop" is simply false, so the unset row needs no
        // special case.
        EXPECT_EQ(context->windowSize.has_value(), each.ctx == "desktop") << "only the named desktop context resizes";
    }
    // Numbers without a platform, negative ones included, give a name instead of failing.
    EXPECT_EQ(host::PlatformType::platformToString(17), "unknown");
    EXPECT_EQ(host::PlatformType::platformToString(-1), "unknown");
}

// Amazon lists the same package twice to show which link wins, and there is no nook element, to
// show what a platform without links gets.
constexpr std::string_view LINKS = R"(<directLinks>
  <googleplay><link name="com.glimmerhall.ashgrove" uri="https://play.google.example/x?id=a"/></googleplay>
  <amazon>
    <link name="com.glimmerhall.ashgrove" uri="http://www.amazon.example/a"/>
    <link name="com.glimmerhall.ashgrove" uri="http://www.amazon.example/second"/>
  </amazon>
</directLinks>)";

TEST_F(AppContextTest, StoreLinksComeFromTheFileWithTheReferrerOnGooglePlay)
{
    auto google = contextFor("googleplay");
    EXPECT_EQ(google->readDirectLinks(LINKS, "com.glimmerhall.hall"), std::vector<std::string>{"links loaded"});
    ASSERT_EQ(google->directLinks.size(), 1U);
    // The file's address already has a query, so the referrer is joined with "&". The "=" inside
    // its value is written as %3D, which keeps utm_source part of the referrer instead of making
    // it a parameter of its own.
    EXPECT_EQ(google->directLinks[0].url,
              "https://play.google.example/x?id=a&referrer=utm_source%3Dcom.glimmerhall.hall");

    auto amazon = contextFor("amazon");
    amazon->readDirectLinks(LINKS, "com.glimmerhall.hall");
    // With two links for one package the first in the document is found, and on amazon its address
    // is used as written, without a referrer.
    EXPECT_EQ(amazon->findDirectLink("com.glimmerhall.ashgrove")->url, "http://www.amazon.example/a");
    EXPECT_EQ(amazon->findDirectLink("other"), nullptr);

    auto nook = contextFor("nook");
    nook->readDirectLinks(LINKS, "id");
    EXPECT_TRUE(nook->directLinks.empty()) << "no element for the platform";
    // A document that cannot be parsed is reported in the returned messages, with the error as the
    // last one, and does not throw.
    EXPECT_EQ(nook->readDirectLinks("<directLinks", "id").back(), "Could not parse direct link xml data.");
}

TEST_F(AppContextTest, DefaultStoreLinksPutAirBeforeIdsThatBeginWithCAndEncodeThem)
{
    auto amazon = contextFor("amazon");
    // The id com.example.game gains "air." in front, while the org id below keeps its form.
    EXPECT_EQ(amazon->defaultStoreLink("com.example.game", "com.glimmerhall.hall"),
              "http://www.amazon.example/gp/mas/dl/android?p=air.com.example.game"
              "&referrer=utm_source%3Dcom.glimmerhall.hall");
    // Encoding turns "&" into %26 and "=" into %3D, so an id that contains them stays one value
    // and adds no parameter to the link. The space in the referrer's id becomes %20.
    EXPECT_EQ(amazon->defaultStoreLink("org.example.x&p=evil", "app id"),
              "http://www.amazon.example/gp/mas/dl/android?p=org.example.x%26p%3Devil&referrer=utm_source%3Dapp%20id");
    // Nook's default link is "NA", which stands for no default store address, so no link is made.
    EXPECT_EQ(contextFor("nook")->defaultStoreLink("com.example.game", "x"), std::nullopt);
}

// Six links are opened, and each ends either as a platform link or as an extension call. The three
// records below are in the order of opening, so moving an open() line means reordering them.
TEST_F(AppContextTest, LinkHandlersSendTheirStatisticAndHandleTheirOwnSchemes)
{
    platform.addExtension(std::string(host::ExtensionIds::NOOK));
    platform.addExtension(std::string(host::ExtensionIds::WRAPPER_TOOLS));
    platform.addExtension(std::string(host::ExtensionIds::OS_UTILITIES));
    const auto open = [&](std::string_view ctx, std::string_view link) {
        // The context is a temporary that is destroyed at the end of this statement, so the
        // handler has to finish its work within the call.
        contextFor(ctx)->urlHandler->handleURL(host::SimpleURL::parseString(link));
    };
    open("nook", "nookdetails://2940043");
    open("nook", "http://example.org/a");
    open("nabi", "nabidetails://com.example.x");
    open("snappcloud", "appplace://shop/7");
    open("ios", "https://example.org/i");
    open("amazon", "plain");

    // Four entries for six links: the snappcloud and ios handlers write no statistic. The data is
    // the part after the scheme, or the whole text when there is none, as with "plain".
    EXPECT_EQ(statLog.stats, (std::vector<std::string>{"6:2940043", "6:example.org/a", "6:com.example.x", "6:plain"}));
    EXPECT_EQ(platform.links, (std::vector<std::string>{"http://example.org/a", "https://example.org/i", "plain"}));
    // The three calls come from nookdetails, nabidetails and appplace. The first passes only the
    // part after the scheme, while the last hands over the whole address.
    ASSERT_EQ(platform.calls.size(), 3U);
    EXPECT_EQ(platform.calls[0].function, "showDetails");
    EXPECT_EQ(platform.calls[0].args, bridge::Args{"2940043"});
    EXPECT_EQ(platform.calls[1].function, "launchNabiStore");
    EXPECT_EQ(platform.calls[2].args, bridge::Args{"appplace://shop/7"});
    EXPECT_EQ(debugLines, (std::vector<std::string>{"opening package:com.example.x", "appplace://shop/7"}));
}

// Only the first "://" splits, so the one inside the query stays in the rest. Without a separator
// the protocol is unset, and toString() gives the text back with nothing put in front.
TEST(SimpleURLTest, SplitsAtTheFirstSchemeSeparator)
{
    const auto two = host::SimpleURL::parseString("http://a.example/x?u=ftp://b");
    EXPECT_EQ(two.protocol, "http");
    EXPECT_EQ(two.rest, "a.example/x?u=ftp://b");
    const auto none = host::SimpleURL::parseString("no scheme here");
    EXPECT_EQ(none.protocol, std::nullopt);
    EXPECT_EQ(none.rest, "no scheme here");
    EXPECT_EQ(none.toString(), "no scheme here");
}

// An extension that is missing and one that throws lead to different fallbacks, so callers can
// tell them apart: getTovid() gives "unknown" for the first and an empty text for the second, and
// the package list goes from unset to empty.
TEST(DeviceExtensionsTest, DefaultsWhenMissingOrFailingAndMaskedIds)
{
    host::testing::RecordingPlatform platform;
    host::DeviceExtensions extensions(platform);
    EXPECT_EQ(extensions.getTovid(), "unknown");
    EXPECT_EQ(extensions.referralDeviceId(), "x0000000-00000000");
    EXPECT_EQ(extensions.getInstalledPackageIDs(), std::nullopt);
    platform.addExtension(
        std::string(host::ExtensionIds::DEVICE_ID),
        [](std::string_view, const bridge::Args&) -> bridge::Value { throw std::runtime_error("x"); });
    platform.addExtension(
        std::string(host::ExtensionIds::REFERRAL),
        [](std::string_view, const bridge::Args&) -> bridge::Value { throw std::runtime_error("x"); });
    platform.addExtension(
        std::string(host::ExtensionIds::WRAPPER_TOOLS),
        [](std::string_view, const bridge::Args&) -> bridge::Value { throw std::runtime_error("x"); });
    EXPECT_EQ(extensions.getTovid(), "");
    EXPECT_EQ(extensions.referralDeviceId(), "x100000-00000000");
    EXPECT_EQ(extensions.getInstalledPackageIDs(), std::vector<std::string>{}) << "a failed read is an empty list";
    // The last four characters stay readable and the others become stars, so ten characters give
    // six stars and "d4e5". An id of three characters is masked completely.
    EXPECT_EQ(host::maskedDeviceId("a1b2c3d4e5"), "******d4e5");
    EXPECT_EQ(host::maskedDeviceId("abc"), "***");
}

}  // namespace
