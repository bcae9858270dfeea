#include "platform/vendor/SocialShare.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/StandIn.h"

namespace pf {

SocialShare& SocialShare::shared() { return StandIn<SocialShare>::current(); }

void SocialShare::configurePlatform(SharePlatform platform, const PlatformConfig& config) { configs_[platform] = config; }

std::optional<SocialShare::PlatformConfig> SocialShare::config(SharePlatform platform) const {
    auto it = configs_.find(platform);
    if (it == configs_.end()) return std::nullopt;
    return it->second;
}

void SocialShare::share(SharePlatform platform, const ShareContent& content, Completion completion) {
    shares_.push_back({platform, content});
    int code = nextCode_.value_or(kSuccess);
    nextCode_.reset();
    dispatchMain([completion = std::move(completion), code] {
        if (completion) completion(code);
    });
}

ShareContent SocialShare::contentFor(SharePlatform platform) const {
    auto it = contents_.find(platform);
    return it == contents_.end() ? defaultContent_ : it->second;
}

void SocialShare::post(SharePlatform platform, Completion completion) {
    share(platform, contentFor(platform), std::move(completion));
}

std::optional<SharePlatform> SocialShare::platformNamed(const std::string& name) {
    static const std::map<std::string, SharePlatform> names = {
        {"wxsession", SharePlatform::WechatSession}, {"wxtimeline", SharePlatform::WechatTimeline},
        {"qq", SharePlatform::QQ}, {"qzone", SharePlatform::QZone}, {"sina", SharePlatform::Sina},
        {"sms", SharePlatform::Sms}};
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

bool SocialShare::handleOpenURL(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    bool ours = hasPrefix(scheme, "wb") || hasPrefix(scheme, "QQ") || hasPrefix(scheme, "tencent");
    if (!ours && hasPrefix(scheme, "wx")) {
        // Only the sharing library's own WeChat identifier: the application's WeChat client
        // (payments) may use another one.
        auto wechat = config(SharePlatform::WechatSession);
        ours = !wechat || wechat->appId.empty() || wechat->appId == scheme;
    }
    if (ours) handled_.push_back(url);
    return ours;
}

void SocialShare::reset() { *this = SocialShare(); }

}  // namespace pf
