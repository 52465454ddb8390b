/*
 * Checks the extension set that makeMachineExtensions builds: an extension is looked up by its id,
 * then its methods are invoked by name with text arguments. The log callback handed in appends to
 * a local list, so the test can see exactly what an invoke wrote.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/MachineExtensions.h"
#include "runtime/extensions/ExtensionValue.h"

namespace platform::common {
namespace {

TEST(MachineExtensions, AnswerTheIdentityAndWriteTheSystemLog)
{
    std::vector<std::string> lines;
    auto set = makeMachineExtensions({"abc123", "glimmerhall"}, [&](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + "|" + std::string(message));
    });
    const auto device = set->find(ExtensionIds::DEVICE_IDENTITY);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->invoke("getTovid", {}), "abc123");
    EXPECT_EQ(device->invoke("getPackageName", {}), "glimmerhall");

    const auto tools = set->find(ExtensionIds::WRAPPER_TOOLS);
    ASSERT_TRUE(tools);
    tools->invoke("logDebug", {"ZKGameWrapper", "immediateStartup()"});
    EXPECT_EQ(lines, std::vector<std::string>{"ZKGameWrapper|immediateStartup()"});
    // Two kinds of answer are kept apart here: this method answers with empty text, while
    // launchNabiStore throws an ExtensionError.
    EXPECT_EQ(tools->invoke("getInstalledPackages", {}), "");
    EXPECT_THROW(tools->invoke("launchNabiStore", {"app"}), runtime::ExtensionError);
    EXPECT_FALSE(set->find("com.vendor.ads"));
}

}  // namespace
}  // namespace platform::common
