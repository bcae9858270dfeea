#include "community/questions/ZQComQuestionViewController.h"

#include "base/KTBTabBarController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CommunityTabTop.h"
#include "community/MemberHomePage.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/QuestionTableViewCell.h"
#include "community/questions/QuestionRowHeights.h"
#include "community/questions/QuestionSearchResults.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/PhotoListView.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kQuestionBlankPage = 21;
constexpr double kTopBarHeight = 64;
constexpr double kTabBarArea = 44;
constexpr double kEstimatedRowHeight = 200;

pf::Size tabScreenSize() { return pf::Screen::main().bounds().size; }

}  // namespace

void ZQComQuestionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    const pf::Size screen = tabScreenSize();
    auto self = sharedSelf(this);
    std::weak_ptr<ZQComQuestionViewController> weak = self;

    tableview_ = std::make_shared<pf::TableView>(
        pf::Rect(0, kTopBarHeight, screen.width, screen.height - kTopBarHeight - kTabBarArea));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = kListId;
    // Heights are worked out for the rows coming into view, not for every row of a long list.
    tableview_->estimatedRowHeight = kEstimatedRowHeight;
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    QuestionTableViewCell::registerIn(*tableview_);
    view()->addSubview(tableview_);
    paged_ = PagedList::attach(
        tableview_, view(),
        {.fetch = [](long page, ZqvNetAPIClient::Handler done) { return PCMNWE::questionList(page, std::move(done)); },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->questionArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableview_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(reply);
         },
         .blankPageKind = kQuestionBlankPage,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->questionArray_.size() >= kFullPage; },
         .blankPages = false,
         .loadingFrame = pf::Rect(0, kTopBarHeight, screen.width, screen.height - kTopBarHeight)});

    searchView_ = returnSearchView(false);
    view()->addSubview(searchView_);
    buildPublishButton();
    addRefresh = [weak] {
        if (auto s = weak.lock()) s->requestQustionListDataWithPage(-1);
    };
}

std::shared_ptr<pf::View> ZQComQuestionViewController::returnSearchView(bool hidden) {
    if (searchView_) return searchView_;
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    return CommunityTabTop::searchBar(
        kSearchPlaceholder,
        [weak] {
            if (auto s = weak.lock()) s->searchTapped();
        },
        [weak] {
            if (auto s = weak.lock()) s->backHome();
        },
        hidden);
}

void ZQComQuestionViewController::buildPublishButton() {
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    publishButton_ = CommunityTabTop::publishButton([weak] {
        if (auto s = weak.lock()) s->publishTapped();
    });
    view()->addSubview(publishButton_);
}

void ZQComQuestionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The tab has its own top bar where the navigation bar would be.
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    if (isFromPublish_) {
        isFromPublish_ = false;
        requestQustionListDataWithPage(0);
    }
}

void ZQComQuestionViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (publishButton_) view()->bringSubviewToFront(publishButton_);
}

void ZQComQuestionViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}

void ZQComQuestionViewController::requestQustionListDataWithPage(long page) {
    loadViewIfNeeded();
    paged_->requestPage(page);
}

bool ZQComQuestionViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) questionArray_.clear();
    const bool more = reply.data.isArray() && reply.data.size() >= kFullPage;
    if (const auto* rows = reply.mappedAs<PCMNWE::Questions>()) {
        questionArray_.insert(questionArray_.end(), rows->begin(), rows->end());
    }
    ViewLoading::configBlankPage(view(), kQuestionBlankPage, !questionArray_.empty(), false, {});
    if (page == 0) tableview_->scrollRectToVisible({0, 0, 1, 1}, false);
    return more;
}

void ZQComQuestionViewController::settleRefusal(const ServiceReply& reply) {
    // A first page that was not accepted leaves no rows; a later one leaves them as they were.
    if (paged_->requestedPage() == 0) {
        questionArray_.clear();
        tableview_->reloadData();
    }
    if (auto footer = paged_->footer()) footer->setHidden(questionArray_.size() < kFullPage);
    if (!questionArray_.empty()) return;
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kQuestionBlankPage, false, reply.failed(), [weak] {
        if (auto s = weak.lock()) s->requestQustionListDataWithPage(-1);
    });
}

long ZQComQuestionViewController::numberOfRowsInSection(pf::TableView&, long) { return long(questionArray_.size()); }

std::shared_ptr<pf::TableViewCell> ZQComQuestionViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                    const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<QuestionTableViewCell>(
        tableView.dequeueReusableCell(QuestionTableViewCell::kReuseIdentifier, indexPath));
    auto question = questionArray_[size_t(indexPath.row)];
    cell->setModel(question);
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    std::weak_ptr<ZqvQuestionListModel> weakQuestion = question;
    cell->setSelectButtonClickBack([weak, weakQuestion] {
        auto s = weak.lock();
        auto q = weakQuestion.lock();
        if (s && q) s->openHomePage(*q);
    });
    std::weak_ptr<QuestionTableViewCell> weakCell = cell;
    cell->setMateTableViewCellCollectionSelected([weakCell](const pf::IndexPath& photo, const pf::Value& photos) {
        if (auto c = weakCell.lock()) PhotoListView::photoListView()->clickCollectionViewCellAction()(c->collectionView(), photo, photos);
    });
    return cell;
}

double ZQComQuestionViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const bool last = size_t(indexPath.row) + 1 == questionArray_.size();
    return QuestionRowHeights::questionsTabRow(*questionArray_[size_t(indexPath.row)], last);
}

void ZQComQuestionViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    pf::Analytics::shared().event("answers_info");
    const auto& question = questionArray_[size_t(indexPath.row)];
    std::shared_ptr<QuestionDetailScreen> detail;
    if (question->memberId == GlobalUtils::getMemberId()) {
        detail = std::make_shared<ZQQuestionDetailMyViewController>();
    } else {
        detail = std::make_shared<ZQQuestionDetailViewController>();
    }
    detail->setQtId(question->qtId);
    detail->setQuestionChanged(handBack());
    pushThroughTabBar(detail);
}

QuestionChanged ZQComQuestionViewController::handBack() {
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    return [weak](QuestionChange change) {
        if (auto s = weak.lock()) s->questionChanged(change);
    };
}

void ZQComQuestionViewController::questionChanged(QuestionChange change) {
    switch (change) {
        case QuestionChange::Saved: isFromPublish_ = true; break;
        case QuestionChange::Closed: requestQustionListDataWithPage(-1); break;
    }
}

void ZQComQuestionViewController::openHomePage(const ZqvQuestionListModel& question) {
    if (auto page = memberHomePage(question.memberId)) pushThroughTabBar(page);
}

void ZQComQuestionViewController::searchTapped() {
    pf::Analytics::shared().event("answers_search");
    auto search = std::make_shared<ZQQuestionSearchController>();
    search->setResults(std::make_shared<QuestionSearchResults>(handBack()));
    pushThroughTabBar(search);
}

void ZQComQuestionViewController::publishTapped() {
    std::weak_ptr<ZQComQuestionViewController> weak = sharedSelf(this);
    auto openComposer = [weak] {
        auto s = weak.lock();
        if (!s) return;
        auto composer = std::make_shared<ZQPublishQuesetionViewController>();
        composer->setQuestionChanged(s->handBack());
        s->pushViewController(composer);
    };
    if (GlobalUtils::isUserLogin()) {
        openComposer();
        return;
    }
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [openComposer](const Contracts::LoggedIn&) { openComposer(); });
}

void ZQComQuestionViewController::pushThroughTabBar(const std::shared_ptr<pf::ViewController>& vc) {
    if (auto tab = weakLastVC.lock()) tab->pushViewController(vc);
}

void ZQComQuestionViewController::pushViewController(const std::shared_ptr<pf::ViewController>& vc) {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(vc, true);
}
