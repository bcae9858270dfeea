#include "home/SelectionViewController.h"

#include "base/RecommendPushManager.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/FlightScreens.h"
#include "base/RootMenu.h"
#include "core/AdvertModels.h"
#include "core/DisplayHelpers.h"
#include "core/SelectionModel.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "home/ChannelLayout.h"
#include "home/SelectionCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/vendor/Analytics.h"

namespace {

constexpr const char* kPointsCellIdentifier = "DoubleCellCell";

}  // namespace

// ---- Set-up

void SelectionViewController::viewDidLoad() {
    ChannelViewController::viewDidLoad();
    // Laid out below the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    firstLoad_ = pf::UserDefaults::standard().stringForKey(RootMenu::kFirstLoadKey).value_or("");
    pf::Analytics::shared().event("menu_handpicked");
    loadSelectionData();
    buildTable();
    if (ZQVNetworkHelper::isConnectedToNetwork()) {
        // The first screen after start-up asks for nothing: a pull loads the page.
        if (firstLoad_ != "YES") {
            requestAdvertList();
            requestRecommend();
        }
        return;
    }
    loadCachedReplies(false);
    table_->reloadData();
}

void SelectionViewController::viewWillAppear(bool animated) {
    ChannelViewController::viewWillAppear(animated);
    clickNum_ = 0;
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void SelectionViewController::loadSelectionData() {
    loadChannelList(kSelectionData);
    recommendArr_ = icons(2);
    brandsArr_ = icons(5);
}

void SelectionViewController::buildTable() {
    const auto bounds = pf::Screen::main().bounds().size;
    ChannelTableViewController::buildTable(pf::Rect(0, 0, bounds.width, bounds.height - 64), 1);
    // It bounces: without that no pull could reach the pull-to-refresh, the only way to load the
    // page that the first screen after start-up opens without asking.
    table_->bounces = true;
    table_->registerClass(WeekSelectionCell::kIdentifier, [] { return WeekSelectionCell::weekSelectionCell(); });
    table_->registerClass(SelectionCell::kIdentifier, [] { return SelectionCell::selectionCell(); });
    table_->registerClass(BrandsSelectionCell::kIdentifier, [] { return BrandsSelectionCell::brandsSelectionCell(); });
    table_->registerClass(kPointsCellIdentifier, [] {
        return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kPointsCellIdentifier);
    });
}

// ---- Taps

void SelectionViewController::EScrollerViewDidClicked(size_t index) {
    pf::Analytics::shared().event("handpicked_headView");
    if (index < advertArr().size()) openBanner(advertArr()[index]);
}

void SelectionViewController::weekSelectionDateModel(const std::shared_ptr<ComProductModel>& model) {
    pf::Analytics::shared().event("handpicked_weekPopularity");
    recommendPushWithDataModel(model);
}

void SelectionViewController::hotelDateModel(const std::shared_ptr<ComProductModel>& model) {
    pf::Analytics::shared().event(RecommendPushManager::kHotSaleEvent);
    recommendPushWithDataModel(model);
}

void SelectionViewController::ticketDateModel(const std::shared_ptr<ComProductModel>& model) {
    pf::Analytics::shared().event(RecommendPushManager::kHotSaleEvent);
    recommendPushWithDataModel(model);
}

void SelectionViewController::recommendTileTapped(long index) {
    pf::Analytics::shared().event("handpicked_commend");
    if (index == 0) {
        pushToWebViewController();
    } else if (index == 1 || index == 2) {
        pushViewController(Router::screen(Routes::kLotteryHall, {.gametype = index == 2 ? 1 : 0}));
    }
}

void SelectionViewController::brandTileTapped(long index) {
    pf::Analytics::shared().event("handpicked_brand");
    if (index == 0) {
        pushViewController(Router::screen(Routes::kFlightSearch));
    } else if (index == 1) {
        pushViewController(Router::screen(Routes::kHotelSearch));
    } else if (index == 2) {
        showAlertViewWithTitle("提示", kBrandAlertMessage, std::vector<std::string>{}, "确定", nullptr);
    }
}

// ---- Table

unsigned SelectionViewController::hotSaleType() const {
    const SaleModel* sale = selectionModel_ ? selectionModel_->sale.get() : nullptr;
    return sale && sale->tickets.size() > sale->hotels.size() ? HotProductionCell::kTickets : HotProductionCell::kHotels;
}

std::shared_ptr<pf::TableViewCell> SelectionViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                  const pf::IndexPath& indexPath) {
    std::weak_ptr<SelectionViewController> weak = sharedSelf(this);
    switch (indexPath.section) {
    case 0: {
        auto cell = std::static_pointer_cast<WeekSelectionCell>(
            tableView.dequeueReusableCell(WeekSelectionCell::kIdentifier, indexPath));
        cell->setDelegate(std::weak_ptr<WeekSelectionCellDelegate>(sharedSelf(this)));
        const FancyModel* fancy = selectionModel_ ? selectionModel_->fancy.get() : nullptr;
        if (fancy && !fancy->fancys.empty()) {
            cell->setArr(fancy->fancys);
        } else {
            auto placeholder = std::make_shared<ComProductModel>();
            cell->setArr({placeholder, placeholder, placeholder});
        }
        return cell;
    }
    case 1:
    case 4: {
        const bool brands = indexPath.section == 4;
        auto cell = std::static_pointer_cast<SelectionCell>(tableView.dequeueReusableCell(
            brands ? BrandsSelectionCell::kIdentifier : SelectionCell::kIdentifier, indexPath));
        cell->setArr(brands ? brandsArr_ : recommendArr_);
        cell->setCallBackBlock([weak, brands](long index) {
            auto s = weak.lock();
            if (!s) return;
            if (brands) {
                s->brandTileTapped(index);
            } else {
                s->recommendTileTapped(index);
            }
        });
        return cell;
    }
    case 3: {
        auto cell = HotProductionCell::hotProductionCell();
        cell->setSaleModel(selectionModel_ ? selectionModel_->sale : nullptr);
        cell->setDelegate(std::weak_ptr<HotProductionCellDelegate>(sharedSelf(this)));
        cell->rowHightWithDataModel(cell->saleModel().get(), hotSaleType());
        productionCell_ = cell;
        return cell;
    }
    default:
        return tableView.dequeueReusableCell(kPointsCellIdentifier, indexPath);
    }
}

double SelectionViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.section) {
    case 0: return DisplayHelpers::widthScale(90);
    case 1:
    case 4: return ChannelLayout::tileRowHeight();
    case 3: {
        const SaleModel* sale = selectionModel_ ? selectionModel_->sale.get() : nullptr;
        if (auto cell = productionCell_.lock()) return cell->rowHightWithDataModel(sale, hotSaleType());
        const size_t count = !sale ? 0 : std::max(sale->hotels.size(), sale->tickets.size());
        return HotProductionCell::rowHeightForCount(count);
    }
    default: return 0;
    }
}

double SelectionViewController::heightForHeaderInSection(pf::TableView&, long section) {
    // The grouped style reads 0 as its default: the collapsed section gets a header too thin to see.
    return section == 2 ? 0.01 : kSectionHeaderHeight;
}

double SelectionViewController::heightForFooterInSection(pf::TableView&, long) { return 1; }

std::shared_ptr<pf::View> SelectionViewController::viewForHeaderInSection(pf::TableView& tableView, long section) {
    if (section == 2) return nullptr;
    return sectionHeaderView(tableView.bounds().width(), 10, size_t(section) + 1);
}
