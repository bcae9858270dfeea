#include "community/trends/ZQTrendsDetailViewController.h"

#include <algorithm>
#include <cfloat>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CommentInputBar.h"
#include "community/CountText.h"
#include "community/MemberHomePage.h"
#include "community/ZQTrendReportViewController.h"
#include "community/trends/PCMNWE+Trends.h"
#include "community/trends/TrendsDetailCell.h"
#include "community/trends/TrendsDetailLikeCell.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kInputBarHeight = 50;
constexpr const char* kCommentHeading = "评论";

pf::Font trendDetailFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

std::string withoutText(const std::string& text, const std::string& part) { return pf::replaceAll(text, part, ""); }

}  // namespace

void ZQTrendsDetailViewController::setTrendModel(std::shared_ptr<ZqvTrendModel> model) {
    trendModel_ = std::move(model);
    if (!trendModel_) return;
    takePost();
}

void ZQTrendsDetailViewController::takePost() {
    ZqvTrendModel& post = *trendModel_;
    // A member's posts page gives the counts with their words; they come back on return.
    post.commentCount = withoutText(post.commentCount, "条评论");
    post.likeCount = withoutText(post.likeCount, "人喜欢");
    post.isShowPesonalMessage = false;
    post.isLimitContent = false;
    post.refreshFrame();
    const std::string me = GlobalUtils::getMemberId();
    if (post.memberId == me) {
        setTitle("我的炫炫");
    } else {
        setTitle(post.userName.empty() ? std::string("TA的炫炫") : pf::format("%s的炫炫", post.userName.c_str()));
    }

    // The likers: the member shows exactly when the post says the member likes it.
    pf::Value likers = pf::Value::makeArray();
    bool found = false;
    for (const auto& liker : post.lcList.arr()) {
        if (!found && liker["memberId"].toString() == me && !me.empty()) {
            found = true;
            if (post.existLike != 1) continue;
        }
        likers.push(liker);
    }
    post.lcList = likers;
    likeHeaderImageArray_ = likers;
    if (!found && post.existLike == 1 && !me.empty()) likeHeaderImageArray_.arr().insert(likeHeaderImageArray_.arr().begin(), ownLiker());

    loadViewIfNeeded();
    if (!tableView_) setTableview();
    tableView_->reloadData();
    if (!post.ctId.empty()) paged_->loadFirstPage();
}

pf::Value ZQTrendsDetailViewController::ownLiker() const {
    return pf::Value::makeDict({{"contentId", trendModel_->ctId},
                                {"memberId", GlobalUtils::getMemberId()},
                                {"createDate", trendModel_->createDate},
                                {"lmemberId", trendModel_->memberId},
                                {"headportrait", pf::UserDefaults::standard().stringForKey("avatarUrl").value_or("")}});
}

void ZQTrendsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    // The list and the input bar lie under the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("dynamic_info");
    baseLikeCellHeight_ = pf::TextMetrics::current().measure("喜欢", trendDetailFont(14), DisplayHelpers::screenWidth() - 20).height + 40;
    if (!trendModel_) requestTrendData();
    auto menu = std::make_shared<pf::Button>(pf::Rect(0, 0, 40, 40));
    menu->setImage(pf::Image::named("dian_icon_image"), pf::ControlState::Normal);
    menu->accessibilityLabel = "更多";
    menu->addTarget(sharedSelf(this), &ZQTrendsDetailViewController::menuPush, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(menu));
}

void ZQTrendsDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    if (commitContainView_) commitContainView_->observeKeyboard();
}

void ZQTrendsDetailViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (commitContainView_) commitContainView_->stopObservingKeyboard();
}

void ZQTrendsDetailViewController::requestTrendData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::trendById(ctId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (!reply.accepted() || !reply.data.isDict()) return;
        if (auto post = ZqvTrendModel::make(reply.data)) s->setTrendModel(post);
    }));
}

void ZQTrendsDetailViewController::setTableview() {
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQTrendsDetailViewController> weak = self;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64 - kInputBarHeight),
                                                 pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) {
             auto s = weak.lock();
             const std::string ctId = s && s->trendModel_ ? s->trendModel_->ctId : std::string();
             return PCMNWE::trendComments(ctId, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takeCommentPage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->answerListArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleCommentRefusal(reply);
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->answerListArray_.size() >= kFullPage; },
         .blankPages = false});
    setupCommitContainView();
}

bool ZQTrendsDetailViewController::takeCommentPage(long page, const ServiceReply& reply) {
    if (page == 0) answerListArray_.clear();
    for (const auto& item : reply.data.arr()) {
        auto comment = ZQTrendsDetialModel::make(item);
        if (!comment) continue;
        comment->cellHeight = comment->rowHeight();
        answerListArray_.push_back(comment);
    }
    return reply.data.size() == kFullPage;
}

void ZQTrendsDetailViewController::settleCommentRefusal(const ServiceReply& reply) {
    // A first page the service answered without accepting shows no comments; a later one, or one
    // that never reached the service (the reload after a comment), leaves them.
    if (paged_->requestedPage() == 0 && !reply.failed()) {
        answerListArray_.clear();
        tableView_->reloadData();
    }
    if (auto footer = paged_->footer()) footer->setHidden(answerListArray_.size() < kFullPage);
}

void ZQTrendsDetailViewController::setupCommitContainView() {
    commitContainView_ = CommentInputBar::create(tableView_->frame().maxY());
    view()->addSubview(commitContainView_);
    commitButton_ = commitContainView_->sendButton();
    commitButton_->addTarget(sharedSelf(this), &ZQTrendsDetailViewController::commitButtonDidClicked,
                             pf::ControlEvents::TouchUpInside);
    commitTextView_ = commitContainView_->textView();
    textViewHeight_ = commitContainView_->textViewHeight();
    commitTextView_->setDelegate(std::static_pointer_cast<pf::TextViewDelegate>(sharedSelf(this)));
    if (isViewLoaded() && view()->window()) commitContainView_->observeKeyboard();
}

bool ZQTrendsDetailViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range, const std::string& replacement) {
    if (replacement == "\n") {
        view.resignFirstResponder();
        return false;
    }
    return true;
}

void ZQTrendsDetailViewController::didChange(pf::TextView&) { growInputBar(); }

void ZQTrendsDetailViewController::growInputBar() {
    const double w = commitTextView_->frame().width();
    const double h = commitTextView_->sizeThatFits({w, DBL_MAX}).height;
    const double line = double(long(pf::TextMetrics::current().lineHeight(commitTextView_->font())));
    const double contentHeight = h - commitTextView_->textContainerInset.top - commitTextView_->textContainerInset.bottom;
    if (h < textViewHeight_ || long(contentHeight / line) > 2) return;
    const double d = h - commitTextView_->frame().height();
    if (d == 0) return;
    // The bar's frame without the keyboard's translation.
    const pf::AffineTransform lifted = commitContainView_->transform();
    commitContainView_->setTransform(pf::AffineTransform::identity());
    pf::Rect t = commitTextView_->frame();
    commitTextView_->setFrame({t.minX(), t.minY(), t.width(), h});
    pf::Rect bar = commitContainView_->frame();
    commitContainView_->setFrame({bar.minX(), bar.minY() - d, bar.width(), h + 20});
    const double screenHeight = pf::Screen::main().bounds().size.height;
    pf::Rect table = tableView_->frame();
    tableView_->setFrame({table.minX(), table.minY(), table.width(), screenHeight - 64 - (h + 20)});
    pf::Rect b = commitButton_->frame();
    commitButton_->setFrame({b.minX(), commitContainView_->frame().height() - b.height() - 10, b.width(), b.height()});
    commitContainView_->setTransform(lifted);
}

void ZQTrendsDetailViewController::commitButtonDidClicked() {
    if (!GlobalUtils::isUserLogin()) {
        std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
        Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
            if (auto s = weak.lock()) s->commitButtonDidClicked();
        });
        return;
    }
    publishCommentWithContent(commitTextView_->text());
    view()->endEditing(true);
}

void ZQTrendsDetailViewController::publishCommentWithContent(const std::string& text) {
    if (text.empty() || !trendModel_) return;
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveTrendComment(trendModel_->ctId, text, trendModel_->memberId, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            // The text stays in the bar for another try.
            ProgressOverlayPCM::hideHUDPCMWithText("评论失败", false);
            return;
        }
        ProgressOverlayPCM::hideHUDPCMWithText("评论成功", true);
        s->commitTextView_->setText("");
        s->growInputBar();
        s->commitTextView_->textDidChanged();
        s->trendModel_->commentCount = CountText::stepped(s->trendModel_->commentCount, 1);
        s->trendModel_->refreshFrame();
        s->tableView_->reloadData();
        s->paged_->refresh();
    }));
}

void ZQTrendsDetailViewController::likeComment(bool isLike, std::function<void(bool)> done) {
    if (!trendModel_ || trendModel_->ctId.empty() || trendModel_->memberId.empty()) {
        done(false);
        return;
    }
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::likeTrend(isLike, trendModel_->ctId, trendModel_->memberId,
                                     [weak, isLike, done = std::move(done)](const ServiceReply& reply) {
                                         auto s = weak.lock();
                                         if (!s || !reply.accepted()) {
                                             done(false);
                                             return;
                                         }
                                         s->addDictionaryToLikeHeaderImageArray(s->ownLiker(), isLike);
                                         s->trendModel_->existLike = isLike ? 1 : 0;
                                         done(true);
                                     }));
}

void ZQTrendsDetailViewController::addDictionaryToLikeHeaderImageArray(const pf::Value& liker, bool isLike) {
    auto& likers = likeHeaderImageArray_.arr();
    if (isLike) {
        likers.insert(likers.begin(), liker);
    } else {
        const std::string memberId = liker["memberId"].toString();
        auto it = std::find_if(likers.begin(), likers.end(),
                               [&](const pf::Value& l) { return l["memberId"].toString() == memberId; });
        if (it != likers.end()) likers.erase(it);
    }
    trendModel_->lcList = likeHeaderImageArray_;
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    pf::dispatchAfter(1.0, [weak] {
        if (auto s = weak.lock()) s->tableView_->reloadData();
    });
}

void ZQTrendsDetailViewController::deleteMyComment(const std::string& cmId) {
    if (cmId.empty()) return;
    ProgressOverlayPCM::showMessagePCM("删除中...");
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::deleteTrendComment(cmId, [weak, cmId](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        // By its id: the list may have been reloaded meanwhile.
        auto& comments = s->answerListArray_;
        comments.erase(std::remove_if(comments.begin(), comments.end(), [&](const auto& c) { return c->cmId == cmId; }),
                       comments.end());
        s->trendModel_->commentCount = CountText::stepped(s->trendModel_->commentCount, -1);
        s->trendModel_->refreshFrame();
        s->tableView_->reloadData();
    }));
}

void ZQTrendsDetailViewController::deletePost() {
    if (!trendModel_ || trendModel_->ctId.empty()) return;
    ProgressOverlayPCM::showMessagePCM("删除中...");
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::deleteTrend(trendModel_->ctId, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        if (s->deleteTableViewCell && s->indexPath_) s->deleteTableViewCell(*s->indexPath_);
        if (auto nav = s->navigationController()) nav->popViewController(true);
    }));
}

void ZQTrendsDetailViewController::menuPush() {
    if (menuPopover_) menuPopover_->dismiss();
    if (GlobalUtils::isUserLogin()) {
        showMenu();
        return;
    }
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, std::make_shared<BaseViewController>(), [weak](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->showMenu();
    });
}

void ZQTrendsDetailViewController::showMenu() {
    const std::vector<std::string> items{"举报"};
    menuPopover_ = pf::PopoverMenu::create(
        {DisplayHelpers::screenWidth() - 110, 10, 95, pf::PopoverMenu::kRowHeight * double(items.size())}, items);
    menuPopover_->delegate = std::static_pointer_cast<pf::PopoverMenuDelegate>(sharedSelf(this));
    menuPopover_->showInView(view());
}

void ZQTrendsDetailViewController::menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu&, long index) {
    if (index != 0) return;
    pf::Analytics::shared().event("report_comment");
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    auto sheet = pf::ActionSheet::create("", {}, "取消", "举报");
    sheet->onClick = [weak](pf::ActionSheet& sheet, long button) {
        auto s = weak.lock();
        if (!s || button != sheet.destructiveButtonIndex) return;
        auto report = std::make_shared<ZQTrendReportViewController>();
        report->setMatId(s->trendModel_ ? s->trendModel_->ctId : s->ctId_);
        report->setType(PCMNWE::ReportKind::Trend);
        if (auto nav = s->navigationController()) nav->pushViewController(report, true);
    };
    sheet->showInView(view());
}

void ZQTrendsDetailViewController::openHomePage(const std::string& memberId) {
    if (auto page = memberHomePage(memberId)) {
        if (auto nav = navigationController()) nav->pushViewController(page, true);
    }
}

void ZQTrendsDetailViewController::backHome() {
    if (indexPath_ && trendModel_) {
        ZqvTrendModel& post = *trendModel_;
        if (VCType_ == 1) {
            post.isShowPesonalMessage = false;
            post.isLimitContent = true;
            post.commentCount = post.commentCount + "条评论";
            post.likeCount = post.likeCount + "人喜欢";
        } else {
            post.isShowPesonalMessage = true;
            post.isLimitContent = true;
        }
        post.refreshFrame();
        if (returnTableView) {
            if (auto table = returnTableView()) table->reloadRows({*indexPath_}, pf::TableViewRowAnimation::None);
        }
    }
    BaseViewController::backHome();
}

long ZQTrendsDetailViewController::numberOfSectionsInTableView(pf::TableView&) { return 2; }

long ZQTrendsDetailViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section == 0) return trendModel_ ? 1 : 0;
    return (hasLikerRow() ? 1 : 0) + 1 + long(answerListArray_.size());
}

std::shared_ptr<pf::TableViewCell> ZQTrendsDetailViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                     const pf::IndexPath& indexPath) {
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    if (indexPath.section == 0) {
        auto cell = ZQTrendMyTableViewCell::zQTrendMyTableViewCellWithTableView(tableView);
        cell->setTrendModel(trendModel_);
        cell->itemClick = ZQTrendMyTableViewCell::openPhotoBrowser;
        cell->likeButtonClick = [weak](bool isLike, std::function<void(bool)> done) {
            if (auto s = weak.lock()) {
                s->likeComment(isLike, std::move(done));
            } else if (done) {
                done(false);
            }
        };
        cell->editButtonClick = [weak] {
            if (auto s = weak.lock()) s->commitTextView_->becomeFirstResponder();
        };
        cell->deleteBtnClick = [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->showAlertViewWithTitle("", "您确认删除这条炫炫", "取消", {"确定"}, [weak](long index) {
                if (auto s = weak.lock(); s && index == 0) s->deletePost();
            });
        };
        return cell;
    }
    long row = indexPath.row;
    if (hasLikerRow()) {
        if (row == 0) {
            auto cell = TrendsDetailLikeCell::trendsDetailLikeCellWithTableView(tableView);
            cell->setLcList(likeHeaderImageArray_);
            cell->collectionSelected = [weak](const pf::Value& liker) {
                if (auto s = weak.lock()) s->openHomePage(liker["memberId"].toString());
            };
            return cell;
        }
        --row;
    }
    if (row == 0) {
        auto cell = tableView.dequeueReusableCell("cell");
        if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "cell");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->textLabel()->setText(kCommentHeading);
        cell->textLabel()->setTextColor(pf::Color::white(0.4));
        cell->textLabel()->setFont(trendDetailFont(14));
        return cell;
    }
    auto comment = answerListArray_[size_t(row - 1)];
    auto cell = TrendsDetailCell::trendsDetailCellWithTableView(tableView);
    cell->setDetialModel(comment);
    std::weak_ptr<ZQTrendsDetialModel> weakComment = comment;
    cell->iconClick = [weak, weakComment] {
        auto s = weak.lock();
        auto c = weakComment.lock();
        if (!s || !c) return;
        if (auto nav = s->navigationController()) nav->setNavigationBarHidden(false, false);
        s->openHomePage(c->memberId);
    };
    return cell;
}

double ZQTrendsDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = DisplayHelpers::screenWidth();
    if (indexPath.section == 0) return trendModel_ ? trendModel_->trendFrames.cellHeight : 0;
    long row = indexPath.row;
    if (hasLikerRow()) {
        if (row == 0) {
            const long n = long(likeHeaderImageArray_.size());
            return baseLikeCellHeight_ + double((n - 1) / 10 + 1) * (w / 320 * 40);
        }
        --row;
    }
    if (row == 0) return pf::TextMetrics::current().measure(kCommentHeading, trendDetailFont(14), w - 20).height + 20;
    return answerListArray_[size_t(row - 1)]->cellHeight;
}

double ZQTrendsDetailViewController::heightForHeaderInSection(pf::TableView&, long) { return 0.0001; }

double ZQTrendsDetailViewController::heightForFooterInSection(pf::TableView&, long section) {
    return section == 1 && answerListArray_.empty() ? 60 : 0.0001;
}

std::shared_ptr<pf::View> ZQTrendsDetailViewController::viewForFooterInSection(pf::TableView&, long section) {
    if (section != 1 || !answerListArray_.empty()) return nullptr;
    auto label = std::make_shared<pf::Label>(pf::Rect(0, 0, DisplayHelpers::screenWidth(), 60));
    label->backgroundColor = pf::Color::white();
    label->setText("暂无评论");
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setTextColor(pf::Color::white(0.4));
    label->setFont(trendDetailFont(14));
    return label;
}

void ZQTrendsDetailViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section != 1) return;
    const long index = indexPath.row - (hasLikerRow() ? 2 : 1);
    if (index < 0 || size_t(index) >= answerListArray_.size()) return;
    const auto& comment = answerListArray_[size_t(index)];
    if (comment->memberId != GlobalUtils::getMemberId()) return;
    std::weak_ptr<ZQTrendsDetailViewController> weak = sharedSelf(this);
    const std::string cmId = comment->cmId;
    showAlertViewWithTitle("删除评论", "您确定删除该条评论吗？", "取消", {"确定"}, [weak, cmId](long button) {
        if (auto s = weak.lock(); s && button == 0) s->deleteMyComment(cmId);
    });
}
