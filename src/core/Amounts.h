#pragma once
// Amounts: money and points of replies as the client shows, spends and sends them on. No order,
// debit or payment goes out with an amount below zero or above `kCeiling`.
//
// Every integer value the client reads from a text (an amount, a count, a status, a code) is read
// by one reader, `leadingInteger`: leading blanks, an optional sign, the leading decimal digits,
// and whatever follows them (a fraction, a unit, an exponent) dropped; 0 when no digit comes.
// Amounts take it in one of three forms, by what a figure past the ceiling must not do, on any
// side: make a thing cheaper or easier to take. `integerValue` (what makes a thing cheaper: a
// balance, a deduction, a coupon's value) counts 0 below zero and past the ceiling;
// `requiredValue` (what must be reached or paid: a minimum spend, a threshold, a cost, a price, and
// a figure taken away from what is left to take, such as the points already gathered) counts 0
// below zero and, past the ceiling, more than any amount within it, so it is never met, never
// cheap and leaves nothing; `signedIntegerValue` (the wallet balance, whose sign means something) keeps its sign. What
// is paid is read strictly (`integerPart`, `integerDebit`, `deduction`, `shownAsPaid`): the
// integer part of a plain decimal, digits with at most one point and the digits after it, within
// the ceiling, and nothing for any other text. An amount a screen shows as the service wrote it is
// not read at all (`sentText`, an `AmountText` field). A number in a reply is read as the plain
// decimal it is, never by an exponent's first digit, its integer value its integer part toward 0.
// A float figure (fare, tax, price "%.0f", share, progress) is read by `realValue` / `floatValue`
// (`realUnits` adds them exactly). The strict readers (`read`, `whole`,
// `debit`) take only what is whole in the units asked for: the line texts a breakdown is held to.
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
// The same of a reply's value: a text as above, a number by its plain decimal text (1e39 is past
// the ceiling, no amount); null, a flag, a list or a dictionary are no amount.
std::optional<long> readValue(const pf::Value& value, int decimals = 0);
// What a reply's amount field keeps of the value sent: a text as it is, a number as its plain
// decimal text, every digit and no exponent ("100000000000000000000" for 1e20, "0.0000002" for
// 2e-7), "" for anything else (a flag is no "1").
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
// 1867, "0.60" 0); past the ceiling, where nothing of it is paid, the text as it came (its float
// value above kCeiling: "200000000", "100000000000000000000"), never a smaller figure; `otherwise`
// for any other text that is no plain decimal within the ceiling, which nothing pays (each screen
// says what it shows then).
std::string shownAsPaid(const std::string& text, const std::string& otherwise);
// The integer value of a text: after leading blanks (space, tab, line breaks), an optional "+" or
// "-", the decimal digits that follow; whatever comes after them dropped ("10.555" 10, "300元"
// 300, " 300" 300, "+10" 10, "-10" -10, "1e3" 1); 0 when no digit comes ("", "abc", "-", ".5").
// A value past what a long holds stays at the largest (smallest) long.
long leadingInteger(std::string_view text);
// The float value of a text, as a fare, a tax, a price, a share or a progress is read: after
// leading blanks (space, tab, line breaks), an optional "+" or "-", decimal digits with at most one
// point among them, then an exponent when one follows ("e" or "E", an optional sign, digits);
// whatever comes after dropped ("680元" 680, " 680" 680, "+10" 10, "6.8e2" 680, ".5" 0.5, "5." 5,
// "1e" 1, "0x10" 0); 0 when no digit comes ("", "abc", "inf", "nan", "."). A value past what the
// type holds is infinite, with its sign ("1e400"; "1e39" as a float); one too small for it is 0.
double realValue(std::string_view text);
// The same in single precision, read from the text (not rounded twice through a double).
float floatValue(std::string_view text);
// The same value in millionths of a unit (1 / kSentUnit), exactly as written, with whatever lies
// past the sixth decimal dropped ("1280.1" 1280100000, " 680元" 680000000, "6.8e2" 680000000,
// "0.0000002" 0): for a sum that must not lose what single precision would ("1280.1" and "49.9"
// make 1330). Nothing when the value is past kCeiling units on either side ("100000001",
// "1e20"), 0 when no digit comes.
std::optional<long> realUnits(std::string_view text);
// The integer value of a text written out, to be shown: the sign and the digits leadingInteger
// reads, without leading zeros, however many there are ("0600" "600", " 600元" "600", "+10" "10",
// "-10" "-10", "99999999999999999999" as it is, "" "0"). It never shows a figure the text did not
// hold: neither the long's limit nor the ceiling's.
std::string integerText(std::string_view text);
// The same as a screen shows an amount: "0" below zero ("-10"), else integerText ("30000.555"
// "30000", "99999999999999999999" as it is).
std::string shownIntegerValue(std::string_view text);
// An amount of yuan or points that makes a thing cheaper, counted by its integer value (a balance,
// a deduction, a coupon's value): leadingInteger, 0 below zero ("-10") and 0 past kCeiling, so
// that a balance or a cut past the ceiling counts nothing.
long integerValue(const std::string& text);
// A figure that must be reached or paid by its integer value (a coupon's minimum spend, a cost in
// points, a price compared or summed, a figure taken away from what is left): leadingInteger, 0
// below zero, and kPastCeiling past kCeiling, which no amount within the ceiling reaches: such a
// minimum is never met, such a cost never paid, such a price never the cheapest and such a figure
// taken away leaves nothing. It is a value to compare with, never a text to show (integerText).
inline constexpr long kPastCeiling = kCeiling + 1;
long requiredValue(const std::string& text);
// The integer value with its sign, where a figure below zero means something of its own (a wallet
// balance below zero, for which the saved cash balance counts): leadingInteger, 0 past kCeiling,
// -kPastCeiling at most below zero ("-1.5" -1, "-0.5" 0, "1080.555" 1080, "--1" 0).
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

// Counts the service gives (read to a long's limits) added, taken away or multiplied: held at the
// largest (smallest) long a result would pass, never wrapped round.
long clampedSum(long a, long b);
long clampedDifference(long a, long b);
long clampedProduct(long a, long b);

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
