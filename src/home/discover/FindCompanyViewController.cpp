#include "home/discover/FindCompanyViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/AdvertModels.h"
#include "core/CompanyModel.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "home/CompanyView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vendor/Analytics.h"

void FindCompanyViewController::viewDidLoad() {
    DiscoverChannelViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto back = pf::Button::create();
    back->setFrame({0, 0, 30, 30});
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Selected);
    back->accessibilityIdentifier = kBackImage;
    back->addTarget(sharedSelf(this), &FindCompanyViewController::goHome, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));
}

void FindCompanyViewController::willLoadPage() { pf::Analytics::shared().event("menu_discover"); }

bool FindCompanyViewController::maySeedCompanies() const { return ZQVNetworkHelper::isConnectedToNetwork(); }

const std::vector<DiscoverChannelViewController::Row>& FindCompanyViewController::rows() const {
    static const std::vector<Row> rows = {Row::Channel, Row::Grid, Row::Entertainment, Row::Recommendation};
    return rows;
}

pf::Rect FindCompanyViewController::tableFrame() const {
    const auto screen = pf::Screen::main().bounds().size;
    return {0, 0, screen.width, screen.height - 64};
}

void FindCompanyViewController::viewWillAppear(bool animated) {
    DiscoverChannelViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    clickNum_ = 0;
}

void FindCompanyViewController::goHome() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

void FindCompanyViewController::EScrollerViewDidClicked(size_t index) {
    pf::Analytics::shared().event("discover_headView");
    if (index >= advertArr().size()) return;
    const AdvertModels& banner = *advertArr()[index];
    if (banner.clickTo != "APP") {
        pushViewController(Router::screen(
            Routes::kBannerWeb, {.title = banner.bannerName, .url = pf::trim(banner.productUrl)}));
    } else if (banner.bannerType == "A") {
        openHotelSearch();
    } else if (banner.bannerType == "F") {
        pushViewController(Router::screen(Routes::kFlightSearch));
    } else if (banner.bannerType == "T") {
        showNotYetAvailable();
    }
}

void FindCompanyViewController::homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items,
                                                       long index) {
    pf::Analytics::shared().event("discover_productList");
    if (index < 0 || size_t(index) >= items.size()) return;
    auto card = CompanyView::create(items[size_t(index)]);
    card->setController(sharedSelf(this));
    card->showInView();
}
