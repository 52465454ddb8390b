/*
 * Checks that parseJson accepts text up to its limits of size and depth and explains a refusal in
 * words of its own.
 */
#include "runtime/storage/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

TEST(Json, ParsesWithinItsLimitsAndSaysWhyOtherwise)
{
    EXPECT_EQ((*parseJson(R"({"scenes": {"timeArr": [[140, 98, 49]]}})"))["scenes"]["timeArr"][0][1], 98);
    // Exactly the allowed depth still parses.
    EXPECT_TRUE(parseJson(std::string(JsonLimits{}.maxDepth, '[') + std::string(JsonLimits{}.maxDepth, ']')).ok());
    EXPECT_TRUE(parseJson(R"(["[[[[[[[[ in a text is no nesting"])", JsonLimits{1024, 1}).ok());

    const auto deep = parseJson(std::string(100000, '['));
    ASSERT_FALSE(deep.ok());
    EXPECT_NE(deep.error().find("deeper"), std::string::npos) << deep.error();

    // Nested only once, so the size is what refuses it: eight characters against four.
    EXPECT_FALSE(parseJson(R"({"a": 1})", JsonLimits{4, 8}).ok());

    const auto broken = parseJson(R"({"a": )");
    ASSERT_FALSE(broken.ok());
    EXPECT_FALSE(broken.error().starts_with("[json.exception")) << broken.error();
}

}  // namespace
}  // namespace runtime
