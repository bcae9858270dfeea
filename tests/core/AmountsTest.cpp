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
        {"9223372036854775800", 9'223'372'036'854'775'800, 0, 100'000'001, 0},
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
        // Shown, the same integer value in digits, past a long's limit too.
        const bool pastLong = c.text.find("99999999999999999999") != std::string::npos ||
                              c.text.find("922337203685477580") != std::string::npos;
        if (!pastLong) {
            EXPECT_EQ(Amounts::integerText(c.text), std::to_string(c.leading));
        }
    }
}

// What a reply sends: a text or a number is read as its text, a number's as a plain decimal with
// every digit and no exponent; null, a flag, a list or a
// dictionary is no amount, in a record's amount field too (a flag is no "1").
TEST(Amounts, OnlyATextOrANumberTheServiceSentIsAnAmount) {
    struct Case {
        const char* json;
        const char* kept;  // what a record's amount field keeps
        std::optional<long> amount;
    } cases[] = {
        {R"("937")", "937", 937}, {"937", "937", 937},      {"936.0", "936", 936},  {"12.5", "12.5", {}},
        {"true", "", {}},         {"false", "", {}},        {"null", "", {}},       {"[936]", "", {}},
        {"{}", "", {}},           {"1e39", "999999999999999939709166371603178586112", {}},
        {"9223372036854775808", "9223372036854775808", {}},  {"1e20", "100000000000000000000", {}},
        {"2e15", "2000000000000000", {}},                    {"-1e20", "-100000000000000000000", {}},
        {"2e-7", "0.0000002", {}},                           {"1.5e-5", "0.000015", {}},
        {"1e8", "100000000", kCeiling},                      {"0.1", "0.1", {}},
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

// An integer value shown is the digits the text holds, never a limit it was read up to.
// As written, and as a screen shows an amount: below zero "0".
TEST(Amounts, AnIntegerValueIsShownAsItsTextHoldsIt) {
    const struct {
        const char *text, *written, *amount;
    } cases[] = {
        {"0600", "600", "600"},
        {" 600元", "600", "600"},
        {"+10", "10", "10"},
        {"-10", "-10", "0"},
        {"-0", "0", "0"},
        {"-0.5", "0", "0"},
        {"", "0", "0"},
        {"abc", "0", "0"},
        {"000", "0", "0"},
        {"10.9", "10", "10"},
        {"1e3", "1", "1"},
        {"99999999999999999999", "99999999999999999999", "99999999999999999999"},
        {"-99999999999999999999元", "-99999999999999999999", "0"},
        {"9223372036854775808", "9223372036854775808", "9223372036854775808"},
        {"100000001", "100000001", "100000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amounts::integerText(c.text), c.written) << c.text;
        EXPECT_EQ(Amounts::shownIntegerValue(c.text), c.amount) << c.text;
    }
}

// A number in a reply is read by its value by each of the integer readers: huge ones are past the
// ceiling (a minimum never met, a price or a balance worth nothing), tiny ones are 0, whatever the
// number's written form; a number with no finite value makes no reply at all.
TEST(Amounts, AReplysNumberIsReadByItsValue) {
    struct Case {
        const char* json;
        long leading, amount, required;
    } cases[] = {
        {"1e20", 9'223'372'036'854'775'807, 0, 100'000'001},
        {"2e15", 2'000'000'000'000'000, 0, 100'000'001},
        {"9223372036854775808", 9'223'372'036'854'775'807, 0, 100'000'001},
        {"99999999999999999999", 9'223'372'036'854'775'807, 0, 100'000'001},
        {"1e39", 9'223'372'036'854'775'807, 0, 100'000'001},
        {"2e-7", 0, 0, 0},
        {"-1e20", -9'223'372'036'854'775'807 - 1, 0, 0},
        {"6e2", 600, 600, 600},
        {"600.9", 600, 600, 600},
        {"1E8", 100'000'000, 100'000'000, 100'000'000},
        {"100000001", 100'000'001, 0, 100'000'001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto value = pf::Value::parseJson(std::string("{\"n\":") + c.json + "}");
        ASSERT_TRUE(value);
        const std::string text = Amounts::sentText((*value)["n"]);
        EXPECT_EQ(Amounts::leadingInteger(text), c.leading);
        EXPECT_EQ(Amounts::integerValue(text), c.amount);
        EXPECT_EQ(Amounts::requiredValue(text), c.required);
    }
    for (const char* infinite : {R"({"n":1e400})", R"({"n":-1e400})", R"({"n":[1e400]})"}) {
        EXPECT_FALSE(pf::Value::parseJson(infinite)) << infinite;
    }
}

// The float value of a text: blanks, a sign, digits with a point, an exponent, the rest dropped;
// nothing else (no hexadecimal, no "inf" or "nan"); past what the type holds infinite. In
// millionths it is exact, and past the ceiling it is nothing.
TEST(Amounts, AFloatValueIsTheLeadingDecimalNumberOfItsText) {
    const double kInf = std::numeric_limits<double>::infinity();
    const float kInfF = std::numeric_limits<float>::infinity();
    struct Case {
        std::string text;
        double real;
        float single;
        std::optional<long> units;
    } cases[] = {
        {"680", 680, 680.0f, 680'000'000},
        {" 680", 680, 680.0f, 680'000'000},
        {"\t\n680", 680, 680.0f, 680'000'000},
        {"680元", 680, 680.0f, 680'000'000},
        {"+680", 680, 680.0f, 680'000'000},
        {"-680", -680, -680.0f, -680'000'000},
        {"1280.5", 1280.5, 1280.5f, 1'280'500'000},
        {"1280.1", 1280.1, 1280.1f, 1'280'100'000},
        {"0.85", 0.85, 0.85f, 850'000},
        {"6.8e2", 680, 680.0f, 680'000'000},
        {"68000E-2", 680, 680.0f, 680'000'000},
        {"6.8e+2元", 680, 680.0f, 680'000'000},
        {"1e", 1, 1.0f, 1'000'000},
        {"1e+", 1, 1.0f, 1'000'000},
        {"1e3.5", 1000, 1000.0f, 1'000'000'000},
        {".5", 0.5, 0.5f, 500'000},
        {"5.", 5, 5.0f, 5'000'000},
        {"0.0000002", 2e-7, 2e-7f, 0},
        {"0.0000019", 1.9e-6, 1.9e-6f, 1},
        {"2e-7", 2e-7, 2e-7f, 0},
        {"0x10", 0, 0.0f, 0},
        {"inf", 0, 0.0f, 0},
        {"nan", 0, 0.0f, 0},
        {"", 0, 0.0f, 0},
        {".", 0, 0.0f, 0},
        {"-", 0, 0.0f, 0},
        {"e5", 0, 0.0f, 0},
        {"１２", 0, 0.0f, 0},
        {"1,000", 1, 1.0f, 1'000'000},
        {"100000000", 1e8, 1e8f, 100'000'000'000'000},
        {"100000000.000001", 100000000.000001, 1e8f, {}},
        {"100000001", 100000001, 100000000.0f, {}},
        {"-100000001", -100000001, -100000000.0f, {}},
        {"99999999999999999999", 1e20, 1e20f, {}},
        {"1e20", 1e20, 1e20f, {}},
        {"1e39", 1e39, kInfF, {}},
        {"-1e39", -1e39, -kInfF, {}},
        {"1e400", kInf, kInfF, {}},
        {"0.001e400", kInf, kInfF, {}},
        {"1000e-400", 0, 0.0f, 0},
        {"1e-99999999999999999999", 0, 0.0f, 0},
        {"1e99999999999999999999", kInf, kInfF, {}},
        {"0e99999", 0, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Amounts::realValue(c.text), c.real);
        EXPECT_EQ(Amounts::floatValue(c.text), c.single);
        EXPECT_EQ(Amounts::realUnits(c.text), c.units);
    }
}

}  // namespace
