#include "redenvelope/MyRedEnvelopeListViewController.h"

#include "core/GlobalUtils+Member.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableViewCell.h"
#include "redenvelope/MyRedEnvelopeDetailViewController.h"
#include "redenvelope/PCMNWE+RedEnvelope.h"
#include "redenvelope/RedEnvelopeAmounts.h"
#include "redenvelope/RedEnvelopeHeaderView.h"
#include "redenvelope/RedEnvelopePaging.h"
#include "redenvelope/RedEnvelopeReplies.h"
#include "redenvelope/RedEnvelopeTableViewCell.h"
#include "redenvelope/RedEnvelopeTopBar.h"
#include "widgets/PagedList.h"

namespace {

std::string orZero(const std::string& text) { return text.empty() || text == "<null>" ? "0" : text; }

}  // namespace

MyRedEnvelopeListViewController::MyRedEnvelopeListViewController(bool received) : received_(received) {}

void MyRedEnvelopeListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(received_ ? "收到的红包" : "发出的红包");
    const pf::Rect screen = pf::Screen::main().bounds();
    const double top = RedEnvelopeTopBar::kHeight;
    auto self = sharedSelf(this);

    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, top, screen.width(), screen.height() - top));
    tableView_->accessibilityIdentifier = "redEnvelopeList";
    tableView_->backgroundColor = pf::Color::rgb255(242, 242, 242);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    headerView_ = RedEnvelopeHeaderView::create(pf::Rect(0, 0, screen.width(), 400));
    tableView_->setTableHeaderView(headerView_);
    tableView_->setTableFooterView(std::make_shared<pf::View>());
    view()->addSubview(tableView_);
    view()->addSubview(RedEnvelopeTopBar::make(*this));

    const std::string kind = received_ ? "1" : "0";
    paged_ = RedEnvelopePaging::attach(
        tableView_, view(), self,
        [kind](long page, ZqvNetAPIClient::Handler done) {
            // The page is made off the main thread.
            return PCMNWE::redPacketRecord(GlobalUtils::getMemberId(), kind, page,
                                           Page::mapper(kind == "1" ? "receiveList" : "redpacketlist"), std::move(done));
        },
        true);
    paged_->loadFirstPage();
}

void MyRedEnvelopeListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void MyRedEnvelopeListViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

bool MyRedEnvelopeListViewController::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    static const Page kNoPage;
    const Page* mapped = reply.mappedAs<Page>();
    if (!mapped) mapped = &kNoPage;
    auto list = mapped->data ? mapped->data : std::make_shared<RedEnvelopeListData>();
    const auto& pageObject = received_ ? list->receiveList : list->redpacketlist;
    std::vector<std::shared_ptr<RedEnvelopeModel>> rows;
    std::string totalPages = "0";
    if (pageObject) {
        rows = mapped->rows;
        totalPages = orZero(pageObject->totalPages);
    }
    if (!received_) {
        // The sent rows show the shares claimed: the count less those remaining.
        for (const auto& row : rows) {
            row->remaining_count = std::to_string(RedEnvelopeAmounts::claimedShares(row->redpt_count, row->remaining_count));
        }
    }
    if (page == 0) {
        headerView_->setData(GlobalUtils::getName(), "", orZero(list->totalRedPckAmount), orZero(list->totalCount),
                             received_ ? orZero(list->isOptiCount) : "");
        data_.clear();
    }
    data_.insert(data_.end(), rows.begin(), rows.end());
    const bool more = RedEnvelopeAmounts::morePages(page, totalPages);
    footerShown_ = footerShown_ || more;
    return more;
}

long MyRedEnvelopeListViewController::numberOfRowsInSection(pf::TableView&, long) { return long(data_.size()); }

std::shared_ptr<pf::TableViewCell> MyRedEnvelopeListViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                        const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<RedEnvelopeTableViewCell>(
        tableView.dequeueReusableCell(RedEnvelopeTableViewCell::kIdentifier));
    if (!cell) cell = RedEnvelopeTableViewCell::create();
    if (received_) cell->setType(1);
    cell->setRedEnvelope(data_[size_t(indexPath.row)]);
    return cell;
}

size_t MyRedEnvelopeListViewController::rowCount() const { return data_.size(); }

bool MyRedEnvelopeListViewController::showsSomething() const { return !data_.empty(); }

double MyRedEnvelopeListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return RedEnvelopeTableViewCell::kHeight;
}

void MyRedEnvelopeListViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    const auto& row = data_[size_t(indexPath.row)];
    auto detail = std::make_shared<MyRedEnvelopeDetailViewController>(row->redpt_number, received_ ? "1" : "0");
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}
