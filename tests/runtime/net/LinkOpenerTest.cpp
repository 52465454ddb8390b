#include "runtime/net/LinkOpener.h"

#include <gtest/gtest.h>

#include "runtime/net/RecordingLinkOpener.h"

namespace runtime {
namespace {

TEST(LinkOpener, OpensWebAndStoreLinksAndRefusesWhatCouldRunOrReadHere)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://store.example/app?id=com.a&b=1", true},
        {"http://example.com", true},
        {"market://details?id=com.zz.game", true},
        {"amzn://apps/android?p=com.a", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"data:text/html,<script>x</script>", false},
        {"vbscript:msgbox", false},
        {"/usr/bin/xterm", false},
        {"www.example.com", false},
        {"-e rm", false},
        {"c:/windows/calc.exe", false},
        {"", false},
        {"https:", false},
        {"https://a.example/\nsecond", false},
        {"https://a.example/ --option", false},
    };
    RecordingLinkOpener opener;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(isOpenableLink(url), allowed) << url;
        EXPECT_EQ(opener.open(url), allowed) << url;
    }
    ASSERT_EQ(opener.entries().size(), cases.size());
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://store.example/app?id=com.a&b=1", "http://example.com",
                                                         "market://details?id=com.zz.game",
                                                         "amzn://apps/android?p=com.a", "mailto:help@example.com"}));
}

}  // namespace
}  // namespace runtime
