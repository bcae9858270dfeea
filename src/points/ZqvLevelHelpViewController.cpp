#include "points/ZqvLevelHelpViewController.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "points/IntegralHelpViews.h"

ZqvLevelHelpViewController::ZqvLevelHelpViewController(std::string level) : level_(std::move(level)) {}

void ZqvLevelHelpViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::hex(0xefeff4);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(12, 0, screen.width - 24, screen.height - 64),
                                                 pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    headerView_ = IntegralHelpHeaderView::integralHelpHeaderView();
    headerView_->setFrame(pf::Rect(0, 0, screen.width - 24, (screen.width - 20) * 8 / 15 + 30));
    headerView_->setDataWithLevel(level_, nullptr, nullptr);
    tableView_->setTableHeaderView(headerView_);
    tableView_->backgroundColor = pf::Color::hex(0xefeff4);
    view()->addSubview(tableView_);
    tableView_->setTableFooterView(integralHelpFooter());
}

double ZqvLevelHelpViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return IntegralEmptyFirstTableViewCell::kHeight;
}

std::shared_ptr<pf::TableViewCell> ZqvLevelHelpViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                    const pf::IndexPath&) {
    auto cell = std::make_shared<IntegralEmptyFirstTableViewCell>();
    cell->initTableView();
    return cell;
}
