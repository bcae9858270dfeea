#include "lottery/LotteryDrawViewController.h"

#include <cmath>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/LotteryScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryHappyCountTableViewCell.h"
#include "lottery/LotteryHappyTimeTableViewCell.h"
#include "lottery/LotteryListTexts.h"
#include "lottery/LotteryRowFill.h"
#include "lottery/LotteryRowViews.h"
#include "lottery/LotteryTimeAndCountTableViewCell.h"
#include "lottery/LotteryWinners.h"
#include "lottery/PCMNWE+Lottery.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/QRVRefreshHeader.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kNoDrawsPage = 4;
constexpr long kNoHappyDrawsPage = 18;
// The hall shows its load-more footer from this many draws on.
constexpr size_t kFooterFrom = 10;

pf::Size hallScreen() { return pf::Screen::main().bounds().size; }

}  // namespace

LotteryDrawViewController::~LotteryDrawViewController() {
    stopTimer();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Loading

void LotteryDrawViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    const pf::Size screen = hallScreen();
    setTitle(happy() ? "积分时时乐" : "积分夺宝");
    pf::Analytics::shared().event(happy() ? "points_lottery_list" : "lottery_list");

    lotteryTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    lotteryTableView_->accessibilityIdentifier = "lotteryTableView";
    lotteryTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    lotteryTableView_->separatorColor = pf::Color::clear();
    lotteryTableView_->backgroundColor = happy() ? pf::Color::white() : pf::Color::rgb255(239, 239, 239);
    auto self = sharedSelf(this);
    lotteryTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    lotteryTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(lotteryTableView_);
    paged_ = attachPaging();
    if (auto footer = paged_->footer()) footer->backgroundColor = pf::Color::white();

    buildStrip();
    refreshTimer();

    auto records = std::make_shared<pf::Button>(pf::Rect(0, 0, 70, 30));
    records->setTitle(kRecordsTitle, pf::ControlState::Normal);
    records->titleLabel()->setFont(LotteryDetailTexts::font(14));
    records->setTitleColor(pf::Color::rgb255(235, 55, 96), pf::ControlState::Normal);
    records->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
    records->addTarget(self, &LotteryDrawViewController::rightButtonClick, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(records));
}

void LotteryDrawViewController::buildStrip() {
    const double W = hallScreen().width;
    mytipContentView_ = std::make_shared<pf::View>(pf::Rect(0, 0, W, kStripHeight));
    mytipContentView_->accessibilityIdentifier = "mytipContentView";
    mytipContentView_->backgroundColor = pf::Color::white();
    greyView_ = std::make_shared<pf::View>(pf::Rect(0, kStripHeight, W, 1));
    greyView_->backgroundColor = pf::Color::rgb255(239, 239, 239);
    mytipContentView_->addSubview(greyView_);
    auto notice = std::make_shared<pf::ImageView>(pf::Rect(10, 10, 15, 15));
    notice->setImage(pf::Image::named("tongzhi"));
    notice->backgroundColor = pf::Color::clear();
    mytipContentView_->addSubview(notice);
    view()->addSubview(mytipContentView_);
    mytipContentView_->hidden = true;
    greyView_->hidden = true;
}

std::shared_ptr<PagedList> LotteryDrawViewController::attachPaging() {
    std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
    return PagedList::attach(
        lotteryTableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             return s ? s->fetch(page, std::move(done)) : nullptr;
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->lotteryList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->lotteryTableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply&) {
             if (auto s = weak.lock()) s->pageNotTaken();
         },
         .onAccepted = [weak](long, const ServiceReply&) {
             auto s = weak.lock();
             if (!s) return;
             ViewLoading::configBlankPage(s->view(), s->happy() ? kNoHappyDrawsPage : kNoDrawsPage,
                                          !s->lotteryList_.empty(), false, {});
             s->lotteryTableView_->scrollEnabled = true;
         },
         .blankPageKind = kNoDrawsPage,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->lotteryList_.size() >= kFooterFrom; },
         .blankPages = false});
}

void LotteryDrawViewController::loadFirstPage() {
    ownFirstPage_ = true;
    paged_->loadFirstPage();
}

std::shared_ptr<ServiceRequest> LotteryDrawViewController::fetch(long page, ZqvNetAPIClient::Handler done) {
    if (page == 0) {
        // A first page the member pulled down counts its seconds from one before the reply.
        if (!ownFirstPage_) keepSecond_ = -1;
        ownFirstPage_ = false;
        requestWinners();
    }
    // The draws and their heights are made off the main thread, for the screen of now.
    auto mapper = ZqvNetAPIClient::mapping<Page>(
        [happy = happy(), metrics = LotteryListTexts::RowMetrics::ofScreen()](ReplyData& data) {
            return pageOf(data, happy, metrics);
        });
    return PCMNWE::searchGameProduct(happy(), GlobalUtils::getMemberId(), page, std::move(mapper), std::move(done));
}

double LotteryDrawViewController::drawHeight(const LotteryDrawModel& draw, bool happy,
                                             const LotteryListTexts::RowMetrics& metrics) {
    using namespace LotteryListTexts;
    if (happy) return returnShiShileCellHeight(metrics);
    if (draw.type == "2") return hallTimeAndCountCellHeight(draw.gameName, metrics) + 6;
    return returnCellHeightWithModel(draw.gameName, metrics) + 8;
}

LotteryDrawViewController::Page LotteryDrawViewController::pageOf(ReplyData& data, bool happy,
                                                                  const LotteryListTexts::RowMetrics& metrics) {
    Page page{.draws = data.records<LotteryDrawModel>({"root"}), .heights = {}};
    page.heights.reserve(page.draws.size());
    for (const auto& draw : page.draws) page.heights.push_back(drawHeight(*draw, happy, metrics));
    return page;
}

bool LotteryDrawViewController::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    static const Page kNoPage;
    const Page* mapped = reply.mappedAs<Page>();
    if (!mapped) mapped = &kNoPage;
    if (page == 0) {
        firstServerTime_.clear();
        lotteryList_.clear();
        heights_.clear();
    }
    const bool full = long(mapped->draws.size()) >= PCMNWE::hallPageSize(happy());
    lotteryList_.insert(lotteryList_.end(), mapped->draws.begin(), mapped->draws.end());
    heights_.insert(heights_.end(), mapped->heights.begin(), mapped->heights.end());
    return full;
}

void LotteryDrawViewController::pageNotTaken() {
    // A later page that was not taken keeps the draws shown (the footer has stopped).
    if (paged_->requestedPage() != 0) return;
    const pf::Size screen = hallScreen();
    if (auto footer = paged_->footer()) footer->setHidden(true);
    lotteryTableView_->scrollEnabled = false;
    mytipContentView_->hidden = true;
    if (myheader_) myheader_->removeFromSuperview();
    myheader_.reset();
    lotteryTableView_->setFrame(pf::Rect(0, 0, screen.width, screen.height - 64));
    if (!lotteryList_.empty()) {
        lotteryList_.clear();
        heights_.clear();
        lotteryTableView_->reloadData();
    }
    std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), happy() ? kNoHappyDrawsPage : kNoDrawsPage, false, true, [weak] {
        if (auto s = weak.lock()) s->loadFirstPage();
    });
}

void LotteryDrawViewController::requestWinners() {
    std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
    // The winners are read off the main thread, keeping only what a line shows and a tap opens.
    auto mapper = ZqvNetAPIClient::mapping<LotteryWinners>([](ReplyData& data) { return LotteryWinners::of(data); });
    requests().add(PCMNWE::searchGameWinningRolling(happy(), std::move(mapper), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        // Only accepted winners replace the ticker's: it keeps its lines otherwise.
        if (s && reply.accepted()) s->takeWinners(reply);
    }));
}

void LotteryDrawViewController::takeWinners(const ServiceReply& reply) {
    if (myheader_) myheader_->removeFromSuperview();
    myheader_.reset();
    // Every accepted reply is mapped.
    const LotteryWinners* winners = reply.mappedAs<LotteryWinners>();
    titleArray_ = winners ? std::shared_ptr<const LotteryWinners>(reply.mapped, winners)
                          : std::make_shared<const LotteryWinners>();
    if (titleArray_->empty()) return;
    const pf::Size screen = hallScreen();
    myheader_ = std::make_shared<QKMessageAdEScrollerView>(pf::Rect(30, 2.5, screen.width - 30, 30), titleArray_);
    myheader_->accessibilityIdentifier = "winnersTicker";
    myheader_->backgroundColor = pf::Color::clear();
    myheader_->setDelegate(std::static_pointer_cast<QKMessageAdEScrollerViewDelegate>(sharedSelf(this)));
    mytipContentView_->addSubview(myheader_);
    mytipContentView_->hidden = false;
    greyView_->hidden = false;
    lotteryTableView_->setFrame(pf::Rect(0, kStripHeight, screen.width, screen.height - kStripHeight - 64));
}

// ---- Appearing, the timer and the notices

void LotteryDrawViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    if (happy()) {
        lotteryTableView_->scrollRectToVisible(pf::Rect(0, 0, 1, 1), false);
        loadFirstPage();
        return;
    }
    if (leaveTime_) {
        keepSecond_ = long(std::trunc(double(keepSecond_) + (pf::Clock::now() - *leaveTime_)));
        if (timer_) timer_->setFireDate(pf::Clock::kDistantPast);
    }
}

void LotteryDrawViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    auto& center = pf::NotificationCenter::defaultCenter();
    auto self = sharedSelf(this);
    center.addObserver(self, kFreshNotification, &LotteryDrawViewController::timeAndCountRefresh);
    center.addObserver(self, pf::kApplicationWillEnterForegroundNotification, &LotteryDrawViewController::foregroundNotice);
}

void LotteryDrawViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    if (happy()) return;
    if (timer_) timer_->setFireDate(pf::Clock::kDistantFuture);
    leaveTime_ = pf::Clock::now();
}

void LotteryDrawViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // Closed for good: the countdown ends with the hall.
    if (isMovingFromParentViewController()) stopTimer();
}

void LotteryDrawViewController::refreshTimer() {
    if (happy()) return;
    keepSecond_ = 0;
    loadFirstPage();
    if (!timer_) {
        timer_ = pf::Timer::scheduled(1.0, true, sharedSelf(this), &LotteryDrawViewController::changeTimeMethod,
                                      pf::RunLoopMode::Common);
    }
}

void LotteryDrawViewController::foregroundNotice(const pf::Notification&) { refreshTimer(); }

void LotteryDrawViewController::timeAndCountRefresh(const pf::Notification&) {
    keepSecond_ = 0;
    leaveTime_ = pf::Clock::now();
    if (auto header = paged_->header()) header->begainRefreshing();
}

void LotteryDrawViewController::changeTimeMethod(pf::Timer&) {
    ++keepSecond_;
    for (const auto& cell : lotteryTableView_->visibleCells()) {
        if (auto row = std::dynamic_pointer_cast<LotteryTimeAndCountTableViewCell>(cell)) row->updateTime(keepSecond_);
    }
}

void LotteryDrawViewController::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

// ---- The list

long LotteryDrawViewController::numberOfSectionsInTableView(pf::TableView&) { return long(lotteryList_.size()); }

long LotteryDrawViewController::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double LotteryDrawViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 1) return 10;
    // The height made with the draw.
    return heights_[size_t(indexPath.section)];
}

std::shared_ptr<pf::TableViewCell> LotteryDrawViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    if (indexPath.row == 1) {
        return LotteryRowViews::spacerRow(tableView, happy() ? pf::Color::white() : LotteryRowViews::spacerGrey());
    }
    auto cell = drawRow(tableView, indexPath.section);
    cell->accessibilityIdentifier = "lotteryRow" + std::to_string(indexPath.section);
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryDrawViewController::drawRow(pf::TableView& tableView, long section) {
    const LotteryDrawModel& d = *lotteryList_[size_t(section)];
    std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
    const auto open = [weak, section] {
        if (auto s = weak.lock()) s->openRow(section);
    };

    if (happy() && d.type == "1") {
        auto cell = std::dynamic_pointer_cast<LotteryHappyTimeTableViewCell>(
            tableView.dequeueReusableCell(LotteryHappyTimeTableViewCell::kIdentifier));
        if (!cell) cell = std::make_shared<LotteryHappyTimeTableViewCell>();
        LotteryRowFill::happyTimeRow(*cell, d, true);
        cell->joinBtnBlock = open;
        return cell;
    }
    if (happy()) {
        // A happy draw by count, and any happy draw of another kind.
        auto cell = std::dynamic_pointer_cast<LotteryHappyCountTableViewCell>(
            tableView.dequeueReusableCell(LotteryHappyCountTableViewCell::kIdentifier));
        if (!cell) cell = std::make_shared<LotteryHappyCountTableViewCell>();
        LotteryRowFill::happyCountRow(*cell, d, {});
        cell->clikJoinBlock = open;
        return cell;
    }
    if (d.type == "2") {
        auto cell = std::dynamic_pointer_cast<LotteryTimeAndCountTableViewCell>(
            tableView.dequeueReusableCell(LotteryTimeAndCountTableViewCell::kIdentifier));
        if (!cell) cell = std::make_shared<LotteryTimeAndCountTableViewCell>();
        LotteryRowViews::showPicture(cell->productImageView, d.product ? d.product->goodsPhoto : std::string());
        cell->productTitle->setAttributedText(LotteryListTexts::returnTitleWithString(d.gameName));
        cell->joinBtn->tag = section;
        cell->joinClick = [weak](long tag) {
            if (auto s = weak.lock()) s->openRow(tag);
        };
        cell->endTime = d.endDate;
        // Every time-and-count row of the page counts from the first server time drawn.
        if (firstServerTime_.empty()) firstServerTime_ = d.serverTime;
        cell->serverTime = firstServerTime_;
        cell->updateTime(keepSecond_);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<LotteryDrawTableCell>(tableView.dequeueReusableCell(LotteryDrawTableCell::kIdentifier));
    if (!cell) {
        cell = std::make_shared<LotteryDrawTableCell>();
        cell->addTrack(2.5);
    }
    LotteryRowFill::countRow(*cell, d, section, {.startsLater = true});
    cell->delegate = std::static_pointer_cast<LuckDrawDelegate>(sharedSelf(this));
    return cell;
}

void LotteryDrawViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    openRow(indexPath.section);
}

// ---- Opening

void LotteryDrawViewController::luckDrawClick(pf::Button& button) { openRow(button.tag); }

void LotteryDrawViewController::openRow(long section) {
    if (section < 0 || size_t(section) >= lotteryList_.size()) return;
    const auto& draw = lotteryList_[size_t(section)];
    openDraw(draw, draw->id, 1);
}

void LotteryDrawViewController::enterToDetails(long index) {
    // The ticker's lines are the rows of the last accepted winners reply.
    if (!titleArray_ || index < 0 || size_t(index) >= titleArray_->size()) return;
    const auto winner = titleArray_->row(size_t(index));
    openDraw(winner, winner->gameId, 0);
}

void LotteryDrawViewController::openDraw(const std::shared_ptr<LotteryDrawModel>& draw, const std::string& gameId,
                                         long status) {
    std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
    if (!GlobalUtils::isUserLogin()) {
        Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, draw, gameId, status](const Contracts::LoggedIn&) {
            if (auto s = weak.lock()) s->openDraw(draw, gameId, status);
        });
        return;
    }
    const Routes::LotteryDetail params{.gameId = gameId, .status = status};
    if (happy()) {
        Router::push(*this, Routes::kLotteryHappyDetail, params);
    } else if (draw->type == "2") {
        Router::push(*this, Routes::kLotteryTimedDetail, params);
    } else {
        Router::push(*this, Routes::kLotteryDetail, params);
    }
}

void LotteryDrawViewController::rightButtonClick() {
    if (!GlobalUtils::isUserLogin()) {
        std::weak_ptr<LotteryDrawViewController> weak = sharedSelf(this);
        Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
            if (auto s = weak.lock()) s->rightButtonClick();
        });
        return;
    }
    Router::push(*this, Routes::kLotteryRecords, {.lookAllStr = "查看全部", .gameType = happy() ? 1 : 0});
}
