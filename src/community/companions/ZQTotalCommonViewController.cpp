#include "community/companions/ZQTotalCommonViewController.h"

#include <algorithm>
#include <cfloat>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CommentInputBar.h"
#include "community/MemberHomePage.h"
#include "community/companions/PCMNWE+MateApply.h"
#include "community/companions/ZQCommentTableViewCell.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PagedList.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace {

constexpr long kNoComments = 22;
constexpr size_t kCommentPage = 10;

}  // namespace

std::shared_ptr<ZQTotalCommonViewController> ZQTotalCommonViewController::create() {
    return std::make_shared<ZQTotalCommonViewController>();
}

void ZQTotalCommonViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle("全部评论");
    setupTableView();
    paged_->loadFirstPage();
}

void ZQTotalCommonViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (commitContainView_) commitContainView_->observeKeyboard();
}

void ZQTotalCommonViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (commitContainView_) commitContainView_->stopObservingKeyboard();
}

void ZQTotalCommonViewController::setupTableView() {
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect(0, 0, screen.width, screen.height - 64 - CommentInputBar::kHeight), pf::TableViewStyle::Plain);
    tableView_->backgroundColor = pf::Color::rgb255(241, 242, 243);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "comments";
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    std::weak_ptr<ZQTotalCommonViewController> weak = self;
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             return s ? PCMNWE::listComments(s->mateId_, page, std::move(done)) : nullptr;
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         // The input bar comes with the first answer of the service, whatever it said; an empty
         // list shows "暂无评论" unless the request failed (then the error page, which reloads).
         .onRefusal = [weak](const ServiceReply& reply) {
             auto s = weak.lock();
             if (!s) return;
             if (!reply.failed()) s->setupCommitContainView();
             s->configBlankPage(reply.failed());
         },
         .onAccepted = [weak](long, const ServiceReply&) {
             auto s = weak.lock();
             if (!s) return;
             s->setupCommitContainView();
             s->configBlankPage(false);
         },
         .blankPageKind = kNoComments,
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && !weak.lock()->firstPageShort_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         .loadingFrame = pf::Rect(0, 0, screen.width, screen.height - 64),
         // A later page without comments says so; the next pull asks for the page after it.
         .asksPastAnEmptyPage = true});
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setShowSepLine(true);
        footer->setTipMessage("加载中...");
        footer->setEndTipString("已显示全部回复");
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
        footer->setGrayColor(pf::Color::rgb255(239, 239, 239));
    }
}

bool ZQTotalCommonViewController::takePage(long page, const ServiceReply& reply) {
    auto comments = reply.records<ZQCommentMessageModel>("root");
    if (page == 0) {
        dataList_.clear();
        firstPageShort_ = comments.size() < kCommentPage;
    }
    dataList_.insert(dataList_.end(), comments.begin(), comments.end());
    return !firstPageShort_;
}

void ZQTotalCommonViewController::configBlankPage(bool failed) {
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kNoComments, !dataList_.empty(), failed, [weak] {
        if (auto s = weak.lock()) s->paged_->loadFirstPage();
    });
}

void ZQTotalCommonViewController::setupCommitContainView() {
    if (commitContainView_) return;
    commitContainView_ = CommentInputBar::create(tableView_->frame().maxY());
    view()->addSubview(commitContainView_);
    commitButton_ = commitContainView_->sendButton();
    // The send button as high as its title needs.
    const pf::Rect b = commitButton_->frame();
    commitButton_->setFrame({b.minX(), b.minY(), b.width(), commitButton_->sizeThatFits({b.width(), DBL_MAX}).height});
    commitButton_->addTarget(sharedSelf(this), &ZQTotalCommonViewController::commitButtonDidClicked,
                             pf::ControlEvents::TouchUpInside);
    commitTextView_ = commitContainView_->textView();
    commitTextView_->setDelegate(std::static_pointer_cast<pf::TextViewDelegate>(sharedSelf(this)));
    if (view()->window()) commitContainView_->observeKeyboard();
}

bool ZQTotalCommonViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range, const std::string& replacement) {
    if (replacement != "\n") return true;
    view.resignFirstResponder();
    return false;
}

void ZQTotalCommonViewController::commitButtonDidClicked() {
    view()->endEditing(true);
    const std::string text = commitTextView_->text();
    if (text.empty()) return;
    if (GlobalUtils::isUserLogin()) {
        publishComment(text);
        return;
    }
    // Nobody to name as the author yet: the comment goes once the member has logged in.
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, text](const Contracts::LoggedIn&) {
        if (auto s = weak.lock(); s && GlobalUtils::isUserLogin()) s->publishComment(text);
    });
}

void ZQTotalCommonViewController::publishComment(const std::string& text) {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::createComment(mateId_, GlobalUtils::getMemberId(), text, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            // A reply the service client has handled clears the text; a refusal keeps it.
            if (reply.handled()) s->commitTextView_->setText("");
            ProgressOverlayPCM::hideHUDPCMWithText("评论失败", false);
            return;
        }
        s->commitTextView_->setText("");
        s->dataList_.clear();
        s->tableView_->reloadData();
        s->paged_->loadFirstPage();
        ProgressOverlayPCM::hideHUDPCMWithText("评论成功", true);
        s->view()->endEditing(true);
    }));
}

void ZQTotalCommonViewController::deleteComment(long commentId) {
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::deleteComment(pf::format("%ld", commentId), [weak, commentId](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (!reply.accepted()) {
            pf::AlertView::create("提示", reply.code, {}, "确定")->show();
            return;
        }
        NoticeCommon::showStatusBarSuccessStr("删除评论成功！");
        // By its id: the list may have been reloaded meanwhile.
        auto& comments = s->dataList_;
        comments.erase(std::remove_if(comments.begin(), comments.end(),
                                      [commentId](const auto& c) { return c->commentId == commentId; }),
                       comments.end());
        s->tableView_->reloadData();
    }));
}

long ZQTotalCommonViewController::numberOfRowsInSection(pf::TableView&, long) { return long(dataList_.size()); }

double ZQTotalCommonViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return ZQCommentTableViewCell::heightForComment(*dataList_[size_t(indexPath.row)]);
}

std::shared_ptr<pf::TableViewCell> ZQTotalCommonViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                    const pf::IndexPath& indexPath) {
    auto cell = ZQCommentTableViewCell::cellWithTableView(tableView);
    cell->setSubModel(dataList_[size_t(indexPath.row)]);
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    cell->headIconDidClicked([weak](ZQCommentTableViewCell&, const std::shared_ptr<ZQCommentMessageModel>& comment) {
        auto s = weak.lock();
        if (!s || !comment) return;
        if (auto page = memberHomePage(comment->memberId)) {
            if (auto nav = s->navigationController()) nav->pushViewController(page, true);
        }
    });
    return cell;
}

void ZQTotalCommonViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const auto& comment = dataList_[size_t(indexPath.row)];
    if (comment->memberId != GlobalUtils::getMemberId()) return;
    std::weak_ptr<ZQTotalCommonViewController> weak = sharedSelf(this);
    const long commentId = long(comment->commentId);
    // "确定" first, in the cancel position.
    showAlertViewWithTitle("提示", "您确定删除该条评论吗？", std::vector<std::string>{"取消"}, "确定",
                           [weak, commentId](long button) {
                               if (auto s = weak.lock(); s && button == 0) s->deleteComment(commentId);
                           });
}
