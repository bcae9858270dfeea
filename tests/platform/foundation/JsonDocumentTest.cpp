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

namespace {

// Everything a reader asks of a document, as one value to compare: nil for an unread text, else
// each way of building (a part past the depth budget as the text "past"), the elements handed
// over and whether all were, and the walk for a few text sizes.
Value everythingOf(const JsonDocument* document) {
    if (!document) return Value();
    const auto orPast = [](const std::optional<Value>& value) { return value ? *value : Value("past"); };
    Value handed = Value::makeArray();
    const bool all = document->forEachElement("data", [&handed](Value&& element) { handed.push(std::move(element)); });
    Value walks = Value::makeArray();
    for (const size_t maxBytes : {size_t(0), size_t(2), size_t(5), SIZE_MAX}) {
        const auto walked = document->walk(maxBytes, [](std::string_view key) { return key != "note"; });
        walks.push(Value::makeArray({walked.withinDepth, walked.keyOfLongText.value_or("-")}));
    }
    const auto size = document->memberListSize("data");
    return Value::makeDict({{"root", orPast(document->root())},
                            {"rest", orPast(document->root("data"))},
                            {"member", orPast(document->member("data"))},
                            {"other", orPast(document->member("k"))},
                            {"size", size ? Value(int64_t(*size)) : Value()},
                            {"handed", handed},
                            {"all", all},
                            {"walks", walks}});
}

}  // namespace

TEST(JsonDocument, ALongListReadInPiecesGivesWhatTheWholeTextGives) {
    struct Case {
        std::string text;
        bool inPieces;  // whether the pieces fit it (else it is parsed whole)
    };
    const std::string nul("\0", 1);
    const Case cases[] = {
        // Read in pieces.
        {R"({"result":{"code":"1000"},"data":[{"a":1},"x",[2,3],null,{"id":"abcdef","note":"abcdef"}],"z":true})", true},
        {" \xEF\xBB\xBF{ \"data\" : [ 1 , {\"b\":[{}]} ] , \"k\":\"v\" }\n", false},  // a mark inside is not one
        {"\xEF\xBB\xBF{ \"data\" : [ 1 , {\"b\":[{}]} ] , \"k\":\"v\" }\r\n\t", true},
        {R"({"data":[1],"k":"v","data":[{"b":2},{"c":3}]})", true},  // of a repeated key, the last
        {R"({"data":[],"k":{"id":"abcdef"}})", true},
        {R"({"data":[ ],"k":1})", true},
        {R"({"data":["a\"],[{","\\",{"x\"y":"]"}]})", true},  // brackets and quotes inside texts
        {R"({"k":{"id":"abc"},"data":[{"id":"abcd","no":"abcdef"},{"token":"ab"}],"m":[{"no":"abcdefg"}]})", true},
        {R"({"data":[{"a":{"b":{"c":[1]}}},[[[]]]]})", true},
        {R"({"data":[{"no":"xyz"},{"id":"xyz"},7],"k":"ab"})", true},  // the walk's first long text
        {R"({"data":[18446744073709551616]})", false},  // an integer past 64 bits: a real
        {R"({"data":["\u00e9\ud83d\ude00","é"],"k":"ü"})", true},
        {R"({"data":[1e400]})", false},
        // simdjson's own depth (the budget's checked apart): 1,024 levels in all.
        {R"({"data":[)" + harness::nestedArrays(1021) + "]}", true},
        {R"({"data":[)" + harness::nestedArrays(1022) + "]}", false},
        // Not lists, or keys the pieces do not read: parsed whole.
        {R"({"data":{"a":[1]},"k":1})", false},
        {R"({"data":[1],"data":"x"})", false},
        {R"({"d\u0061ta":[1],"data":[2]})", false},
        {R"({"k":1})", false},
        {R"([{"data":[1]}])", false},
        {R"({})", false},
        {R"({"data":[1]})" + nul + "garbage", false},  // a zero byte ends the text
        // Damaged: unread either way.
        {R"({"data":[1}})", false},
        {R"({"data":[1,]})", false},
        {R"({"data":[,1]})", false},
        {R"({"data":[1 2]})", false},
        {R"({"data":[1],})", false},
        {R"({"data":[1]} x)", false},
        {R"({"data":[1])", false},
        {R"({"data":[1,{"a":}]})", false},
        {R"({"data":[1,"\x"]})", false},
        {R"({"data":["a)", false},
        {R"({"data":[tru]})", false},
        {R"({"data":[1],"k":[}})", false},
        {"{\"data\":[\"\xC3\x28\"]}", false},  // not UTF-8
        {R"({"data":["a)" + nul + R"("]})", false},
        {R"({"data":[1]]})", false},
        {R"({"data":[[1]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        for (const size_t maxDepth : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(4), size_t(64)}) {
            for (const size_t maxTextBytes : {size_t(3), SIZE_MAX}) {
                SCOPED_TRACE(std::to_string(maxDepth) + " levels, texts of " + std::to_string(maxTextBytes));
                const auto whole = JsonDocument::read(c.text, maxDepth, maxTextBytes);
                const auto pieces = JsonDocument::readInPieces(c.text, maxDepth, maxTextBytes, "data", 0);
                ASSERT_EQ(pieces != nullptr, whole != nullptr);
                EXPECT_EQ(pieces && pieces->inPieces(), c.inPieces);
                EXPECT_EQ(everythingOf(pieces.get()), everythingOf(whole.get()));
            }
        }
        // A text shorter than where the pieces begin is parsed whole.
        const auto shortText = JsonDocument::readInPieces(c.text, 64, SIZE_MAX, "data", c.text.size() + 1);
        EXPECT_FALSE(shortText && shortText->inPieces());
    }
}

TEST(JsonDocument, AListReadInPiecesCanBeReadAgainAndBesideOtherTexts) {
    const std::string text = R"({"data":[{"n":1},{"n":2}],"k":"v"})";
    const auto document = JsonDocument::readInPieces(text, 64, SIZE_MAX, "data", 0);
    ASSERT_TRUE(document && document->inPieces());
    const Value list = Value::makeArray({Value::makeDict({{"n", 1}}), Value::makeDict({{"n", 2}})});
    std::vector<Value> handed;
    EXPECT_TRUE(document->forEachElement("data", [&](Value&& element) {
        // Another text read, whole and in pieces, between two elements.
        const std::string other = R"({"data":[{"m":"x"}]})";
        EXPECT_EQ(JsonDocument::read(other, 64)->member("data"), Value::makeArray({Value::makeDict({{"m", "x"}})}));
        EXPECT_EQ(JsonDocument::readInPieces(other, 64, SIZE_MAX, "data", 0)->member("data"),
                  Value::makeArray({Value::makeDict({{"m", "x"}})}));
        handed.push_back(std::move(element));
    }));
    EXPECT_EQ(Value(Value::Array(handed)), list);
    EXPECT_EQ(document->member("data"), list);  // and again
    EXPECT_EQ(document->root(), Value::parseJson(text));
}

TEST(JsonDocument, TheWalkReadsPastClosedListsAndDictionaries) {
    // What follows a closed list or dictionary is still looked at, at the level it is at.
    struct Case {
        const char* text;
        size_t maxDepth;
        bool within;
        const char* keyOfLongText;  // "-" for none
    } cases[] = {
        {R"({"a":{"b":{}},"c":[[],{}],"orderNo":"abcdef"})", 64, true, "orderNo"},
        {R"({"a":{"b":"x"},"note":"abcdef","c":{"id":"abcdefg"}})", 64, true, "id"},
        {R"([{"a":[1,2.5,-3]},{"no":"abcdef"}])", 64, true, "no"},
        {R"({"a":{"b":1},"c":[{"d":true}],"id":"abc"})", 64, true, "-"},
        {R"({"a":{"b":1},"c":{"d":[1]}})", 3, true, "-"},
        {R"({"a":{"b":1},"c":{"d":[1]}})", 2, false, "-"},
        {R"({"a":[[[]]],"b":{}})", 3, false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto document = JsonDocument::read(c.text, c.maxDepth);
        ASSERT_TRUE(document);
        const auto walked = document->walk(5, [](std::string_view key) { return key != "note"; });
        EXPECT_EQ(walked.withinDepth, c.within);
        EXPECT_EQ(walked.keyOfLongText.value_or("-"), c.keyOfLongText);
    }
}
