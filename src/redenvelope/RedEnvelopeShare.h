#pragma once
// RedEnvelopeShare: what follows a send or a resend accepted by the service, the same on the
// forms and on the detail. The reply's first share content raises the "红包已包好" sheet over the
// screen's navigation view; a choice hides the sheet and posts the envelope's link straight to
// one WeChat target (0 the chat, any other the timeline): the content "redEnvelope" with the
// share title, text, link and picture address, as a web page. A post the sharing service
// confirms (200) shows "分享成功" and runs `shared`; any other answer shows "分享失败".
#include <functional>
#include <memory>
#include <string>

#include "core/ShareDataModel.h"

struct ServiceReply;
class BaseViewController;

namespace RedEnvelopeShare {

inline constexpr const char* kIdentifier = "redEnvelope";
inline constexpr const char* kShared = "分享成功";
inline constexpr const char* kNotShared = "分享失败";
inline constexpr const char* kRequestFailed = "请求失败，请检查网络";

// The first share content of an accepted reply's `data` list; nullptr when it holds none.
std::shared_ptr<ShareDataModel> contentOf(const ServiceReply& reply);

// What a send or resend that brought no share content shows: the service's message of a refusal
// that has one, `failedText` when no reply came, else kRequestFailed (an accepted reply without
// share content counts as refused).
std::string refusalText(const ServiceReply& reply, const std::string& failedText = kRequestFailed);

// Raises the sheet for `content` over the screen's navigation view (the screen held weakly).
void offer(BaseViewController& screen, const ShareDataModel& content, std::function<void()> shared);

}  // namespace RedEnvelopeShare
