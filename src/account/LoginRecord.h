#pragma once
// LoginRecord: what a successful login leaves on the device, shared by the login sheet and the
// registration / find-password sheet (which logs the member in with the reply of its final
// request), and the member look-ups that follow a login.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/ui/Geometry.h"

class PCMAccountModel;
class ServiceRequest;

namespace pf {
class Label;
class View;
}

namespace LoginRecord {

// The text shown when a login or registration request fails in transport.
inline constexpr const char* kConnectionError = "连接异常，请检查您的网络或稍后再试";

// From the login reply's `data`, in this order, each as text (a value that is not a text or a
// number is not kept): `rank` (mrgrade), `regisNumber` (regisNum), `createTime` (createtime),
// `isAdmin`, `loginNumber` (lognum),
// `singalPoint` YES; then, from the member record built from `data`: `usermemberid`,
// `usertotalscore` and `usertotalamount` (its `totalScore` and `totalAmount` as written: "10.50"
// stays "10.50", "1e3" stays "1e3"), `isLoginPassword` NO, `tempMobile`; the pending reason
// `isTask` becomes ""; the defaults are written. Returns the member record.
std::shared_ptr<PCMAccountModel> storeLoginData(const pf::Value& data);

// Saves the member record's dictionary form (GlobalUtils::saveMemberInformation) and reloads it
// into the in-memory member (readMemberInformation).
void saveMember(const PCMAccountModel& member);

// "member/detailsSecurity" for the logged-in member. On "1000", from `data`: `paymentCode` null →
// "isOnoff" = "0" and the payment digest removed; a non-empty text → its upper-case form as the
// payment digest and "isOnoff" = data.isOnoff; `gesturesPassword` null → "isGesture" = "1" and the
// gesture digest removed; a non-empty text → the gesture digest (unchanged) and "isGesture" =
// data.isGesture; empty texts change nothing. Digests go to the
// keychain. A reply for a member who is no longer the logged-in one, other codes and failures
// are ignored.
void fetchSecurityDetails();

// "member/detailsMember" with `mobile`; on "1000" the user default `avatarUrl` = data and
// `done` runs with that address. Everything else is ignored. The caller keeps the request in its
// scope: a sheet that is gone takes no picture.
std::shared_ptr<ServiceRequest> fetchAvatar(const std::string& mobile,
                                            std::function<void(const std::string& url)> done);

// Where the account sheets and cards go: the view of the application window's root view
// controller; without an application window, the key window's root view (or the key window).
std::shared_ptr<pf::View> sheetHost();

// The look both sheets share: a field title (bold 14 + `step`, grey 128), a separator line
// (grey 202), the one-button alert "提示" / "确认", and the card's resting vertical centre
// (screen height / 2.5 on the 640×1136, 750×1334 and 1242×2208 screen modes, else half the
// screen height less 20).
std::shared_ptr<pf::Label> fieldTitle(const std::string& text, const pf::Rect& frame, int step);
std::shared_ptr<pf::View> separator(const pf::Rect& frame);
void alert(const std::string& message);
double cardCenterY();

}  // namespace LoginRecord
