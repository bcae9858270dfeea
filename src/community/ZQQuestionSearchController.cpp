#include "community/ZQQuestionSearchController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/PersonalScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/PhotoListView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kResultTop = 64;
constexpr double kBoxHeight = 32;

}  // namespace

void ZQQuestionSearchController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    pf::Analytics::shared().event("meet_search");
    buildTopBar();

    const pf::Rect screen = pf::Screen::main().bounds();
    auto self = sharedSelf(this);
    std::weak_ptr<ZQQuestionSearchController> weak = self;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, kResultTop, screen.width(), screen.height() - kResultTop));
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    results_->registerIn(*tableView_);
    view()->addSubview(tableView_);
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s) return nullptr;
             // A later page asks for what the field holds now, an empty text too.
             const std::string keyword = page == 0 ? s->pendingKeyword_ : s->searchTextField_->text();
             if (page > 0) {
                 if (auto footer = s->paged_->infiniteFooter()) footer->setFirtstSOrN(true);
             }
             return s->results_->fetch(keyword, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->results_->count() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(reply);
         },
         .onAccepted = [weak](long page, const ServiceReply&) {
             auto s = weak.lock();
             auto footer = s ? s->paged_->infiniteFooter() : nullptr;
             if (page == 0 || !footer || s->lastPageRows_ > 0) return;
             footer->rightLabel()->hidden = false;
             footer->rightLabel()->setText(kEndText);
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->footerShown_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         .loadingFrame = pf::Rect(0, kResultTop, screen.width(), screen.height() - kResultTop)});

    setTitle(kTitle);
}

void ZQQuestionSearchController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The keyboard is up as soon as the screen shows (a field takes the focus once in a window).
    if (!keyboardRaised_) {
        keyboardRaised_ = true;
        searchTextField_->becomeFirstResponder();
    }
}

void ZQQuestionSearchController::buildTopBar() {
    const double w = pf::Screen::main().bounds().width();
    auto bar = std::make_shared<pf::View>(pf::Rect(20, 26, w - 20, kBoxHeight));
    bar->backgroundColor = pf::Color::clear();
    view()->addSubview(bar);
    auto box = std::make_shared<pf::View>(pf::Rect(0, 0, bar->frame().width() - 80, kBoxHeight));
    box->backgroundColor = pf::Color::rgb255(229, 229, 229);
    box->layer().cornerRadius = 5;
    box->clipsToBounds = true;
    bar->addSubview(box);
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named(kSearchIcon));
    const pf::Size iconSize = icon->image() ? icon->image()->size() : pf::Size{};
    icon->setFrame({3, (kBoxHeight - iconSize.height - 2) / 2, iconSize.width, iconSize.height});
    box->addSubview(icon);
    const double fieldX = icon->frame().maxX() + 3;
    searchTextField_ = std::make_shared<pf::TextField>(
        pf::Rect(fieldX, (kBoxHeight - 30) / 2, box->frame().width() - fieldX, 30));
    searchTextField_->setPlaceholder(results_->placeholder());
    searchTextField_->setFont(pf::Font::system(12 + DisplayHelpers::fontStepForScreen()));
    searchTextField_->textAlignment = pf::TextAlignment::Left;
    searchTextField_->returnKeyType = pf::ReturnKeyType::Done;
    searchTextField_->clearButtonMode = pf::TextFieldViewMode::Always;
    searchTextField_->tintColor = pf::Color::rgb255(0, 0, 255);
    searchTextField_->setDelegate(sharedSelf(this));
    searchTextField_->accessibilityIdentifier = kKeywordId;
    box->addSubview(searchTextField_);
    cancelButton_ = std::make_shared<pf::Button>(pf::Rect(box->frame().maxX() + 10, box->frame().minY(), 60, kBoxHeight));
    cancelButton_->setTitle(kCancelTitle, pf::ControlState::Normal);
    cancelButton_->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    cancelButton_->addTarget(sharedSelf(this), &ZQQuestionSearchController::cancelButtonClick,
                             pf::ControlEvents::TouchUpInside);
    bar->addSubview(cancelButton_);
    auto line = std::make_shared<pf::View>(pf::Rect(0, 63, w, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    view()->addSubview(line);
}

void ZQQuestionSearchController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void ZQQuestionSearchController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

bool ZQQuestionSearchController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    requestDataWithKeyWord(field.text());
    requesMoreData();
    return true;
}

void ZQQuestionSearchController::requestDataWithKeyWord(const std::string& keyword) {
    if (keyword.empty()) return;
    pendingKeyword_ = keyword;
    if (auto footer = paged_->infiniteFooter(); footer && footerAttached_) footer->rightLabel()->setText("加载中...");
    paged_->loadFirstPage();
}

void ZQQuestionSearchController::requesMoreData() {
    auto footer = paged_->infiniteFooter();
    if (!footer) return;
    if (!footerAttached_) {
        footerAttached_ = true;
        InfiniteScrolling::setQkshowsInfiniteScrolling(*tableView_, true);
        // Page 0 counts as asked for: the footer's first pull asks for page 1 even when no search
        // was sent.
        if (paged_->page() < 0 && !paged_->isLoading()) paged_->setAcceptedPage(0);
    }
    footer->setFirtstSOrN(false);
    footer->setShowSepLine(true);
    footer->setTipMessage("加载中...");
    footer->setEndTipString(kEndText);
    footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
    footer->setGrayColor(pf::Color::rgb255(243, 243, 243));
}

bool ZQQuestionSearchController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) results_->clear();
    lastPageRows_ = results_->take(reply);
    if (page == 0) {
        footerShown_ = lastPageRows_ >= kFullPage;
        ViewLoading::configBlankPage(view(), results_->blankPageKind(), lastPageRows_ > 0, false, {});
    }
    // A page without rows does not end the list: the next pull asks for the page after it.
    return true;
}

void ZQQuestionSearchController::settleRefusal(const ServiceReply& reply) {
    if (paged_->requestedPage() != 0) return;
    const bool hadRows = results_->count() > 0;
    if (hadRows) {
        results_->clear();
        tableView_->reloadData();
    }
    if (reply.failed()) {
        ViewLoading::configBlankPage(view(), results_->blankPageKind(), false, false, {});
    } else if (hadRows && !reply.handled()) {
        ProgressOverlayPCM::showError(reply.message);
    }
}

void ZQQuestionSearchController::scrollViewWillBeginDragging(pf::ScrollView&) {
    // Dragging the results puts the keyboard away.
    searchTextField_->resignFirstResponder();
}

long ZQQuestionSearchController::numberOfRowsInSection(pf::TableView&, long) { return long(results_->count()); }

std::shared_ptr<pf::TableViewCell> ZQQuestionSearchController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    std::weak_ptr<ZQQuestionSearchController> weak = sharedSelf(this);
    auto openHome = [weak, memberId = results_->authorOf(row)] {
        if (auto s = weak.lock()) s->openHomePage(memberId);
    };
    return results_->cell(tableView, indexPath, row + 1 == results_->count(), std::move(openHome));
}

double ZQQuestionSearchController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    return results_->height(row, row + 1 == results_->count());
}

void ZQQuestionSearchController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (auto detail = results_->detailOf(size_t(indexPath.row))) pushViewController(detail);
}

void ZQQuestionSearchController::openHomePage(const std::string& memberId) {
    const bool own = memberId == GlobalUtils::getMemberId();
    const Routes::MemberHomePage params{.isSelfHomePage = own, .memberId = own ? "" : memberId, .isFromPCM = own};
    if (auto page = Router::screen(Routes::kMemberHomePage, params)) pushViewController(page);
}

void ZQQuestionSearchController::cancelButtonClick() {
    searchTextField_->resignFirstResponder();
    if (auto nav = navigationController()) nav->popViewController(true);
}

void ZQQuestionSearchController::pushViewController(const std::shared_ptr<pf::ViewController>& vc) {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(vc, true);
}
