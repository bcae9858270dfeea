#include "lottery/LotteryDetailScreen.h"

#include <algorithm>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+DrawDetail.h"
#include "core/PCMNWE+Payment.h"
#include "core/SharedSelf.h"
#include "lottery/AwardProductIntroduceCell.h"
#include "lottery/AwardScoreTableViewCell.h"
#include "lottery/GetAwardTableViewCell.h"
#include "lottery/LotterComputationalDetailsTableViewCell.h"
#include "lottery/LotteryAllRecordTableViewCell.h"
#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDetailsModel.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryDrawPartInCell.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryDrawWriteViewController.h"
#include "lottery/LotteryHistoryModel.h"
#include "lottery/LotteryMemberBox.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryResultShowViewController.h"
#include "lottery/LotteryTipAlertView.h"
#include "lottery/LotteryWebViewController.h"
#include "lottery/PCMNWE+Lottery.h"
#include "lottery/ResultStateCell.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/EScrollerView.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

using LotteryDetailTexts::decimal;
using LotteryDetailTexts::quotient;

namespace {

const pf::Color kRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kGreen = pf::Color::rgb255(83, 218, 124);
const pf::Color kBlue = pf::Color::rgb255(66, 193, 234);
const pf::Color kJoinedGrey = pf::Color::rgb255(225, 225, 225);
const pf::Color kDark = pf::Color::rgb255(26, 26, 26);
const pf::Color kBandGrey = pf::Color::rgb255(243, 243, 243);

// The identifiers of the rows without a cell class of their own.
constexpr const char* kHiddenRow = "cell";
// The revealed participation row's grey band.
constexpr long kRevealedBandTag = 7777;

// The draw has a begin later than the service's "now" of the reply.
bool notStarted(const LotteryDetailsModel* record) {
    if (!record) return false;
    return LotteryCountdown::secondsOf(record->beginDate) > LotteryCountdown::secondsOf(record->serverTime);
}

template <class Cell>
std::shared_ptr<Cell> dequeue(pf::TableView& tableView, const char* identifier) {
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCell(identifier));
    return cell ? cell : std::make_shared<Cell>(pf::TableViewCellStyle::Default, identifier);
}

}  // namespace

LotteryDetailScreen::LotteryDetailScreen(Kind kind) : kind_(kind) {}

LotteryDetailScreen::~LotteryDetailScreen() {
    if (observing_) pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Loading

void LotteryDetailScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    isOrNo_ = false;
    width_ = DisplayHelpers::screenWidth();
    barHeight_ = width_ / 320 * 45;
    lotteryHistoryArr_.clear();
    resquestInitData();
    setTitle(kTitle);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    buildTable();
    resquestMoreData();
    buildBottomBar();
    styleBottomBar();
    if (kind_ != Kind::TimeAndCount) setUpCells();
    httpRequest();
    if (isTreasure()) resquestSortData();
    recordCount_ = 0;
    restartCount();
    leftBottomLabel_->hidden = true;
    if (kind_ == Kind::Happy) {
        leftBottomLabel_->setFont(LotteryDetailTexts::font(13));
        jionActivity_->setTitle(kJoinTitle, pf::ControlState::Normal);
    }
    if (status_ != 0) {
        if (kind_ == Kind::Count) pf::Analytics::shared().event("lottery_info");
        if (kind_ == Kind::Happy) pf::Analytics::shared().event("points_lottery_info");
    } else {
        if (kind_ == Kind::Count) pf::Analytics::shared().event("lottery_lotto_info");
        if (kind_ == Kind::Happy) pf::Analytics::shared().event("points_lottery_lotto_linfo");
        applyEndedMode();
    }
    lotteryList_.clear();
    sortlotteryList_.clear();
    if (isTreasure()) {
        shareButton_ = std::make_shared<pf::Button>(pf::Rect(0, 0, 31, 43));
        shareButton_->setImage(pf::Image::named(kShareImage), pf::ControlState::Normal);
        shareButton_->addTarget(sharedSelf(this), &LotteryDetailScreen::rightButtonClick, pf::ControlEvents::TouchUpInside);
        navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(shareButton_));
    }
}

void LotteryDetailScreen::buildTable() {
    const double viewHeight = pf::Screen::main().bounds().height() - 64;
    detailTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, width_, viewHeight - barHeight_));
    detailTableView_->backgroundColor = pf::Color::white();
    detailTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    detailTableView_->separatorColor = pf::Color::clear();
    detailTableView_->accessibilityIdentifier = "detailTableView";
    auto self = sharedSelf(this);
    detailTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    detailTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(detailTableView_);
}

void LotteryDetailScreen::buildBottomBar() {
    const double viewHeight = pf::Screen::main().bounds().height() - 64;
    const double h = barHeight_;
    butomView_ = std::make_shared<pf::View>(pf::Rect(0, viewHeight - h, width_, h));
    butomView_->backgroundColor = pf::Color::white();
    butomView_->accessibilityIdentifier = "butomView";
    auto line = std::make_shared<pf::View>(pf::Rect(0, 0, width_, 1));
    line->backgroundColor = pf::Color::rgb255(230, 230, 230);
    butomView_->addSubview(line);

    const double control = h - 16;
    const double joinWidth = DisplayHelpers::widthScale(100);
    leftBottomLabel_ = std::make_shared<pf::Label>(pf::Rect(10, 0, width_ - joinWidth - 30, h));
    leftBottomLabel_->setTextColor(kDark);
    butomView_->addSubview(leftBottomLabel_);

    auto self = sharedSelf(this);
    minsBtn_ = std::make_shared<pf::Button>(pf::Rect(10, 8, control, control));
    minsBtn_->setImage(pf::Image::named(kMinusImage), pf::ControlState::Normal);
    minsBtn_->accessibilityIdentifier = "lotteryMinus";
    minsBtn_->addTarget(self, &LotteryDetailScreen::miuScore, pf::ControlEvents::TouchUpInside);
    butomView_->addSubview(minsBtn_);
    bottomTextFiled_ = std::make_shared<pf::TextField>(pf::Rect(minsBtn_->frame().maxX() + 5, 8, 60, control));
    bottomTextFiled_->accessibilityIdentifier = kCountFieldId;
    bottomTextFiled_->textAlignment = pf::TextAlignment::Center;
    bottomTextFiled_->keyboardType = pf::KeyboardType::NumberPad;
    bottomTextFiled_->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    butomView_->addSubview(bottomTextFiled_);
    addbtn_ = std::make_shared<pf::Button>(pf::Rect(bottomTextFiled_->frame().maxX() + 5, 8, control, control));
    addbtn_->setImage(pf::Image::named(kPlusImage), pf::ControlState::Normal);
    addbtn_->accessibilityIdentifier = "lotteryPlus";
    addbtn_->addTarget(self, &LotteryDetailScreen::addScore, pf::ControlEvents::TouchUpInside);
    butomView_->addSubview(addbtn_);

    jionActivity_ = std::make_shared<pf::Button>(pf::Rect(width_ - 10 - joinWidth, 8, joinWidth, control));
    jionActivity_->setTitle(kJoinTitle, pf::ControlState::Normal);
    jionActivity_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    jionActivity_->backgroundColor = kRed;
    jionActivity_->addTarget(self, &LotteryDetailScreen::partInDraw, pf::ControlEvents::TouchUpInside);
    butomView_->addSubview(jionActivity_);
    view()->addSubview(butomView_);
}

void LotteryDetailScreen::styleBottomBar() {
    leftBottomLabel_->setFont(LotteryDetailTexts::font(11));
    jionActivity_->layer().cornerRadius = 5;
    jionActivity_->clipsToBounds = true;
    bottomTextFiled_->layer().borderWidth = 1;
    bottomTextFiled_->layer().borderColor = pf::Color::rgb255(175, 175, 175);
    bottomTextFiled_->layer().cornerRadius = 3;
    bottomTextFiled_->clipsToBounds = true;
}

void LotteryDetailScreen::setUpCells() {
    const bool running = status_ != 0;
    baseRow1_ = running ? 70 : 90;
    baseRow2_ = running ? 0 : 100;
}

void LotteryDetailScreen::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    isUseScore_ = true;
    isOutCurrent_ = false;
    getVerification();
    getTotalScore();
    observe();
    screenWillAppear();
    recordCount_ = 0;
}

void LotteryDetailScreen::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    screenWillDisappear();
    stopObserving();
}

void LotteryDetailScreen::observe() {
    if (observing_) return;
    observing_ = true;
    auto& center = pf::NotificationCenter::defaultCenter();
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    center.addObserver(this, pf::Keyboard::kWillShowNotification, [weak](const pf::Notification& note) {
        if (auto s = weak.lock()) s->keyboardWillShow(note.userInfo);
    });
    center.addObserver(this, pf::Keyboard::kWillHideNotification, [weak](const pf::Notification& note) {
        if (auto s = weak.lock()) s->keyboardWillHide(note.userInfo);
    });
    center.addObserver(this, pf::TextField::kTextDidChangeNotification, [weak](const pf::Notification&) {
        // A typed change of the count: the minus button's picture while typing.
        if (auto s = weak.lock()) s->minsBtn_->setImage(pf::Image::named(kMinusTypingImage), pf::ControlState::Normal);
    });
    if (isTreasure()) {
        center.addObserver(this, pf::kApplicationWillEnterForegroundNotification, [weak](const pf::Notification&) {
            if (auto s = weak.lock()) s->refreshData();
        });
    }
}

void LotteryDetailScreen::stopObserving() {
    if (!observing_) return;
    observing_ = false;
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void LotteryDetailScreen::httpRequest() {
    if (!isJoin_) ViewLoading::beginLoading(view());
    const bool plain = !isJoin_;
    isJoin_ = false;
    loadDetail(!plain);
}

void LotteryDetailScreen::httpRequestRefresh() {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    auto handler = [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        s->getTotalScore();
        if (reply.accepted() && reply.data.isDict()) s->takeDetail(reply, false);
    };
    const std::string member = GlobalUtils::getMemberId();
    requests().add(kind_ == Kind::Happy ? PCMNWE::searchScoreGameDetail(gameId_, member, std::move(handler))
                                        : PCMNWE::searchGameDetail(gameId_, member, std::move(handler)));
}

void LotteryDetailScreen::loadDetail(bool quiet) {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    auto handler = [weak, quiet](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.failed()) {
            ProgressOverlayPCM::hideHUDPCM();
            if (quiet) return;
            // A plain load that failed: the error page, whose button loads again.
            ViewLoading::endLoading(s->view());
            ViewLoading::configBlankPage(s->view(), 0, false, true, [weak] {
                auto again = weak.lock();
                if (!again) return;
                ViewLoading::configBlankPage(again->view(), 0, true, false, {});
                again->httpRequest();
            });
            return;
        }
        ViewLoading::endLoading(s->view());
        s->getTotalScore();
        // A refusal, and an accepted reply without a draw, keep the draw and the state shown.
        if (!reply.accepted() || !reply.data.isDict()) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        s->takeDetail(reply, true);
    };
    const std::string member = GlobalUtils::getMemberId();
    requests().add(kind_ == Kind::Happy ? PCMNWE::searchScoreGameDetail(gameId_, member, std::move(handler))
                                        : PCMNWE::searchGameDetail(gameId_, member, std::move(handler)));
}

void LotteryDetailScreen::takeDetail(const ServiceReply& reply, bool plainLoad) {
    ViewLoading::configBlankPage(view(), 0, true, false, {});
    currentmodel_ = reply.record<LotteryDetailsModel>();
    tokenCodeStr_ = currentmodel_->tokenCode;
    onceIntegral_ = currentmodel_->onceIntegral;
    if (kind_ == Kind::Happy) {
        if (currentmodel_->isOnlyOnce == "0") {
            isAlreadyjoined_ = currentmodel_->isParticipation;
        } else if (currentmodel_->isOnlyOnce == "1") {
            isAlreadyjoined_ = "999";
        }
    }
    const long previous = status_;
    status_ = Amounts::leadingInteger(currentmodel_->status);
    detailTaken(previous);

    std::vector<std::string> images;
    const pf::Value& list = currentmodel_->imgList;
    if (DisplayHelpers::isEmptyValue(list) || !list.isArray()) {
        images.push_back(kDefaultPicture);
    } else {
        for (size_t i = 0; i < list.size(); ++i) {
            const pf::Value& address = list[i]["attachId"];
            images.push_back(DisplayHelpers::isEmptyValue(address) ? std::string() : address.toString());
        }
    }
    setUpTableHeaderWithImages(images);
    reloadTable();
    if (plainLoad && isOrNo_) tipAlert();
}

void LotteryDetailScreen::detailTaken(long) {}

void LotteryDetailScreen::setUpTableHeaderWithImages(const std::vector<std::string>& images) {
    if (images.empty()) return;
    imageArr_ = images;
    auto carousel = EScrollerView::create(pf::Rect(0, 0, width_, width_ * 0.25 * 3), images);
    detailTableView_->setTableHeaderView(carousel);
}

void LotteryDetailScreen::reloadTable() {
    detailTableView_->reloadData();
    applyBarState();
}

void LotteryDetailScreen::refreshData() {
    isOrNo_ = false;
    httpRequest();
    recordCount_ = 0;
    restartCount();
}

// ---- The bar's modes

void LotteryDetailScreen::applyBarState() {
    if (status_ == 0) {
        applyEndedMode();
    } else {
        applyJoiningMode();
    }
}

void LotteryDetailScreen::applyEndedMode() {
    leftBottomLabel_->hidden = false;
    leftBottomLabel_->setFont(LotteryDetailTexts::font(15));
    leftBottomLabel_->setTextColor(kDark);
    leftBottomLabel_->setText(kEndedNote);
    bottomTextFiled_->hidden = true;
    minsBtn_->hidden = true;
    addbtn_->hidden = true;
    jionActivity_->setEnabled(true);
    jionActivity_->backgroundColor = kRed;
    jionActivity_->setTitle(kGoTitle, pf::ControlState::Normal);
    jionActivity_->removeAllActions();
    auto self = sharedSelf(this);
    jionActivity_->addTarget(self, &LotteryDetailScreen::partInDraw, pf::ControlEvents::TouchUpInside);
    jionActivity_->addTarget(self, &LotteryDetailScreen::jionClick, pf::ControlEvents::TouchUpInside);
    if (shareButton_) shareButton_->hidden = notStarted(currentmodel_.get());
    butomView_->userInteractionEnabled = true;
}

void LotteryDetailScreen::applyJoiningMode() {
    // Only the join action: the hall's goes with the ended mode.
    jionActivity_->removeAllActions();
    jionActivity_->addTarget(sharedSelf(this), &LotteryDetailScreen::partInDraw, pf::ControlEvents::TouchUpInside);
    jionActivity_->setEnabled(true);
    jionActivity_->backgroundColor = kRed;
    jionActivity_->setTitle(kJoinTitle, pf::ControlState::Normal);
    butomView_->userInteractionEnabled = true;
    const bool oneJoin = kind_ == Kind::Happy && currentmodel_ && currentmodel_->isOnlyOnce == "0";
    leftBottomLabel_->setFont(LotteryDetailTexts::font(kind_ == Kind::Happy ? 13 : 11));
    leftBottomLabel_->hidden = !oneJoin;
    if (oneJoin) leftBottomLabel_->setText(kOnceNote);
    bottomTextFiled_->hidden = oneJoin;
    minsBtn_->hidden = oneJoin;
    addbtn_->hidden = oneJoin;
    if (kind_ == Kind::Happy) {
        if (oneJoin && isAlreadyjoined_ == "1") {
            jionActivity_->backgroundColor = kJoinedGrey;
            jionActivity_->setTitle(kJoinedTitle, pf::ControlState::Normal);
            jionActivity_->setEnabled(false);
        }
        return;
    }
    const bool waiting = notStarted(currentmodel_.get());
    if (shareButton_) shareButton_->hidden = waiting;
    if (waiting) {
        jionActivity_->setEnabled(false);
        jionActivity_->setTitle(kSoonTitle, pf::ControlState::Normal);
        jionActivity_->backgroundColor = kGreen;
    }
}

// ---- Navigation

void LotteryDetailScreen::dealBackBtn() {
    isOutCurrent_ = true;
    bottomTextFiled_->resignFirstResponder();
    auto page = std::make_shared<LotteryDrawWriteViewController>();
    if (currentmodel_ && !currentmodel_->id.empty()) page->setProductId(currentmodel_->id);
    page->setThegametype(kind_ == Kind::Happy ? 1 : 0);
    page->setIsResult(true);
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void LotteryDetailScreen::jionClick() {
    auto hall = std::make_shared<LotteryDrawViewController>();
    hall->setGametype(kind_ == Kind::Happy ? 1 : 0);
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(false, false);
        nav->pushViewController(hall, true);
    }
}

// ---- Table

long LotteryDetailScreen::numberOfSectionsInTableView(pf::TableView&) { return 2; }

long LotteryDetailScreen::numberOfRowsInSection(pf::TableView&, long section) {
    if (section == 0) return status_ != 0 ? 7 : 6;
    return section == 1 ? 1 : 0;
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                              const pf::IndexPath& indexPath) {
    if (indexPath.section == 1) {
        return historyRow(tableView);
    }
    const bool running = status_ != 0;
    switch (indexPath.row) {
    case 0: return stateRow(tableView, indexPath);
    case 1: return participationRow(tableView, indexPath);
    case 2: return running ? pointsRow(tableView, indexPath) : resultRow(tableView, indexPath);
    case 3: return kind_ == Kind::Happy ? plainRow(tableView, kHiddenRow, true) : honourRollRow(tableView);
    case 4:
    case 5:
    case 6: return captionRow(tableView, indexPath);
    default: return plainRow(tableView, kHiddenRow, false);
    }
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::plainRow(pf::TableView& tableView, const std::string& identifier,
                                                                 bool hidden) {
    auto cell = tableView.dequeueReusableCell(identifier);
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, identifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->hidden = hidden;
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::stateRow(pf::TableView& tableView, const pf::IndexPath&) {
    auto cell = dequeue<ResultStateCell>(tableView, ResultStateCell::kIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto& badge = *cell->leftLabel;
    badge.backgroundColor = kRed;
    badge.setTextColor(pf::Color::white());
    badge.layer().cornerRadius = 5;
    badge.clipsToBounds = true;
    badge.setFont(LotteryDetailTexts::font(14));
    const LotteryDetailsModel* record = currentmodel_.get();
    if (status_ == 0) {
        badge.setText("已结束");
        badge.backgroundColor = kBlue;
    } else if (kind_ == Kind::Happy) {
        badge.setText("进行中");
    } else if (notStarted(record)) {
        badge.setText("未开始");
    } else {
        badge.setText(kind_ == Kind::TimeAndCount ? "待开奖" : "进行中");
    }
    auto& name = *cell->rightLabel;
    name.setFont(LotteryDetailTexts::font(14));
    name.setTextColor(kDark);
    const std::string title = record ? record->gameName : std::string();
    if (kind_ == Kind::TimeAndCount && !title.empty()) {
        name.setAttributedText(LotteryDetailTexts::taggedTitle(title));
    } else {
        name.setText(title);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::participationRow(pf::TableView& tableView,
                                                                         const pf::IndexPath& indexPath) {
    return countRow(tableView, indexPath);
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::countRow(pf::TableView& tableView, const pf::IndexPath&) {
    auto cell = dequeue<LotteryDrawPartInCell>(tableView, LotteryDrawPartInCell::kIdentifier);
    // The layout's state first: a reused cell may come from the other state.
    for (const auto& label : {cell->title_label, cell->joinPeople, cell->all_number_label, cell->residue_label}) {
        label->hidden = false;
        label->setText("");
    }
    cell->setTitleHeight(LotteryDrawPartInCell::kTitleHeight);
    cell->setProcess(0);
    if (auto band = cell->contentView()->viewWithTag(kRevealedBandTag)) band->removeFromSuperview();
    if (partPerLabel_) partPerLabel_->hidden = true;

    cell->all_number_label->setFont(LotteryDetailTexts::font(12));
    cell->residue_label->setFont(LotteryDetailTexts::font(12));
    const LotteryDetailsModel* record = currentmodel_.get();
    const bool countDraw = record && record->type == "0";
    if (countDraw) {
        cell->title_label->hidden = true;
        cell->joinPeople->setText(record->personNum + "人参与");
        cell->joinPeople->hidden = true;
        cell->all_number_label->setText("总需" + record->gameTotalPersonCout + "人次");
        cell->setProcess(LotteryDetailTexts::pointsProgress(record->gatherIntegral, record->integral));
        const std::string residue = "剩余" + record->gameSurplusPersonCout + "人次";
        pf::AttributedString styled(residue);
        if (styled.length() > 4) {
            pf::TextAttributes number;
            number.foregroundColor = kBlue;
            number.font = LotteryDetailTexts::font(12);
            styled.addAttributes(number, {2, styled.length() - 4});
        }
        cell->residue_label->setAttributedText(styled);
    }
    const double trackBottom = cell->bgLayer->frame().maxY();
    if (status_ == 0) {
        auto band = std::make_shared<pf::View>(pf::Rect(0, trackBottom + 40, width_, 10));
        band->backgroundColor = kBandGrey;
        band->tag = kRevealedBandTag;
        cell->contentView()->addSubview(band);
        if (countDraw) {
            cell->title_label->hidden = true;
            cell->all_number_label->hidden = true;
            cell->residue_label->hidden = true;
            if (!partPerLabel_) {
                partPerLabel_ = std::make_shared<pf::Label>(pf::Rect(0, trackBottom + 5, width_, 30));
                partPerLabel_->setTextAlignment(pf::TextAlignment::Center);
                partPerLabel_->setFont(LotteryDetailTexts::font(13));
                partPerLabel_->setTextColor(pf::Color::rgb255(188, 188, 188));
            }
            partPerLabel_->hidden = false;
            partPerLabel_->setText(record->participationNumber + "人次参与");
            cell->contentView()->addSubview(partPerLabel_);
        }
        showMemberBox(cell->contentView(), nullptr);
        return cell;
    }

    const bool timeDraw = record && record->type == "1";
    const bool narrow = width_ == 320;
    const double boxWidth = width_ - 20;
    LotteryMemberBox::Below disclaimer{LotteryMemberBox::kDisclaimer, 6, 20, true};
    if (holdsNumbers()) {
        cell->setTitleHeight(0);
        cell->title_label->hidden = true;
        double top = cell->all_number_label->frame().maxY() + (narrow ? 12 : 15);
        if (timeDraw) top = narrow ? 12 : 14;
        showMemberBox(cell->contentView(),
                      LotteryMemberBox::numbersBox(pf::Rect(10, top, boxWidth, width_ / 320 * 50), width_ / 320 * 35,
                                                   numberCount(), LotteryDetailTexts::numbersSummary(record->lotteryNo),
                                                   disclaimer, numbersAction()));
    } else {
        cell->title_label->hidden = true;
        cell->joinPeople->hidden = true;
        pf::Rect frame(10, cell->all_number_label->frame().maxY() + 12, boxWidth, width_ / 320 * 50);
        if (timeDraw) frame = pf::Rect(10, 60, boxWidth, width_ / 320 * 30);
        showMemberBox(cell->contentView(), LotteryMemberBox::promptBox(frame, width_ / 320 * 30, disclaimer));
    }
    return cell;
}

void LotteryDetailScreen::showMemberBox(const std::shared_ptr<pf::View>& cellContent, const std::shared_ptr<pf::View>& box) {
    if (auto old = bgviews_.lock()) old->removeFromSuperview();
    bgviews_.reset();
    if (!box) return;
    cellContent->addSubview(box);
    bgviews_ = box;
}

std::function<void()> LotteryDetailScreen::numbersAction() {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    return [weak] {
        if (auto s = weak.lock()) s->dealBackBtn();
    };
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::pointsRow(pf::TableView& tableView, const pf::IndexPath&) {
    auto cell = dequeue<AwardScoreTableViewCell>(tableView, AwardScoreTableViewCell::kIdentifier);
    if (currentmodel_) {
        cell->rightLabel->setText(
            LotteryDetailTexts::pointsStillToGather(currentmodel_->integral, currentmodel_->gatherIntegral));
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::resultRow(pf::TableView& tableView, const pf::IndexPath&) {
    auto cell = std::dynamic_pointer_cast<GetAwardTableViewCell>(tableView.dequeueReusableCell(GetAwardTableViewCell::kIdentifier));
    if (!cell) cell = GetAwardTableViewCell::create();
    showMemberBox(nullptr, nullptr);
    const double line = LotteryDetailTexts::textHeight("aDsadsfs", LotteryDetailTexts::font(12), {width_ - 100, 25});
    cell->bgImgHeight = 5 * line + 95;
    cell->jisuanButton_heihgt = width_ / 320 * 28;
    if (kind_ == Kind::Happy) cell->mianzheLabel->setText("声明:所有积分抽奖活动与苹果公司(Apple Inc)无关");
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    cell->showGongShiBlock = [weak] {
        if (auto s = weak.lock()) s->showGameResultCalculateFormula();
    };
    const LotteryDetailsModel* record = currentmodel_.get();
    if (record) {
        cell->VIPImage->layer().cornerRadius = 30;
        cell->VIPImage->clipsToBounds = true;
        cell->VIPImage->userInteractionEnabled = true;
        pf::ImageLoader::shared().setImage(cell->VIPImage, record->headportrait, kWinnerPlaceholder);
        if (cell->VIPImage->gestureRecognizers().empty()) {
            cell->VIPImage->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
                if (auto s = weak.lock()) s->vipIMageClick();
            }));
        }
        if (holdsNumbers()) {
            cell->bgView->hidden = false;
            cell->mianze_top_height = 5;
            pf::AttributedString joined = LotteryDetailTexts::smallFrom("您参与了: " + decimal(int64_t(numberCount())) + "人次", 6);
            joined.addForegroundColor(pf::Color::rgb255(164, 164, 164), {0, joined.length()});
            cell->jionNumLabel->setAttributedText(joined);
            cell->yourNumLabel->setText(LotteryDetailTexts::numbersSummary(record->lotteryNo));
            cell->yourNumLabel->setTextColor(pf::Color::rgb255(164, 164, 164));
            cell->yourNumLabel->setFont(LotteryDetailTexts::font(12));
            if (cell->bgView->gestureRecognizers().empty()) {
                cell->bgView->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
                    if (auto s = weak.lock()) s->dealBackBtn();
                }));
            }
        } else {
            cell->mianze_top_height = -40;
            cell->bgView->hidden = true;
        }
        cell->userName->setText(LotteryDetailTexts::winnerLine(record->name, record->mobile));
        cell->userId->setText("用户ID:" + record->memberId);
        cell->userAddress->setText("用户地址:" + record->ipAddress);
        if (record->myParticipationNumber.empty()) {
            cell->jionNun->setText("本期参与:0人次");
        } else {
            cell->jionNun->setAttributedText(LotteryDetailTexts::coloured(
                "本期参与:" + record->myParticipationNumber + "人次", record->myParticipationNumber, 0, 5));
        }
        cell->openDate->setText("揭晓时间:" + (record->openTime.empty() ? std::string(" ") : record->openTime));
        const std::string lucky = "幸运号码:    " + (record->luckyNumbers.empty() ? std::string(" ") : record->luckyNumbers);
        pf::AttributedString luck(lucky);
        luck.addFont(LotteryDetailTexts::font(12), {0, luck.length()});
        luck.addFont(LotteryDetailTexts::font(13), {0, std::min<size_t>(5, luck.length())});
        if (luck.length() > 5) luck.addFont(LotteryDetailTexts::boldFont(15), {5, luck.length() - 5});
        cell->luckNum->setAttributedText(luck);
    }
    cell->setNeedsLayout();
    return cell;
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::captionRow(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    if (indexPath.row == 4) {
        auto cell = dequeue<AwardProductIntroduceCell>(tableView, AwardProductIntroduceCell::kIdentifier);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->leftLabel->setFont(LotteryDetailTexts::font(14));
        return cell;
    }
    if (indexPath.row == 5 && status_ != 0) {
        auto cell = dequeue<LotterComputationalDetailsTableViewCell>(tableView,
                                                                      LotterComputationalDetailsTableViewCell::kIdentifier);
        cell->leftLabel->setFont(LotteryDetailTexts::font(14));
        return cell;
    }
    auto cell = dequeue<LotteryAllRecordTableViewCell>(tableView, LotteryAllRecordTableViewCell::kIdentifier);
    cell->alljoinLabel->setFont(LotteryDetailTexts::font(14));
    return cell;
}

bool LotteryDetailScreen::holdsNumbers() const {
    return currentmodel_ && LotteryDetailTexts::holdsNumbers(currentmodel_->lotteryNo);
}

size_t LotteryDetailScreen::numberCount() const { return holdsNumbers() ? currentmodel_->lotteryNo.size() : 0; }

double LotteryDetailScreen::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double scale = width_ / 320;
    if (indexPath.section == 1) return double(lotteryHistoryArr_.size()) * 60 + double(dateArray_.size()) * 40;
    const bool running = status_ != 0;
    switch (indexPath.row) {
    case 0: return stateRowHeight();
    case 1: return participationRowHeight();
    case 2: return secondRowHeight();
    case 3: return kind_ == Kind::Happy ? 0.001 : 350;
    case 4: return scale * 45;
    case 5: return scale * (running ? 35 : 45);
    case 6: return scale * 45;
    default: return 0;
    }
}

double LotteryDetailScreen::stateRowHeight() const {
    if (!currentmodel_ || currentmodel_->gameName.empty()) return 45;
    const double h = LotteryDetailTexts::textHeight(currentmodel_->gameName, LotteryDetailTexts::boldFont(14),
                                                    {width_ - 85, 1000});
    return h < 25 ? 45 : h + 20;
}

double LotteryDetailScreen::participationRowHeight() { return countRowHeight(); }

double LotteryDetailScreen::countRowHeight() const {
    const double scale = width_ / 320;
    if (status_ == 0) return 70;
    const std::string type = currentmodel_ ? currentmodel_->type : std::string();
    const bool narrow = width_ == 320;
    if (!holdsNumbers()) {
        if (narrow) return 110;
        return type == "0" ? scale * 50 + 60 : scale * 50 + 70;
    }
    if (type == "0") return scale * 50 + 65;
    if (kind_ == Kind::Happy) return scale * baseRow1_;
    return narrow ? scale * 50 + 60 : scale * 50 + 70;
}

double LotteryDetailScreen::secondRowHeight() const {
    const double scale = width_ / 320;
    const bool numbers = holdsNumbers();
    if (status_ == 0) {
        const double base = returnWinCellHeight();
        switch (kind_) {
        case Kind::Count: return base + (numbers ? 13 : 10);
        case Kind::TimeAndCount: return base + (numbers ? 15 : 10);
        case Kind::Happy: return base + (numbers ? 13 : 8);
        }
    }
    const double numbersExtra = (width_ == 320 && numberCount() <= 3) ? 5 : 10;
    if (kind_ == Kind::TimeAndCount) return numbers ? numbersExtra : 0;
    if (numbers) return scale * baseRow2_ + numbersExtra;
    const bool smallPhone = pf::Screen::main().currentModeSize() == pf::Size{640, 1136};
    return scale * baseRow2_ + (kind_ == Kind::Happy && smallPhone ? 10 : 0);
}

double LotteryDetailScreen::returnWinCellHeight() const {
    const double line = LotteryDetailTexts::textHeight("sdvsdf", LotteryDetailTexts::font(12), {(width_ - 20) / 3, 1000});
    double base = 5 * line + 130;
    if (holdsNumbers()) {
        base += LotteryDetailTexts::textHeight("safsf", LotteryDetailTexts::font(13), {width_ - 20, 25}) + 20;
    }
    return base;
}

void LotteryDetailScreen::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (indexPath.section != 0) return;
    auto nav = navigationController();
    if (indexPath.row == 4) {
        isOutCurrent_ = true;
        auto page = std::make_shared<LotteryWebViewController>();
        if (currentmodel_) {
            const std::string prize = currentmodel_->product ? currentmodel_->product->id : std::string();
            page->setDetialUrl(AppSettings::shared().mainHost() + "game/product.html?productId=" + prize);
        }
        if (nav) nav->pushViewController(page, true);
    } else if (indexPath.row == 5 && status_ != 0) {
        isOutCurrent_ = true;
        auto rules = std::make_shared<LotteryResultShowViewController>();
        rules->setIsHiddenOrShow(true);
        rules->setWinText(currentmodel_ ? currentmodel_->instructions : std::string());
        if (nav) nav->pushViewController(rules, true);
    }
    bottomTextFiled_->resignFirstResponder();
    isChangeFrame_ = false;
}

void LotteryDetailScreen::scrollViewWillBeginDragging(pf::ScrollView&) { bottomTextFiled_->resignFirstResponder(); }

void LotteryDetailScreen::didBeginEditing(pf::TextField&) { isChangeFrame_ = true; }
