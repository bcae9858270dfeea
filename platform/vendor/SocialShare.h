#pragma once
// SocialShare: the social-sharing service (WeChat friends and Moments, QQ, QZone, Weibo, SMS).
// Configured at launch with each platform's identifier, key and redirect address; each share
// carries a title, text, image (by name or as an image) and link, and completes with a response
// code (200: shared). Content may also be set per target ahead of a post (post() sends the
// target's own content, else the default content). The stand-in records shares and completes
// them on a later turn of the main loop with 200 or a scripted code. Return URLs of the platforms ("wb…", "QQ…", "tencent…" and
// the sharing library's own WeChat identifier "wx…") are claimed by handleOpenURL.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class Image;

enum class SharePlatform { WechatSession, WechatTimeline, QQ, QZone, Sina, Sms };

struct ShareContent {
    std::string title;
    std::string text;
    std::string imageName;         // a catalogue image, or
    std::shared_ptr<Image> image;  // a picture
    std::string url;
    // Per-target settings: the name shown with the post, and the kind of the attached address
    // (0: a web page; -1: none given).
    std::string name;
    int urlResourceType = -1;
    // A share posted directly to one target names its content and gives its picture by address.
    std::string identifier;
    std::string imageUrl;
};

class SocialShare {
public:
    using Completion = std::function<void(int responseCode)>;
    static constexpr int kSuccess = 200;
    static constexpr int kCancelled = 5010;
    static constexpr int kFailed = 5013;

    struct PlatformConfig {
        std::string appId;
        std::string appKey;
        std::string redirectURL;
    };
    struct Share {
        SharePlatform platform;
        ShareContent content;
    };

    virtual ~SocialShare() = default;
    static SocialShare& shared();

    virtual void setAppKey(const std::string& key) { appKey_ = key; }
    virtual void configurePlatform(SharePlatform platform, const PlatformConfig& config);
    virtual void share(SharePlatform platform, const ShareContent& content, Completion completion);
    // Content set ahead of a post: the default one and one per target.
    virtual void setDefaultContent(const ShareContent& content) { defaultContent_ = content; }
    virtual void setContent(SharePlatform platform, const ShareContent& content) { contents_[platform] = content; }
    // What a post to the target sends: its own content, else the default content.
    ShareContent contentFor(SharePlatform platform) const;
    // The kind of WeChat message (4: a web page message carrying the link; 0: not set).
    virtual void setWechatMessageType(int type) { wechatMessageType_ = type; }
    int wechatMessageType() const { return wechatMessageType_; }
    // Posts the target's content to it (recorded as a share), completing as share() does.
    virtual void post(SharePlatform platform, Completion completion);
    // The target of a service name: "wxsession", "wxtimeline", "qq", "qzone", "sina", "sms".
    static std::optional<SharePlatform> platformNamed(const std::string& name);
    // Makes the member's authorised Weibo account follow an account (no answer awaited).
    virtual void followWeiboAccount(const std::string& uid) { follows_.push_back(uid); }
    virtual bool handleOpenURL(const std::string& url);

    // --- Test controls and records ---
    const std::string& appKey() const { return appKey_; }
    std::optional<PlatformConfig> config(SharePlatform platform) const;
    const std::vector<Share>& shares() const { return shares_; }
    const std::vector<std::string>& follows() const { return follows_; }
    const std::vector<std::string>& handledURLs() const { return handled_; }
    // The next share completes with this code instead of 200.
    void scriptNextCode(int code) { nextCode_ = code; }
    virtual void reset();

private:
    std::string appKey_;
    std::map<SharePlatform, PlatformConfig> configs_;
    ShareContent defaultContent_;
    std::map<SharePlatform, ShareContent> contents_;
    int wechatMessageType_ = 0;
    std::vector<Share> shares_;
    std::vector<std::string> follows_;
    std::vector<std::string> handled_;
    std::optional<int> nextCode_;
};

}  // namespace pf
