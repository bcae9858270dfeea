#include "wallet/PCMFeedbackListController.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"
#include "wallet/PCMAllFeedbackModel.h"
#include "wallet/PCMFeedbackFrameModels.h"
#include "wallet/PCMFeedbackTableViewCell.h"

namespace {

const pf::Color kListGrey = pf::Color::rgb255(247, 247, 247);
constexpr double kSectionGap = 10;

// The list's frame: the screen less the navigation bar and the centre's tab strip.
pf::Rect listFrame() {
    const pf::Size screen = pf::Screen::main().bounds().size;
    return {0, 0, screen.width, screen.height - 64 - DisplayHelpers::widthScale(50)};
}

}  // namespace

void PCMFeedbackListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->backgroundColor = kListGrey;
    tableView_ = std::make_shared<pf::TableView>(listFrame(), pf::TableViewStyle::Grouped);
    tableView_->backgroundColor = kListGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "feedbackList";
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);

    std::weak_ptr<PCMFeedbackListController> weak = self;
    const auto list = list_;
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [list](long page, ZqvNetAPIClient::Handler done) {
             // The items are made off the main thread.
             auto mapper = ZqvNetAPIClient::mapping<Items>(
                 [](ReplyData& data) { return data.records<PCMAllFeedbackModel>({"root"}); });
             return PCMNWE::searchFeedback(list, page, std::move(mapper), std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->pageNotTaken(reply);
         },
         .onAccepted = [weak](long, const ServiceReply&) {
             auto s = weak.lock();
             if (s) ViewLoading::configBlankPage(s->view(), kNoFeedbackPage, !s->dataList_.empty(), false, {});
         },
         .blankPageKind = kNoFeedbackPage,
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->footerShown_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         .loadingFrame = listFrame()});
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setTipMessage("加载中...");
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
    }
}

void PCMFeedbackListController::setDataList(Items list) {
    if (!tableView_) view();  // loads the list
    // The items given (the centre gives none) until the first page replaces them.
    dataList_.clear();
    dataListFrame_.clear();
    append(std::move(list));
    tableView_->reloadData();
    paged_->loadFirstPage();
    tableView_->setContentOffset(tableView_->minimumContentOffset());
}

bool PCMFeedbackListController::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    const Items* mapped = reply.mappedAs<Items>();
    Items items = mapped ? *mapped : Items();
    if (page == 0) {
        dataList_.clear();
        dataListFrame_.clear();
        footerShown_ = footerAfterFirstPage(items.size());
    }
    const bool more = page == 0 || !items.empty();
    append(std::move(items));
    return more;
}

void PCMFeedbackListController::append(Items items) {
    for (auto& item : items) {
        auto frame = makeFrameModel();
        frame->setModel(item);
        dataListFrame_.push_back(std::move(frame));
        dataList_.push_back(std::move(item));
    }
}

void PCMFeedbackListController::pageNotTaken(const ServiceReply& reply) {
    // A next page that was not taken only stops the footer (the list did that).
    if (paged_->requestedPage() != 0) return;
    tableView_->reloadData();
    if (reply.failed()) {
        std::weak_ptr<PCMFeedbackListController> weak = sharedSelf(this);
        ViewLoading::configBlankPage(view(), kNoFeedbackPage, false, true, [weak] {
            if (auto s = weak.lock()) s->paged_->loadFirstPage();
        });
    } else {
        ViewLoading::configBlankPage(view(), kNoFeedbackPage, !dataList_.empty(), false, {});
    }
}

long PCMFeedbackListController::sectionOf(const std::shared_ptr<PCMAllFeedbackModel>& item) const {
    auto it = std::find(dataList_.begin(), dataList_.end(), item);
    return it == dataList_.end() ? -1 : long(it - dataList_.begin());
}

std::shared_ptr<PCMAllFeedbackModel> PCMFeedbackListController::itemOf(PCMFeedbackTableViewCell& cell) const {
    auto item = cell.model();
    return sectionOf(item) < 0 ? nullptr : item;
}

void PCMFeedbackListController::reloadItem(const std::shared_ptr<PCMAllFeedbackModel>& item) {
    const long section = sectionOf(item);
    if (section >= 0) tableView_->reloadSections({section}, pf::TableViewRowAnimation::Automatic);
}

void PCMFeedbackListController::showActionFailure(const ServiceReply& reply) {
    if (reply.failed()) {
        customMBP(kFailureText);
    } else if (!reply.handled()) {
        customMBP(reply.message);
    }
}

// ---- The table

long PCMFeedbackListController::numberOfSectionsInTableView(pf::TableView&) { return long(dataList_.size()); }

long PCMFeedbackListController::numberOfRowsInSection(pf::TableView&, long section) {
    return section < long(dataList_.size()) && dataList_[size_t(section)]->visible ? 1 : 0;
}

std::shared_ptr<pf::TableViewCell> PCMFeedbackListController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                    const pf::IndexPath& indexPath) {
    auto cell = dequeueCell(tableView);
    cell->setFrameModel(dataListFrame_[size_t(indexPath.section)]);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

double PCMFeedbackListController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return dataListFrame_[size_t(indexPath.section)]->cellHeight;
}

double PCMFeedbackListController::heightForHeaderInSection(pf::TableView&, long section) {
    return PCMFeedbackHeaderView::heightFor(*dataList_[size_t(section)]);
}

std::shared_ptr<pf::View> PCMFeedbackListController::viewForHeaderInSection(pf::TableView& tableView, long section) {
    auto header = dequeueHeader(tableView);
    header->delegate = std::weak_ptr<PCMFeedbackHeaderViewDelegate>(sharedSelf(this));
    header->tag = section;
    header->setModel(dataList_[size_t(section)]);
    return header;
}

double PCMFeedbackListController::heightForFooterInSection(pf::TableView&, long) { return kSectionGap; }

std::shared_ptr<pf::View> PCMFeedbackListController::viewForFooterInSection(pf::TableView& tableView, long) {
    return std::make_shared<pf::View>(pf::Rect(0, 0, tableView.bounds().width(), kSectionGap));
}

void PCMFeedbackListController::feedbackHeaderViewDidClicked(PCMFeedbackHeaderView& header) {
    tableView_->reloadSections({header.tag}, pf::TableViewRowAnimation::Automatic);
}
