#include "widgets/ShareTargets.h"

#include <cstdio>
#include <iterator>

#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/vendor/WeChatClient.h"

namespace {

struct PanelTarget {
    const char* icon;
    const char* title;
    const char* service;  // the sharing service's name of the target
};
constexpr PanelTarget kPanelTargets[] = {
    {"weixin", "微信", "wxsession"}, {"pyouquan", "朋友圈", "wxtimeline"}, {"qq", "QQ", "qq"},
    {"kongjian", "QQ空间", "qzone"}, {"weibo", "新浪微博", "sina"},
};
constexpr const char* kQQScheme = "mqq://";

template <class Member>
std::vector<std::string> panelColumn(Member member) {
    std::vector<std::string> out;
    for (const auto& target : kPanelTargets) out.emplace_back(target.*member);
    return out;
}

}  // namespace

namespace ShareTargets {

pf::ShareContent contentOf(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture,
                           const std::string& defaultText) {
    pf::ShareContent content;
    content.title = item.shareTitle.empty() ? kDefaultTitle : item.shareTitle;
    content.text = item.shareContent.empty() ? defaultText : item.shareContent;
    content.url = item.shareLink.empty() ? kDownloadPageUrl : item.shareLink;
    if (item.shareIcon.empty()) {
        content.imageName = kDefaultImage;
    } else {
        content.image = picture;
    }
    content.name = kName;
    return content;
}

const std::vector<std::string>& panelIcons() {
    static const auto icons = panelColumn(&PanelTarget::icon);
    return icons;
}

const std::vector<std::string>& panelTitles() {
    static const auto titles = panelColumn(&PanelTarget::title);
    return titles;
}

std::string escapedLink(const std::string& link) {
    static const std::string unsafe = " \"%<>[\\]^`{|}";
    std::string out;
    for (unsigned char c : link) {
        if (c <= 0x20 || c >= 0x7F || unsafe.find(char(c)) != std::string::npos) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

void setContents(const pf::ShareContent& content, const LinkChannels& channels) {
    auto& share = pf::SocialShare::shared();
    share.setDefaultContent(content);
    share.setWechatMessageType(kWechatWebPageMessage);
    pf::ShareContent wechat = content;
    wechat.url = content.url + channels.wechat;
    share.setContent(pf::SharePlatform::WechatSession, wechat);
    pf::ShareContent moments = wechat;
    moments.title = content.text;
    moments.text.clear();
    share.setContent(pf::SharePlatform::WechatTimeline, moments);
    pf::ShareContent qq = content;
    qq.url = escapedLink(content.url + channels.qq);
    share.setContent(pf::SharePlatform::QQ, qq);
    share.setContent(pf::SharePlatform::QZone, qq);
    pf::ShareContent weibo = content;
    weibo.title.clear();
    weibo.text = content.text + content.url + channels.weibo;
    weibo.urlResourceType = 0;
    share.setContent(pf::SharePlatform::Sina, weibo);
    pf::ShareContent sms = content;
    sms.title.clear();
    sms.image = nullptr;
    sms.imageName.clear();
    sms.urlResourceType = 0;
    share.setContent(pf::SharePlatform::Sms, sms);
}

void shareToPanelTarget(long index, pf::SocialShare::Completion finished) {
    if (index < 0 || index >= long(std::size(kPanelTargets))) return;
    const bool wechat = index == 0 || index == 1, qq = index == 2 || index == 3;
    if (wechat && !pf::WeChatClient::shared().isInstalled()) {
        pf::AlertView::create(kAlertTitle, kNoWeChatMessage, {}, "确定")->show();
        return;
    }
    if (qq && !pf::Application::shared().canOpenURL(kQQScheme)) {
        pf::AlertView::create(kAlertTitle, kNoQQMessage, {}, "确定")->show();
        return;
    }
    if (auto platform = pf::SocialShare::platformNamed(kPanelTargets[index].service)) {
        pf::SocialShare::shared().post(*platform, [finished = std::move(finished)](int code) {
            if (finished) finished(code);
        });
    }
}

}  // namespace ShareTargets
