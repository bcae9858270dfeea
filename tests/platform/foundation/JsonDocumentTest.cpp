#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/JsonDocument.h"
#include "platform/foundation/Value.h"
#include "support/HostileInput.h"

using pf::JsonDocument;
using pf::Value;

TEST(JsonDocument, BuildsInPartsWhatTheWholeReadingBuilds) {
    const char* texts[] = {
        R"({"result":{"code":"1000"},"data":[{"a":1},"x",[2,3],null],"z":true})",
        R"({"data":[1],"k":"v","data":[{"b":2},{"c":3}]})",  // of a repeated key, the last
        R"({"data":{"a":[1]},"k":1})",
        R"({"k":1})",
        R"([{"data":[1]}])",  // a root that is not a dictionary has no members
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto whole = Value::parseJson(text);
        ASSERT_TRUE(whole);
        const auto document = JsonDocument::read(text, 64);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->root(), whole);
        Value without = *whole;
        if (without.isDict()) without.remove("data");
        EXPECT_EQ(document->root("data"), without);
        EXPECT_EQ(document->member("data"), (*whole)["data"]);
        std::vector<Value> handed;
        EXPECT_TRUE(document->forEachElement("data", [&handed](Value&& element) { handed.push_back(std::move(element)); }));
        const Value::Array listed = (*whole)["data"].isArray() ? (*whole)["data"].arr() : Value::Array{};
        EXPECT_EQ(handed, listed);
        EXPECT_EQ(document->memberListSize("data"), (*whole)["data"].isArray() ? std::optional(listed.size()) : std::nullopt);
    }
}

TEST(JsonDocument, EveryPartKeepsToTheDepthBudget) {
    // The root dictionary and the list are two levels: an element may nest 8 more within 10.
    for (const size_t nested : {8, 9}) {
        SCOPED_TRACE(nested);
        const bool within = nested == 8;
        const std::string text = R"({"result":{"code":"1000"},"data":[{"a":1},)" + harness::nestedArrays(nested) + "]}";
        const auto document = JsonDocument::read(text, 10);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->root().has_value(), within);
        EXPECT_EQ(Value::parseJson(text, 10).has_value(), within);
        EXPECT_TRUE(document->root("data"));  // the rest of the reply is within
        EXPECT_EQ(document->walk(SIZE_MAX, [](std::string_view) { return true; }).withinDepth, within);
        EXPECT_EQ(document->member("data").has_value(), within);
        size_t handed = 0;
        EXPECT_EQ(document->forEachElement("data", [&handed](Value&&) { ++handed; }), within);
        EXPECT_EQ(handed, within ? 2u : 1u);  // the elements before the one past the budget
    }
    const auto flat = JsonDocument::read(R"({"data":[1]})", 1);
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->forEachElement("data", [](Value&&) { ADD_FAILURE() << "handed past the budget"; }));
    EXPECT_FALSE(flat->member("data"));
    EXPECT_FALSE(flat->walk(SIZE_MAX, [](std::string_view) { return true; }).withinDepth);
    EXPECT_FALSE(JsonDocument::read("[1,", 64));
}

TEST(JsonDocument, OtherTextsAreReadWhileADocumentIsInUse) {
    const std::string first = R"({"data":[{"n":1},{"n":2}]})", second = R"({"data":[{"m":"x"}]})";
    const auto document = JsonDocument::read(first, 64);
    ASSERT_TRUE(document);
    std::vector<Value> handed;
    document->forEachElement("data", [&](Value&& element) {
        // What a list's mapper may do with each element: read another text, or a document of it.
        EXPECT_TRUE(Value::parseJson(second));
        auto other = JsonDocument::read(second, 64);
        EXPECT_EQ(other->member("data"), Value::makeArray({Value::makeDict({{"m", "x"}})}));
        handed.push_back(std::move(element));
    });
    EXPECT_EQ(Value(Value::Array(handed)), Value::makeArray({Value::makeDict({{"n", 1}}), Value::makeDict({{"n", 2}})}));
    EXPECT_EQ(document->root(), Value::parseJson(first));
}
