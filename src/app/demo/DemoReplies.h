#pragma once
// What every answer of the demo service is made of: the form fields of a request, the reply
// envelope, and small readers of fields and texts.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

namespace demo {

// A request's form fields (the last of repeated keys wins, but for an array's elements, sent one
// by one under "<key>[]": those are kept in order, each ending in kListEnd).
using Fields = std::map<std::string, std::string>;
inline constexpr char kListEnd = '\n';
// The field that tells an answer how many files a multipart request carried.
inline constexpr const char* kFileCountField = "#files";

// The fields of an url-encoded body.
Fields formFields(std::string_view body);

// A whole reply envelope as JSON text: {"result": {code, msg}, "data": data}.
std::string envelope(const std::string& code, const std::string& msg, pf::Value data = pf::Value::makeDict());
// {"code": "1000", "msg": "成功"}.
pf::Value okResult();
// `reply` with a success result, as JSON text.
std::string accepted(pf::Value reply);

// The field `key`, or "".
std::string field(const Fields& fields, const char* key);
inline std::string field(const Fields& fields, const std::string& key) { return field(fields, key.c_str()); }
// The elements of the array field `key` (sent as "<key>[]"), in order; none when it was not sent.
std::vector<std::string> fieldList(const Fields& fields, const std::string& key);
// The first of `keys` that was sent non-empty, or "".
std::string firstField(const Fields& fields, std::initializer_list<const char*> keys);
// A whole number of 0 or more: digits only (absent or empty counts as 0); nullopt otherwise.
std::optional<long> wholeNumber(const std::string& text);
// A sum of yuan as the service takes it to pay (a wallet debit, a top-up's), in fen: a whole number
// of yuan as wholeNumber reads it (digits only, at most nine; not empty), then at most a point
// with one or two digits of fen (any more only zeros: "937.000000" is 93700). Nullopt for anything
// else ("-1", "1e19", "NaN", " 5", "5.", ".5", "1.131", "1000000000"), which is refused as the
// top-up refuses an amount that is no amount.
std::optional<long> sumInFen(const std::string& text);
// Whether `key` belongs to the request envelope (or is the analytics task code).
bool isEnvelopeField(const std::string& key);

// The page `toPage` asks for (the first when none) of `rows`, `perPage` a page.
pf::Value pageOf(const pf::Value& rows, const std::string& toPage, long perPage);

// The refusal of a request whose member field is not the member of its envelope.
inline constexpr const char* kOtherMemberCode = "2002";
inline constexpr const char* kOtherMemberText = "会员信息不符";

// The platform clock's time (virtual in tests) in the device zone, "yyyy-MM-dd HH:mm:ss".
std::string nowText();

// A "yyyy-MM-dd" text as days since 1970-01-01 (proleptic Gregorian); nullopt when it is not one.
std::optional<long> dayNumber(const std::string& text);
// Days since 1970-01-01 as "yyyy-MM-dd".
std::string dayText(long days);

}  // namespace demo
