#include "home/ChannelViewController.h"

#include <set>

#include "base/BannerPushManager.h"
#include "base/Contracts.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "home/DrawStateModel.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/RecommendPushManager.h"
#include "base/RootMenu.h"
#include "core/AdvertModels.h"
#include "core/ComProductModel.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+DrawDetail.h"
#include "core/SharedSelf.h"
#include "home/PCMNWE+Home.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

// Banner types and product genres whose screens are for members only.
bool needsLogin(const std::string& type) {
    static const std::set<std::string> gated = {"401", "402", "403", "510", "531"};
    return gated.count(type) > 0;
}

}  // namespace

void ChannelViewController::pushViewController(std::shared_ptr<pf::ViewController> vc) {
    auto nav = navigationController();
    if (!nav || !vc) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(std::move(vc), pushesAnimated());
}

void ChannelViewController::afterLogin(std::function<void()> then) {
    if (GlobalUtils::isUserLogin()) {
        then();
        return;
    }
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [then = std::move(then)](const Contracts::LoggedIn&) { then(); });
}

void ChannelViewController::pushCountrollerNeedLogin(std::shared_ptr<pf::ViewController> vc) {
    if (!vc) return;
    std::weak_ptr<ChannelViewController> weak = sharedSelf(this);
    afterLogin([weak, vc] {
        if (auto s = weak.lock()) s->pushViewController(vc);
    });
}

void ChannelViewController::openBanner(const std::shared_ptr<AdvertModels>& banner) {
    if (!banner) return;
    const auto target = BannerPushManager::targetForModel(*banner);
    if (!target) return;
    if (banner->clickTo != "APP") {
        auto page = BannerPushManager::screenForTarget(target);
        if (pf::hasSuffix(banner->productUrl, kBonusContentSuffix)) {
            pushCountrollerNeedLogin(page);
        } else {
            pushViewController(page);
        }
        return;
    }
    const std::string& type = banner->bannerType;
    if (type == "220") {
        pushToWebViewController();
    } else if (type == "211" || type == "L") {
        getStatusWithProductCode(banner->productCode);
    } else if (type == "231") {
        getHappyStatusWithProductCode(banner->productCode);
    } else if (needsLogin(type)) {
        pushCountrollerNeedLogin(BannerPushManager::screenForTarget(target));
    } else {
        pushViewController(BannerPushManager::screenForTarget(target));
    }
}

void ChannelViewController::recommendPushWithDataModel(const std::shared_ptr<ComProductModel>& model) {
    const auto target = RecommendPushManager::targetForModel(model.get());
    if (!target) return;
    const std::string& genre = model->productGenre;
    if (genre == "220") {
        pushToWebViewController();
    } else if (genre == "211" || model->productType == "50_") {
        getStatusWithProductCode(model->linkedProduct);
    } else if (genre == "231") {
        getHappyStatusWithProductCode(model->linkedProduct);
    } else if (needsLogin(genre)) {
        pushCountrollerNeedLogin(BannerPushManager::screenForTarget(target));
    } else {
        pushViewController(BannerPushManager::screenForTarget(target));
    }
}

void ChannelViewController::pushToWebViewController() {
    willOpenSlotGame();
    std::weak_ptr<ChannelViewController> weak = sharedSelf(this);
    afterLogin([weak] {
        auto s = weak.lock();
        if (!s) return;
        s->pushViewController(
            Router::screen(Routes::kGameWeb, {.title = BannerPushManager::kSlotGameTitle,
                                              .url = BannerPushManager::slotGameAddress(GlobalUtils::getMemberId())}));
    });
}

void ChannelViewController::getStatusWithProductCode(const std::string& code) { requestDrawDetail(code, false); }

void ChannelViewController::getHappyStatusWithProductCode(const std::string& code) { requestDrawDetail(code, true); }

void ChannelViewController::requestDrawDetail(const std::string& code, bool happy) {
    std::weak_ptr<ChannelViewController> weak = sharedSelf(this);
    afterLogin([weak, code, happy] {
        auto s = weak.lock();
        if (!s || s->clickNum_ != 0) return;
        ++s->clickNum_;
        auto handler = [weak, code, happy](const ServiceReply& reply) {
            auto page = weak.lock();
            if (!page) return;
            if (reply.failed()) {
                // A failed request leaves the way open: the next tap asks again.
                page->clickNum_ = 0;
                page->showAlertViewWithTitle("", kNetworkErrorMessage, std::vector<std::string>{}, "确定", nullptr);
                return;
            }
            if (reply.accepted()) {
                const auto state = reply.record<DrawStateModel>();
                page->pushViewController(Router::screen(happy ? Routes::kLotteryHappyDetail : Routes::kLotteryDetail,
                                                        {.gameId = code, .status = state ? state->status : 0}));
            } else {
                page->pushViewController(Router::screen(Routes::kLotteryHall, {.gametype = happy ? 1 : 0}));
            }
        };
        const std::string member = GlobalUtils::getMemberId();
        s->requests().add(happy ? PCMNWE::searchScoreGameDetail(code, member, std::move(handler))
                                : PCMNWE::searchGameDetail(code, member, std::move(handler)));
    });
}

void ChannelViewController::fillAdverts(const pf::Value& ads) {
    advertArr_.clear();
    adImageArr_.clear();
    for (const auto& banner : AdvertModels::arrayOfModelsFromDictionaries(ads)) {
        // A banner without a picture has no page in the carousel: it is left out of both lists.
        if (banner->imageUrl.empty()) continue;
        adImageArr_.push_back(banner->imageUrl);
        advertArr_.push_back(banner);
    }
}

std::shared_ptr<pf::View> ChannelViewController::paneBar(const std::string& title, const std::string& arrowImage) {
    const double W = DisplayHelpers::screenWidth();
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, W, 64));
    bar->backgroundColor = pf::Color::white();
    addBottomLine(bar);
    auto label = std::make_shared<pf::Label>(pf::Rect(60, 27, W - 120, 30));
    label->setFont(pf::Font::system(19));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(title);
    bar->addSubview(label);
    auto back = std::make_shared<pf::Button>(pf::Rect(20, 31, 22, 13));
    back->setImage(pf::Image::named(arrowImage), pf::ControlState::Normal);
    back->showsTouchWhenHighlighted = true;
    back->accessibilityLabel = "返回";
    std::weak_ptr<ChannelViewController> weak = sharedSelf(this);
    back->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->backHome();
        },
        pf::ControlEvents::TouchUpInside);
    bar->addSubview(back);
    bar->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->gestureTap();
    }));
    return bar;
}

void ChannelViewController::leavePane() {
    if (!isPushView) {
        returnToHomePane();
    } else if (auto nav = navigationController()) {
        nav->popViewController(true);
    }
}

void ChannelViewController::returnToHomePane() {
    Router::perform(Routes::kPane, {.state = RootMenu::kHome, .animated = true}, sharedSelf(this));
}

void ChannelViewController::addBottomLine(const std::shared_ptr<pf::View>& header) {
    const pf::Rect b = header->bounds();
    auto line = std::make_shared<pf::View>(pf::Rect(0, b.height() - 1, b.width(), 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    header->addSubview(line);
}

void ChannelViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    clickNum_ = 0;
}
