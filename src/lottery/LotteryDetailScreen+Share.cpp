// LotteryDetailScreen: sharing a treasure draw. The share button asks "share/searchGameStobShare"
// for the draw's content under "数据加载中..."; an accepted reply (its missing fields filled with
// the defaults) is spread over the share targets, the member's Weibo account is asked to follow
// the official one and the share panel comes up. A failure or a refusal only hides the overlay.
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailScreen.h"
#include "lottery/PCMNWE+LotteryPeople.h"
#include "platform/controllers/Screen.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/SocialShare.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ShareTargets.h"

namespace {

constexpr const char* kShareBusyText = "数据加载中...";
constexpr const char* kDefaultShareText =
    "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。";
// The official Weibo account the member's account is asked to follow (a deployment setting).
constexpr const char* kOfficialWeiboUid = "5839204716";

}  // namespace

void LotteryDetailScreen::rightButtonClick() {
    if (kind_ == Kind::Count) pf::Analytics::shared().event("lottery_share");
    view()->endEditing(true);
    ProgressOverlayPCM::showMessagePCM(kShareBusyText);
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    requests().add(PCMNWE::searchGameStobShare(gameId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        auto item = reply.record<ShareDataModel>();
        if (!item) item = std::make_shared<ShareDataModel>();
        if (item->shareIcon.empty()) {
            s->shareReady(*item, nullptr);
            return;
        }
        // The picture is fetched off the main loop; the panel waits for it.
        pf::ImageLoader::shared().loadImage(item->shareIcon, {}, [weak, item](const pf::ImageLoadResult& result) {
            if (auto screen = weak.lock()) screen->shareReady(*item, result.image);
        });
    }));
}

void LotteryDetailScreen::shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture) {
    ProgressOverlayPCM::hideHUDPCM();
    ShareTargets::setContents(ShareTargets::contentOf(item, picture, kDefaultShareText));
    pf::SocialShare::shared().followWeiboAccount(kOfficialWeiboUid);
    if (!sharePanel_) {
        const double height = pf::Screen::main().bounds().height() - 64;
        sharePanel_ = CustomAlertView::create(pf::Rect(0, 0, width_, height));
        sharePanel_->setCancelButtonTitle("取消");
        sharePanel_->setTopViewDataArrayWithArray(ShareTargets::panelIcons(), ShareTargets::panelTitles());
        sharePanel_->setSelectCollectionItemIndexBack([](long index) { ShareTargets::shareToPanelTarget(index); });
        view()->addSubview(sharePanel_);
    }
    sharePanel_->show();
}
