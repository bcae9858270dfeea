#include "community/companions/ZQPartersListViewController.h"

#include "community/companions/MateDetailViewController.h"
#include "community/companions/AssessPageViewController.h"
#include "community/companions/AssessTableViewCell.h"
#include "community/companions/MyJoinTableViewCell.h"
#include "community/companions/PCMNWE+MateDetail.h"
#include "community/companions/PCMNWE+MateList.h"
#include "community/companions/PartnerListFooter.h"
#include "community/companions/PartnerRowHeights.h"
#include "community/companions/PartnerTableViewCell.h"
#include "community/companions/SignUpListViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PagedList.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kMineTitle = "我的约伴";
constexpr const char* kNamelessTitle = "Ta的约伴";
constexpr long kInProgressTag = 1001;
constexpr long kParticipatedTag = 1002;
constexpr double kEstimatedPartnerRow = 130;
// A first page of more posts than this shows the load-more footer.
constexpr size_t kPartnersMoreAfter = 9;

const pf::Color kSelectedTitle = pf::Color::rgb255(253, 55, 96);
const pf::Color kPlainTitle = pf::Color::rgb255(102, 102, 102);

std::string idText(int64_t id) { return pf::format("%lld", static_cast<long long>(id)); }

}  // namespace

ZQPartersListViewController::~ZQPartersListViewController() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

void ZQPartersListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    pf::Analytics::shared().event("my_submit_meet");
    // The screen lies under the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double bar = screen.width * 45 / 320;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQPartersListViewController> weak = self;

    if (isMyPartner_) {
        segmentView_ = ZQSegmentedView::create({0, 0, screen.width, bar}, 3, {"我发起的", "我报名的", "我喜欢的"}, 0);
        segmentView_->setDelegate(std::weak_ptr<ZQSegmentedViewDelegate>(self));
        view()->addSubview(segmentView_);
    } else {
        buildOtherMemberBar(bar);
    }

    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, bar + 1, screen.width, screen.height - 64 - bar),
                                                 pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = kListId;
    // Heights are worked out for the rows coming into view, not for every row of a long list.
    tableView_->estimatedRowHeight = kEstimatedPartnerRow;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    PartnerTableViewCell::registerIn(*tableView_);
    MyJoinTableViewCell::registerIn(*tableView_);
    view()->addSubview(tableView_);
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             return s ? s->fetch(page, std::move(done)) : nullptr;
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->rowCount() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(reply);
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->footerShown_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling});
    if (auto footer = paged_->infiniteFooter()) PartnerListFooter::style(*footer);
    showTab(kLaunched, nullptr);
    pf::NotificationCenter::defaultCenter().addObserver(self, kCellIndexNotification,
                                                        &ZQPartersListViewController::changeCireCleHidden);
}

void ZQPartersListViewController::buildOtherMemberBar(double bar) {
    const double w = pf::Screen::main().bounds().width();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, 0, w, bar));
    strip->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect(0, bar, w, 1));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    strip->addSubview(line);
    auto makeButton = [&](const char* title, long tag, double x) {
        auto button = std::make_shared<pf::Button>(pf::Rect(x, 0, w / 2, bar));
        button->backgroundColor = pf::Color::clear();
        button->setTitle(title, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(16));
        button->setTitleColor(kPlainTitle, pf::ControlState::Normal);
        button->setTitleColor(kSelectedTitle, pf::ControlState::Selected);
        button->tag = tag;
        button->addTarget(sharedSelf(this), &ZQPartersListViewController::onType, pf::ControlEvents::TouchUpInside);
        strip->addSubview(button);
        return button;
    };
    traverBtn_ = makeButton("进行中的", kInProgressTag, 0);
    contactBtn_ = makeButton("已参与的", kParticipatedTag, w / 2);
    traverBtn_->setSelected(true);
    bannarImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("PCM_ORDER_BANNAER"));
    bannarImageView_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    bannarImageView_->setFrame({0, bar - 1, w / 2, 2});
    strip->addSubview(bannarImageView_);
    view()->addSubview(strip);
}

void ZQPartersListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (isMyPartner_) {
        setTitle(kMineTitle);
    } else {
        const std::string name = headerModel_ ? headerModel_->name : std::string();
        setTitle(name.empty() ? std::string(kNamelessTitle) : name + "的约伴");
    }
}

void ZQPartersListViewController::segmentView(ZQSegmentedView&, long index) {
    static const char* const events[] = {"my_submit_meet", "my_apply_meet", "my_like_meet"};
    if (index < 0 || index > 2) return;
    currentTipLab_ = index;
    showTab(kLaunched + index, events[index]);
}

void ZQPartersListViewController::onType(pf::Button& sender) {
    if (sender.isSelected()) return;
    const bool progress = sender.tag == kInProgressTag;
    const double w = pf::Screen::main().bounds().width();
    std::weak_ptr<pf::ImageView> indicator = bannarImageView_;
    pf::animate(0.25, [indicator, w, tag = sender.tag] {
        if (auto v = indicator.lock()) {
            pf::Rect frame = v->frame();
            frame.origin.x = w / 2 * double(tag - kInProgressTag);
            v->setFrame(frame);
        }
    });
    traverBtn_->setSelected(progress);
    contactBtn_->setSelected(!progress);
    showTab(progress ? kLaunched : kParticipated, progress ? "other_meet_continue" : "other_meet_end");
}

void ZQPartersListViewController::showTab(long tab, const char* event) {
    if (event) pf::Analytics::shared().event(event);
    tabNum_ = tab;
    tableView_->reloadData();
    if (auto footer = paged_->infiniteFooter()) footer->rightLabel()->setText("加载中...");
    // A new first page gives up the one on its way: a reply for the tab left never lands.
    paged_->loadFirstPage();
}

std::shared_ptr<ServiceRequest> ZQPartersListViewController::fetch(long page, ZqvNetAPIClient::Handler done) {
    if (page > 0) {
        if (auto footer = paged_->infiniteFooter()) footer->setFirtstSOrN(true);
    }
    const std::string own = GlobalUtils::getMemberId();
    if (!isMyPartner_) {
        return tabNum_ == kParticipated ? PCMNWE::listHisCompleteMate(memberId_, page, std::move(done))
                                        : PCMNWE::listHisProcessingMate(memberId_, page, std::move(done));
    }
    // The first page of the launched and liked tabs names the member given (the member's own id
    // from the member home page); every other request the logged-in member.
    const std::string named = page == 0 && !memberId_.empty() ? memberId_ : own;
    switch (tabNum_) {
    case kApplied: return PCMNWE::listApplyMate(own, page, std::move(done));
    case kLiked: return PCMNWE::listFavMate(named, page, std::move(done));
    default: return PCMNWE::listMyMate(named, page, std::move(done));
    }
}

size_t ZQPartersListViewController::rowCount() const {
    return tabNum_ == kParticipated ? msDataArray_.size() : myInitiateArray_.size();
}

bool ZQPartersListViewController::takePage(long page, const ServiceReply& reply) {
    size_t received = 0;
    if (tabNum_ == kParticipated) {
        if (page == 0) msDataArray_.clear();
        if (const auto* rows = reply.mappedAs<PCMNWE::CompletedMates>()) {
            received = rows->size();
            msDataArray_.insert(msDataArray_.end(), rows->begin(), rows->end());
        }
    } else {
        if (page == 0) myInitiateArray_.clear();
        if (const auto* rows = reply.mappedAs<PCMNWE::Mates>()) {
            received = rows->size();
            myInitiateArray_.insert(myInitiateArray_.end(), rows->begin(), rows->end());
        }
    }
    if (page > 0) return received > 0;
    footerShown_ = received > kPartnersMoreAfter;
    ViewLoading::configBlankPage(view(), kBlankPageKind, received > 0, false, [] {});
    tableView_->scrollRectToVisible({0, 0, 1, 1}, false);
    return footerShown_;
}

void ZQPartersListViewController::settleRefusal(const ServiceReply& reply) {
    if (paged_->requestedPage() != 0) return;
    const bool hadRows = rowCount() > 0;
    myInitiateArray_.clear();
    msDataArray_.clear();
    if (hadRows && reply.refused() && !reply.handled()) showAlertViewWithTitle("提示", reply.message, "确定", {}, nullptr);
    tableView_->scrollRectToVisible({0, 0, 1, 1}, false);
    tableView_->reloadData();
}

void ZQPartersListViewController::changeCireCleHidden(const pf::Notification& notification) {
    const long index = notification.userInfo["index"].toInt();
    if (index >= 0 && size_t(index) < myInitiateArray_.size()) myInitiateArray_[size_t(index)]->isRead = 0;
    if (tableView_) tableView_->reloadData();
}

long ZQPartersListViewController::numberOfRowsInSection(pf::TableView&, long) { return long(rowCount()); }

std::shared_ptr<pf::TableViewCell> ZQPartersListViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                    const pf::IndexPath& indexPath) {
    const size_t r = size_t(indexPath.row);
    if (tabNum_ == kParticipated) {
        auto cell = std::static_pointer_cast<MyJoinTableViewCell>(
            tableView.dequeueReusableCell(MyJoinTableViewCell::kReuseIdentifier, indexPath));
        cell->setDataModel(msDataArray_[r]);
        return cell;
    }
    const auto post = myInitiateArray_[r];
    using State = ZQPartenerListModel::State;
    const State state = post->state();
    if (state == State::Cancelled) {
        auto cell = AssessTableViewCell::cellWithTableView(tableView);
        cell->titleLabel->setText(post->headingText());
        cell->circleView->hidden = post->isRead == 0;
        cell->timeLabel->setText(pf::substringTo(post->createTime(), 10));
        cell->alreadyBtn->setTitle("已取消", pf::ControlState::Normal);
        cell->likeNumLabel->setText(idText(post->favAmount));
        cell->bookNumLabel->setText(idText(post->applyAmount));
        return cell;
    }
    auto cell = std::static_pointer_cast<PartnerTableViewCell>(
        tableView.dequeueReusableCell(PartnerTableViewCell::kReuseIdentifier, indexPath));
    cell->title_label()->setText(post->headingText());
    cell->title_label()->setTextColor(pf::Color::rgb255(26, 26, 26));
    cell->circleLabel()->hidden = post->isRead == 0;
    cell->time_label()->setText(pf::substringTo(post->createTime(), 10));
    cell->like_label()->setText(idText(post->favAmount));
    cell->signup_label()->setText(idText(post->applyAmount));
    cell->cancelButtonClick = nullptr;
    cell->signuoButtonClick = nullptr;

    std::weak_ptr<ZQPartersListViewController> weak = sharedSelf(this);
    if (state == State::Ongoing) {
        cell->bookingStateLabel()->setText("进行中");
        cell->lookBookingButton()->setTitle(PartnerTableViewCell::kApplicantsTitle, pf::ControlState::Normal);
        cell->lookBookingButton()->hidden = false;
        cell->cancelButton()->hidden = false;
        cell->signupButtonList()->hidden = false;
        cell->signuoButtonClick = [weak, post] {
            if (auto s = weak.lock()) s->openApplicants(*post);
        };
        cell->cancelButtonClick = [weak, post](long tag) {
            auto s = weak.lock();
            if (!s) return;
            if (tag == 1) {
                s->askToCancel(post);
            } else {
                s->openApplicants(*post);
            }
        };
    } else {
        cell->bookingStateLabel()->setText("已完成");
        cell->lookBookingButton()->setTitle(PartnerTableViewCell::kAppraiseTitle, pf::ControlState::Normal);
        cell->lookBookingButton()->hidden = false;
        cell->cancelButton()->hidden = true;
        cell->signupButtonList()->hidden = true;
        cell->cancelButtonClick = [weak, post](long) {
            if (auto s = weak.lock()) s->getoAssess(*post);
        };
    }
    const pf::Color countColour = isMyPartner_ ? pf::Color::rgb255(56, 180, 229) : pf::Color::rgb255(166, 166, 166);
    if (isMyPartner_ && tabNum_ != kLaunched) {
        cell->cancelButton()->hidden = true;
        cell->lookBookingButton()->hidden = true;
        cell->signupButtonList()->hidden = true;
    }
    if (!isMyPartner_) {
        if (state == State::Ongoing) {
            cell->cancelButton()->hidden = true;
            cell->lookBookingButton()->hidden = true;
        }
        cell->signupButtonList()->hidden = true;
    }
    cell->signup_label()->setTextColor(countColour);
    cell->signup_state()->setTextColor(countColour);
    cell->signup_state()->setText("报名");
    return cell;
}

double ZQPartersListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const size_t r = size_t(indexPath.row);
    if (tabNum_ == kParticipated) return PartnerRowHeights::participatedRow(*msDataArray_[r]);
    using List = PartnerRowHeights::List;
    const List list = !isMyPartner_ ? List::OtherInProgress : tabNum_ == kLaunched ? List::OwnLaunched : List::OwnAppliedOrLiked;
    return PartnerRowHeights::postRow(*myInitiateArray_[r], list);
}

void ZQPartersListViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (tabNum_ == kParticipated) return;
    auto detail = std::make_shared<MateDetailViewController>();
    detail->setMateId(idText(myInitiateArray_[size_t(indexPath.row)]->mateId));
    // The detail tells this list when it has loaded, so the row's unread dot goes; it presets its
    // buttons by the tab (0 launched, 1 applied, 2 liked; 0 on another member's lists).
    detail->setRowIndex(indexPath.row);
    detail->setIsComePartnerListView(true);
    detail->setPushType((unsigned long)(tabNum_ - kLaunched));
    push(detail);
}

void ZQPartersListViewController::askToCancel(const std::shared_ptr<ZQPartenerListModel>& post) {
    std::weak_ptr<ZQPartersListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("信息提示", "您确定取消行程吗？", "取消", {"确认"}, [weak, post](long index) {
        if (auto s = weak.lock(); s && index == 0) s->postSignUpRequest(post);
    });
}

void ZQPartersListViewController::postSignUpRequest(const std::shared_ptr<ZQPartenerListModel>& post) {
    if (myInitiateArray_.empty()) return;
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQPartersListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelMate(idText(post->mateId), [weak, post](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (!reply.accepted()) return;
        NoticeCommon::showStatusBarSuccessStr("取消约伴成功！");
        post->isCancel = 1;
        s->tableView_->reloadData();
    }));
}

void ZQPartersListViewController::openApplicants(const ZQPartenerListModel& post) {
    auto applicants = SignUpListViewController::create();
    applicants->setDataArrayNumber(long(post.applyAmount));
    applicants->setMateId(idText(post.mateId));
    push(applicants);
}

void ZQPartersListViewController::getoAssess(const ZQPartenerListModel& post) {
    auto appraisals = AssessPageViewController::create();
    appraisals->setMembId(post.memberId);
    appraisals->setMateid(idText(post.mateId));
    push(appraisals);
}

bool ZQPartersListViewController::canEditRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return isMyPartner_ && tabNum_ == kLiked;
}

void ZQPartersListViewController::commitEditingStyle(pf::TableView&, pf::TableViewCellEditingStyle,
                                                     const pf::IndexPath& indexPath) {
    const auto post = myInitiateArray_[size_t(indexPath.row)];
    std::weak_ptr<ZQPartersListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", "您确定要取消喜欢吗", "取消", {"确定"}, [weak, post](long index) {
        if (auto s = weak.lock(); s && index == 0) s->cancelLike(post);
    });
}

void ZQPartersListViewController::cancelLike(const std::shared_ptr<ZQPartenerListModel>& post) {
    std::weak_ptr<ZQPartersListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelFavMate(idText(post->mateId), [weak, post](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted() || s->tabNum_ != kLiked) return;
        std::erase(s->myInitiateArray_, post);
        s->tableView_->reloadData();
    }));
}

void ZQPartersListViewController::push(const std::shared_ptr<pf::ViewController>& vc) {
    if (auto nav = navigationController()) nav->pushViewController(vc, true);
}
