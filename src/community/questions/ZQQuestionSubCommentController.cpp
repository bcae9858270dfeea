#include "community/questions/ZQQuestionSubCommentController.h"

#include <algorithm>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/MemberHomePage.h"
#include "community/ZQTrendReportViewController.h"
#include "community/questions/AnswerTableViewCell.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/AnswerDeletion.h"
#include "community/questions/ZQPostCommentController.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"

void ZQQuestionSubCommentController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle("评论");
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double w = screen.width;
    const double bar = w / 320 * 50;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQQuestionSubCommentController> weak = self;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, w, screen.height - 64 - bar));
    tableView_->backgroundColor = pf::Color::rgb255(241, 242, 243);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->estimatedRowHeight = 249;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    AnswerTableViewCell::registerIn(*tableView_);
    view()->addSubview(tableView_);

    auto commitView = std::make_shared<pf::View>(pf::Rect(0, screen.height - 64 - bar, w, bar));
    commitView->backgroundColor = pf::Color::rgb255(241, 242, 243);
    auto line = std::make_shared<pf::View>(pf::Rect(0, 0, w, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    commitView->addSubview(line);
    auto commit = std::make_shared<pf::Button>(pf::Rect(40, 10, w - 80, bar - 20));
    commit->layer().cornerRadius = 3;
    commit->clipsToBounds = true;
    commit->layer().borderWidth = 1;
    commit->layer().borderColor = pf::Color::rgb255(255, 55, 96);
    commit->backgroundColor = pf::Color::rgb255(255, 55, 96);
    commit->setTitle("添加评论", pf::ControlState::Normal);
    commit->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    commit->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    commit->addTarget(self, &ZQQuestionSubCommentController::commitButtonClicked, pf::ControlEvents::TouchUpInside);
    commitView->addSubview(commit);
    view()->addSubview(commitView);

    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s || !s->model_) return nullptr;
             return PCMNWE::answerComments(s->model_->answerId, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             if (!s) return false;
             if (page == 0) s->dataList_.clear();
             const auto* rows = reply.mappedAs<PCMNWE::Comments>();
             if (rows) s->dataList_.insert(s->dataList_.end(), rows->begin(), rows->end());
             return rows && rows->size() == kFullPage;
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->dataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .showsFooter = [weak] { return weak.lock() && weak.lock()->dataList_.size() >= kFullPage; },
         .blankPages = false});
    paged_->loadFirstPage();
}

void ZQQuestionSubCommentController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!paged_->isLoading()) paged_->refresh();
}

void ZQQuestionSubCommentController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    dataList_.clear();
    tableView_->reloadData();
}

long ZQQuestionSubCommentController::numberOfRowsInSection(pf::TableView&, long) { return long(dataList_.size()); }

std::shared_ptr<pf::TableViewCell> ZQQuestionSubCommentController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                       const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<AnswerTableViewCell>(
        tableView.dequeueReusableCell(AnswerTableViewCell::kReuseIdentifier, indexPath));
    cell->setSubModel(dataList_[size_t(indexPath.row)]);
    std::weak_ptr<ZQQuestionSubCommentController> weak = sharedSelf(this);
    cell->headIconDidClicked([weak](AnswerTableViewCell&, const std::shared_ptr<ZQQuestionSubAnswerModel>& comment) {
        auto s = weak.lock();
        auto page = s ? memberHomePage(comment->memberId) : nullptr;
        if (auto nav = s ? s->navigationController() : nullptr; nav && page) nav->pushViewController(page, true);
    });
    return cell;
}

double ZQQuestionSubCommentController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const auto& comment = *dataList_[size_t(indexPath.row)];
    const double w = pf::Screen::main().bounds().width();
    const std::string text = comment.answerType == "2" ? comment.bodyText() : comment.answerContent;
    const double height =
        pf::TextMetrics::current().measure(text, pf::Font::system(13 + DisplayHelpers::fontStepForScreen()), w - 60).height;
    return w / 320 * 30 + 31 + height;
}

void ZQQuestionSubCommentController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto comment = dataList_[size_t(indexPath.row)];
    if (GlobalUtils::isUserLogin()) {
        commendButtonHandleWithModel(comment);
        return;
    }
    std::weak_ptr<ZQQuestionSubCommentController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, comment](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->commendButtonHandleWithModel(comment);
    });
}

void ZQQuestionSubCommentController::commendButtonHandleWithModel(const std::shared_ptr<ZQQuestionSubAnswerModel>& comment) {
    const bool admin = pf::UserDefaults::standard().boolForKey(GlobalUtils::getMemberId() + "admin");
    const bool own = comment->memberId == GlobalUtils::getMemberId();
    enum Action { Reply, Report, Delete };
    std::vector<Action> actions = own ? std::vector<Action>{Delete} : std::vector<Action>{Reply, Report};
    if (!own && admin) actions.push_back(Delete);
    static const char* const kTitles[] = {"评论", "举报评论", "删除评论"};
    std::weak_ptr<ZQQuestionSubCommentController> weak = sharedSelf(this);
    actionSheetEvent_ = [weak, comment, actions](long index) {
        auto s = weak.lock();
        if (!s || index < 1 || size_t(index) > actions.size()) return;
        switch (actions[size_t(index - 1)]) {
            case Reply:
                pf::Analytics::shared().event("add_answer_comment");
                s->pushComposer(2, comment);
                break;
            case Report: {
                auto report = std::make_shared<ZQTrendReportViewController>();
                report->setType(PCMNWE::ReportKind::Answer);
                report->setMatId(comment->answerFrontId);
                if (auto nav = s->navigationController()) nav->pushViewController(report, true);
                break;
            }
            case Delete: s->deleteCommentWithModel(comment); break;
        }
    };
    auto sheet = pf::ActionSheet::create("", sharedSelf(this), "", "");
    sheet->addButtonWithTitle("取消");
    sheet->cancelButtonIndex = 0;
    for (Action a : actions) sheet->addButtonWithTitle(kTitles[a]);
    sheet->showInView(view());
}

void ZQQuestionSubCommentController::clickedButtonAtIndex(pf::ActionSheet&, long index) {
    if (actionSheetEvent_) actionSheetEvent_(index);
}

void ZQQuestionSubCommentController::deleteCommentWithModel(const std::shared_ptr<ZQQuestionSubAnswerModel>& comment) {
    std::weak_ptr<ZQQuestionSubCommentController> weak = sharedSelf(this);
    std::weak_ptr<ZQQuestionSubAnswerModel> weakComment = comment;
    requests().add(PCMNWE::deleteAnswer(comment->answerId, [weak, weakComment](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !AnswerDeletion::confirmed(reply)) return;
        auto& list = s->dataList_;
        list.erase(std::remove(list.begin(), list.end(), weakComment.lock()), list.end());
        if (s->model_) s->model_->awList = list;
        s->tableView_->reloadData();
    }));
}

void ZQQuestionSubCommentController::pushComposer(unsigned postType, const std::shared_ptr<ZQQuestionSubAnswerModel>& comment) {
    auto composer = std::make_shared<ZQPostCommentController>();
    composer->setQuestionModel(questionModel_);
    composer->setModel(model_);
    if (comment) composer->setSubModel(comment);
    composer->setPostType(postType);
    if (auto nav = navigationController()) nav->pushViewController(composer, true);
}

void ZQQuestionSubCommentController::commitButtonClicked() {
    if (GlobalUtils::isUserLogin()) {
        pushComposer(1, nullptr);
        return;
    }
    std::weak_ptr<ZQQuestionSubCommentController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->pushComposer(1, nullptr);
    });
}
