#include "community/companions/MateDetailViewController.h"

#include <algorithm>
#include <iterator>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/MemberHomePage.h"
#include "community/companions/ZQPartenerListModel.h"
#include "community/ZQTrendReportViewController.h"
#include "community/companions/AddJoinerMessageController.h"
#include "community/companions/AssessPageViewController.h"
#include "community/companions/DescribeCell.h"
#include "community/companions/MateDetailAnswerCell.h"
#include "community/companions/MateHeadView.h"
#include "community/companions/PCMNWE+MateApply.h"
#include "community/companions/PCMNWE+MateDetail.h"
#include "community/companions/SelectDetailCell.h"
#include "community/companions/SignUpListViewController.h"
#include "community/companions/ZQMateDetailMessageModel.h"
#include "community/companions/ZQTotalCommonViewController.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/QRVEmotion.h"
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/CustomAlertView.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PhotoListView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"
#include "widgets/ShareTargets.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kSectionTitles[] = {"约伴项目：", "约伴要求：", "所在城市：", "集合地点：",
                                          "费用：",     "人数：",     "约伴时间："};
constexpr size_t kDescribeRows = std::size(kSectionTitles);
constexpr size_t kFirstComments = 3;
constexpr long kCommentLabelTag = 87687;
constexpr long kCommentLineTag = 87688;
constexpr double kCommentHeaderHeight = 40;
constexpr double kCommentFooterHeight = 50;
constexpr const char* kApplyTitle = "报名";
constexpr const char* kCancelApplyTitle = "取消报名";
constexpr const char* kDefaultShareText =
    "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。";

const pf::Color kMateAccent = pf::Color::rgb255(253, 55, 96);
const pf::Color kMateGreyTitle = pf::Color::rgb255(102, 102, 102);

pf::Font mateDetailFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

std::string orText(const std::string& value, const char* fallback) { return value.empty() ? std::string(fallback) : value; }

std::shared_ptr<pf::Button> barButton(const std::string& id) {
    auto button = pf::Button::create();
    button->accessibilityIdentifier = id;
    button->titleLabel()->setFont(mateDetailFont(16));
    return button;
}

}  // namespace

// ---- Opening ----

void MateDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("meet_info");
    auto self = sharedSelf(this);

    const pf::Size screen = pf::Screen::main().bounds().size;
    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64),
                                                 pf::TableViewStyle::Grouped);
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = kListId;
    tableview_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    view()->addSubview(tableview_);

    bottomView_ = std::make_shared<pf::View>();
    bottomView_->backgroundColor = pf::Color::white();
    likeButton_ = barButton("likeButton");
    commentButton_ = barButton("commentButton");
    commentButton_->setTitle("评论", pf::ControlState::Normal);
    commentButton_->setTitleColor(kMateGreyTitle, pf::ControlState::Normal);
    baoMingBtn_ = barButton("baoMingBtn");
    looksignUp_Btn_ = barButton("looksignUp_Btn");
    looksignUp_Btn_->setTitle("查看报名", pf::ControlState::Normal);
    for (const auto& b : {likeButton_, commentButton_, baoMingBtn_, looksignUp_Btn_}) bottomView_->addSubview(b);
    bottomCompleteView_ = std::make_shared<pf::View>();
    bottomCompleteView_->backgroundColor = pf::Color::white();
    assessBtn_ = pf::Button::create();
    assessBtn_->accessibilityIdentifier = "assessBtn";
    bottomCompleteView_->addSubview(assessBtn_);
    view()->addSubview(bottomView_);
    view()->addSubview(bottomCompleteView_);
    looksignUp_Btn_->hidden = true;
    bottomCompleteView_->hidden = true;
    bottomView_->hidden = true;

    likeButton_->addTarget(self, &MateDetailViewController::interestedBtnClick, pf::ControlEvents::TouchUpInside);
    baoMingBtn_->addTarget(self, &MateDetailViewController::registrationActivitiesClick, pf::ControlEvents::TouchUpInside);
    commentButton_->addTarget(self, &MateDetailViewController::commentBtnClick, pf::ControlEvents::TouchUpInside);
    looksignUp_Btn_->addTarget(self, &MateDetailViewController::lookWhoSignUpMate, pf::ControlEvents::TouchUpInside);
    assessBtn_->addTarget(self, &MateDetailViewController::bottomComplateBtnClick, pf::ControlEvents::TouchUpInside);

    setupBottomButton();
    setupSharePanel();

    auto menu = std::make_shared<pf::Button>(pf::Rect(0, 0, 40, 40));
    menu->setImage(pf::Image::named("dian_icon_image"), pf::ControlState::Normal);
    menu->accessibilityLabel = "更多";
    menu->addTarget(self, &MateDetailViewController::menuPush, pf::ControlEvents::TouchUpInside);
    auto share = std::make_shared<pf::Button>(pf::Rect(0, 0, 40, 40));
    share->setImage(pf::Image::named("shareicon"), pf::ControlState::Normal);
    share->accessibilityLabel = "分享";
    share->addTarget(self, &MateDetailViewController::rightButtonClick, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItems({pf::BarButtonItem::withCustomView(menu), pf::BarButtonItem::withCustomView(share)});

    std::weak_ptr<MateDetailViewController> weak = self;
    auto indicator = PullToRefresh::addPullToRefreshActionHandler(tableview_, [weak] {
        if (auto s = weak.lock()) {
            s->ishowAnimation_ = true;
            s->getDataWithMateId();
        }
    });
    indicator->setSize({30, 30});
    ishowAnimation_ = true;
    getDataWithMateId();
}

void MateDetailViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    layoutBottomBar();
    if (auto loading = ViewLoading::loadingView(view()); loading && loading->superview() == view()) {
        view()->bringSubviewToFront(loading);
    }
}

void MateDetailViewController::setupBottomButton() {
    const double w = DisplayHelpers::screenWidth();
    assessBtn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    assessBtn_->backgroundColor = pf::Color::rgb255(249, 25, 78);
    assessBtn_->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    assessBtn_->layer().cornerRadius = 5;
    assessBtn_->clipsToBounds = true;
    baoMingBtn_->titleLabel()->setTextAlignment(pf::TextAlignment::Center);
    baoMingBtn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);

    pf::NotificationCenter::defaultCenter().addObserver(sharedSelf(this), kChangeSignUpTitle,
                                                        &MateDetailViewController::changeSignUpTitle);

    likeButton_->setTitleColor(kMateAccent, pf::ControlState::Normal);
    likeButton_->setTitle("喜欢", pf::ControlState::Normal);
    baoMingBtn_->backgroundColor = kMateAccent;
    // What the member's lists already know, before the first reply.
    if (pushType_ == 2) setLikeSelected(IsComePartnerListView_);
    if (pushType_ == 1) baoMingBtn_->setTitle(IsComePartnerListView_ ? kCancelApplyTitle : kApplyTitle, pf::ControlState::Normal);
    bottom_view_height_ = w / 320 * 50;
}

void MateDetailViewController::layoutBottomBar() {
    const pf::Rect b = view()->bounds();
    const double w = b.width(), h = bottom_view_height_;
    tableview_->setFrame({0, 0, w, b.height() - h});
    bottomView_->setFrame({0, b.height() - h, w, h});
    bottomCompleteView_->setFrame({0, b.height() - h, w, h});
    const double third = w / 3;  // signup_button_width
    likeButton_->setFrame({0, 0, third, h});
    commentButton_->setFrame({third, 0, third, h});
    baoMingBtn_->setFrame({w - third, 0, third, h});
    looksignUp_Btn_->setFrame({w - third, 0, third, h});
    assessBtn_->setFrame({15, h * 0.15, w - 30, h * 0.7});
}

void MateDetailViewController::setLikeSelected(bool selected) {
    likeButton_->setSelected(selected);
    likeButton_->setTitleColor(selected ? kMateGreyTitle : kMateAccent, pf::ControlState::Normal);
    likeButton_->setTitle(selected ? "取消喜欢" : "喜欢", pf::ControlState::Normal);
}

void MateDetailViewController::setApplyTitle(long applyStatus) {
    const char* title = nullptr;
    switch (applyStatus) {
        case -1: title = kApplyTitle; break;
        case 0: title = kCancelApplyTitle; break;
        case 1: title = "取消报名\n(约主已同意)"; break;
        case 2: title = "取消报名\n(约主已拒绝)"; break;
        default: return;
    }
    const bool twoLines = applyStatus == 1 || applyStatus == 2;
    baoMingBtn_->titleLabel()->setFont(mateDetailFont(twoLines ? 14 : 16));
    baoMingBtn_->titleLabel()->numberOfLines = twoLines ? 0 : 1;
    baoMingBtn_->setTitle(title, pf::ControlState::Normal);
}

// ---- Loading ----

void MateDetailViewController::getDataWithMateId() {
    if (ishowAnimation_ && !totalDataModel_) ViewLoading::beginLoading(view());
    // A newer load supersedes one still in flight: its reply is not applied over the newer one.
    if (load_) load_->cancel();
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    load_ = requests().add(PCMNWE::mateDetail(mateId_, GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        PullToRefresh::stopRefreshAnimation(*s->tableview_);
        if (reply.failed()) return s->showErrorMessageAlert(EaseBlankPageView::kErrorText);
        if (!reply.accepted()) return s->showErrorMessageAlert(reply.code);
        s->bottomCompleteView_->hidden = false;
        s->bottomView_->hidden = false;
        if (reply.data.isDict()) s->takeDetail(reply.data.value());
    }));
}

void MateDetailViewController::takeDetail(const pf::Value& data) {
    totalDataModel_ = ZQMateDetailMessageModel::fromDictionary(data);
    mateModel_ = ZQPartenerListModel::fromDictionary(data);

    ZQMateDetailMessageModel& post = *totalDataModel_;
    if (post.fromCity.empty()) post.fromCity = " ";
    if (post.startTime.empty()) post.startTime = "  ";
    if (post.feeExplain.empty()) post.feeExplain = " ";
    if (post.meetAddress.empty()) post.meetAddress = "暂无";
    if (post.mateType.empty()) post.mateType = "旅游";
    sectionValues_ = {post.mateType,   orText(post.mateConditions, "暂无"), post.fromCity, post.meetAddress,
                      post.feeExplain, pf::format("%lld", (long long)post.mateAmount), post.startTime};
    comments_ = post.comments;
    setupTableView();

    using State = ZQPartenerListModel::State;
    const State state = mateModel_->state();
    const bool author = viewerIsAuthor();
    bottomView_->hidden = state != State::Ongoing;
    bottomCompleteView_->hidden = state != State::Completed;
    baoMingBtn_->hidden = !(state == State::Ongoing && !author);
    looksignUp_Btn_->hidden = !(state == State::Ongoing && author);
    if (!looksignUp_Btn_->hidden) {
        looksignUp_Btn_->backgroundColor = pf::Color::rgb255(255, 55, 96);
        looksignUp_Btn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    }
    if (!baoMingBtn_->hidden) baoMingBtn_->setTitle(kApplyTitle, pf::ControlState::Normal);
    bottom_view_height_ = state == State::Cancelled ? 0 : DisplayHelpers::widthScale(50);
    if (state == State::Completed) assessBtn_->setTitle("评  价", pf::ControlState::Normal);

    setLikeSelected(post.favStatus != 0);
    setApplyTitle(long(post.applyStatus));

    if (IsComePartnerListView_) {
        pf::NotificationCenter::defaultCenter().post(kPartnerListViewCellIndex, nullptr,
                                                     pf::Value::makeDict({{"index", rowIndex_}}));
    }
    view()->setNeedsLayout();
    tableview_->reloadData();
}

bool MateDetailViewController::isOngoing() const {
    return mateModel_ && mateModel_->state() == ZQPartenerListModel::State::Ongoing;
}

std::string MateDetailViewController::mateIdText() const {
    return pf::format("%lld", (long long)mateModel_->mateId);
}

bool MateDetailViewController::viewerIsAuthor() const {
    const std::string me = GlobalUtils::getMemberId();
    return totalDataModel_ && !me.empty() && me == totalDataModel_->memberId;
}

void MateDetailViewController::setupTableView() {
    const ZQPartenerListModel& post = *mateModel_;
    const std::string name = post.memberName();
    setTitle(pf::contains(name, "****") ? std::string("TA的约伴") : name + "的约伴");

    const double w = DisplayHelpers::screenWidth();
    const pf::Rect frame(0, 0, w, returnHeadViewheight());
    headerContainer_ = std::make_shared<pf::View>(frame);
    headerContainer_->clipsToBounds = true;
    mateHeadView_ = MateHeadView::create(frame, post.pictures, {post.startTime}, post.pictures, mateModel_);
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    mateHeadView_->selectCollectionItemIndexBack = [weak](const pf::IndexPath& indexPath, long) {
        auto s = weak.lock();
        if (!s) return;
        auto browser = PhotoListView::create(pf::Screen::main().bounds());
        browser->clickCollectionViewCellAction()(s->mateHeadView_->collection_view(), indexPath, s->mateModel_->pictures);
    };
    mateHeadView_->selectTitlecClickBack = [weak](const std::shared_ptr<ZQPartenerListModel>& author) {
        if (auto s = weak.lock()) s->openHomePage(author->memberId);
    };
    mateHeadView_->cancleBtnBlack = [weak](MateHeadView&, long) {
        if (auto s = weak.lock()) s->askToClose();
    };
    headerContainer_->addSubview(mateHeadView_);
    tableview_->setTableHeaderView(headerContainer_);
    auto self = sharedSelf(this);
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    tableview_->reloadData();
}

double MateDetailViewController::returnHeadViewheight() const {
    const double w = DisplayHelpers::screenWidth();
    const ZQPartenerListModel& post = *mateModel_;
    const pf::Size text = pf::TextMetrics::current().measure(
        ZQPartenerListModel::attributedHeading(post.headingTitle(), " " + post.tripExplain), mateDetailFont(15), w - 30);
    double height = w / 320 * 32 + 35 + text.height;
    const size_t pictures = post.pictureCount();
    if (pictures > 0) height += ((w - 50) / 4 + 10) * (pictures <= 4 ? 1 : 2);
    return height;
}

// ---- The list ----

size_t MateDetailViewController::shownComments() const { return std::min(comments_.size(), kFirstComments); }

long MateDetailViewController::numberOfSectionsInTableView(pf::TableView&) { return totalDataModel_ ? 3 : 0; }

long MateDetailViewController::numberOfRowsInSection(pf::TableView&, long section) {
    switch (section) {
        case 0: return long(kDescribeRows) + 1;
        case 2: return long(shownComments()) + 2;
        default: return 0;
    }
}

std::shared_ptr<pf::TableViewCell> MateDetailViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                  const pf::IndexPath& indexPath) {
    const double w = DisplayHelpers::screenWidth();
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    if (indexPath.section == 0 && indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<SelectDetailCell>(tableView.dequeueReusableCell(SelectDetailCell::kReuseIdentifier));
        if (!cell) cell = SelectDetailCell::create();
        const ZQMateDetailMessageModel& post = *totalDataModel_;
        auto& empty = *cell->noneMessageLabel();
        if (cell->likeState == 0) {
            empty.hidden = !post.favMembers.empty();
            if (post.favMembers.empty()) empty.setText("暂无人员喜欢");
        } else if (cell->likeState == 1) {
            empty.hidden = !post.applicants.empty();
            if (post.applicants.empty()) empty.setText("暂无人员报名");
        }
        cell->setDataArrayWithLIkeArray(&post.favMembers, &post.applicants, &post.togethers);
        cell->likeButton()->setTitle(pf::format(" 喜欢 %d", int(post.favMembers.size())), pf::ControlState::Normal);
        cell->signupButton()->setTitle(pf::format(" 报名 %d", int(post.applicants.size())), pf::ControlState::Normal);
        cell->wantToGo()->setTitle(pf::format(" 想去 %d", int(post.togethers.size())), pf::ControlState::Normal);
        cell->selectTitlecClickBack = [](const std::string&) {};
        return cell;
    }
    if (indexPath.section == 0) {
        auto cell = DescribeCell::dequeue(tableView);
        const size_t i = size_t(indexPath.row - 1);
        cell->title_label()->setText(kSectionTitles[i]);
        cell->body_label()->setText(sectionValues_[i]);
        cell->line_view()->hidden = i + 1 == kDescribeRows;
        return cell;
    }
    const long commentRows = long(shownComments());
    if (indexPath.row >= 1 && indexPath.row <= commentRows) {
        auto cell = MateDetailAnswerCell::cellWithTableView(tableView);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        const auto& comment = comments_[size_t(indexPath.row - 1)];
        cell->setComment(*comment, "set_news");
        if (indexPath.row == 1) {
            cell->line_view_left = 0;
            cell->line_view_trailing = 0;
        }
        cell->setSelectTitlecClickBack([weak](const std::string& memberId) {
            if (auto s = weak.lock()) s->openHomePage(memberId);
        });
        return cell;
    }
    // The comment header (row 0) and footer.
    auto cell = tableView.dequeueReusableCell("cell");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "cell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kCommentLabelTag));
    if (!label) {
        label = std::make_shared<pf::Label>();
        label->tag = kCommentLabelTag;
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setFont(mateDetailFont(14));
        cell->contentView()->addSubview(label);
    }
    auto line = cell->contentView()->viewWithTag(kCommentLineTag);
    if (indexPath.row == 0) {
        label->setFrame({0, 0, w, 50});
        label->setTextColor(pf::Color::rgb255(153, 153, 153));
        label->setText(comments_.empty() ? std::string("暂无评论")
                                         : pf::format("全部评论(%ld)", long(totalDataModel_->commentAmount)));
        if (!line) {
            line = std::make_shared<pf::View>(pf::Rect(0, 0, w, 1));
            line->tag = kCommentLineTag;
            line->backgroundColor = pf::Color::rgb255(202, 202, 201);
            cell->contentView()->addSubview(line);
        }
        line->hidden = false;
    } else {
        label->setFrame({0, -10, w, 50});
        label->setTextColor(pf::Color::rgb255(26, 26, 26));
        label->setText("评论");
        if (line) line->hidden = true;
    }
    return cell;
}

double MateDetailViewController::commentRowHeight(const ZQCommentMessageModel& comment) const {
    const double w = DisplayHelpers::screenWidth();
    const double text = pf::TextMetrics::current().measure(QRVEmotion::qrvEmotionString(comment.content), mateDetailFont(14),
                                                           w - 30 - w / 320 * 30).height;
    return w / 320 * 30 + 24 + text;
}

double MateDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = DisplayHelpers::screenWidth();
    if (indexPath.section == 0) return indexPath.row == 0 ? w / 320 * 30 + 61 : w / 320 * 42;
    if (indexPath.row == 0) return kCommentHeaderHeight;
    if (indexPath.row > long(shownComments())) return kCommentFooterHeight;
    return commentRowHeight(*comments_[size_t(indexPath.row - 1)]);
}

double MateDetailViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section == 0 ? 0.00001 : 10;
}

std::shared_ptr<pf::View> MateDetailViewController::viewForHeaderInSection(pf::TableView&, long section) {
    auto band = std::make_shared<pf::View>(pf::Rect(0, 0, DisplayHelpers::screenWidth(), section == 0 ? 0 : 10));
    if (section == 1) band->backgroundColor = pf::Color::rgb255(243, 243, 243);
    return band;
}

double MateDetailViewController::heightForFooterInSection(pf::TableView&, long) { return 0.00001; }

void MateDetailViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section != 2 || indexPath.row == 0 || !isOngoing()) return;
    const long row = indexPath.row;
    if (row <= long(shownComments()) && comments_[size_t(row - 1)]->memberId == GlobalUtils::getMemberId() &&
        GlobalUtils::isUserLogin()) {
        std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
        const size_t index = size_t(row - 1);
        showAlertViewWithTitle("提示", "您确定删除该条评论吗？", "取消", {"确定"}, [weak, index](long button) {
            if (auto s = weak.lock(); s && button == 0) s->deleteCommentRequest(index);
        });
        return;
    }
    openComments();
}

// ---- Actions ----

void MateDetailViewController::showErrorMessageAlert(const std::string& text) {
    showAlertViewWithTitle("提示", text, "确定", {}, {});
}

bool MateDetailViewController::requireLogin() {
    if (GlobalUtils::isUserLogin()) return true;
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        auto s = weak.lock();
        if (!s) return;
        if (auto nav = s->navigationController()) nav->popToRootViewController(false);
    });
    return false;
}

void MateDetailViewController::interestedBtnClick() {
    if (!requireLogin() || !mateModel_) return;
    postLikeRequestWithType(!likeButton_->isSelected());
}

void MateDetailViewController::postLikeRequestWithType(bool like) {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    if (like) pf::Analytics::shared().event("like_meet");
    const std::string id = mateIdText();
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    auto done = [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        s->ishowAnimation_ = false;
        s->getDataWithMateId();
    };
    requests().add(like ? PCMNWE::favMate(id, done) : PCMNWE::cancelFavMate(id, done));
}

void MateDetailViewController::registrationActivitiesClick() {
    if (!requireLogin() || !mateModel_) return;
    if (pf::hasPrefix(baoMingBtn_->titleForState(pf::ControlState::Normal), kCancelApplyTitle)) {
        std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
        showAlertViewWithTitle("提示", "您确定取消报名吗？", "取消", {"确定"}, [weak](long button) {
            if (auto s = weak.lock(); s && button == 0) s->postSignUpRequest();
        });
        return;
    }
    auto form = AddJoinerMessageController::create();
    form->setTitle("报名参加");
    form->setMateId(mateIdText());
    form->setChangeTitleAndSaveBlack([] { pf::NotificationCenter::defaultCenter().post(kChangeSignUpTitle); });
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void MateDetailViewController::changeSignUpTitle(const pf::Notification&) {
    baoMingBtn_->setTitle(kCancelApplyTitle, pf::ControlState::Normal);
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    pf::dispatchAfter(1.0, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->ishowAnimation_ = false;
        s->getDataWithMateId();
    });
}

void MateDetailViewController::postSignUpRequest() {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelApplyMate(mateIdText(), [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || reply.failed() || reply.handled()) return;
        if (!reply.accepted()) return s->showErrorMessageAlert(reply.code);
        s->baoMingBtn_->setTitle(kApplyTitle, pf::ControlState::Normal);
        s->getDataWithMateId();
    }));
}

void MateDetailViewController::commentBtnClick() {
    pf::Analytics::shared().event("comment_meet");
    if (!requireLogin() || !mateModel_) return;
    auto comments = ZQTotalCommonViewController::create();
    comments->setMateId(mateIdText());
    if (auto nav = navigationController()) nav->pushViewController(comments, true);
}

void MateDetailViewController::openComments() {
    if (!mateModel_) return;
    auto comments = ZQTotalCommonViewController::create();
    comments->setQuestionModel(totalDataModel_);
    comments->setMateId(mateIdText());
    if (auto nav = navigationController()) nav->pushViewController(comments, true);
}

void MateDetailViewController::lookWhoSignUpMate() {
    if (!totalDataModel_) return;
    auto applicants = SignUpListViewController::create();
    applicants->setMateId(mateIdText());
    if (auto nav = navigationController()) nav->pushViewController(applicants, true);
}

void MateDetailViewController::bottomComplateBtnClick() {
    if (!mateModel_) return;
    auto appraisals = AssessPageViewController::create();
    appraisals->setMembId(mateModel_->memberId);
    appraisals->setMateid(mateIdText());
    if (auto nav = navigationController()) nav->pushViewController(appraisals, true);
}

void MateDetailViewController::openHomePage(const std::string& memberId) {
    if (auto page = memberHomePage(memberId)) {
        if (auto nav = navigationController()) nav->pushViewController(page, true);
    }
}

void MateDetailViewController::deleteCommentRequest(size_t index) {
    if (index >= comments_.size()) return;
    const auto comment = comments_[index];
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    std::weak_ptr<ZQCommentMessageModel> weakComment = comment;
    const std::string commentId = pf::format("%lld", (long long)comment->commentId);
    requests().add(PCMNWE::deleteComment(commentId, [weak, weakComment](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (!reply.accepted()) return s->showErrorMessageAlert(reply.code);
        NoticeCommon::showStatusBarSuccessStr("删除评论成功！");
        // The comment the member confirmed, wherever a reload has put it since.
        auto gone = weakComment.lock();
        auto& list = s->comments_;
        list.erase(std::remove(list.begin(), list.end(), gone), list.end());
        s->tableview_->reloadSections({2}, pf::TableViewRowAnimation::Automatic);
    }));
}

void MateDetailViewController::askToClose() {
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("信息提示", "您确定要取消行程吗？", "取消", {"确认"}, [weak](long button) {
        if (auto s = weak.lock(); s && button == 0) s->postCancleRequest();
    });
}

void MateDetailViewController::postCancleRequest() {
    pf::Analytics::shared().event("close_meet");
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelMate(mateId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (!reply.accepted()) return s->showErrorMessageAlert(reply.code);
        ViewLoading::endLoading(s->view());
        NoticeCommon::showStatusBarSuccessStr("取消约伴成功！");
        if (s->closed_) s->closed_();
        if (auto nav = s->navigationController()) nav->popViewController(true);
    }));
}

// ---- Report ----

void MateDetailViewController::menuPush() {
    if (menuPopover_) {
        menuPopover_->dismiss();
        menuPopover_ = nullptr;
        return;
    }
    const std::vector<std::string> items{"举报"};
    menuPopover_ = pf::PopoverMenu::create(
        {DisplayHelpers::screenWidth() - 110, 10, 95, pf::PopoverMenu::kRowHeight * double(items.size())}, items);
    menuPopover_->delegate = std::static_pointer_cast<pf::PopoverMenuDelegate>(sharedSelf(this));
    menuPopover_->showInView(view());
}

void MateDetailViewController::menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu&, long index) {
    menuPopover_ = nullptr;
    if (index != 0) return;
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    auto sheet = pf::ActionSheet::create("", {}, "取消", "举报");
    sheet->onClick = [weak](pf::ActionSheet& sheet, long button) {
        auto s = weak.lock();
        if (!s || button != sheet.destructiveButtonIndex || !s->totalDataModel_) return;
        pf::Analytics::shared().event("report_meet");
        auto report = std::make_shared<ZQTrendReportViewController>();
        report->setType(PCMNWE::ReportKind::Mate);
        report->setMatId(s->mateIdText());
        if (auto nav = s->navigationController()) nav->pushViewController(report, true);
    };
    sheet->showInView(view());
}

// ---- Sharing ----

void MateDetailViewController::setupSharePanel() {
    const pf::Size screen = pf::Screen::main().bounds().size;
    sharePanel_ = CustomAlertView::create(pf::Rect(0, 0, screen.width, screen.height));
    sharePanel_->setCancelButtonTitle("取消");
    sharePanel_->setTopViewDataArrayWithArray(ShareTargets::panelIcons(), ShareTargets::panelTitles());
    sharePanel_->setSelectCollectionItemIndexBack([](long index) { ShareTargets::shareToPanelTarget(index); });
    view()->addSubview(sharePanel_);
}

void MateDetailViewController::rightButtonClick() {
    view()->endEditing(true);
    requestShareInfo();
}

void MateDetailViewController::requestShareInfo() {
    if (!mateModel_) return;
    ProgressOverlayPCM::showMessagePCM("数据加载中...");
    std::weak_ptr<MateDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::communityShare(mateIdText(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto item = reply.accepted() ? reply.record<ShareDataModel>() : nullptr;
        if (!s || !item) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        if (item->shareIcon.empty()) return s->setupShareTargets(*item, nullptr);
        // The picture is fetched off the main loop; a failed fetch shares no picture.
        pf::ImageLoader::shared().loadImage(item->shareIcon, {}, [weak, item](const pf::ImageLoadResult& result) {
            if (auto s = weak.lock()) {
                s->setupShareTargets(*item, result.image);
            } else {
                ProgressOverlayPCM::hideHUDPCM();
            }
        });
    }));
}

void MateDetailViewController::setupShareTargets(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture) {
    const pf::ShareContent content = ShareTargets::contentOf(item, picture, kDefaultShareText);
    ProgressOverlayPCM::hideHUDPCM();
    ShareTargets::setContents(content);
    view()->bringSubviewToFront(sharePanel_);
    sharePanel_->show();
}
