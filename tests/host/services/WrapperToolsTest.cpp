#include "host/services/WrapperTools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/services/DeviceIdHash.h"
#include "runtime/extensions/ExtensionStandIn.h"
#include "runtime/storage/TestFiles.h"

namespace host {
namespace {

using runtime::ExtensionStandIn;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WrapperToolsTest : public ::testing::Test {
protected:
    WrapperTools make(runtime::ExtensionBridge& bridge, InterfaceLister interfaces = {})
    {
        return WrapperTools(bridge, FallbackIdentity(storage, random, std::move(interfaces)), log);
    }
    std::filesystem::path uniqid() const { return storage.root() / FallbackIdentity::FILE_NAME; }

    runtime::TempFolder folder;
    runtime::AppStorage storage{folder.path()};
    runtime::Random random{7};
    std::vector<std::string> traces;
    ServiceLog log{[this](std::string_view line) { traces.emplace_back(line); }, {}};
    runtime::ExtensionBridge nothing{{}, {}};
    runtime::Ref<ExtensionStandIn> tools = runtime::make<ExtensionStandIn>(std::string(WrapperTools::EXTENSION_ID));
    runtime::ExtensionBridge present = [this] {
        runtime::ExtensionBridge bridge({std::string(WrapperTools::EXTENSION_ID)}, {});
        bridge.provide(tools);
        return bridge;
    }();
};

TEST_F(WrapperToolsTest, TheDeviceIdHashIsTheCrcAndAdlerOfTheIdentity)
{
    EXPECT_EQ(deviceIdHash("abc"), "352441C2-024D0127");
    EXPECT_EQ(deviceIdHash(""), "00000000-00000001");

    tools->answer("getAndroidID", "abc");
    EXPECT_EQ(make(present).getDeviceID(), "352441C2-024D0127");
    EXPECT_EQ(make(present).getAndroidID(), "352441C2-024D0127");
    EXPECT_NE(
        std::find(traces.begin(), traces.end(), "getAndroidID has been deprecated, please use getDeviceID instead."),
        traces.end());
}

TEST_F(WrapperToolsTest, WithoutAnIdentityARandomOneIsMadeOnceAndKept)
{
    const auto first = make(nothing).getDeviceID();
    const auto kept = readFile(uniqid());
    EXPECT_GE(kept.size(), FallbackIdentity::GENERATED_LENGTH);
    EXPECT_EQ(kept.find('.'), std::string::npos) << kept;
    EXPECT_EQ(first, deviceIdHash(kept));

    // A failing native call falls back too, and every later run reads the same identity back.
    tools->fail("getAndroidID", "no id");
    runtime::Random otherSeed{99};
    WrapperTools later(present, FallbackIdentity(storage, otherSeed), log);
    EXPECT_EQ(later.getDeviceID(), first);
    EXPECT_EQ(readFile(uniqid()), kept);
}

TEST_F(WrapperToolsTest, AKeptIdentityOfTwoCharactersIsReplaced)
{
    std::filesystem::create_directories(storage.root());
    std::ofstream(uniqid()) << "ab";
    make(nothing).getDeviceID();
    EXPECT_GE(readFile(uniqid()).size(), FallbackIdentity::GENERATED_LENGTH);
}

TEST_F(WrapperToolsTest, TheFirstActiveInterfaceWithoutAParentGivesItsAddressEvenAnEmptyOne)
{
    const auto interfaces = [] {
        return std::vector<NetworkInterface>{
            {false, false, "00:11:22:33:44:55"}, {true, true, "66:77:88:99:aa:bb"}, {true, false, ""}};
    };
    EXPECT_EQ(make(nothing, interfaces).getDeviceID(), "00000000-00000001");
    EXPECT_FALSE(std::filesystem::exists(uniqid()));
}

TEST_F(WrapperToolsTest, AnUnwritableIdentityFileReachesTheCaller)
{
    std::filesystem::create_directories(uniqid());  // a folder where the file should be
    EXPECT_THROW(make(nothing).getDeviceID(), std::runtime_error);
}

TEST_F(WrapperToolsTest, InstalledPackagesAreRowsOfIdAndLabel)
{
    EXPECT_EQ(make(nothing).getInstalledPackageIDs(), std::nullopt);

    tools->answer("getInstalledPackages",
                  "com.a.bcdef\tAlpha\ncom.short\ncom.tenchr\ncom.empty.x\t\ncom.three.f\tThree\textra");
    const auto tools_ = make(present);
    EXPECT_EQ(*tools_.getInstalledPackageIDs(),
              (std::vector<std::string>{"com.a.bcdef", "com.tenchr", "com.empty.x", "com.three.f"}));
    EXPECT_EQ(*tools_.getInstalledPackageLabels(),
              (std::vector<std::optional<std::string>>{"Alpha", std::nullopt, "Three"}));

    tools->answer("getInstalledPackages", "");
    EXPECT_EQ(tools_.getInstalledPackageIDs(), std::vector<std::string>{});
    tools->answer("getInstalledPackages", 12);
    EXPECT_THROW(tools_.getInstalledPackageIDs(), std::runtime_error);
    tools->fail("getInstalledPackages", "denied");
    EXPECT_THROW(tools_.getInstalledPackages(), runtime::ExtensionError);
}

TEST_F(WrapperToolsTest, QuietCallsNeverFailAndAnswerTheirDefaults)
{
    const auto missing = make(nothing);
    EXPECT_EQ(missing.getMouseX(), WrapperTools::NO_POINTER);
    EXPECT_EQ(missing.getLocaleCountry(), "");
    missing.chartBoostShowInterstitial();

    tools->fail("makeToast", "no screen");
    tools->fail("getMouseY", "no pointer");
    tools->answer("getMouseX", "left");
    tools->fail("getLocaleCountry", "no locale");
    auto wrapper = make(present);
    EXPECT_NO_THROW(wrapper.makeToast("hello"));
    EXPECT_EQ(wrapper.getMouseY(), WrapperTools::NO_POINTER);
    EXPECT_EQ(wrapper.getMouseX(), 0) << "an answer that is no number";
    EXPECT_THROW(wrapper.getLocaleCountry(), runtime::ExtensionError);
}

TEST_F(WrapperToolsTest, ChartboostsInterstitialPassesANameOnlyWhenThereIsOne)
{
    auto wrapper = make(present);
    wrapper.chartBoostShowInterstitial();
    wrapper.chartBoostShowInterstitial("level_end");
    tools->fail("chartBoostShowInterstitial", "no network");
    wrapper.chartBoostShowInterstitial();
    std::vector<std::string> seen;
    for (const auto& call : tools->calls()) {
        seen.push_back(call.function + runtime::ExtensionValue(call.args).dump());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        R"(logDebug["WrapperTools","chartBoostShowInterstitial"])", "chartBoostShowInterstitial[]",
                        R"(logDebug["WrapperTools","chartBoostShowInterstitial"])",
                        R"(chartBoostShowInterstitial["level_end"])",
                        R"(logDebug["WrapperTools","chartBoostShowInterstitial"])", "chartBoostShowInterstitial[]",
                        R"(logDebug["WrapperTools","chartBoostShowInterstitial Error"])"}));
}

TEST_F(WrapperToolsTest, StatusEventsOfTheWrappedServicesAreLoggedOnceEach)
{
    auto wrapper = make(present);
    wrapper.initGameCircle();
    wrapper.initGameCircle();
    wrapper.submitGameCircleScore("board", 12.9, "extra");
    tools->queueStatus("zkGameCircleReady", "ok");
    tools->deliverStatus();
    std::vector<std::string> logged;
    for (const auto& call : tools->calls()) {
        if (call.function == "logDebug") {
            logged.push_back(runtime::ExtensionValue(call.args).dump());
        }
    }
    EXPECT_EQ(logged,
              std::vector<std::string>{R"(["WrapperToolsLib","GameCircle Ready Event: zkGameCircleReady ok"])"});
    EXPECT_EQ(tools->calls()[2].args, (runtime::ExtensionArgs{"board", 12, "extra"}));
}

}  // namespace
}  // namespace host
