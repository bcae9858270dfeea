#pragma once
// OpenUrlHandling: the addresses other applications open the client with, read the same way for
// the application delegate and anything else that must check them. Taken:
//   - "qorvanefromhtml://…:<type>" (the points-payment web page): the type, a whole number in
//     int range written with digits only (no sign), goes to `pointsPaymentReturn`, which says whether a
//     screen took it; the address counts as taken either way;
//   - the Alipay return scheme with the hosts "safepay" and "platformapi": the payment library
//     reads its result;
//   - WeChat's returns (pay and share responses go to `weChatResponse`), then the sharing
//     library's returns.
// Anything else is refused (false) and changes nothing.
#include <functional>
#include <optional>
#include <string>

namespace pf {
struct WeChatResponse;
}

namespace OpenUrlHandling {

inline constexpr const char* kAlipayScheme = "alipaySchemeQorvane";
inline constexpr const char* kPointsPayScheme = "qorvanefromhtml";

struct Handlers {
    std::function<bool(int type)> pointsPaymentReturn;
    std::function<void(const pf::WeChatResponse& response)> weChatResponse;
};

bool handle(const std::string& url, const Handlers& handlers);

// The points-payment web page's return goes to the payment screen that opened the page: while it
// is shown, that screen is the taker (`take` holds it weakly and answers whether it took the
// type). The application's `pointsPaymentReturn` is takePointsPaymentReturn, which hands the type
// to the taker; false when there is none or it did not take it.
void setPointsPaymentTaker(std::function<bool(int type)> take);
bool takePointsPaymentReturn(int type);

// The type of a points-payment return address: the last path component after its last ':',
// digits only, within int range; nullopt otherwise.
std::optional<int> pointsPaymentType(const std::string& url);

// The last component of an address as the phone's path handling reads it (query and fragment
// left out, trailing slashes ignored).
std::string lastComponent(const std::string& address);

}  // namespace OpenUrlHandling
