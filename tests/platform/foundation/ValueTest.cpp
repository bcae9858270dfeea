#include <gtest/gtest.h>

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
