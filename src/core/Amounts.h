#pragma once
// Amounts: money and points of replies as the client shows, spends and sends them on. No order,
// debit or payment goes out with an amount below zero or above `kCeiling`.
//
// An amount counted by its integer value (a price, a cost, a balance, a deduction, a threshold)
// is read by one reader, `integerValue` (and the forms built on the same integer part:
// `integerPart`, `integerDebit`, `deduction`, `shownAsPaid`, `signedIntegerValue`): the integer
// part of a plain decimal, digits with at most one point and the digits after it, within the
// ceiling. A sign, a blank, an exponent, a letter, "NaN", an empty text, or anything the service
// sent that was neither a text nor a number, is no plain decimal. An amount a screen shows as the
// service wrote it is not read at all (`sentText`, an `AmountText` field). The strict readers
// (`read`, `whole`, `debit`) take only what is whole in the units asked for: counts, and the
// line texts a breakdown is held to.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/ZqvBaseModel.h"
#include "platform/foundation/Value.h"

namespace Amounts {

// The most a single amount (a price, a total, a deduction, yuan or points) can be: nothing the
// service sells comes near it, and every product of amounts below it is computed in range.
inline constexpr long kCeiling = 100'000'000;

// The amount a text gives, counted in units of 1 / 10^decimals (decimals 0: whole yuan or points;
// 2: hundredths): digits, then at most one point with at least one digit after it, and nothing
// else; decimals past `decimals` only as zeros ("937.00" is 937 whole, "1240.9" no whole amount).
// Nothing when the text is none of these, or the amount passes kCeiling whole units.
std::optional<long> read(const std::string& text, int decimals = 0);
// The same of a reply's value: a text as above, a number by its decimal text (1e39 reads as
// "1e+39", no amount); null, a flag, a list or a dictionary are no amount.
std::optional<long> readValue(const pf::Value& value, int decimals = 0);
// What a reply's amount field keeps of the value sent: a text as it is, a number as its decimal
// text, "" for anything else (a flag is no "1").
std::string sentText(const pf::Value& value);

// A reply's amount in whole units from 0 to kCeiling (read with no decimals).
std::optional<long> whole(const std::string& text);
// An amount the service may leave out (a deduction, a count): an empty text is 0, any other text
// a whole amount.
std::optional<long> wholeOrZero(const std::string& text);
// A deduction the service may leave out (a coupon's or the points' cut of an order), counted by its
// integer value: an empty text is 0, a plain decimal its integer part ("40.505" 40, "50000.5"
// 50000); nothing when the text is no plain decimal within the ceiling.
std::optional<long> deduction(const std::string& text);
// An amount that is paid or spent: a whole amount above 0.
std::optional<long> debit(const std::string& text);
// The integer value of an amount the service gives in yuan with its fen (a flight order's amount
// due, a hotel order's own total): the whole units of a plain decimal, whatever follows the point
// dropped, never rounded up ("1867.60" 1867, "0.60" 0), from 0 to kCeiling. Nothing when the text
// is no plain decimal ("-936", "+12", " 12", "1e3").
std::optional<long> integerPart(const std::string& text);
// Such an amount paid by its integer value: the integer part when it is above 0 ("0.60" is no
// debit).
std::optional<long> integerDebit(const std::string& text);
// Such an amount as a screen shows it, as it is paid: its integer value in digits ("1867.60" shows
// 1867, "0.60" 0); `otherwise` when the text is no plain decimal within the ceiling, which nothing
// pays (each screen says what it shows then).
std::string shownAsPaid(const std::string& text, const std::string& otherwise);
// The integer value of an amount of yuan or points that is counted, deducted, compared or sent
// whole (a coupon's value and minimum, a staff cut, a balance of points, a deduction): the integer
// part of a plain decimal, whatever follows the point dropped and never rounded up ("40.505" 40,
// "1250.555" 1250, "0.60" 0); 0, as a missing amount counts, when the text is no plain decimal
// within the ceiling (integerPart).
long integerValue(const std::string& text);
// The same integer value with its sign, where a figure below zero means something of its own (a
// wallet balance below zero, for which the saved cash balance counts): integerValue of the text
// after one minus sign at most, negated ("-1.5" -1, "-0.5" 0, "1080.555" 1080); 0 when the text is
// no plain decimal after it ("--1", "-", "").
long signedIntegerValue(const std::string& text);
// A shown sum as a number: the value of a plain decimal within the ceiling, every decimal it has
// kept ("1240.9" 1240.9, "12.345" 12.345), or 0 (as a missing one shows) when it is none.
double shownNumber(const std::string& text);

// An amount the client sends on as it came (a fare, a tax, a margin, a plan's price): a plain
// decimal number as `read` takes it with up to kSentDecimals decimals, or such a number after a
// minus sign ("-0.01"; "-0" is none), which a form refuses as below zero. The value in units of
// 1 / 10^kSentDecimals; nothing when the text is no such number.
inline constexpr int kSentDecimals = 6;
inline constexpr long kSentUnit = 1'000'000;  // a whole unit in those units (10^kSentDecimals)
std::optional<long> readSigned(const std::string& text);
// The text as it came when readSigned takes it, "" (absent) otherwise.
std::string finiteText(const std::string& text);

// a × b × c, nothing when a factor is below zero or the product passes kCeiling.
std::optional<long> product(long a, long b, long c);
// Whether a payment of `amount` (yuan or points) can be asked for: 0 to kCeiling.
bool payable(long amount);
// Whether a debit of `text` can be posted: a whole amount above 0 (debit).
bool payable(const std::string& text);

// Whether the text reads as an amount below zero (readSigned).
bool belowZero(const std::string& text);
// Whether a field of the form whose name (the part after its last ".") is one of `names` reads
// as an amount below zero.
bool anyBelowZero(const pf::Value& form, std::initializer_list<std::string_view> names);

}  // namespace Amounts

// A record's amount field (QV_FIELDS type `AmountText`): a text that keeps what the service sent
// as Amounts::sentText says, so that a flag, a list or a dictionary reads as no amount instead of
// as "1" or "". Otherwise an ordinary text.
struct AmountText : std::string {
    using std::string::string;
    AmountText() = default;
    AmountText(std::string text) : std::string(std::move(text)) {}
    using std::string::operator=;
    static const ZqvFieldType qvFieldType;
};
