#include "lottery/LotteryRecordsScreen.h"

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
#include "lottery/LotteryResultTableViewCell.h"
#include "lottery/LotteryRowFill.h"
#include "lottery/LotteryRowViews.h"
#include "lottery/PCMNWE+Lottery.h"
#include "lottery/TimeAndCountIngTableViewCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kRunningTag = 1001;
constexpr long kRevealedTag = 1002;
constexpr long kNoRecordsPage = 4;
constexpr long kNoHappyRecordsPage = 18;
constexpr const char* kLoadingText = "加载中...";
constexpr const char* kAllShownText = "已显示全部内容";

pf::Size recordsScreen() { return pf::Screen::main().bounds().size; }
double tabHeight() { return recordsScreen().width / 320 * 45; }

}  // namespace

LotteryRecordsScreen::~LotteryRecordsScreen() { stopTimer(); }

// ---- Building

void LotteryRecordsScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(variant_.title);
    lotteryList_.clear();
    heights_.clear();
    buildHeader();
    const pf::Size screen = recordsScreen();
    const double T = tabHeight();
    const double top = variant_.top;
    lotteryTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, top + T + 2, screen.width, screen.height - (top + T + 64)));
    lotteryTableView_->accessibilityIdentifier = "lotteryRecordsTable";
    lotteryTableView_->backgroundColor = LotteryRowViews::spacerGrey();
    lotteryTableView_->separatorColor = pf::Color::clear();
    lotteryTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    lotteryTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    lotteryTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(lotteryTableView_);
    attachPaging();
    buildStrip();
    openFirstTab();
    resquestInitData();
}

void LotteryRecordsScreen::buildStrip() {
    const double W = recordsScreen().width;
    const double T = tabHeight();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, variant_.top, W, T));
    strip->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect(0, T + 1, W, 1));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    strip->addSubview(line);
    auto self = sharedSelf(this);
    const pf::Color selected = variant_.otherMember ? pf::Color::black() : pf::Color::rgb255(253, 55, 96);
    for (const long tag : {kRunningTag, kRevealedTag}) {
        auto button = std::make_shared<pf::Button>(pf::Rect(tag == kRunningTag ? 0 : W / 2, 0, W / 2, T));
        button->tag = tag;
        button->backgroundColor = pf::Color::clear();
        button->setTitle(tag == kRunningTag ? kRunningTab : kRevealedTab, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(16));
        button->setTitleColor(pf::Color::lightGray(), pf::ControlState::Normal);
        button->setTitleColor(selected, pf::ControlState::Selected);
        if (variant_.otherMember) button->setTitleColor(selected, pf::ControlState::Highlighted);
        button->addTarget(self, &LotteryRecordsScreen::onType, pf::ControlEvents::TouchUpInside);
        strip->addSubview(button);
        (tag == kRunningTag ? traverBtn_ : contactBtn_) = button;
    }
    bannarImageView_ = std::make_shared<pf::ImageView>(pf::Rect(0, T, W / 2, 2));
    bannarImageView_->backgroundColor = LotteryRowViews::joinRed();
    bannarImageView_->setImage(pf::Image::named("PCM_ORDER_BANNAER"));
    strip->addSubview(bannarImageView_);
    view()->addSubview(strip);
}

void LotteryRecordsScreen::selectRevealedAtStart() {
    const double W = recordsScreen().width;
    status_ = "0";
    contactBtn_->setSelected(true);
    bannarImageView_->setFrame(pf::Rect(W / 2, tabHeight(), W / 2, 2));
}

void LotteryRecordsScreen::attachPaging() {
    std::weak_ptr<LotteryRecordsScreen> weak = sharedSelf(this);
    paged_ = PagedList::attach(
        lotteryTableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s) return nullptr;
             // The records and their heights are made off the main thread, for the tab asked.
             auto mapper = ZqvNetAPIClient::mapping<Page>(
                 [shape = s->rowShape()](ReplyData& data) { return pageOf(data, shape); });
             return PCMNWE::searchPartakeGameProduct(!s->treasure(), s->memberId(), s->status_ == "0" ? "2" : "1", page,
                                                     std::move(mapper), std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->lotteryList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->lotteryTableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->pageNotTaken(reply);
         },
         .onAccepted = [weak](long page, const ServiceReply&) {
             if (auto s = weak.lock()) s->pageTaken(page);
         },
         .blankPageKind = kNoRecordsPage,
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->footerShown_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         // Over the list: the tabs stay within reach while a page loads.
         .loadingFrame = lotteryTableView_->frame()});
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setTipMessage(kLoadingText);
        footer->rightLabel()->setText(kLoadingText);
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
        footer->setGrayColor(LotteryRowViews::spacerGrey());
        footer->setEndTipString(kAllShownText);
    }
}

// ---- Tabs and pages

void LotteryRecordsScreen::onType(pf::Button& button) {
    if (button.isSelected()) return;
    const double W = recordsScreen().width;
    pf::Rect underline = bannarImageView_->frame();
    underline.origin.x = W / 2 * double(button.tag - kRunningTag);
    auto bar = bannarImageView_;
    pf::animate(0.25, [bar, underline] { bar->setFrame(underline); });
    const bool revealed = button.tag == kRevealedTag;
    auto& other = revealed ? traverBtn_ : contactBtn_;
    button.setSelected(true);
    other->setSelected(false);
    // The member's own records hold the other tab until the reply.
    if (!variant_.otherMember) {
        other->setEnabled(false);
        const char* event = revealed ? (treasure() ? "lottery_lotto_list" : "points_lottery_lotto_list")
                                     : (treasure() ? "lottery_continue_list" : "points_lottery_continue_list");
        pf::Analytics::shared().event(event);
    }
    status_ = revealed ? "0" : "1";
    resquestInitData();
    if (!revealed && treasure() && !timer_) makeTimer();
}

void LotteryRecordsScreen::resquestInitData() {
    if (!paged_) return;
    if (memberId().empty()) {
        // Nobody to ask for: the game's empty page.
        ViewLoading::configBlankPage(view(), treasure() ? kNoRecordsPage : kNoHappyRecordsPage, false, false, {});
        return;
    }
    if (auto footer = paged_->infiniteFooter()) footer->rightLabel()->setText(kAllShownText);
    paged_->loadFirstPage();
}

LotteryRecordsScreen::RowShape LotteryRecordsScreen::rowShape() const {
    return {.revealed = status_ == "0",
            .treasure = treasure(),
            .titleHeight = variant_.titleHeight,
            .metrics = LotteryListTexts::RowMetrics::ofScreen()};
}

LotteryRecordsScreen::Page LotteryRecordsScreen::pageOf(ReplyData& data, const RowShape& shape) {
    Page page{.records = data.records<LotteryDrawModel>({"root"}), .heights = {}};
    page.heights.reserve(page.records.size());
    for (const auto& record : page.records) page.heights.push_back({recordHeight(*record, shape), shape.revealed});
    return page;
}

bool LotteryRecordsScreen::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    static const Page kNoPage;
    const Page* mapped = reply.mappedAs<Page>();
    if (!mapped) mapped = &kNoPage;
    if (page != 0) {
        lotteryList_.insert(lotteryList_.end(), mapped->records.begin(), mapped->records.end());
        heights_.insert(heights_.end(), mapped->heights.begin(), mapped->heights.end());
        return !mapped->records.empty();
    }
    keepSecond_ = 0;
    firstServerTime_.clear();
    footerShown_ = long(mapped->records.size()) >= PCMNWE::hallPageSize(!treasure());
    lotteryList_ = mapped->records;
    heights_ = mapped->heights;
    return true;
}

void LotteryRecordsScreen::pageTaken(long page) {
    if (page != 0) return;
    enableTabs();
    showEmptyOrError(false);
    lotteryTableView_->setContentOffset(lotteryTableView_->minimumContentOffset());
    if (auto footer = paged_->infiniteFooter()) footer->rightLabel()->setText(kLoadingText);
}

void LotteryRecordsScreen::pageNotTaken(const ServiceReply& reply) {
    // A later page not taken keeps the records shown (the footer has stopped).
    if (paged_->requestedPage() != 0) return;
    enableTabs();
    if (variant_.otherMember && !reply.failed()) {
        // Another member's records stay as they were when the service does not send a page.
        showEmptyOrError(false);
        lotteryTableView_->setContentOffset(lotteryTableView_->minimumContentOffset());
        if (auto footer = paged_->infiniteFooter()) footer->rightLabel()->setText(kLoadingText);
        return;
    }
    InfiniteScrolling::setQkshowsInfiniteScrolling(*lotteryTableView_, false);
    if (!lotteryList_.empty()) {
        lotteryList_.clear();
        heights_.clear();
        lotteryTableView_->reloadData();
    }
    showEmptyOrError(true);
}

void LotteryRecordsScreen::showEmptyOrError(bool error) {
    const long kind = treasure() ? kNoRecordsPage : kNoHappyRecordsPage;
    if (!error) {
        ViewLoading::configBlankPage(view(), kind, !lotteryList_.empty(), false, {});
        return;
    }
    std::weak_ptr<LotteryRecordsScreen> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kind, false, true, [weak] {
        if (auto s = weak.lock()) s->resquestInitData();
    });
}

void LotteryRecordsScreen::enableTabs() {
    if (variant_.otherMember) return;
    traverBtn_->setEnabled(true);
    contactBtn_->setEnabled(true);
}

// ---- Appearing and the timer

void LotteryRecordsScreen::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!variant_.otherMember) {
        if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    }
    lotteryTableView_->setContentOffset(lotteryTableView_->minimumContentOffset());
    resquestInitData();
    if (treasure() && timer_) timer_->setFireDate(pf::Clock::kDistantPast);
}

void LotteryRecordsScreen::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (treasure() && timer_) timer_->setFireDate(pf::Clock::kDistantFuture);
}

void LotteryRecordsScreen::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Closed for good: the countdown ends with the screen.
    if (isMovingFromParentViewController()) stopTimer();
}

void LotteryRecordsScreen::makeTimer() {
    timer_ = pf::Timer::scheduled(1.0, true, sharedSelf(this), &LotteryRecordsScreen::resultChangeTimeMethod,
                                  pf::RunLoopMode::Common);
}

void LotteryRecordsScreen::resultChangeTimeMethod(pf::Timer&) {
    ++keepSecond_;
    for (const auto& cell : lotteryTableView_->visibleCells()) {
        if (auto row = std::dynamic_pointer_cast<TimeAndCountIngTableViewCell>(cell)) row->updateTime(keepSecond_);
    }
}

void LotteryRecordsScreen::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

// ---- The list

long LotteryRecordsScreen::numberOfSectionsInTableView(pf::TableView&) { return long(lotteryList_.size()); }

long LotteryRecordsScreen::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double LotteryRecordsScreen::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        if (indexPath.section != 0) return 10;
        if (treasure()) return 0.0001;
        return status_ == "0" ? 0 : 10;
    }
    // The height made with the record, unless the tab changed while its records stayed.
    const size_t at = size_t(indexPath.section);
    if (at < heights_.size() && heights_[at].revealed == (status_ == "0")) return heights_[at].height;
    return recordHeight(*lotteryList_[at], rowShape());
}

double LotteryRecordsScreen::recordHeight(const LotteryDrawModel& record, const RowShape& shape) {
    using namespace LotteryListTexts;
    if (shape.revealed) {
        return record.type == "0" ? returnCell2HeightWithModel(record.gameName, shape.titleHeight, shape.metrics)
                                  : returnCell1HeightWithModel(record.gameName, shape.titleHeight, shape.metrics);
    }
    if (!shape.treasure) return returnShiShileCellHeight(shape.metrics);
    if (record.type == "2") return recordTimeAndCountCellHeight(record.gameName, shape.metrics) + 6;
    return returnCellHeightWithModel(record.gameName, shape.metrics) + 8;
}

std::shared_ptr<pf::TableViewCell> LotteryRecordsScreen::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                              const pf::IndexPath& indexPath) {
    const long section = indexPath.section;
    if (indexPath.row == 0) {
        const bool grey = section != 0 && (treasure() || status_ == "0");
        return LotteryRowViews::spacerRow(tableView, grey ? LotteryRowViews::spacerGrey() : pf::Color::white());
    }
    const LotteryDrawModel& record = *lotteryList_[size_t(section)];
    auto cell = status_ == "0" ? revealedRow(tableView, record) : runningRow(tableView, record, section);
    cell->accessibilityIdentifier = "recordRow" + std::to_string(section);
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryRecordsScreen::revealedRow(pf::TableView& tableView, const LotteryDrawModel& d) {
    using LotteryListTexts::count;
    using LotteryListTexts::setStringColor;
    auto cell = std::dynamic_pointer_cast<LotteryResultTableViewCell>(
        tableView.dequeueReusableCell(LotteryResultTableViewCell::kIdentifier));
    if (!cell) cell = std::make_shared<LotteryResultTableViewCell>();
    tableView.backgroundColor = LotteryRowViews::spacerGrey();
    const bool other = variant_.otherMember;
    cell->backView->backgroundColor = pf::Color::rgb255(243, 243, 243);
    LotteryRowViews::showPicture(cell->drawImageView, d.product ? d.product->goodsPhoto : std::string());
    cell->gameNameLabel->setFont(LotteryDetailTexts::font(15));
    if (other) {
        cell->gameNameLabel->setText(d.gameName);
    } else {
        cell->gameNameLabel->setAttributedText(LotteryListTexts::returnTitleWithString(d.gameName));
    }
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    const pf::Color plain = pf::Color::rgb255(51, 51, 51);
    for (const auto& line : {cell->integralLabel, cell->gatherLabel, cell->enddateLabel, cell->label1, cell->label2,
                             cell->label3, cell->label4}) {
        line->setFont(LotteryDetailTexts::font(13));
        line->setTextColor(other && line != cell->integralLabel ? plain : grey);
    }
    cell->integralLabel->hidden = false;
    cell->margingatherLabel = 0;
    cell->integralLabel->setAttributedText(setStringColor("抽奖截止时间: " + d.endDate, d.endDate, 1000, 8));
    cell->gatherLabel->setAttributedText(
        setStringColor("本期总参与人次: " + count(d.participationNumber) + "人次", count(d.participationNumber), 0, 9));
    const std::string joined = other && !showsSelf() ? "本期参与人次: " : "本期您参与人次: ";
    cell->enddateLabel->setAttributedText(setStringColor(joined + count(d.myParticipationNumber) + "人次",
                                                         count(d.myParticipationNumber), 0, long(pf::utf16Length(joined))));
    const bool won = d.selectStatus != "0";
    if (d.type == "0") {
        cell->integralLabel->hidden = true;
        cell->margingatherLabel = -18;
        // Another member's happy records say the points needed, or, when won, the points gathered.
        std::string total = count(d.gameTotalPersonCout);
        if (other && !treasure()) total = count(won ? d.gatherIntegral : d.integral);
        cell->gatherLabel->setAttributedText(setStringColor("总需: " + total + "人次", total, 0, 4));
    }
    const std::string winner = LotteryListTexts::winnerName(d.name, d.mobile);
    cell->label1->setAttributedText(setStringColor("获奖者: " + winner, winner, 1000, 5));
    const std::string theirs = count(d.zhongJiangParticipationNumber);
    cell->label2->setAttributedText(setStringColor("本期参与: " + theirs + "人次", theirs, 0, 6));
    if (!d.luckyNumbers.empty()) {
        cell->label3->setAttributedText(setStringColor("幸运号码: " + d.luckyNumbers, d.luckyNumbers, 2, 6));
    } else {
        cell->label3->setText("幸运号码: ");
        cell->label3->setFont(LotteryDetailTexts::boldFont(13));
    }
    cell->label4->setAttributedText(setStringColor("揭晓时间: " + d.openTime, d.openTime, 1000, 6));
    cell->imgView->setImage(pf::Image::named(won ? "zhongjiang" : "nozhongjiang"));
    cell->setNeedsLayout();
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryRecordsScreen::runningRow(pf::TableView& tableView, const LotteryDrawModel& d,
                                                                   long section) {
    using LotteryListTexts::count;
    using LotteryListTexts::setStringColor;
    std::weak_ptr<LotteryRecordsScreen> weak = sharedSelf(this);
    const auto join = [weak, section] {
        if (auto s = weak.lock()) s->clikJoinClick(section);
    };
    const bool other = variant_.otherMember && !showsSelf();
    if (!treasure()) {
        tableView.backgroundColor = pf::Color::white();
        if (d.type == "1") {
            auto cell = std::dynamic_pointer_cast<LotteryHappyTimeTableViewCell>(
                tableView.dequeueReusableCell(LotteryHappyTimeTableViewCell::kIdentifier));
            if (!cell) cell = std::make_shared<LotteryHappyTimeTableViewCell>();
            LotteryRowFill::happyTimeRow(*cell, d, false);
            cell->joinBtnBlock = join;
            return cell;
        }
        // A happy draw by count, and any happy draw of another kind.
        auto cell = std::dynamic_pointer_cast<LotteryHappyCountTableViewCell>(
            tableView.dequeueReusableCell(LotteryHappyCountTableViewCell::kIdentifier));
        if (!cell) cell = std::make_shared<LotteryHappyCountTableViewCell>();
        LotteryRowFill::happyCountRow(*cell, d, {.joined = other ? "参与人次: " : "您参与人次: ", .greyJoined = false});
        cell->clikJoinBlock = join;
        return cell;
    }
    const std::string button = other ? "跟买" : "追加";
    if (d.type == "2") {
        auto cell = std::dynamic_pointer_cast<TimeAndCountIngTableViewCell>(
            tableView.dequeueReusableCell(TimeAndCountIngTableViewCell::kIdentifier));
        if (!cell) cell = std::make_shared<TimeAndCountIngTableViewCell>();
        LotteryRowViews::showPicture(cell->productImageView, d.product ? d.product->goodsPhoto : std::string());
        cell->productTitle->setAttributedText(LotteryListTexts::returnTitleWithString(d.gameName));
        cell->endTime = d.endDate;
        // Every time-and-count row of the page counts from the first server time drawn.
        if (firstServerTime_.empty()) firstServerTime_ = d.serverTime;
        cell->serverTime = firstServerTime_;
        cell->updateTime(keepSecond_);
        cell->joinBtn->tag = section;
        cell->joinBtn->setTitle(button, pf::ControlState::Normal);
        cell->joinClick = [weak](long tag) {
            if (auto s = weak.lock()) s->clikJoinClick(tag);
        };
        cell->allneedLabel->setAttributedText(
            setStringColor("总需: " + count(d.gameTotalPersonCout) + "人次", count(d.gameTotalPersonCout), 0, 4));
        cell->lastlabel->setAttributedText(
            setStringColor("剩余: " + count(d.gameSurplusPersonCout) + "人次", count(d.gameSurplusPersonCout), 0, 4));
        cell->yourjoinLabel->setAttributedText(
            setStringColor("本期您参与人次: " + count(d.myParticipationNumber) + "人次", count(d.myParticipationNumber), 2, 9));
        cell->setProcess(LotteryListTexts::countProgress(d.gatherIntegral, d.integral));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<LotteryDrawTableCell>(tableView.dequeueReusableCell(LotteryDrawTableCell::kIdentifier));
    if (!cell) {
        cell = std::make_shared<LotteryDrawTableCell>();
        cell->addTrack(1.5);
    }
    LotteryRowFill::countRow(*cell, d, section,
                             {.button = button,
                              .joined = other ? "参与人次: " : "您参与人次: ",
                              .taggedTitle = variant_.otherMember,
                              .greyLines = !variant_.otherMember});
    cell->delegate = std::static_pointer_cast<LuckDrawDelegate>(sharedSelf(this));
    return cell;
}

// ---- Opening a record

void LotteryRecordsScreen::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    // Another member's records open from the spacer above a record too.
    if (indexPath.row == 0 && !variant_.otherMember) return;
    openRecord(indexPath.section, true, false);
}

void LotteryRecordsScreen::luckDrawClick(pf::Button& button) { openRecord(button.tag, false, true); }

void LotteryRecordsScreen::clikJoinClick(long section) { openRecord(section, false, false); }

void LotteryRecordsScreen::openRecord(long section, bool fromRow, bool countButton) {
    if (section < 0 || size_t(section) >= lotteryList_.size()) return;
    openDetail(lotteryList_[size_t(section)], fromRow, countButton, status_ == "0" ? 0 : 1);
}

void LotteryRecordsScreen::openDetail(const std::shared_ptr<LotteryDrawModel>& record, bool fromRow, bool countButton,
                                      long status) {
    if (!GlobalUtils::isUserLogin()) {
        std::weak_ptr<LotteryRecordsScreen> weak = sharedSelf(this);
        Router::perform(Contracts::kLogin, {}, sharedSelf(this),
                        [weak, record, fromRow, countButton, status](const Contracts::LoggedIn&) {
                            if (auto s = weak.lock()) s->openDetail(record, fromRow, countButton, status);
                        });
        return;
    }
    const Routes::LotteryDetail params{.gameId = record->id, .status = status};
    std::shared_ptr<pf::ViewController> detail;
    bool titled = false;
    if (!treasure()) {
        detail = Router::screen(Routes::kLotteryHappyDetail, params);
        titled = fromRow;
    } else if (record->type == "2" && !countButton) {
        detail = Router::screen(Routes::kLotteryTimedDetail, params);
    } else {
        detail = Router::screen(Routes::kLotteryDetail, params);
        titled = fromRow;
    }
    auto nav = navigationController();
    if (!detail || !nav) return;
    nav->pushViewController(detail, true);
    // The detail names itself as it loads; a revealed draw opened from its row reads "已开奖".
    if (titled && status == 0) detail->setTitle(kRevealedTitle);
}
