#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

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

// A number's text is its value as a plain decimal: every digit of its integral part and its
// fraction, never an exponent, so that whoever reads the text reads the value.
TEST(Value, ANumbersTextIsAPlainDecimal) {
    struct Case {
        Value v;
        const char* text;
    } cases[] = {
        {Value(1e20), "100000000000000000000"},
        {Value(-1e20), "-100000000000000000000"},
        {Value(2e15), "2000000000000000"},
        {Value(999999999999999.0), "999999999999999"},
        {Value(9223372036854775808.0), "9223372036854775808"},
        {Value(1e39), "999999999999999939709166371603178586112"},
        {Value(2e-7), "0.0000002"},
        {Value(-1.5e-5), "-0.000015"},
        {Value(0.0001), "0.0001"},
        {Value(0.1 + 0.2), "0.3"},
        {Value(1280.1), "1280.1"},
        {Value(1e15 + 0.5), "1000000000000000.5"},
        // The integral part is the number's own, whatever its fraction: rounding never carries into it.
        {Value(19.999999999999996), "19.999999999999996"},
        {Value(1866.9999999999998), "1866.9999999999998"},
        {Value(1.15 * 100), "114.99999999999999"},
        {Value(0.9999999999999999), "0.9999999999999999"},
        {Value(-0.5), "-0.5"},
        {Value(-1866.9999999999998), "-1866.9999999999998"},
        {Value(123456789012345.6), "123456789012345.6"},
        {Value(999999999999999.9), "999999999999999.9"},
        {Value(1866.25), "1866.25"},
        // Just above a whole number its text is the whole number's, on either side of zero; just
        // below it, the number's own digits.
        {Value(1280.0000000000002), "1280"},
        {Value(-10.000000000000002), "-10"},
        {Value(1279.9999999999998), "1279.9999999999998"},
        {Value(-9.999999999999998), "-9.999999999999998"},
        {Value(-0.0), "0"},
        {Value(int64_t(7)), "7"},
        {Value(std::numeric_limits<double>::infinity()), "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.toString(), c.text) << c.v.toJson();
        // Written to JSON and read back, a finite number is the same number.
        if (!std::isfinite(c.v.toDouble())) continue;
        const auto again = Value::parseJson("[" + c.v.toJson() + "]");
        ASSERT_TRUE(again) << c.v.toJson();
        EXPECT_EQ((*again)[0].toString(), c.text) << c.v.toJson();
    }
    EXPECT_EQ(Value(5e-324).toString(), "0." + std::string(323, '0') + "494065645841247");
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
        // A number's integer part, truncated toward zero, every digit of it.
        {Value(1866.9999999999998), 1866, true}, {Value(-1866.9999999999998), -1866, true},
        {Value(-0.5), 0, true},                   {Value(123456789012345.6), 123456789012345, true},
        {Value(9.21e18), 9210000000000000000, true}, {Value(-9.21e18), -9210000000000000000, true},
        // From 2^63 up the largest long, down to -2^63 the smallest; just inside, the number itself.
        {Value(0x1p63), 9223372036854775807, true}, {Value(-0x1p63), -9223372036854775807 - 1, true},
        {Value(0x1p63 - 1024), 9223372036854774784, true}, {Value(-(0x1p63 - 1024)), -9223372036854774784, true},
        {Value(1e19), 9223372036854775807, true}, {Value(-1e19), -9223372036854775807 - 1, true},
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

namespace {

// What a common JSON parser makes of a text, in Values (nil when it refuses the text).
Value referenceReading(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null: return Value::null();
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer: return Value(j.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        const auto u = j.get<uint64_t>();
        return u <= uint64_t(INT64_MAX) ? Value(int64_t(u)) : Value(double(u));
    }
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
        Value out = Value::makeArray();
        for (const auto& e : j) out.push(referenceReading(e));
        return out;
    }
    case nlohmann::json::value_t::object: {
        Value out = Value::makeDict();
        for (const auto& [k, e] : j.items()) out.set(k, referenceReading(e));
        return out;
    }
    default: return Value();
    }
}

void expectReadAsTheReferenceDoes(const std::string& text) {
    const auto reference = nlohmann::json::parse(text, nullptr, false);
    const auto read = Value::parseJson(text);
    ASSERT_EQ(read.has_value(), !reference.is_discarded()) << text;
    if (read) {
        EXPECT_EQ(*read, referenceReading(reference)) << text;
    }
}

}  // namespace

// The reader is written for speed; what it accepts and what it reads must be what a common
// parser accepts and reads, byte for byte, on the sharp edges and on damaged replies.
TEST(Value, JsonIsReadAsACommonParserReadsIt) {
    const std::string cases[] = {
        "{}", "[]", " [ 1 , 2 ] ", "\t\r\n[1]\n", "3", "-0", "\"x\"", "true", "null", "nul", "tru", "falsey",
        "\xEF\xBB\xBF{\"a\":1}", " \xEF\xBB\xBF{}", "\xEF\xBB",                    // byte-order mark at the start only
        "[01]", "[1.]", "[.5]", "[1e]", "[1e+5]", "[1E-2]", "[-]", "[+1]", "[-1.5e3]",
        "[9223372036854775807]", "[9223372036854775808]", "[18446744073709551615]",
        "[18446744073709551616]", "[-9223372036854775808]", "[-9223372036854775809]",
        "[1e400]", "[1e-400]", "[4.9e-324]", "[123456789012345678901234567890]",
        "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{a:1}", "[1]]", "[[1]", "{\"a\":1}x", "// c\n[]",
        R"({"":1,"dup":1,"dup":{"x":[2]}})",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u4e2d", "\u0000", "\ud83d\ude00", "\uD83D\uDE00"])",
        R"(["\ud83d"])", R"(["\ude00"])", R"(["\ud83d\u0041"])", R"(["\ud83dx"])", R"(["\u12"])", R"(["\x"])",
        "[\"a\x01\"]", "[\"a\x7f\"]", "[\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"]",
        "[\"\xC0\xAF\"]", "[\"\xE0\x80\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]",
        "[\"\xF5\x80\x80\x80\"]", "[\"\x80\"]", "[\"\xE4\xB8\"]", "[\"\xE4\xB8", "[\"abc",
        std::string("[\"a\0b\"]", 7), std::string("[1]\0", 4),
        // integers past 64 bits beside texts and exponents that look like them
        R"(["\"", 123456789012345678901234567890, "1234567890123456789012", 1e-123456789012345678901, -12345678901234567890123])",
        "[0123456789012345678901]", "[123456789012345678901, 1e400]", "[123456789012345678901, 01]",
    };
    for (const auto& text : cases) expectReadAsTheReferenceDoes(text);

    // Damaged replies: a reply with every kind of value, bytes dropped, changed and added at random.
    const std::string reply =
        R"({"result":{"code":"1000","msg":"成功"},"data":[{"name":"华美\u9152\u5e97\ud83d\ude00","n":-12,)"
        R"("x":3.25e-2,"big":18446744073709551615,"ok":true,"no":false,"none":null,"list":[[],{},"",0]}]})";
    const std::string alphabet = "{}[]:,\"\\/u0123456789abcdefntrl.-+eE \t\xC3\xA9\xE4\xB8\xAD\xED\xA0\xF0\x9F\x80\x01";
    std::mt19937 random(20261214);
    for (int round = 0; round < 4000; ++round) {
        std::string text = reply;
        for (int edits = 1 + int(random() % 3); edits > 0 && !text.empty(); --edits) {
            const size_t at = random() % text.size();
            const char byte = alphabet[random() % alphabet.size()];
            switch (random() % 4) {
            case 0: text.erase(at, 1); break;
            case 1: text[at] = byte; break;
            case 2: text.insert(text.begin() + long(at), byte); break;
            default: text.resize(at); break;
            }
        }
        expectReadAsTheReferenceDoes(text);
        if (HasFailure()) return;
    }
}

namespace {

// The same value as a common JSON library holds it.
nlohmann::json referenceValue(const Value& v) {
    switch (v.type()) {
    case Value::Type::Nil:
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.toBool();
    case Value::Type::Int: return v.toInt();
    case Value::Type::Double: return v.toDouble();
    case Value::Type::String: return v.asString();
    case Value::Type::Array: {
        auto a = nlohmann::json::array();
        for (const auto& e : v.arr()) a.push_back(referenceValue(e));
        return a;
    }
    case Value::Type::Dict: {
        auto o = nlohmann::json::object();
        for (const auto& [k, e] : v.dict()) o[k] = referenceValue(e);
        return o;
    }
    }
    return nullptr;
}

void expectWrittenAsTheReferenceDoes(const Value& v) {
    for (bool pretty : {false, true}) {
        const std::string written = v.toJson(pretty);
        EXPECT_EQ(written, referenceValue(v).dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace));
        EXPECT_TRUE(Value::parseJson(written)) << written;  // whatever is written reads back
    }
}

}  // namespace

// Stored files and forms carry what the writer makes: the text a common writer makes of the same
// value, compact and indented, with its escapes and U+FFFD for each broken UTF-8 sequence.
TEST(Value, JsonIsWrittenAsACommonWriterWritesIt) {
    const Value cases[] = {
        Value::makeDict({{"b", Value::makeArray({1, 2.5, "x", nullptr, true, Value::makeArray(), Value::makeDict()})},
                         {"a", Value()}, {"c", Value::makeDict({{"d", false}})}, {"", INT64_MIN}}),
        Value(0.0), Value(-0.0), Value(1e15), Value(1e16), Value(123456.0), Value(0.001), Value(0.0001), Value(1e21),
        Value(-2.5e-300), Value(0.1), Value(1.0 / 3), Value(std::numeric_limits<double>::infinity()), Value(NAN),
        Value("\"\\/\b\f\n\r\t\x01\x1f\x7f é中😀"), Value("\xE0\x80" "a"), Value("\xED\xA0\x80"), Value("\xF0\x9F\x98"),
        Value("\xC0\xAF\x80"), Value("\xF4\x90\x80\x80"), Value("a\xE4\xB8"),
    };
    for (const auto& v : cases) expectWrittenAsTheReferenceDoes(v);

    // Texts of bytes drawn at random from escapes, characters and pieces of broken ones.
    const std::string bytes = "a\"\\\x01\x1f\x7f\n\t/\xC2\x80\xDF\xBF\xE0\xA0\xED\x9F\xA0\xF0\x90\xF4\x8F\x90\xF5\xFF\xC0\xBF";
    std::mt19937 random(20261214);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = int(random() % 8); n > 0; --n) text += bytes[random() % bytes.size()];
        expectWrittenAsTheReferenceDoes(Value::makeArray({Value(text)}));
        if (HasFailure()) return;
    }
}

// A dictionary keeps its entries in key order, each key once, whatever order they come in.
TEST(Value, DictionariesKeepTheirKeysInOrderOnce) {
    Value::Dict d{{"b", 1}, {"a", 2}, {"b", 3}};  // as a map's initializer list: the first "b" stays
    d["c"];                                      // added holding nil
    EXPECT_FALSE(d.try_emplace("a", 9).second);
    EXPECT_TRUE(d.insert_or_assign("0", 4).second);
    EXPECT_EQ(d.erase("zz"), 0u);
    EXPECT_EQ(Value(d).toJson(), R"({"0":4,"a":2,"b":1,"c":null})");
    EXPECT_EQ(d.erase("a"), 1u);
    EXPECT_EQ(Value(d).keys(), (std::vector<std::string>{"0", "b", "c"}));
    EXPECT_EQ(Value(Value::Dict({{"z", 1}, {"y", 2}, {"z", 3}, {"x", 4}, {"y", 5}})).toJson(), R"({"x":4,"y":2,"z":1})");
    Value::Dict read(Value::Dict::Entries{{"z", 1}, {"y", 2}, {"z", 3}, {"x", 4}, {"y", 5}});  // as JSON reads: the last stays
    EXPECT_EQ(Value(read).toJson(), R"({"x":4,"y":5,"z":3})");
}
