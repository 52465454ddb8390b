#include "runtime/net/Url.h"

#include <gtest/gtest.h>

#include "runtime/net/HttpRequest.h"

namespace runtime {
namespace {

TEST(Url, PercentEncodingKeepsOnlyTheUnreservedAndRoundTrips)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain-Text_1.2~", "plain-Text_1.2~"},
        {"a&b=c?d/e", "a%26b%3Dc%3Fd%2Fe"},
        {"two words+", "two%20words%2B"},
        {"é", "%C3%A9"},
        {std::string("nul\0byte", 8), "nul%00byte"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(percentEncode(text), encoded);
        EXPECT_EQ(encodePathSegment(text), encoded);
        EXPECT_EQ(percentDecode(encoded), text);
    }
    EXPECT_EQ(percentDecode("%zz"), std::nullopt);
    EXPECT_EQ(percentDecode("cut%4"), std::nullopt);
}

TEST(Url, QueriesKeepTheGivenKeyOrder)
{
    EXPECT_EQ(buildQuery({{"stat", "6"}, {"data", "market://details?id=a.b&x=1"}, {"game_id", "g"}}),
              "stat=6&data=market%3A%2F%2Fdetails%3Fid%3Da.b%26x%3D1&game_id=g");
    EXPECT_EQ(buildQuery({}), "");
    // A call without arguments still ends in "?".
    EXPECT_EQ(HttpRequest::get("http://h/api/getRewardedAdOrder", {}).url, "http://h/api/getRewardedAdOrder?");
}

TEST(Url, ReadsSchemesAndResolvesLinksAgainstTheirPage)
{
    EXPECT_EQ(urlScheme("HTTPS://x"), "https");
    EXPECT_EQ(urlScheme("market://details"), "market");
    EXPECT_EQ(urlScheme("/path:with:colons"), std::nullopt);
    EXPECT_EQ(urlScheme(" javascript:alert(1)"), std::nullopt);
    EXPECT_EQ(urlScheme("no scheme"), std::nullopt);

    const std::string page = "http://games.example/v/2/amazon/G/index.html?x=1";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pic.png", "http://games.example/v/2/amazon/G/pic.png"},
        {"../../img/a.jpg", "http://games.example/v/2/img/a.jpg"},
        {"/root.css", "http://games.example/root.css"},
        {"//cdn.example/lib.js", "http://cdn.example/lib.js"},
        {"?page=2", "http://games.example/v/2/amazon/G/index.html?page=2"},
        {"market://details?id=com.a", "market://details?id=com.a"},
        {"http://wrapper.close", "http://wrapper.close"},
    };
    for (const auto& [link, resolved] : cases) {
        EXPECT_EQ(resolveUrl(page, link), resolved) << link;
    }
    EXPECT_EQ(resolveUrl("not a url", "a.png"), std::nullopt);
}

TEST(Url, PackageAddressesNeverLeaveThePackage)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"package:///pages/more.html", "pages/more.html"},
        {"package:pages/more%20games.html?x=1#top", "pages/more games.html"},
        {"package:///pages/../../secret", std::nullopt},
        {"package:///pages/%2e%2e/secret", std::nullopt},
        {"package:////etc/passwd", "etc/passwd"},
        {"package:///a\\b", std::nullopt},
        {"package:///a%00b", std::nullopt},
        {"package:///", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"https://x/pages/more.html", std::nullopt},
    };
    for (const auto& [url, path] : cases) {
        EXPECT_EQ(packagePath(url), path) << url;
    }
    // Links on a packaged page resolve within it, and dot segments cannot climb above its root.
    EXPECT_EQ(resolveUrl("package:///pages/more.html", "img/a.png"), "package:///pages/img/a.png");
    EXPECT_EQ(packagePath(resolveUrl("package:///pages/more.html", "../../../etc/passwd").value_or("")), "etc/passwd");
}

}  // namespace
}  // namespace runtime
