#include "home/discover/Discover_RootViewController.h"

#include <cmath>

#include "base/KTBTabBarController.h"
#include "base/RootMenu.h"
#include "core/CompanyModel.h"
#include "core/DisplayHelpers.h"
#include "core/NotificationManager.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "home/CompanyIntroModel.h"
#include "home/CompanyView.h"
#include "home/PCMNWE+Home.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

// ---- Set-up

void Discover_RootViewController::viewDidLoad() {
    DiscoverChannelViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    if (!isPushView) buildBar();
}

void Discover_RootViewController::willLoadPage() {
    firstLoad_ = pf::UserDefaults::standard().stringForKey(RootMenu::kFirstLoadKey).value_or("");
}

const std::vector<DiscoverChannelViewController::Row>& Discover_RootViewController::rows() const {
    static const std::vector<Row> rows = {Row::Channel, Row::Grid, Row::Travel, Row::Entertainment, Row::Recommendation};
    return rows;
}

pf::Rect Discover_RootViewController::tableFrame() const {
    const auto screen = pf::Screen::main().bounds().size;
    if (isPushView) return {0, 0, screen.width, screen.height};
    return {0, 64, screen.width, screen.height - 64};
}

void Discover_RootViewController::buildBar() { view()->addSubview(paneBar(kTitle, kBackArrow)); }

void Discover_RootViewController::viewWillAppear(bool animated) {
    DiscoverChannelViewController::viewWillAppear(animated);
    clickNum_ = 0;
    // A new swipe-down recogniser at every appearance; the earlier ones stay on the table.
    auto pan = std::make_shared<pf::PanGestureRecognizer>();
    std::weak_ptr<Discover_RootViewController> weak = sharedSelf(this);
    pan->addAction([weak](pf::GestureRecognizer& g) {
        if (auto s = weak.lock()) s->handleSwipe(static_cast<pf::PanGestureRecognizer&>(g));
    });
    table_->addGestureRecognizer(pan);
    recognizer_ = pan;
}

// ---- Loading

void Discover_RootViewController::requestDiscoverData() {
    loadViewIfNeeded();
    if (auto pan = recognizer_.lock()) pan->enabled = false;
    if (ZQVNetworkHelper::isConnectedToNetwork()) {
        requestAdvertList();
        requestRecommend();
        return;
    }
    loadCachedReplies(true);
    table_->reloadData();
}

// ---- Taps

void Discover_RootViewController::pushViewController(std::shared_ptr<pf::ViewController> vc) {
    if (!std::dynamic_pointer_cast<KTBTabBarController>(vc)) {
        DiscoverChannelViewController::pushViewController(std::move(vc));
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    NotificationManager::shareManager()->setIsTask(std::string("medal"));
    nav->pushViewController(std::move(vc), true);
}

void Discover_RootViewController::EScrollerViewDidClicked(size_t index) {
    pf::Analytics::shared().event("discover_headView");
    if (index < advertArr().size()) openBanner(advertArr()[index]);
}

void Discover_RootViewController::homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items,
                                                         long index) {
    pf::Analytics::shared().event("discover_productList");
    if (index >= 0 && size_t(index) < items.size()) requestCompanyInfoWith(items[size_t(index)]);
}

void Discover_RootViewController::requestCompanyInfoWith(const std::shared_ptr<CompanyModel>& company) {
    pf::Analytics::shared().event("discover_business_info");
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<Discover_RootViewController> weak = sharedSelf(this);
    const std::string task = NotificationManager::shareManager()->pendingTask().value_or("");
    requests().add(PCMNWE::logoListWithTypeCode(company->typeCode, task, [weak, company](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (!reply.failed() && DisplayHelpers::isEmptyValue(reply.body.value())) return;
        if (reply.accepted() && reply.data.isArray() && !reply.data.value().arr().empty()) {
            auto intro = CompanyIntroModel::fromDictionary(reply.data.value().arr().back());
            if (intro && !intro->remark.empty()) company->introDesc = "    " + intro->remark;
        }
        s->showCompany(company);
    }));
}

void Discover_RootViewController::showCompany(const std::shared_ptr<CompanyModel>& company) {
    auto card = CompanyView::create(company);
    card->setController(sharedSelf(this));
    card->showInView();
}

// ---- Leaving

void Discover_RootViewController::backHome() { leavePane(); }

void Discover_RootViewController::gestureTap() { returnToHomePane(); }

int Discover_RootViewController::panDirection(double tx, double ty) {
    if (std::fabs(tx) > 20) {
        if (ty == 0 || std::fabs(tx / ty) > 5) return tx > 0 ? kRight : kLeft;
        return kNone;
    }
    if (std::fabs(ty) > 20) {
        if (tx == 0 || std::fabs(ty / tx) > 5) return ty > 0 ? kDown : kUp;
    }
    return kNone;
}

void Discover_RootViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    y_ = int(std::trunc(scrollView.contentOffset().y));
    if (auto pan = recognizer_.lock()) pan->enabled = y_ == 0;
}

void Discover_RootViewController::handleSwipe(pf::PanGestureRecognizer& pan) {
    if (pan.state() == pf::GestureState::Began) {
        direction_ = kNone;
        return;
    }
    if (pan.state() != pf::GestureState::Changed || direction_ != kNone) return;
    const pf::Point t = pan.translationInView(view().get());
    direction_ = panDirection(t.x, t.y);
    if (direction_ == kDown && y_ == 0) backHome();
}
