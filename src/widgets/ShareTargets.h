#pragma once
// ShareTargets: the five targets of the share panel (微信, 朋友圈, QQ, QQ空间, 新浪微博, with
// their icons) and how one piece of share content is spread over them and shared.
//   - setContents(content): the sharing service's default content and each target's: WeChat
//     friends as it is; Moments the text as title and no text; QQ and QZone the link with
//     UTF-8 percent escapes; Weibo no title, the text directly followed by the link, the link as
//     a web-page resource; SMS the text and the link without picture. WeChat shares are web-page
//     messages (type 4); every target shows the name `content.name`.
//   - shareToPanelTarget(index): WeChat and Moments without the WeChat client, QQ and QZone
//     without the QQ client, show "信息提示" with "您还没有安装微信客户端,暂不能使用该分享" /
//     "您还没有安装QQ客户端,暂不能使用该分享" and "确定", and share nothing; otherwise the target's
//     content is posted and `finished` (when given) hears the sharing service's response code.
//   - an invitation's links name the channel they were shared by: setContents with LinkChannels
//     adds each channel's suffix to the link of WeChat friends and Moments, QQ and QZone (before
//     the escapes) and Weibo's text; Weibo's attached link and SMS keep the plain link.
#include <string>
#include <vector>

#include "core/ShareDataModel.h"
#include "platform/vendor/SocialShare.h"

namespace ShareTargets {

inline constexpr int kWechatWebPageMessage = 4;
// What a share without its own title, link or picture falls back to, and the name every target
// shows. The download page is a deployment setting.
inline constexpr const char* kDefaultTitle = "下载澜享汇，积分赚不停";
inline constexpr const char* kDownloadPageUrl = "https://www.qorvane.example/download.html";
inline constexpr const char* kDefaultImage = "shareImage";
inline constexpr const char* kName = "澜享汇";
inline constexpr const char* kAlertTitle = "信息提示";
inline constexpr const char* kNoWeChatMessage = "您还没有安装微信客户端,暂不能使用该分享";
inline constexpr const char* kNoQQMessage = "您还没有安装QQ客户端,暂不能使用该分享";

// The content of a share-content record: its title, text and link, else the default title,
// `defaultText` and the download page; the picture fetched from its `shareIcon`, else (no icon
// named) the resource "shareImage"; every target shows kName.
pf::ShareContent contentOf(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture,
                           const std::string& defaultText);

// The panel's icons and titles, in its order.
const std::vector<std::string>& panelIcons();
const std::vector<std::string>& panelTitles();

// A link with percent escapes for UTF-8: bytes outside printable ASCII and the characters an
// address may not hold as they are become %XX; the address's own punctuation stays.
std::string escapedLink(const std::string& link);

// What the links of each target get appended.
struct LinkChannels {
    std::string wechat{};
    std::string qq{};
    std::string weibo{};
};

void setContents(const pf::ShareContent& content, const LinkChannels& channels = {});
void shareToPanelTarget(long index, pf::SocialShare::Completion finished = {});

}  // namespace ShareTargets
