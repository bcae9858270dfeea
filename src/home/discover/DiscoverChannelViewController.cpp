#include "home/discover/DiscoverChannelViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/CompanyModel.h"
#include "core/ComProductModel.h"
#include "core/DisplayHelpers.h"
#include "core/QorvaneDatabase.h"
#include "core/SelectionModel.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "home/discover/DiscoverChannelCell.h"
#include "home/discover/ScoreTableViewCell.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"

namespace {

const pf::Color kDiscoverLineColor = pf::Color::rgb255(217, 217, 217);
constexpr double kHintWidth = 165;
constexpr double kHintHeight = 22;

}  // namespace

// ---- Set-up

void DiscoverChannelViewController::viewDidLoad() {
    ChannelTableViewController::viewDidLoad();
    setTitle(kTitle);
    willLoadPage();
    loadDiscoverData();
    loadCompanyData();
    buildTable(tableFrame(), 3);
    table_->bounces = tableBounces();
    table_->registerClass(DiscoverChannelCell::kIdentifier, [] { return DiscoverChannelCell::discoverChannelCell(); });
    if (!ZQVNetworkHelper::isConnectedToNetwork()) {
        loadCachedReplies(true);
        table_->reloadData();
    } else if (requestsAtLoad()) {
        requestAdvertList();
        requestRecommend();
    }
}

void DiscoverChannelViewController::loadDiscoverData() {
    loadChannelList(kDiscoverData);
    scoresTravelArr_ = icons(9);
    scoresEntertainmentArr_ = icons(10);
}

void DiscoverChannelViewController::loadCompanyData() {
    auto& defaults = pf::UserDefaults::standard();
    auto database = QorvaneDatabase::sharedInstance();
    if (defaults.boolForKey(kCompanyLoadedKey)) {
        comMArr_ = database->getCompanyModels();
        return;
    }
    if (!maySeedCompanies()) return;
    comMArr_ = CompanyModel::arrayOfModelsFromDictionaries(readBundleList(kCompanyData));
    // The flag says the table holds the list: set after a write that failed, it would leave the
    // grid empty on every later start.
    if (!database->updateCompanyModels(comMArr_)) return;
    defaults.setBool(kCompanyLoadedKey, true);
    defaults.synchronize();
}

long DiscoverChannelViewController::rowHeightWithItemsCount(long count) {
    if (count <= 0) return 0;
    const long rows = (std::max(count, 4L) + 3) / 4;
    const double tile = (DisplayHelpers::screenWidth() - 10) / 4;
    return long(double(rows) * tile * 1.1) + 1;
}

// ---- Table

std::shared_ptr<pf::TableViewCell> DiscoverChannelViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                        const pf::IndexPath& indexPath) {
    const Row row = rows()[size_t(indexPath.section)];
    if (row == Row::Grid) return gridCell();
    if (row != Row::Channel) return pictureRow(tableView, row);
    auto cell = std::static_pointer_cast<DiscoverChannelCell>(
        tableView.dequeueReusableCell(DiscoverChannelCell::kIdentifier, indexPath));
    std::weak_ptr<DiscoverChannelViewController> weak = sharedSelf(this);
    cell->setCallBackBlock([weak](long index) {
        if (auto s = weak.lock()) s->channelTapped(index);
    });
    return cell;
}

std::shared_ptr<pf::TableViewCell> DiscoverChannelViewController::pictureRow(pf::TableView& tableView, Row row) {
    const char* identifier = row == Row::Travel          ? kTravelIdentifier
                             : row == Row::Entertainment ? kEntertainmentIdentifier
                                                         : kRecommendationIdentifier;
    auto cell = ScoreTableViewCell::scoreTableViewCellToTableView(tableView, identifier);
    cell->setIsCom(row == Row::Recommendation);
    if (row == Row::Recommendation) {
        auto products = shownProducts();
        if (!selectionModel_) products.assign(3, std::make_shared<ComProductModel>());
        cell->setArr(std::move(products));
    } else {
        cell->setArr(row == Row::Travel ? scoresTravelArr_ : scoresEntertainmentArr_);
    }
    std::weak_ptr<DiscoverChannelViewController> weak = sharedSelf(this);
    cell->setCallBackBlock([weak, row](long index) {
        auto s = weak.lock();
        if (!s) return;
        if (row == Row::Travel) s->travelTapped(index);
        if (row == Row::Entertainment) s->entertainmentTapped(index);
        if (row == Row::Recommendation) s->productTapped(index);
    });
    return cell;
}

std::shared_ptr<pf::TableViewCell> DiscoverChannelViewController::gridCell() {
    // Made anew each time: the grid shows the list as the page holds it.
    const double W = DisplayHelpers::screenWidth();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "companyCell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto grid = std::make_shared<SDHomeGridView>(
        pf::Rect(5, 0, W - 10, double(rowHeightWithItemsCount(long(comMArr_.size())) + 1)));
    grid->setGridViewDelegate(std::weak_ptr<SDHomeGridViewDeleate>(sharedSelf(this)));
    grid->setGridModelsArray(comMArr_);
    cell->contentView()->addSubview(grid);

    auto line = std::make_shared<pf::View>(pf::Rect(0, grid->frame().maxY() + 30, W, 0.3));
    line->backgroundColor = kDiscoverLineColor;
    cell->contentView()->addSubview(line);

    auto hint = std::make_shared<pf::View>(pf::Rect(W * 0.5 - 83, line->frame().maxY() - 11, kHintWidth, kHintHeight));
    hint->backgroundColor = pf::Color::rgb255(246, 246, 246);
    hint->layer().cornerRadius = 4;
    hint->layer().masksToBounds = true;
    hint->clipsToBounds = true;
    auto tipLab = std::make_shared<pf::Label>(pf::Rect(10, 0, kHintWidth - 30, kHintHeight));
    tipLab->setText(kGridHint);
    tipLab->setFont(pf::Font::system(12));
    tipLab->setTextColor(pf::Color::rgb255(176, 176, 176));
    tipLab->setTextAlignment(pf::TextAlignment::Center);
    hint->addSubview(tipLab);
    auto hand = std::make_shared<pf::ImageView>(pf::Rect(tipLab->frame().maxX(), tipLab->frame().midY() - 5, 10, 10));
    hand->setImage(pf::Image::named(kGridHintImage));
    hint->addSubview(hand);
    cell->contentView()->addSubview(hint);
    return cell;
}

double DiscoverChannelViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (rows()[size_t(indexPath.section)]) {
    case Row::Channel: return DisplayHelpers::widthScale(channelRowHeight());
    case Row::Grid: return double(rowHeightWithItemsCount(long(comMArr_.size())) + 45);
    case Row::Travel: return 0;
    case Row::Entertainment:
    case Row::Recommendation: return ScoreTableViewCell::itemSize().height;
    }
    return 0;
}

double DiscoverChannelViewController::heightForHeaderInSection(pf::TableView&, long section) {
    switch (rows()[size_t(section)]) {
    case Row::Channel:
    case Row::Grid: return 10;
    // The grouped style reads 0 as its default: the hidden travel row gets a header too thin to see.
    case Row::Travel: return 0.01;
    case Row::Entertainment:
    case Row::Recommendation: return kSectionHeaderHeight;
    }
    return 0.01;
}

std::shared_ptr<pf::View> DiscoverChannelViewController::viewForHeaderInSection(pf::TableView& tableView, long section) {
    const Row row = rows()[size_t(section)];
    if (row == Row::Entertainment) return sectionHeaderView(tableView.bounds().width(), 8, 10);
    if (row == Row::Recommendation) return sectionHeaderView(tableView.bounds().width(), 8, 11);
    return nullptr;
}

void DiscoverChannelViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
}

std::vector<std::shared_ptr<ComProductModel>> DiscoverChannelViewController::shownProducts() const {
    if (!selectionModel_ || !selectionModel_->fancy) return {};
    return selectionModel_->fancy->fancys;
}

// ---- Taps

void DiscoverChannelViewController::showNotYetAvailable() {
    showAlertViewWithTitle(kNotYetTitle, kNotYetMessage, std::vector<std::string>{}, "确定", nullptr);
}

void DiscoverChannelViewController::openFlightSearch(bool reportFlightHome) {
    if (reportFlightHome) pf::Analytics::shared().event("flight_home");
    pushViewController(Router::screen(Routes::kFlightSearch));
}

void DiscoverChannelViewController::openHotelSearch() { pushViewController(Router::screen(Routes::kHotelSearch)); }

void DiscoverChannelViewController::channelTapped(long index) {
    pf::Analytics::shared().event("discover_btnType");
    if (index == 0) openFlightSearch(channelReportsFlightHome());
    if (index == 1) openHotelSearch();
    if (index == 2 || index == 3) showNotYetAvailable();
}

void DiscoverChannelViewController::travelTapped(long index) {
    pf::Analytics::shared().event("discover_tourism");
    if (index == 0) openFlightSearch(true);
    if (index == 1) openHotelSearch();
    if (index == 2) showNotYetAvailable();
}

void DiscoverChannelViewController::entertainmentTapped(long index) {
    pf::Analytics::shared().event("discover_entertainment");
    if (index == 1) {
        pushViewController(Router::screen(Routes::kLotteryHall));
    } else if (index == 2) {
        pushToWebViewController();
    } else {
        pushCountrollerNeedLogin(Router::screen(Routes::kInviteFriends, {.pushFormDiscover = true}));
    }
}

void DiscoverChannelViewController::productTapped(long index) {
    // Placeholders stand for a recommendation not received yet: ask again, open nothing.
    if (!selectionModel_) {
        requestRecommend();
        return;
    }
    const auto products = shownProducts();
    if (size_t(index) < products.size()) recommendPushWithDataModel(products[size_t(index)]);
}
