#include <gtest/gtest.h>

#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"

using pf::Value;

TEST(Value, JsonRoundTripKeepsKindsAndNullMarker) {
    auto v = Value::parseJson(R"({"result":{"code":"1000","msg":"ok"},"data":{"n":3,"x":1.5,"a":[1,"b",null],"t":true}})");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["result"]["code"].asString(), "1000");
    EXPECT_TRUE((*v)["data"]["a"][2].isNull());
    EXPECT_TRUE((*v)["data"]["a"][7].isNil());  // past the end reads as nil
    EXPECT_TRUE((*v)["data"]["missing"]["deeper"].isNil());
    EXPECT_EQ((*v)["data"]["n"].toString(), "3");
    EXPECT_EQ((*v)["data"]["x"].toString(), "1.5");
    auto again = Value::parseJson(v->toJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *v);
}

TEST(Value, NotJsonIsNullopt) {
    EXPECT_FALSE(Value::parseJson("<html>500</html>"));
    EXPECT_FALSE(Value::parseJson(""));
}

TEST(Value, LenientNumberAndBoolReading) {
    struct Case { Value v; int64_t i; bool b; } cases[] = {
        {Value("12abc"), 12, true}, {Value(""), 0, false}, {Value("0"), 0, false},
        {Value("YES"), 0, true},    {Value(2.9), 2, true}, {Value(), 0, false},
        {Value(nullptr), 0, false}, {Value(" -3"), -3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.toInt(), c.i) << c.v.toJson();
        EXPECT_EQ(c.v.toBool(), c.b) << c.v.toJson();
    }
}

namespace {

std::string nestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
std::string nestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

}  // namespace

TEST(Value, NestingIsParsedUpToTheDepthBudgetAndRefusedPastIt) {
    const size_t limit = pf::InputLimits::current().jsonDepth;
    struct Case { std::string text; bool parses; } cases[] = {
        {nestedArrays(limit), true},
        {nestedObjects(limit), true},
        {nestedArrays(limit + 1), false},
        {nestedObjects(limit + 1), false},
        {nestedArrays(30000), false},            // a 60 KB reply that overflowed the stack
        {"[" + nestedArrays(200000) + "]", false},
        {"{\"a\":1,\"b\":" + nestedObjects(100000) + "}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + " (" + std::to_string(c.text.size()) + " bytes)");
        auto v = Value::parseJson(c.text);
        ASSERT_EQ(v.has_value(), c.parses);
        if (v) {
            EXPECT_EQ(v->depth(), limit);
            EXPECT_EQ(Value::parseJson(v->toJson()), v);  // what was read can be written and read again
        }
    }
    EXPECT_EQ(Value::parseJson(nestedArrays(10), 10)->depth(), 10u);
    EXPECT_FALSE(Value::parseJson(nestedArrays(11), 10));
}

TEST(Value, LongTextsKeepWholeCharactersWithinTheBudget) {
    // 8 bytes allowed: "ab" + two 3-byte characters fit, the third character is dropped whole.
    auto v = Value::parseJson(R"({"k":"ab积分余额","长键名字":"x"})", 64, 8);
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["k"].asString(), "ab积分");
    EXPECT_EQ((*v)["长键"].asString(), "x");  // keys too (the third character would pass 8 bytes)
    auto whole = Value::parseJson(R"(["ab积分余额"])");
    EXPECT_EQ((*whole)[0].asString(), "ab积分余额");  // no budget: kept as sent
    EXPECT_EQ(pf::utf8Prefix("ab积分", 4), "ab");
    EXPECT_EQ(pf::utf8Prefix("ab积分", 5), "ab积");
    EXPECT_EQ(pf::utf8Prefix("ab", 0), "");
}

TEST(Value, NumbersThatAreNotFiniteNeverComeIn) {
    EXPECT_FALSE(Value::parseJson("[1e400]"));  // out of a double's range: not a reply
    EXPECT_FALSE(Value::parseJson("[-1e400]"));
    auto v = Value::parseJson(R"({"ok":2.5,"dup":1,"dup":2})");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["ok"].toDouble(), 2.5);
    EXPECT_EQ((*v)["dup"].toInt(), 2);  // the last of duplicate keys wins
    for (const char* text : {"inf", "-inf", "nan", "NaN", "infinity", "1e999"}) {
        EXPECT_EQ(Value(text).toDouble(), 0.0) << text;
    }
    EXPECT_EQ(Value("3.5元").toDouble(), 3.5);
}
