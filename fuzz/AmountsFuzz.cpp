// The amounts of a reply: every text and number of a reply body through the amount reader (as a
// debit, a shown sum and a text sent on) and the float reader, any finite number's integer value
// against its own integer part, and the order-list item, flight order and draw made of
// it through the roads that pay or spend them (a hotel order paid again, the amount a flight order
// waits for, a draw's points and its cost of a count).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "FuzzHome.h"
#include "base/screens/HotelScreens.h"
#include "core/Amounts.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/PCMOrderListModel.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDetailsModel.h"
#include "platform/net/HttpClient.h"

namespace {

constexpr long kCeiling = Amounts::kCeiling;

// Digits, then at most one point with digits after it: what alone may read as an amount.
bool plainDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (++i; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// A second reader, written plainly: the amount a plain decimal gives in units of 1 / 10^decimals,
// from its digits as written (zeros before the first digit dropped; digits past `decimals` only
// zeros), nothing past the ceiling.
std::optional<long> referenceAmount(const std::string& text, int decimals) {
    if (!plainDecimal(text)) return std::nullopt;
    const size_t point = std::min(text.find('.'), text.size());
    std::string units = text.substr(0, point);
    std::string fraction = point < text.size() ? text.substr(point + 1) : std::string();
    units.erase(0, std::min(units.find_first_not_of('0'), units.size()));
    if (units.size() > 9) return std::nullopt;  // 10^9 and more: past the ceiling (10^8)
    if (fraction.find_first_not_of('0', size_t(decimals)) != std::string::npos) return std::nullopt;
    fraction.resize(size_t(decimals), '0');
    long value = 0, scale = 1;
    for (const char digit : units + fraction) value = value * 10 + (digit - '0');
    for (int i = 0; i < decimals; ++i) scale *= 10;
    if (value > kCeiling * scale) return std::nullopt;
    return value;
}

// The integer value of a text, read plainly: blanks, then "+" or "-", then the digits as a
// number in full (held as digits, so that no width limits it), the largest or smallest long when
// it passes them.
long referenceLeading(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    std::string digits;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const std::string most = negative ? "9223372036854775808" : "9223372036854775807";
    if (digits.size() > most.size() || (digits.size() == most.size() && digits > most)) {
        return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    }
    if (digits.empty()) return 0;
    if (negative && digits == most) return std::numeric_limits<long>::min();
    const long value = std::stol(digits);
    return negative ? -value : value;
}

// The float value's text, scanned plainly: blanks, a sign, digits with at most one point (one
// digit at least), and an exponent when "e" or "E" comes with digits after its sign.
std::string referenceRealText(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return "";
    const size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return "";
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t at = i + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            end = at;
        }
    }
    return text.substr(start, end - start);
}

// Its value in millionths, from its digits as written: the point moved by the exponent and six
// places, what is left of it dropped; nothing past the ceiling.
std::optional<long> referenceRealUnits(const std::string& real) {
    if (real.empty()) return 0;
    const bool negative = real[0] == '-';
    size_t i = real[0] == '+' || real[0] == '-' ? 1 : 0;
    std::string digits;
    long point = -1;
    for (; i < real.size() && real[i] != 'e' && real[i] != 'E'; ++i) {
        if (real[i] == '.') point = long(digits.size());
        else digits += real[i];
    }
    if (point < 0) point = long(digits.size());
    long exponent = 0;
    if (i < real.size()) {
        const std::string e = real.substr(i + 1);
        const bool down = !e.empty() && e[0] == '-';
        std::string magnitude = e.substr(!e.empty() && (e[0] == '+' || e[0] == '-') ? 1 : 0);
        magnitude.erase(0, std::min(magnitude.find_first_not_of('0'), magnitude.size()));
        exponent = magnitude.size() > 12 ? 1'000'000'000'000L : magnitude.empty() ? 0 : std::stol(magnitude);
        if (down) exponent = -exponent;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    const long end = point + exponent + 6;  // the millionths' last digit
    if (end <= long(first)) return 0;
    if (end - long(first) > 15) return std::nullopt;  // 10^15 millionths and more: past 10^8 whole
    std::string units = digits.substr(first, size_t(std::min(end, long(digits.size())) - long(first)));
    units.append(size_t(end - long(first)) - units.size(), '0');
    const long value = std::stol(units);
    if (value > kCeiling * 1'000'000) return std::nullopt;
    return negative ? -value : value;
}

// The float readers against the C library's own reading of the same text, and the integer value
// shown against its digits.
void readReal(const std::string& text) {
    const std::string real = referenceRealText(text);
    const double value = real.empty() ? 0 : std::strtod(real.c_str(), nullptr);
    const float single = real.empty() ? 0 : std::strtof(real.c_str(), nullptr);
    const double read = Amounts::realValue(text);
    const float readSingle = Amounts::floatValue(text);
    if (!(read == value || (std::isnan(read) && std::isnan(value)))) std::abort();
    if (!(readSingle == single || (std::isnan(readSingle) && std::isnan(single)))) std::abort();
    if (Amounts::realUnits(text) != referenceRealUnits(real)) std::abort();
    // Shown, an integer value is the sign and the digits it was read from, nothing else.
    const long leading = referenceLeading(text);
    const std::string shown = Amounts::integerText(text);
    if (leading != std::numeric_limits<long>::max() && leading != std::numeric_limits<long>::min() &&
        shown != std::to_string(leading)) {
        std::abort();
    }
    const size_t digits = shown[0] == '-' ? 1 : 0;
    if (shown.size() == digits || shown.find_first_not_of("0123456789", digits) != std::string::npos ||
        (shown.size() > digits + 1 && shown[digits] == '0')) {
        std::abort();
    }
}

// Any finite number of a reply: the integer value read from its text is its own integer part,
// truncated toward zero, every digit of it (however the fraction is written), and the number
// written to JSON and read back is the same number.
void readNumber(double number) {
    if (!std::isfinite(number)) return;
    const std::string text = Amounts::sentText(pf::Value(number));
    const double integral = std::trunc(number);
    char buf[512];
    std::string digits(buf, std::to_chars(buf, buf + sizeof buf, integral, std::chars_format::fixed, 0).ptr);
    if (digits == "-0") digits = "0";
    if (Amounts::integerText(text) != digits) std::abort();
    constexpr long kMost = std::numeric_limits<long>::max(), kLeast = std::numeric_limits<long>::min();
    const long integer = integral >= 0x1p63 ? kMost : integral < -0x1p63 ? kLeast : long(integral);
    if (Amounts::leadingInteger(text) != integer) std::abort();
    if (pf::Value(number).toInt() != integer) std::abort();
    const auto again = pf::Value::parseJson("[" + pf::Value(number).toJson() + "]");
    if (!again || !(*again)[0].isNumber() || (*again)[0].toDouble() != number || Amounts::sentText((*again)[0]) != text) {
        std::abort();
    }
}

void readAmount(const std::string& text) {
    const auto whole = Amounts::read(text, 0), cents = Amounts::read(text, 2);
    // The reader takes what the plain reader takes, as the same amount, at each scale it is used at.
    for (const int decimals : {0, 2, Amounts::kSentDecimals}) {
        if (Amounts::read(text, decimals) != referenceAmount(text, decimals)) std::abort();
    }
    for (const auto& [amount, scale] : {std::pair{whole, 1L}, std::pair{cents, 100L}}) {
        if (amount && (*amount < 0 || *amount > kCeiling * scale || !plainDecimal(text))) std::abort();
    }
    // A whole amount is the same amount in hundredths; a debit is a whole amount above 0.
    if (whole && (!cents || *cents != *whole * 100)) std::abort();
    const auto debit = Amounts::debit(text);
    if (debit.has_value() != (whole && *whole > 0) || (debit && *debit != *whole)) std::abort();
    // An amount paid by its integer value: a plain decimal's whole units, the same as an amount's
    // own hundredths dropped, within the ceiling; a debit of it only above 0.
    const auto integer = Amounts::integerPart(text);
    if (integer && (!plainDecimal(text) || *integer < 0 || *integer > kCeiling)) std::abort();
    if (cents && (!integer || *integer != *cents / 100)) std::abort();
    const auto integerDebit = Amounts::integerDebit(text);
    if (integerDebit.has_value() != (integer && *integer > 0) || (integerDebit && *integerDebit != *integer)) std::abort();
    // Such an amount shows as the number it pays, its integer part in digits without zeros before
    // them; past the ceiling by its value, as it came; or as what the screen gives for one that is
    // none.
    const auto paidUnits = plainDecimal(text) ? referenceAmount(text.substr(0, text.find('.')), 0) : std::nullopt;
    if (integer != paidUnits) std::abort();
    const std::string real = referenceRealText(text);
    const bool pastCeiling = !real.empty() && std::strtod(real.c_str(), nullptr) > double(kCeiling);
    const std::string asPaid = Amounts::shownAsPaid(text, "-");
    if (asPaid != (paidUnits ? std::to_string(*paidUnits) : pastCeiling ? text : std::string("-"))) std::abort();
    // The integer value: blanks, a sign and the leading digits read plainly, the rest dropped; as an
    // amount 0 below zero and past the ceiling, as a minimum or a cost never met past it, as a
    // wallet balance with its sign.
    const auto leading = referenceLeading(text);
    if (Amounts::leadingInteger(text) != leading) std::abort();
    if (Amounts::integerValue(text) != (leading < 0 || leading > kCeiling ? 0 : leading)) std::abort();
    if (Amounts::requiredValue(text) != (leading < 0 ? 0 : leading > kCeiling ? kCeiling + 1 : leading)) std::abort();
    const long signedValue = Amounts::signedIntegerValue(text);
    if (signedValue != (leading > kCeiling ? 0 : leading < -kCeiling ? -kCeiling - 1 : leading)) std::abort();
    // A plain decimal's integer value is the integer part it is paid by.
    if (paidUnits && Amounts::integerValue(text) != *paidUnits) std::abort();
    if (Amounts::shownNumber(text) < 0 || Amounts::shownNumber(text) > double(kCeiling) + 1) std::abort();
    // What is sent on as it came: a plain decimal, or one after a minus sign that is below zero.
    const auto signedAmount = Amounts::readSigned(text);
    const bool minus = !text.empty() && text.front() == '-';
    if (signedAmount && !plainDecimal(minus ? text.substr(1) : text)) std::abort();
    if (signedAmount && (minus ? *signedAmount >= 0 : *signedAmount < 0)) std::abort();
    if (Amounts::finiteText(text) != (signedAmount ? text : std::string())) std::abort();
    if (Amounts::belowZero(text) != (signedAmount && *signedAmount < 0)) std::abort();
}

// Every text and number of the value, and what the value itself sends.
void readAll(const pf::Value& value, size_t& budget) {
    if (budget == 0) return;
    --budget;
    const auto sent = Amounts::readValue(value);
    if (sent != Amounts::read(Amounts::sentText(value))) std::abort();
    if (sent && !value.isString() && !value.isInt() && !value.isDouble()) std::abort();
    if (value.isString() || value.isInt() || value.isDouble()) readAmount(Amounts::sentText(value));
    // A number's text is a plain decimal that reads back as the number: no exponent, every digit.
    if (value.isInt() || value.isDouble()) {
        const std::string text = Amounts::sentText(value);
        if (text.find_first_not_of("-0123456789.") != std::string::npos) std::abort();
        if (value.isDouble() && std::strtod(text.c_str(), nullptr) != value.toDouble()) {
            // Fifteen digits keep a fraction's value only to fifteen digits.
            if (value.toDouble() == std::floor(value.toDouble())) std::abort();
        }
        readReal(text);
        readNumber(value.toDouble());
    }
    if (value.isArray()) {
        for (size_t i = 0; i < value.size(); ++i) readAll(value[i], budget);
    } else if (value.isDict()) {
        for (const auto& [key, member] : value.dict()) readAll(member, budget);
    }
}

void payAgain(const pf::Value& dictionary) {
    // A hotel order paid again pays the integer value of its own total, a plain decimal, whole yuan
    // above 0, and shows no room price that makes more of it, nor rooms past the ceiling.
    if (auto item = PCMOrderListModel::fromDictionary(dictionary)) {
        if (auto pay = Routes::hotelPayOf(*item)) {
            const auto total = pay->total.value_or(-1);
            if (total < 1 || total > kCeiling || !item->hotelbean || Amounts::integerPart(item->hotelbean->totalAmount) != total) {
                std::abort();
            }
            if (pay->nights < 1 || pay->roomNum < 1 || pay->roomNum > kCeiling || pay->roomPrice < 0 ||
                pay->travellCardPrice < 0 ||
                pay->redPacketPrice < 0 || pay->travellCardPrice > kCeiling || pay->redPacketPrice > kCeiling) {
                std::abort();
            }
            long rebuilt = 0;
            if (__builtin_mul_overflow(pay->roomPrice, pay->roomNum, &rebuilt) ||
                __builtin_mul_overflow(rebuilt, pay->nights, &rebuilt) || rebuilt > total) {
                std::abort();
            }
        }
    }
    // The amount a flight order waits for is paid only by its integer value, a whole amount above 0.
    if (auto order = PCMFlightOrderModel::fromDictionary(dictionary)) {
        const std::string& text = order->waitPayAmount;
        const auto due = Amounts::integerDebit(text);
        if (due && (*due < 1 || *due > kCeiling || !plainDecimal(text) ||
                    Amounts::read(text.substr(0, text.find('.'))) != due)) {
            std::abort();
        }
    }
    // A draw's participation costs the integer value of its points as a cost (0: it is not joined;
    // past the ceiling one past it, which no balance pays); no count costs past the ceiling's next
    // point, and a count within it costs count × once.
    if (auto draw = LotteryDetailsModel::fromDictionary(dictionary)) {
        const int64_t once = LotteryDetailTexts::pointsOfOne(draw->onceIntegral);
        if (once < 0 || once > kCeiling + 1 || once != Amounts::requiredValue(draw->onceIntegral)) std::abort();
        // The points still to gather are "0", the total's own text, or total − gathered by their
        // integer values (0 below zero), worked out exactly however long they are.
        const std::string left = LotteryDetailTexts::pointsStillToGather(draw->integral, draw->gatherIntegral);
        const long total = std::max(0L, referenceLeading(draw->integral));
        const long gathered = std::max(0L, referenceLeading(draw->gatherIntegral));
        constexpr long kMost = std::numeric_limits<long>::max();
        if (!draw->integral.empty() && !draw->gatherIntegral.empty() && total != kMost && gathered != kMost &&
            left != std::to_string(total - gathered)) {
            std::abort();
        }
        if (left.empty() || (left != draw->integral && left.find_first_not_of("-0123456789") != std::string::npos)) {
            std::abort();
        }
        // What is open by points: nothing when the total or the points gathered pass the ceiling.
        const int64_t openByPoints = LotteryDetailTexts::openByPoints(draw->integral, draw->gatherIntegral, 10);
        if ((total > kCeiling || gathered > kCeiling) ? openByPoints != 0 : openByPoints > std::max(0L, total - gathered) / 10) {
            std::abort();
        }
        // The participations still open are the integer value of their text.
        const int64_t open = Amounts::leadingInteger(draw->gameSurplusPersonCout);
        for (const int64_t count : {int64_t(0), int64_t(1), int64_t(-1), open, std::numeric_limits<int64_t>::max(),
                                    std::numeric_limits<int64_t>::min()}) {
            const int64_t cost = LotteryDetailTexts::joinCost(count, once);
            if (cost > kCeiling + 1 || cost < -(kCeiling + 1)) std::abort();
            // One past the ceiling a go: no count of it is within any balance.
            if (once > kCeiling && count >= 1 && cost <= kCeiling) std::abort();
            int64_t exact = 0;
            if (count >= 0 && !__builtin_mul_overflow(count, once, &exact) && exact <= kCeiling && cost != exact) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    const std::string body(reinterpret_cast<const char*>(data), size);
    readAmount(body);
    readReal(body);
    // The first eight bytes as a double: every finite number, not only those a reply's text spells.
    if (size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        readNumber(number);
    }
    pf::HttpResponse response;
    response.status = 200;
    response.body = body;
    auto reply = response.json();
    if (!reply) return 0;
    size_t budget = 4096;
    readAll(*reply, budget);
    const pf::Value& payload = (*reply)["data"];
    const pf::Value& whole = *reply;
    for (const pf::Value* d : {&payload, &whole, &payload[0]}) {
        payAgain(*d);
        payAgain((*d)["flightorder"]);
    }
    return 0;
}
