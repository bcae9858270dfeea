#include "home/SelectionViewController.h"

#include <set>

#include "base/RecommendPushManager.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/RootMenu.h"
#include "core/AdvertModels.h"
#include "core/DisplayHelpers.h"
#include "core/ResponseCache.h"
#include "core/SelectionModel.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "home/ChannelLayout.h"
#include "home/PCMNWE+Home.h"
#include "home/SelectionCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"

namespace {

constexpr const char* kPointsCellIdentifier = "DoubleCellCell";
const pf::Color kHeaderLineColor = pf::Color::rgb255(217, 217, 217);

bool productNeedsLogin(const std::string& genre) {
    static const std::set<std::string> gated = {"401", "402", "403", "510", "531"};
    return gated.count(genre) > 0;
}

// The 1-point line along a header's bottom.
void addHeaderLine(const std::shared_ptr<pf::View>& header, double width, double height) {
    auto line = std::make_shared<pf::View>(pf::Rect(0, height - 1, width, 1));
    line->backgroundColor = kHeaderLineColor;
    header->addSubview(line);
}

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
    fillAdverts(pf::Value());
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
    const pf::Value ads = ResponseCache::loadResponseWithPath(kAdvertCache);
    if (!DisplayHelpers::isEmptyValue(ads)) {
        fillAdverts(ads);
        if (!adImageArr().empty()) showCarousel();
    }
    const pf::Value recommend = ResponseCache::loadResponseWithPath(kRecommendCache);
    if (!DisplayHelpers::isEmptyValue(recommend)) {
        if (auto model = SelectionModel::fromDictionary(recommend)) selectionModel_ = model;
    }
    table_->reloadData();
}

void SelectionViewController::viewWillAppear(bool animated) {
    ChannelViewController::viewWillAppear(animated);
    clickNum_ = 0;
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void SelectionViewController::loadSelectionData() {
    allArr_ = pf::Value::makeArray();
    if (auto path = pf::Sandbox::pathForResource(kSelectionData)) {
        if (auto text = pf::FileManager::readFile(*path)) {
            if (auto list = pf::Value::parseJson(*text); list && list->isArray()) allArr_ = std::move(*list);
        }
    }
    auto icons = [this](size_t entry) {
        std::vector<std::string> names;
        for (const auto& name : allArr_[entry]["icons"].arr()) names.push_back(name.toString());
        return names;
    };
    recommendArr_ = icons(2);
    brandsArr_ = icons(5);
}

std::string SelectionViewController::headTitle(size_t entry) const { return allArr_[entry]["headTitle"].toString(); }

void SelectionViewController::buildTable() {
    const auto bounds = pf::Screen::main().bounds().size;
    table_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, bounds.width, bounds.height - 64),
                                             pf::TableViewStyle::Grouped);
    table_->backgroundColor = pf::Color::white();
    table_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    // It bounces: without that no pull could reach the pull-to-refresh, the only way to load the
    // page that the first screen after start-up opens without asking.
    table_->bounces = true;
    auto self = sharedSelf(this);
    table_->registerClass(WeekSelectionCell::kIdentifier, [] { return WeekSelectionCell::weekSelectionCell(); });
    table_->registerClass(SelectionCell::kIdentifier, [] { return SelectionCell::selectionCell(); });
    table_->registerClass(BrandsSelectionCell::kIdentifier, [] { return BrandsSelectionCell::brandsSelectionCell(); });
    table_->registerClass(kPointsCellIdentifier, [] {
        return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kPointsCellIdentifier);
    });
    table_->setDataSource(self);
    table_->setDelegate(self);
    view()->addSubview(table_);
    showDefaultHeader();
    std::weak_ptr<SelectionViewController> weak = self;
    auto indicator = PullToRefresh::addPullToRefreshActionHandler(table_, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->requestAdvertList();
        s->requestRecommend();
    });
    indicator->setSize({30, 30});
    indicator->setBorderWidth(1);
}

void SelectionViewController::showDefaultHeader() {
    const double W = DisplayHelpers::screenWidth();
    auto header = std::make_shared<pf::ImageView>(pf::Rect(0, 0, W, W / 2));
    header->setImage(pf::Image::named(kDefaultHeader));
    addHeaderLine(header, W, W / 2);
    table_->setTableHeaderView(header);
}

void SelectionViewController::showCarousel() {
    const double W = DisplayHelpers::screenWidth();
    auto carousel = EScrollerView::create({0, 0, W, W / 2}, adImageArr());
    carousel->setDelegate(std::weak_ptr<EScrollerViewDelegate>(sharedSelf(this)));
    addHeaderLine(carousel, W, W / 2);
    table_->setTableHeaderView(carousel);
}

// ---- Requests

void SelectionViewController::requestAdvertList() {
    std::weak_ptr<SelectionViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::advertListWithScope("1", [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed() || reply.code.empty()) return;
        if (reply.accepted()) {
            const pf::Value& ads = reply.data["ads"];
            ResponseCache::saveResponseData(ads, kAdvertCache);
            s->fillAdverts(ads);
            if (!s->adImageArr().empty()) {
                s->showCarousel();
            } else if (auto header = s->table_->tableHeaderView()) {
                header->setFrame({});
                s->table_->setTableHeaderView(header);
            }
        }
        s->table_->reloadData();
    }));
}

void SelectionViewController::requestRecommend() {
    std::weak_ptr<SelectionViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::recommendListWithFortype("3", [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        PullToRefresh::stopRefreshAnimation(*s->table_);
        if (!reply.accepted()) return;
        ResponseCache::saveResponseData(reply.data.value(), kRecommendCache);
        auto model = reply.record<SelectionModel>();
        s->selectionModel_ = model ? model : std::make_shared<SelectionModel>();
        s->isNeedLoadScore_ = false;
        s->table_->reloadData();
    }));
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

void SelectionViewController::recommendPushWithDataModel(const std::shared_ptr<ComProductModel>& model) {
    const auto target = RecommendPushManager::targetForModel(model.get());
    if (!target) return;
    const std::string& genre = model->productGenre;
    if (genre == "220") {
        pushToGameWebController();
    } else if (genre == "211" || model->productType == "50_") {
        getStatusWithProductCode(model->linkedProduct);
    } else if (genre == "231") {
        getHappyStatusWithProductCode(model->linkedProduct);
    } else if (productNeedsLogin(genre)) {
        pushCountrollerNeedLogin(BannerPushManager::screenForTarget(target));
    } else {
        pushViewController(BannerPushManager::screenForTarget(target));
    }
}

void SelectionViewController::recommendTileTapped(long index) {
    pf::Analytics::shared().event("handpicked_commend");
    if (index == 0) {
        pushToGameWebController();
    } else if (index == 1 || index == 2) {
        pushViewController(Router::screen(Routes::kLotteryHall, pf::Value::makeDict({{"gametype", index == 2 ? 1 : 0}})));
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
    const double W = DisplayHelpers::screenWidth();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, tableView.bounds().width(), kSectionHeaderHeight));
    header->backgroundColor = pf::Color::white();
    auto mark = std::make_shared<pf::ImageView>(pf::Rect(10, 10, 4, 23));
    mark->setImage(pf::Image::named(kSectionMark));
    header->addSubview(mark);
    auto label = std::make_shared<pf::Label>(pf::Rect(20, 14, W - 140, 14));
    label->setFont(pf::Font::system(14));
    label->setTextColor(pf::Color::rgb255(77, 77, 77));
    label->setText(headTitle(size_t(section) + 1));
    header->addSubview(label);
    return header;
}
