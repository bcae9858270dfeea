#include "community/companions/ZQPartnerTableViewController.h"

#include "community/companions/PCMNWE+MateList.h"
#include "community/companions/PartnerListFooter.h"
#include "community/companions/PartnerRowHeights.h"
#include "community/companions/PartnerTableViewCell.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/PagedList.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kHostedBlankPage = 20;
constexpr size_t kHostedMoreAfter = 9;

}  // namespace

void ZQPartnerTableViewController::loadView() {
    table_ = std::make_shared<pf::TableView>(pf::Rect{}, pf::TableViewStyle::Plain);
    setView(table_);
}

void ZQPartnerTableViewController::viewDidLoad() {
    auto self = sharedSelf(this);
    std::weak_ptr<ZQPartnerTableViewController> weak = self;
    table_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    table_->setDataSource(self);
    table_->setDelegate(self);
    PartnerTableViewCell::registerIn(*table_);
    paged_ = PagedList::attach(
        table_, table_,
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             return s ? s->fetch(page, std::move(done)) : nullptr;
         },
         .takePage = [weak](long, const ServiceReply& reply) {
             auto s = weak.lock();
             const auto* rows = reply.mappedAs<PCMNWE::Mates>();
             if (!s || !rows || rows->empty()) return false;
             s->dataList_.insert(s->dataList_.end(), rows->begin(), rows->end());
             return true;
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->table_->reloadData();
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->dataList_.size() > kHostedMoreAfter; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling});
    if (auto footer = paged_->infiniteFooter()) PartnerListFooter::style(*footer);
}

void ZQPartnerTableViewController::setDataList(Mates list) {
    loadViewIfNeeded();
    dataList_ = std::move(list);
    ViewLoading::configBlankPage(table_, kHostedBlankPage, !dataList_.empty(), false, [] {});
    table_->reloadData();
}

void ZQPartnerTableViewController::setIsFirstComeIn(bool value) {
    if (!value) return;
    loadViewIfNeeded();
    // The batch is page 0: a load-more under way is given up and the pages count again.
    paged_->setAcceptedPage(0);
    table_->scrollRectToVisible({0, 0, 1, 1}, false);
    const bool more = dataList_.size() > kHostedMoreAfter;
    InfiniteScrolling::setQkshowsInfiniteScrolling(*table_, more);
    if (auto footer = paged_->infiniteFooter(); footer && more) footer->qkstopAnimatingWithMoreData(true);
}

std::shared_ptr<ServiceRequest> ZQPartnerTableViewController::fetch(long page, ZqvNetAPIClient::Handler done) {
    if (auto footer = paged_->infiniteFooter()) footer->setFirtstSOrN(true);
    const std::string& memberId = list_.currentMbId;
    switch (list_.tabNumber) {
    case 2: return PCMNWE::listApplyMate(memberId, page, std::move(done));
    case 3: return PCMNWE::listFavMate(memberId, page, std::move(done));
    default:
        return list_.isMine ? PCMNWE::listMyMate(memberId, page, std::move(done))
                            : PCMNWE::listHisProcessingMate(memberId, page, std::move(done));
    }
}

long ZQPartnerTableViewController::numberOfRowsInSection(pf::TableView&, long) { return long(dataList_.size()); }

std::shared_ptr<pf::TableViewCell> ZQPartnerTableViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                     const pf::IndexPath& indexPath) {
    const auto& post = dataList_[size_t(indexPath.row)];
    auto cell = std::static_pointer_cast<PartnerTableViewCell>(
        tableView.dequeueReusableCell(PartnerTableViewCell::kReuseIdentifier, indexPath));
    cell->title_label()->setText(post->headingText());
    cell->circleLabel()->hidden = post->isRead == 0;
    cell->time_label()->setText(pf::substringTo(post->createTime(), 10));
    cell->like_label()->setText(pf::format("%lld", static_cast<long long>(post->favAmount)));
    cell->signup_label()->setText(pf::format("%lld", static_cast<long long>(post->applyAmount)));
    using State = ZQPartenerListModel::State;
    const State state = post->state();
    cell->bookingStateLabel()->setText(state == State::Ongoing ? "报名中" : state == State::Completed ? "已完成" : "已取消");
    cell->cancelButton()->hidden = true;
    cell->lookBookingButton()->hidden = true;
    cell->signupButtonList()->hidden = true;
    return cell;
}

double ZQPartnerTableViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    using List = PartnerRowHeights::List;
    const List list = !list_.isMine            ? List::OtherInProgress
                      : list_.tabNumber == 1 ? List::OwnLaunched
                                             : List::OwnAppliedOrLiked;
    return PartnerRowHeights::postRow(*dataList_[size_t(indexPath.row)], list);
}

void ZQPartnerTableViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (selectRowPushWithSectionAndRow) selectRowPushWithSectionAndRow(dataList_[size_t(indexPath.row)]);
}
