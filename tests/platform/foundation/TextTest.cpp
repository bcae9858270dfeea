// Strings, digests, encodings, regular expressions and pinyin.
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"

#include <atomic>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace {

TEST(Strings, LengthsAreCountedInUtf16Units) {
    struct Case { const char* text; size_t length; } cases[] = {
        {"", 0},    {"abc", 3},      {"北京", 2}, {"😀", 2},
        {"a😀b", 4}, {"👨‍👩‍👧", 8}, {"é", 1},    {"e\u0301", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::utf16Length(c.text), c.length) << c.text;
}

TEST(Strings, SubstringByRangeNeverReadsPastTheEnd) {
    struct Case { const char* text; size_t location, length; const char* expected; } cases[] = {
        {"北京欢迎你", 2, 2, "欢迎"}, {"北京欢迎你", 3, 99, "迎你"}, {"北京欢迎你", 5, 1, ""},
        {"北京欢迎你", 99, 1, ""},    {"a😀b", 1, 2, "😀"},         {"a😀b", 3, size_t(-1), "b"},
        {"", 0, 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::substring(c.text, c.location, c.length), c.expected) << c.text << " " << c.location;
    }
    EXPECT_EQ(pf::substringTo("会员中心", 2), "会员");
    EXPECT_EQ(pf::substringFrom("会员中心", 9), "");
    EXPECT_EQ(pf::replaceRange("a😀b", {1, 2}, "-"), "a-b");
    EXPECT_EQ(pf::replaceRange("abc", {2, 10}, "Z"), "abZ");
    EXPECT_EQ(pf::rangeOf("北京😀欢迎", "欢迎"), (pf::Range{4, 2}));
    EXPECT_FALSE(pf::rangeOf("北京", "上海").found());
}

TEST(Strings, TrimAndCaseInsensitiveCompare) {
    EXPECT_EQ(pf::trim(" \t\n 张三\u3000\r\n"), "张三");
    EXPECT_EQ(pf::trim("  \n "), "");
    EXPECT_EQ(pf::trimWhitespace(" a b\n"), "a b\n");
    struct Case { const char* a; const char* b; int expected; } cases[] = {
        {"CAbin", "cabin", 0}, {"abc", "ABD", -1}, {"b", "A", 1}, {"", "", 0}, {"Straße", "STRASSE", 0},
        {"ECONOMY", "economy", 0}, {"abc", "abcd", -1},
        // ASCII folds to lower case ('_' sorts before 'c', after 'C'); a non-ASCII letter that
        // folds to ASCII (the Kelvin sign) still compares by full folding.
        {"ab_", "abC", -1}, {"sign", "StartDate", -1}, {"bi.av", "bi.AV", 0}, {"\u212Aey", "KEY", 0}, {"KEYs", "\u212Aey", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::compareCaseInsensitive(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(Crypto, Md5IsUpperCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(pf::md5Hex("北京欢迎你"), "9293FDB15806F90EA1786170166B1747");
    EXPECT_EQ(pf::md5Hex("会员中心abc123"), "EA3C26607C6D03E167905A38A2B18374");
    EXPECT_EQ(pf::md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    // Each thread digests with a context of its own: at the same time, every digest stays right.
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&wrong, t] {
            for (int i = 0; i < 500; ++i) {
                const bool first = (i + t) % 2 == 0;
                if (pf::md5Hex(first ? "北京欢迎你" : "") !=
                    (first ? "9293FDB15806F90EA1786170166B1747" : "D41D8CD98F00B204E9800998ECF8427E")) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(Crypto, Base64RoundTripAndStrictDecoding) {
    struct Case { std::string bytes; const char* text; } cases[] = {
        {"", ""}, {"中文", "5Lit5paH"}, {std::string("\x00\xff\x10", 3), "AP8Q"}, {"a", "YQ=="}, {"ab", "YWI="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::base64Encode(c.bytes), c.text);
        EXPECT_EQ(pf::base64Decode(c.text), c.bytes) << c.text;
    }
    for (const char* bad : {"YQ=", "Y===", "YQ==YQ==", "Y*==", "5Lit 5paH", "YQ=a"}) {
        EXPECT_EQ(pf::base64Decode(bad), std::nullopt) << bad;
    }
}

TEST(Crypto, LenientBase64IgnoresWhatIsNotOfTheAlphabet) {
    struct Case { const char* text; std::string bytes; } cases[] = {
        {"5Lit5paH", "中文"}, {"5Lit\r\n5paH", "中文"}, {" 5L*it5p-aH ", "中文"}, {"YQ==", "a"}, {"YQ", "a"},
        {"YWI", "ab"}, {"YWI=YQ==", "ab"}, {"Y", ""}, {"", ""}, {"中文", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::base64DecodeIgnoringUnknown(c.text), c.bytes) << c.text;
}

TEST(Regex, WholeTextMatchingAsTheValidatorsUseIt) {
    // One of the carrier patterns: its alternation is not grouped, so each side must cover the
    // whole text on its own.
    const std::string carrier = R"(^((13[4-9])|(147)|(15[0-2,7-9])|(178)|(18[2-4,7-8]))\d{8}|(1705)\d{7}$)";
    const std::string mobile = R"(^1(3[0-9]|5[0-35-9]|8[0125-9]|7[0])\d{8}$)";
    const std::string name = "^[A-Za-z|一-龥]+$";
    struct Case { const std::string& pattern; const char* text; bool matches; } cases[] = {
        {carrier, "13412345678", true},  {carrier, "17051234567", true},  {carrier, "13312345678", false},
        {carrier, "134123456789", false}, {carrier, "x13412345678", false}, {mobile, "15912345678", true},
        {mobile, "15412345678", false},  {mobile, "1591234567", false},   {mobile, "15912345678\n", false},
        {name, "张三Li", true},          {name, "张三 Li", false},         {name, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::Regex::matches(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
    }
}

TEST(Regex, SearchReplaceAndInvalidPatterns) {
    auto m = pf::Regex::search(R"((\d{3})-(\d+)?)", "电话 010-88 或 021-");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "010-88");
    EXPECT_EQ(m->range, (pf::Range{3, 6}));
    EXPECT_EQ(m->groups, (std::vector<std::string>{"010", "88"}));
    auto all = pf::Regex::searchAll(R"((\d{3})-(\d+)?)", "电话 010-88 或 021-");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].groups, (std::vector<std::string>{"021", ""}));
    EXPECT_EQ(pf::Regex::replaceAll(R"((\d{3})\d{4}(\d{4}))", "手机13812345678", "$1****$2"), "手机138****5678");
    EXPECT_FALSE(pf::Regex::search("x", "abc"));

    for (const char* bad : {"(", "[a-", "*a", "a{2,1}"}) {
        EXPECT_FALSE(pf::Regex::isValid(bad));
        EXPECT_FALSE(pf::Regex::matches(bad, "a"));
        EXPECT_FALSE(pf::Regex::search(bad, "a"));
        EXPECT_EQ(pf::Regex::replaceAll(bad, "abc", "x"), "abc");
    }
    EXPECT_EQ(pf::Regex::replaceAll("b", "abc", "$7"), "abc");  // a group the pattern lacks
}

TEST(Pinyin, HanToLowerCaseSyllablesWithoutTones) {
    struct Case { const char* text; const char* pinyin; const char* initials; } cases[] = {
        {"北京", "bei jing", "bj"},
        {"上海虹桥", "shang hai hong qiao", "shhq"},
        {"绿", "lu", "l"},
        {"Xi'an 西安", "xi'an xi an", "xxa"},
        {"  ", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::toPinyin(c.text), c.pinyin) << c.text;
        EXPECT_EQ(pf::pinyinInitials(c.text), c.initials) << c.text;
    }
}

}  // namespace
