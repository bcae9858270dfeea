#include "redenvelope/RedEnvelopeShare.h"

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/vendor/SocialShare.h"
#include "redenvelope/RedEnvelopeReadyToSendAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ShareTargets.h"

std::shared_ptr<ShareDataModel> RedEnvelopeShare::contentOf(const ServiceReply& reply) {
    if (!reply.accepted()) return nullptr;
    auto items = reply.records<ShareDataModel>();
    return items.empty() ? nullptr : items.front();
}

std::string RedEnvelopeShare::refusalText(const ServiceReply& reply, const std::string& failedText) {
    if (reply.failed()) return failedText;
    if (reply.kind == ServiceReply::Kind::Refused && !reply.message.empty()) return reply.message;
    return kRequestFailed;
}

void RedEnvelopeShare::offer(BaseViewController& screen, const ShareDataModel& content, std::function<void()> shared) {
    auto nav = screen.navigationController();
    if (!nav) return;
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    pf::ShareContent post;
    post.identifier = kIdentifier;
    post.title = content.shareTitle;
    post.text = content.shareContent;
    post.url = content.shareLink;
    post.imageUrl = content.shareIcon;
    post.urlResourceType = 0;
    auto sheet = RedEnvelopeReadyToSendAlertView::create();
    sheet->setTapButtonAtIndexHandle([weak, post, shared](RedEnvelopeReadyToSendAlertView& shown, unsigned long index) {
        shown.hideWithAnimated(true);
        auto& service = pf::SocialShare::shared();
        service.setWechatMessageType(ShareTargets::kWechatWebPageMessage);
        const auto target = index == 0 ? pf::SharePlatform::WechatSession : pf::SharePlatform::WechatTimeline;
        service.share(target, post, [weak, shared](int code) {
            if (!weak.lock()) return;
            if (code != pf::SocialShare::kSuccess) {
                ProgressOverlayPCM::showError(kNotShared);
                return;
            }
            ProgressOverlayPCM::showSuccess(kShared);
            if (shared) shared();
        });
    });
    sheet->showInView(nav->view(), true);
}
