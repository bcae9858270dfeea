// Amounts from replies: what reads as an amount in range, what a reply's value gives, and
// products computed without wrapping.
#include <limits>

#include <gtest/gtest.h>

#include "core/Amounts.h"
#include "core/orders/TroubleModel.h"

namespace {

constexpr long kCeiling = Amounts::kCeiling;

TEST(Amounts, AReplyAmountIsAWholeNumberFromZeroToTheCeiling) {
    const std::string ceiling = std::to_string(kCeiling);
    struct Case {
        std::string text;
        std::optional<long> whole;
    } cases[] = {{"", {}},         {"0", 0},           {"12.9", {}},        {ceiling, kCeiling},
                 {std::to_string(kCeiling - 1), kCeiling - 1},          {std::to_string(kCeiling + 1), {}},
                 {"-1", {}},       {"-0.5", {}},       {"1e39", {}},        {"1e30", {}},
                 {"9223372036854775807", {}},           {"NaN", {}},         {"inf", {}}};
    for (const auto& c : cases) EXPECT_EQ(Amounts::whole(c.text), c.whole) << c.text;
}

TEST(Amounts, AProductPastTheCeilingOrThatWouldWrapIsNoAmount) {
    constexpr long kMax = std::numeric_limits<long>::max();
    struct Case {
        long a, b, c;
        std::optional<long> product;
    } cases[] = {{kCeiling, 1, 1, kCeiling},       {kCeiling + 1, 1, 1, {}},   {kCeiling / 2, 2, 1, kCeiling},
                 {kCeiling / 2 + 1, 2, 1, {}},      {1, 1, kCeiling - 1, kCeiling - 1},
                 {kMax, 2, 1, {}},                  {kMax / 2 + 1, 2, 1, {}},   {kMax, kMax, kMax, {}},
                 {-1, 1, 1, {}},                    {1, -1, -1, {}},            {0, kMax, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Amounts::product(c.a, c.b, c.c), c.product) << c.a << " × " << c.b << " × " << c.c;
    }
    for (long amount : {-1L, 0L, 1L, kCeiling, kCeiling + 1}) {
        EXPECT_EQ(Amounts::payable(amount), amount >= 0 && amount <= kCeiling) << amount;
        // A debit is more than nothing.
        EXPECT_EQ(Amounts::payable(std::to_string(amount)), amount > 0 && amount <= kCeiling) << amount;
    }
    EXPECT_FALSE(Amounts::payable(std::string()));
    EXPECT_FALSE(Amounts::payable(std::string("1e39")));
    EXPECT_FALSE(Amounts::payable(std::string("NaN")));
}

// Counts added, taken away or multiplied stop at a long's ends instead of wrapping round.
TEST(Amounts, CountsStopAtTheEndsOfALong) {
    constexpr long kMax = 9'223'372'036'854'775'807, kMin = -kMax - 1;
    EXPECT_EQ(Amounts::clampedSum(41, 1), 42);
    EXPECT_EQ(Amounts::clampedSum(kMax - 1, 1), kMax);
    EXPECT_EQ(Amounts::clampedSum(kMax, 1), kMax);
    EXPECT_EQ(Amounts::clampedSum(kMin, -1), kMin);
    EXPECT_EQ(Amounts::clampedDifference(8, 3), 5);
    EXPECT_EQ(Amounts::clampedDifference(8, kMin), kMax);
    EXPECT_EQ(Amounts::clampedDifference(kMin + 1, 1), kMin);
    EXPECT_EQ(Amounts::clampedDifference(kMin, 1), kMin);
    EXPECT_EQ(Amounts::clampedProduct(-3, 2), -6);
    EXPECT_EQ(Amounts::clampedProduct(kMax / 2 + 1, 2), kMax);
    EXPECT_EQ(Amounts::clampedProduct(kMax / 2 + 1, -2), kMin);  // exactly the smallest
    EXPECT_EQ(Amounts::clampedProduct(kMax / 2 + 2, -2), kMin);
    EXPECT_EQ(Amounts::clampedProduct(kMin, 2), kMin);
    EXPECT_EQ(Amounts::clampedProduct(kMin, -1), kMax);
}

// The one reading of an amount: digits with at most one point and the digits after it, and
// nothing else, within the ceiling; decimals past those kept only as zeros.
TEST(Amounts, OnlyAPlainDecimalNumberWithinTheCeilingIsAnAmount) {
    const std::string ceiling = std::to_string(kCeiling);
    struct Case {
        std::string text;
        int decimals;
        std::optional<long> amount;
    } cases[] = {
        {"937", 0, 937},         {"0937", 0, 937},        {"937.00", 0, 937},        {"1240.9", 0, {}},
        {"1240.9", 2, 124090},   {"5000.55", 2, 500055},  {"12.340", 2, 1234},       {"12.345", 2, {}},
        {"0.001", 2, {}},        {"0", 0, 0},             {"0.00", 2, 0},            {"-0", 0, {}},
        {"-1", 0, {}},           {"+1", 0, {}},           {"", 0, {}},               {".5", 2, {}},
        {"5.", 2, {}},           {"1.2.3", 2, {}},        {"9 36", 0, {}},           {" 936", 0, {}},
        {"936 ", 0, {}},         {"936abc", 0, {}},       {"1e39", 0, {}},           {"1e+39", 0, {}},
        {"1E3", 0, {}},          {"0x10", 0, {}},         {"NaN", 0, {}},            {"inf", 0, {}},
        {"９３６", 0, {}},       {ceiling, 0, kCeiling},  {ceiling + ".00", 2, kCeiling * 100},
        {ceiling + ".01", 2, {}}, {std::to_string(kCeiling + 1), 0, {}},             {std::string(65536, '9'), 0, {}},
        {"9223372036854775808", 0, {}}, {"00000000000000000000001", 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amounts::read(c.text, c.decimals), c.amount) << c.text.substr(0, 40) << " / " << c.decimals;
    }
    // Paid or spent: a whole amount above 0.
    EXPECT_EQ(Amounts::debit("1"), 1);
    EXPECT_EQ(Amounts::debit("0"), std::nullopt);
    EXPECT_EQ(Amounts::debit("0.0"), std::nullopt);
    EXPECT_EQ(Amounts::wholeOrZero(""), 0);
    EXPECT_EQ(Amounts::wholeOrZero("-1"), std::nullopt);
}

// An amount paid by its integer value: a plain decimal's whole units, the fen dropped and never
// rounded up, paid when above 0.
TEST(Amounts, AnAmountWithFenPaysItsIntegerValue) {
    const std::string ceiling = std::to_string(kCeiling);
    struct Case {
        std::string text;
        std::optional<long> integer;
        std::optional<long> debit;
    } cases[] = {
        {"1867.60", 1867, 1867}, {"1867.50", 1867, 1867}, {"1867.99", 1867, 1867}, {"1240.9", 1240, 1240},
        {"1867", 1867, 1867},     {"1.60", 1, 1},           {"1.00", 1, 1},           {"1", 1, 1},
        {"0.60", 0, {}},          {"0.99", 0, {}},          {"0.001", 0, {}},         {"0", 0, {}},
        {"0012.5", 12, 12},       {"12.345678901", 12, 12}, {ceiling + ".99", kCeiling, kCeiling},
        {std::to_string(kCeiling + 1), {}, {}},             {std::to_string(kCeiling + 1) + ".5", {}, {}},
        {"-936", {}, {}},         {"-0.5", {}, {}},         {"+12", {}, {}},          {" 12", {}, {}},
        {"12 ", {}, {}},          {"12.", {}, {}},          {".5", {}, {}},           {"12.5.0", {}, {}},
        {"12.5a", {}, {}},        {"1e3", {}, {}},          {"NaN", {}, {}},          {"", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amounts::integerPart(c.text), c.integer) << c.text;
        EXPECT_EQ(Amounts::integerDebit(c.text), c.debit) << c.text;
    }
}

// A shown sum reads as its number, every decimal kept, or 0 as a missing one does; what is sent on
// as it came is a plain decimal with a minus sign at most, refused by the forms below zero.
TEST(Amounts, ShownSumsAndSentAmountsReadOnlyPlainDecimals) {
    const std::string ceiling = std::to_string(kCeiling);
    struct Case {
        std::string text;
        double shown;
        bool sent;  // finiteText keeps it
        bool belowZero;
    } cases[] = {
        {"1240.9", 1240.9, true, false},   {"1240", 1240, true, false},       {"0", 0, true, false},
        {"0.001", 0.001, true, false},     {"12.345", 12.345, true, false},   {"-0.01", 0, true, true},
        {"40.505", 40.505, true, false},   {"1250.555", 1250.555, true, false},
        {"0.60", 0.6, true, false},        {"00012.9", 12.9, true, false},
        {"-1", 0, true, true},             {"-0", 0, false, false},           {"-0.00", 0, false, false},
        {"--1", 0, false, false},          {"+1", 0, false, false},           {"12 40", 0, false, false},
        {"936abc", 0, false, false},       {"1e39", 0, false, false},         {"-1e5", 0, false, false},
        {"NaN", 0, false, false},          {"", 0, false, false},             {"0.1234567", 0.1234567, false, false},
        {ceiling, double(kCeiling), true, false},
        {std::to_string(kCeiling + 1), 0, false, false},
        {"-" + std::to_string(kCeiling + 1), 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Amounts::shownNumber(c.text), c.shown);
        EXPECT_EQ(Amounts::finiteText(c.text), c.sent ? c.text : "");
        EXPECT_EQ(Amounts::belowZero(c.text), c.belowZero);
        const auto form = pf::Value::makeDict({{"order.fare", c.text}, {"order.name", "-1"}});
        EXPECT_EQ(Amounts::anyBelowZero(form, {"fare"}), c.belowZero);
    }
    EXPECT_EQ(Amounts::readSigned("-0.01"), -10'000);
    EXPECT_EQ(Amounts::readSigned("12.5"), 12'500'000);
}

// Every integer value is read one way: leading blanks, a sign, the leading digits, the rest dropped.
// As an amount it counts 0 below zero and past the ceiling; as a minimum or a cost, past the
// ceiling it is more than any amount; as a wallet balance it keeps its sign.
TEST(Amounts, AnIntegerValueIsTheLeadingDecimalIntegerOfItsText) {
    struct Case {
        std::string text;
        long leading, amount, required, wallet;
    } cases[] = {
        {"10.555", 10, 10, 10, 10},
        {"300元", 300, 300, 300, 300},
        {" 300", 300, 300, 300, 300},
        {"\t\n 300", 300, 300, 300, 300},
        {"300abc", 300, 300, 300, 300},
        {"1e3", 1, 1, 1, 1},
        {"+10", 10, 10, 10, 10},
        {"-10", -10, 0, 0, -10},
        {"-1.5", -1, 0, 0, -1},
        {"-0.5", 0, 0, 0, 0},
        {"00012.9", 12, 12, 12, 12},
        {"", 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0},
        {"-", 0, 0, 0, 0},
        {"--1", 0, 0, 0, 0},
        {"+-1", 0, 0, 0, 0},
        {"- 1", 0, 0, 0, 0},
        {".5", 0, 0, 0, 0},
        {"３００", 0, 0, 0, 0},  // full-width digits are no decimal digits
        {"x300", 0, 0, 0, 0},
        {"100000000", 100'000'000, 100'000'000, 100'000'000, 100'000'000},
        {"99999999", 99'999'999, 99'999'999, 99'999'999, 99'999'999},
        {"100000001", 100'000'001, 0, 100'000'001, 0},
        {"100000001.5", 100'000'001, 0, 100'000'001, 0},
        {"-100000000", -100'000'000, 0, 0, -100'000'000},
        {"-100000001", -100'000'001, 0, 0, -100'000'001},
        {"-99999999999", -99'999'999'999, 0, 0, -100'000'001},
        {"9223372036854775807", 9'223'372'036'854'775'807, 0, 100'000'001, 0},
        {"9223372036854775808", 9'223'372'036'854'775'807, 0, 100'000'001, 0},
        {"99999999999999999999999", 9'223'372'036'854'775'807, 0, 100'000'001, 0},
        {"-9223372036854775808", -9'223'372'036'854'775'807 - 1, 0, 0, -100'000'001},
        {"-9223372036854775809", -9'223'372'036'854'775'807 - 1, 0, 0, -100'000'001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Amounts::leadingInteger(c.text), c.leading);
        EXPECT_EQ(Amounts::integerValue(c.text), c.amount);
        EXPECT_EQ(Amounts::requiredValue(c.text), c.required);
        EXPECT_EQ(Amounts::signedIntegerValue(c.text), c.wallet);
    }
}

// What a reply sends: a text or a number is read as its text; null, a flag, a list or a
// dictionary is no amount, in a record's amount field too (a flag is no "1").
TEST(Amounts, OnlyATextOrANumberTheServiceSentIsAnAmount) {
    struct Case {
        const char* json;
        const char* kept;  // what a record's amount field keeps
        std::optional<long> amount;
    } cases[] = {
        {R"("937")", "937", 937}, {"937", "937", 937},      {"936.0", "936", 936},  {"12.5", "12.5", {}},
        {"true", "", {}},         {"false", "", {}},        {"null", "", {}},       {"[936]", "", {}},
        {"{}", "", {}},           {"1e39", "1e+39", {}},    {"9223372036854775808", "9.22337203685478e+18", {}},
    };
    for (const auto& c : cases) {
        const auto value = pf::Value::parseJson(c.json).value();
        EXPECT_EQ(Amounts::sentText(value), c.kept) << c.json;
        EXPECT_EQ(Amounts::readValue(value), c.amount) << c.json;
        auto record = TroubleModel::fromDictionary(pf::Value::makeDict({{"totalAmount", value}}));
        ASSERT_TRUE(record);
        EXPECT_EQ(std::string(record->totalAmount), c.kept) << c.json;
        // Kept as a text, it archives and reads back the same.
        auto restored = TroubleModel::fromArchiveValue(record->archiveValue());
        ASSERT_TRUE(restored);
        EXPECT_EQ(std::string(restored->totalAmount), c.kept) << c.json;
    }
}

}  // namespace
