#include "community/questions/QuestionDetailScreen.h"

#include <algorithm>

#include "community/CountText.h"
#include "community/MemberHomePage.h"
#include "community/ZQTrendReportViewController.h"
#include "community/questions/AnswerDeletion.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/ZQPostCommentController.h"
#include "community/questions/ZQQuestionSubCommentController.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+QuestionDetail.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/PhotoListView.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

double detailW() { return pf::Screen::main().bounds().size.width; }
double detailH() { return pf::Screen::main().bounds().size.height; }
pf::Font detailFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double measuredHeight(const std::string& text, double base, double width) {
    return pf::TextMetrics::current().measure(text, detailFont(base), width).height;
}

}  // namespace

void QuestionDetailScreen::setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) {
    questionModel_ = std::move(model);
    // A screen opened with a record keeps its id, so that a later fetch and close carry it.
    if (questionModel_ && !questionModel_->qtId.empty()) qtId_ = questionModel_->qtId;
}

void QuestionDetailScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    auto self = sharedSelf(this);
    std::weak_ptr<QuestionDetailScreen> weak = self;
    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, detailW(), detailH() - 64));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = kListId;
    // Heights are worked out for the rows coming into view, not for every answer of a long list.
    tableview_->estimatedRowHeight = 120;
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    QuestionAnswerCell::registerIn(*tableview_);
    // The table shows once the first load has answered.
    tableview_->hidden = true;
    view()->addSubview(tableview_);
    paged_ = PagedList::attach(
        tableview_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s) return nullptr;
             return PCMNWE::answersList(s->qtId_, GlobalUtils::getMemberId(),
                                        page == 0 ? std::nullopt : std::optional<long>(page), std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataTableArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableview_->reloadData();
         },
         // A failed first page keeps the answers shown and takes the footer away.
         .onRefusal = [weak](const ServiceReply& reply) {
             auto s = weak.lock();
             if (!s) return;
             s->dismissRotateView();
             if (reply.failed() && s->paged_->requestedPage() == 0) {
                 InfiniteScrolling::setQkshowsInfiniteScrolling(*s->tableview_, false);
             }
         },
         .onAccepted = [weak](long, const ServiceReply&) {
             if (auto s = weak.lock()) s->dismissRotateView();
         },
         // The footer shows after a first page of more than two answers.
         .showsFooter = [weak] {
             auto s = weak.lock();
             return s && s->dataTableArray_.size() > 2;
         },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         // A later page without answers says so; the next pull asks for the page after it.
         .asksPastAnEmptyPage = true});
    requestMoreAnswerList();
}

// The load-more footer's look.
void QuestionDetailScreen::requestMoreAnswerList() {
    auto footer = paged_->infiniteFooter();
    if (!footer) return;
    footer->setFirtstSOrN(false);
    footer->setShowSepLine(true);
    footer->setTipMessage("加载中...");
    footer->setEndTipString(kEndText);
    footer->setTipcolor(pf::Color::white(139 / 255.0));
    footer->setGrayColor(pf::Color::white(239 / 255.0));
}

void QuestionDetailScreen::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (questionModel_) {
        replaceLoadViewAndWillAppear();
    } else {
        requestDataWithQId();
    }
}

// The loading cover: the table waits under the loading view while a full load runs.
void QuestionDetailScreen::showRotateView() { tableview_->hidden = true; }

void QuestionDetailScreen::dismissRotateView() { tableview_->hidden = false; }

void QuestionDetailScreen::requestDataWithQId() {
    showRotateView();
    ViewLoading::beginLoading(view());
    std::weak_ptr<QuestionDetailScreen> weak = sharedSelf(this);
    requests().add(PCMNWE::questionById(qtId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        s->dismissRotateView();
        if (!reply.accepted()) return;
        s->setQuestionModel(reply.record<ZqvQuestionListModel>());
        s->replaceLoadViewAndWillAppear();
    }));
}

void QuestionDetailScreen::replaceLoadViewAndWillAppear() {
    const double w = detailW();
    const auto& q = *questionModel_;
    std::string title = q.expState == "2" ? "精 " + q.questionTitle : q.questionTitle;
    if (q.hasXsScore()) title = pf::format("钱+%s %s", q.xsScoreText().c_str(), title.c_str());
    const double stripHeight = q.hasPhotos() ? (w - 50) * 0.25 + 10 : 0;
    const double height = w / 320 * 32 + 91 + measuredHeight(title, 16, w - 20) + measuredHeight(q.questionContent, 14, w - 20) +
                          stripHeight + w / 320 * 40 + 8 - headerReduction();
    auto container = std::make_shared<pf::View>(pf::Rect(0, 0, w, height));
    auto header = makeHeader(height);
    header->setCollectionViewHeight(stripHeight);
    std::weak_ptr<QuestionDetailScreen> weak = sharedSelf(this);
    header->collectionViewDidClickImage([weak](const pf::IndexPath& indexPath, QuestionDetailHeadView& h) {
        auto s = weak.lock();
        if (s) PhotoListView::photoListView()->clickCollectionViewCellAction()(h.collectionview(), indexPath, s->questionModel_->pcList);
    });
    header->questionHeaderImageDidClicked([weak](QuestionDetailHeadView&) {
        if (auto s = weak.lock()) s->openHomePage(s->questionModel_->memberId);
    });
    container->addSubview(header);
    questionHeaderView_ = header;
    tableview_->setTableHeaderView(container);
    setTitle(screenTitle());
    setRightButton();
    afterSetUp();
}

void QuestionDetailScreen::requestAllAnswerList() {
    if (isFirstLoding_) {
        isFirstLoding_ = false;
        showRotateView();
        paged_->loadFirstPage();
    } else {
        paged_->refresh();
    }
}

bool QuestionDetailScreen::takePage(long page, const ServiceReply& reply) {
    static const PCMNWE::Answers kNone;
    const auto* mapped = reply.mappedAs<PCMNWE::Answers>();
    const auto& rows = mapped ? *mapped : kNone;
    if (page == 0) {
        dataTableArray_.clear();
        const std::string count = rows.empty() ? std::string() : rows.front()->answerNums;
        setAnswerCount(rows.empty() ? std::string(kNoAnswers) : pf::format("共%s条回答", count.c_str()));
    }
    dataTableArray_.insert(dataTableArray_.end(), rows.begin(), rows.end());
    if (page == 0) firstPageTaken();
    return true;
}

void QuestionDetailScreen::setAnswerCount(const std::string& text) {
    if (auto header = questionHeaderView_.lock()) header->allButton()->setTitle(text, pf::ControlState::Normal);
}

long QuestionDetailScreen::numberOfSectionsInTableView(pf::TableView&) { return long(dataTableArray_.size()); }
long QuestionDetailScreen::numberOfRowsInSection(pf::TableView&, long) { return 1; }

std::shared_ptr<pf::TableViewCell> QuestionDetailScreen::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                             const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<QuestionAnswerCell>(
        tableView.dequeueReusableCell(QuestionAnswerCell::kReuseIdentifier, indexPath));
    cell->setDelegate(sharedSelf(this));
    configureRow(*cell);
    cell->setQuestionModel(questionModel_);
    cell->setModel(dataTableArray_[size_t(indexPath.section)]);
    cell->line_allView()->hidden = indexPath.section != 0;
    cell->lineView()->hidden = indexPath.section == 0;
    std::weak_ptr<QuestionDetailScreen> weak = sharedSelf(this);
    cell->headIconDidClicked([weak](QuestionAnswerCell&, const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
        if (auto s = weak.lock()) s->openHomePage(answer->memberId);
    });
    cell->commentAnswerButtonDidClicked([weak](QuestionAnswerCell&, const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
        if (auto s = weak.lock()) s->openRowMenu(answer);
    });
    cell->showSubCommentButtonDidClicked([weak](QuestionAnswerCell&, const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
        if (auto s = weak.lock()) s->openComments(answer);
    });
    return cell;
}

double QuestionDetailScreen::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const auto& answer = *dataTableArray_[size_t(indexPath.section)];
    const double w = detailW();
    return rowBase(answer.isBest()) + w / 320 * 30 + measuredHeight(answer.answerContent, 13, w - rowTextInset()) + 30 +
           (answer.awList.empty() ? 0 : 35);
}

void QuestionDetailScreen::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<QuestionAnswerCell>(tableView.cellForRowAtIndexPath(indexPath));
    if (cell && cell->commentHandle() && cell->model()) cell->commentHandle()(*cell, cell->model());
}

void QuestionDetailScreen::questionAnswerCellUpvoteButtonDidClicked(QuestionAnswerCell& cell) {
    pf::Analytics::shared().event("comment_praise");
    const auto path = tableview_->indexPathForCell(&cell);
    if (!path || size_t(path->section) >= dataTableArray_.size()) return;
    auto answer = dataTableArray_[size_t(path->section)];
    const std::string target = answer->upvoteState == "0" ? "1" : "0";
    std::weak_ptr<QuestionAnswerCell> weakCell = sharedSelf(&cell);
    requests().add(PCMNWE::addUpvote(answer->questionId, answer->answerId, target,
                                     [answer, target, weakCell](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        auto c = weakCell.lock();
        if (c && c->model() == answer && answer->upvoteState != "1") {
            auto label = c->upLabel();
            label->hidden = false;
            auto button = c->number_button();
            const double rise = c->makeViewM();
            pf::animate(0.35, [label, button, rise] {
                label->alpha = 0;
                label->setTransform(pf::AffineTransform::translation(0, -rise));
                button->setTransform(pf::AffineTransform::scale(1.05, 1.05));
            }, [weakCell, label, button](bool) {
                label->setTransform(pf::AffineTransform::identity());
                button->setTransform(pf::AffineTransform::identity());
                label->hidden = true;
                if (auto cc = weakCell.lock()) cc->dropUpLabel();
            });
        }
        answer->upvoteState = target;
        answer->upvoteNums = CountText::stepped(answer->upvoteNums, target == "1" ? 1 : -1);
        if (c && c->model() == answer) c->setupvoteStatus(answer->upvoteState, answer->upvoteNums);
    }));
}

void QuestionDetailScreen::setRightButton() {
    if (menuButton_) return;
    menuButton_ = std::make_shared<pf::Button>(pf::Rect(0, 0, 40, 40));
    menuButton_->setImage(pf::Image::named(kMenuImage), pf::ControlState::Normal);
    menuButton_->accessibilityLabel = "更多";
    menuButton_->addTarget(sharedSelf(this), &QuestionDetailScreen::menuPush, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<pf::BarButtonItem>(menuButton_));
}

void QuestionDetailScreen::menuPush() {
    if (menuButton_->isSelected()) {
        menuButton_->setSelected(false);
        if (menuPopover_) menuPopover_->dismiss();
        return;
    }
    if (menuPopover_) menuPopover_->dismiss();
    const std::vector<std::string> items{"举报"};
    menuPopover_ = pf::PopoverMenu::create({detailW() - 110, 10, 95, 44.0 * double(items.size())}, items);
    menuPopover_->delegate = sharedSelf(this);
    menuPopover_->showInView(view());
    menuButton_->setSelected(true);
}

void QuestionDetailScreen::menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu&, long) { reportMenuChosen(); }

void QuestionDetailScreen::reportMenuChosen() {
    auto sheet = pf::ActionSheet::create("", sharedSelf(this), "取消", "举报");
    sheet->tag = 1000;
    sheet->showInView(view());
}

void QuestionDetailScreen::clickedButtonAtIndex(pf::ActionSheet& sheet, long index) {
    if (sheet.tag == 1000) {
        if (index == sheet.destructiveButtonIndex) {
            openReport(PCMNWE::ReportKind::Question, questionModel_ ? questionModel_->qtId : qtId_);
        }
        return;
    }
    if (actionSheetEvent_) actionSheetEvent_(index);
}

void QuestionDetailScreen::showActionSheetWithTitle(const std::string&, const std::vector<std::string>& buttonArray,
                                                    const std::string& cancelButton, std::function<void(long)> buttonEvent) {
    actionSheetEvent_ = std::move(buttonEvent);
    auto sheet = pf::ActionSheet::create("", sharedSelf(this), "", "");
    sheet->addButtonWithTitle(cancelButton);
    sheet->cancelButtonIndex = 0;
    for (const auto& title : buttonArray) sheet->addButtonWithTitle(title);
    sheet->showInView(view());
}

bool QuestionDetailScreen::isAdministrator() {
    return pf::UserDefaults::standard().boolForKey(GlobalUtils::getMemberId() + "admin");
}

void QuestionDetailScreen::commentButtonHandleWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer,
                                                        bool ownAnswersAsOthers) {
    const bool admin = isAdministrator();
    const bool own = !ownAnswersAsOthers && answer->memberId == GlobalUtils::getMemberId();
    enum Action { Comment, Report, Delete };
    std::vector<Action> actions;
    if (own && !answer->isBest()) {
        actions = {Delete};
    } else if (own) {
        actions = {Comment};
        if (admin) actions.push_back(Delete);
    } else {
        actions = {Comment, Report};
        if (admin) actions.push_back(Delete);
    }
    static const char* const kTitles[] = {"评论", "举报评论", "删除评论"};
    std::vector<std::string> titles;
    for (Action a : actions) titles.emplace_back(kTitles[a]);
    std::weak_ptr<QuestionDetailScreen> weak = sharedSelf(this);
    std::weak_ptr<ZQQuestionAnswerListModel> weakAnswer = answer;
    showActionSheetWithTitle("", titles, "取消", [weak, weakAnswer, actions](long index) {
        auto s = weak.lock();
        auto a = weakAnswer.lock();
        if (!s || !a || index < 1 || size_t(index) > actions.size()) return;
        switch (actions[size_t(index - 1)]) {
            case Comment: s->openComposer(a, 1); break;
            case Report: s->openReport(PCMNWE::ReportKind::Answer, a->answerId); break;
            case Delete: s->deleteCommentWithModel(a); break;
        }
    });
}

void QuestionDetailScreen::deleteCommentWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
    std::weak_ptr<QuestionDetailScreen> weak = sharedSelf(this);
    std::weak_ptr<ZQQuestionAnswerListModel> weakAnswer = answer;
    requests().add(PCMNWE::deleteAnswer(answer->answerId, [weak, weakAnswer](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !AnswerDeletion::confirmed(reply)) return;
        auto& list = s->dataTableArray_;
        list.erase(std::remove(list.begin(), list.end(), weakAnswer.lock()), list.end());
        s->setAnswerCount(list.empty() ? std::string(kNoAnswers) : pf::format("共%zu条回答", list.size()));
        s->tableview_->reloadData();
    }));
}

void QuestionDetailScreen::openComposer(const std::shared_ptr<ZQQuestionAnswerListModel>& answer, unsigned postType) {
    auto composer = std::make_shared<ZQPostCommentController>();
    composer->setQuestionModel(questionModel_);
    if (answer) composer->setModel(answer);
    composer->setPostType(postType);
    if (auto nav = navigationController()) nav->pushViewController(composer, true);
}

void QuestionDetailScreen::openComments(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
    auto comments = std::make_shared<ZQQuestionSubCommentController>();
    comments->setQuestionModel(questionModel_);
    comments->setModel(answer);
    if (auto nav = navigationController()) nav->pushViewController(comments, true);
}

void QuestionDetailScreen::openReport(PCMNWE::ReportKind kind, const std::string& matId) {
    auto report = std::make_shared<ZQTrendReportViewController>();
    report->setType(kind);
    report->setMatId(matId);
    if (auto nav = navigationController()) nav->pushViewController(report, true);
}

void QuestionDetailScreen::openHomePage(const std::string& memberId) {
    auto page = memberHomePage(memberId);
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}
