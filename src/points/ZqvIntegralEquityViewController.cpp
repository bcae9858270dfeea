#include "points/ZqvIntegralEquityViewController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/vendor/Analytics.h"
#include "points/IntegralHelpViews.h"
#include "points/ZqvLevelHelpViewController.h"

namespace {

std::string orZero(const std::string& text) { return DisplayHelpers::zeroIfNullText(pf::Value(text)); }

}  // namespace

ZqvIntegralEquityViewController::ZqvIntegralEquityViewController(Routes::IntegralEquity values)
    : values_(std::move(values)) {}

void ZqvIntegralEquityViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("points_experience");
    setTitle(kTitle);
    view()->backgroundColor = pf::Color::hex(0xefeff4);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    const pf::Size screen = pf::Screen::main().bounds().size;
    showTableView_ = std::make_shared<pf::TableView>(pf::Rect(12, 0, screen.width - 24, screen.height - 64),
                                                     pf::TableViewStyle::Plain);
    headerView_ = IntegralHelpHeaderView::integralHelpHeaderView();
    headerView_->setFrame(pf::Rect(0, 0, screen.width - 24, headerView_->getHeight()));
    showTableView_->backgroundColor = pf::Color::hex(0xefeff4);
    showTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    showTableView_->setDataSource(self);
    showTableView_->setDelegate(self);
    view()->addSubview(showTableView_);
    values_.level = orZero(values_.level);
    values_.shortScore = orZero(values_.shortScore);
    values_.totalScore = orZero(values_.totalScore);
    headerView_->setDataWithLevel(values_.level, &values_.totalScore, &values_.shortScore);
    showTableView_->setTableHeaderView(headerView_);
    showTableView_->setTableFooterView(integralHelpFooter());

    std::weak_ptr<ZqvIntegralEquityViewController> weak = self;
    auto rights = pf::BarButtonItem::withTitle(kRightsTitle, [weak](pf::BarButtonItem&) {
        if (auto s = weak.lock()) s->rightNavItemAction();
    });
    rights->setTintColor(pf::Color::hex(0xF03C46));
    navigationItem()->setRightBarButtonItem(rights);
}

void ZqvIntegralEquityViewController::rightNavItemAction() {
    pf::Analytics::shared().event("points_grade");
    auto help = std::make_shared<ZqvLevelHelpViewController>(values_.level);
    help->setTitle(kRightsTitle);
    if (auto nav = navigationController()) nav->pushViewController(help, true);
}

double ZqvIntegralEquityViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return IntegralEmptySecondsTableViewCell::kHeight;
}

std::shared_ptr<pf::TableViewCell> ZqvIntegralEquityViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                         const pf::IndexPath&) {
    auto cell = std::make_shared<IntegralEmptySecondsTableViewCell>();
    cell->initTableView();
    return cell;
}
