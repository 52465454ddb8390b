/*
 * Feeds canned getInstalledPackages answers to DeviceExtensions and checks which package ids it
 * reads out of them.
 */
#include "host/core/DeviceExtensions.h"

#include <gtest/gtest.h>

#include "RecordingPlatform.h"

namespace {

using host::DeviceExtensions;
using host::ExtensionIds::WRAPPER_TOOLS;

TEST(DeviceExtensionsTest, InstalledPackagesAreTheIdsOfTheWrapperToolsRows)
{
    struct Case {
        const char* name;
        bridge::Value answer;
        std::vector<std::string> ids;
    };
    // The id is the text before the first tab. The limit falls between "com.ab.cd" with nine
    // characters, which is dropped, and "com.abc.de" with ten, which is kept. A number instead of
    // text gives an empty list.
    const std::vector<Case> cases = {
        {"rows of id, tab and label",
         "com.one.app\tOne\nair.com.two\tTwo\tignored\ncom.three.x",
         {"com.one.app", "air.com.two", "com.three.x"}},
        {"rows under ten characters are none", "com.ab.cd\ncom.abc.de\nshort\n", {"com.abc.de"}},
        {"no rows", "", {}},
        {"an answer that is no text", 12, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        host::testing::RecordingPlatform platform;
        platform.addExtension(std::string(WRAPPER_TOOLS), [&each](std::string_view function, const bridge::Args&) {
            return function == "getInstalledPackages" ? each.answer : bridge::Value{};
        });
        EXPECT_EQ(DeviceExtensions(platform).getInstalledPackageIDs(), each.ids);
    }
}

}  // namespace
