#include "community/questions/ZQCommunityTableViewController.h"

#include "community/questions/CommunityAnswerCell.h"
#include "community/questions/CommunityQuestionCell.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/QuestionRowHeights.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kEmptyBatchPage = 21;

// The end text of each list's load-more.
const char* endTextOf(long kind) {
    switch (kind) {
        case 0: return "已显示全部问答信息";
        case 1: return "已显示全部回答信息";
        default: return "已显示全部关注信息";
    }
}

}  // namespace

void ZQCommunityTableViewController::loadView() {
    table_ = std::make_shared<pf::TableView>(pf::Rect{}, pf::TableViewStyle::Plain);
    setView(table_);
}

void ZQCommunityTableViewController::viewDidLoad() {
    auto self = sharedSelf(this);
    std::weak_ptr<ZQCommunityTableViewController> weak = self;
    table_->setDataSource(self);
    table_->setDelegate(self);
    table_->registerClass(CommunityQuestionCell::kReuseIdentifier, [] { return std::make_shared<CommunityQuestionCell>(); });
    table_->registerClass(CommunityAnswerCell::kReuseIdentifier, [] { return std::make_shared<CommunityAnswerCell>(); });
    paged_ = PagedList::attach(
        table_, table_,
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             return s ? s->fetch(page, std::move(done)) : nullptr;
         },
         .takePage = [weak](long, const ServiceReply& reply) {
             auto s = weak.lock();
             auto rows = ZqvQuestionListModel::arrayOfModelsFromDictionaries(reply.data);
             if (!s || rows.empty()) return false;
             s->dataList_.insert(s->dataList_.end(), rows.begin(), rows.end());
             return true;
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->table_->reloadData();
         },
         .onAccepted = [weak](long, const ServiceReply& reply) {
             auto s = weak.lock();
             if (s && reply.data.size() > 0) s->showRows();
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->dataList_.size() >= kFullBatch; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling});
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setShowSepLine(false);
        footer->setTipMessage("加载中...");
        footer->setEndTipString("已显示全部信息");
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
    }
}

void ZQCommunityTableViewController::setDataList(Questions list) {
    loadViewIfNeeded();
    dataList_ = std::move(list);
    // The batch replaces the page: a load-more under way is given up and the pages count again.
    paged_->setAcceptedPage(0);
    showRows();
}

void ZQCommunityTableViewController::showRows() {
    if (auto footer = paged_->infiniteFooter()) {
        const bool full = dataList_.size() >= kFullBatch;
        InfiniteScrolling::setQkshowsInfiniteScrolling(*table_, full);
        footer->setEnabled(full);
        if (full) {
            footer->qkstopAnimatingWithMoreData(true);
            footer->rightLabel()->setText("更多...");
        }
    }
    if (auto host = blankPageHost_.lock()) {
        ViewLoading::configBlankPage(host, kEmptyBatchPage, !dataList_.empty(), false, [] {});
    }
    table_->reloadData();
}

std::shared_ptr<ServiceRequest> ZQCommunityTableViewController::fetch(long page, ZqvNetAPIClient::Handler done) {
    const std::string memberId = page_.memberId.empty() ? GlobalUtils::getMemberId() : page_.memberId;
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(true);
        footer->setEndTipString(endTextOf(page_.kind));
    }
    switch (page_.kind) {
        case 0: return PCMNWE::memberQuestions(memberId, page, std::move(done));
        case 1: return PCMNWE::memberAnswers(memberId, page, std::move(done));
        case 2: return PCMNWE::memberFollows(memberId, page, std::move(done));
        default: return nullptr;
    }
}

long ZQCommunityTableViewController::numberOfRowsInSection(pf::TableView&, long) { return long(dataList_.size()); }

std::shared_ptr<pf::TableViewCell> ZQCommunityTableViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                       const pf::IndexPath& indexPath) {
    const auto& question = dataList_[size_t(indexPath.row)];
    if (page_.ownQuestions) {
        auto cell = std::static_pointer_cast<CommunityQuestionCell>(
            tableView.dequeueReusableCell(CommunityQuestionCell::kReuseIdentifier, indexPath));
        cell->show(*question);
        return cell;
    }
    auto cell = std::static_pointer_cast<CommunityAnswerCell>(
        tableView.dequeueReusableCell(CommunityAnswerCell::kReuseIdentifier, indexPath));
    cell->setContentLabelWithImageAndContent(question, page_.answersPage);
    return cell;
}

double ZQCommunityTableViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const auto& question = *dataList_[size_t(indexPath.row)];
    return page_.ownQuestions ? QuestionRowHeights::memberQuestionRow(question)
                              : QuestionRowHeights::memberAnswerRow(question, page_.answersPage);
}

void ZQCommunityTableViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    pf::Analytics::shared().event("answers_info");
    auto question = dataList_[size_t(indexPath.row)];
    question->newanswerNums.clear();
    tableView.reloadData();
    if (selectTableViewRow) selectTableViewRow(question);
}
