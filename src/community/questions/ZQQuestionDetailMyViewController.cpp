#include "community/questions/ZQQuestionDetailMyViewController.h"

#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

void ZQQuestionDetailMyViewController::setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) {
    QuestionDetailScreen::setQuestionModel(std::move(model));
    if (questionModel_ && questionModel_->existBestAnswer == "1") existBestAnswer_ = true;
}

std::shared_ptr<QuestionDetailHeadView> ZQQuestionDetailMyViewController::makeHeader(double height) {
    auto header = QuestionDetailMyHeadView::create({0, 0, pf::Screen::main().bounds().width(), height}, questionModel_);
    header->setDelegate(sharedSelf(this));
    return header;
}

double ZQQuestionDetailMyViewController::headerReduction() const {
    return questionModel_ && questionModel_->existBestAnswer == "1" ? 40 : 0;
}

void ZQQuestionDetailMyViewController::firstPageTaken() {
    for (const auto& answer : answers()) {
        if (answer->isBest()) existBestAnswer_ = true;
    }
}

void ZQQuestionDetailMyViewController::configureRow(QuestionAnswerCell& cell) {
    cell.setIsHaveBeatAnswer(existBestAnswer_);
    std::weak_ptr<ZQQuestionDetailMyViewController> weak = sharedSelf(this);
    cell.setBestAnswerBtnClickBlock([weak](QuestionAnswerCell&, const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
        auto s = weak.lock();
        if (!s || s->existBestAnswer_) return;
        pf::Analytics::shared().event("best_answers");
        s->bestAnswerHandleWithModel(answer);
    });
}

void ZQQuestionDetailMyViewController::bestAnswerHandleWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
    std::weak_ptr<ZQQuestionDetailMyViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::chooseBestAnswer(answer->answerId, GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            s->existBestAnswer_ = true;
            s->questionModel_->existBestAnswer = "1";
            s->replaceLoadViewAndWillAppear();
            return;
        }
        if (reply.failed() || !reply.code.empty()) ProgressOverlayPCM::showError("设置失败，请稍后重试");
    }));
}

void ZQQuestionDetailMyViewController::openRowMenu(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
    commentButtonHandleWithModel(answer, true);
}

void ZQQuestionDetailMyViewController::reportMenuChosen() {
    pf::Analytics::shared().event("report_answers");
    QuestionDetailScreen::reportMenuChosen();
}

void ZQQuestionDetailMyViewController::questionMyHeadViewEditButtonDidClicked(QuestionDetailMyHeadView& header) {
    pf::Analytics::shared().event("edit_answers");
    auto composer = std::make_shared<ZQPublishQuesetionViewController>();
    composer->setQuestionModel(questionModel_);
    composer->setImageArrays(header.photosArray());
    composer->setIsFromEdit(true);
    composer->setQuestionChanged(questionChanged_);
    std::weak_ptr<ZQQuestionDetailMyViewController> weak = sharedSelf(this);
    composer->setReloadPreConBlack([weak] {
        if (auto s = weak.lock()) s->questionModel_.reset();
    });
    if (auto nav = navigationController()) nav->pushViewController(composer, true);
}

void ZQQuestionDetailMyViewController::questionMyHeadViewCloseQuestionButtonDidClicked(QuestionDetailMyHeadView&) {
    pf::Analytics::shared().event("close_answers");
    auto alert = pf::AlertView::create("信息提示", "确定要关闭问题？", weakAlertDelegate(), "", {"确定", "取消"});
    alert->tag = kCloseAlertTag;
    alert->show();
}

void ZQQuestionDetailMyViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    if (alert.tag == kCloseAlertTag && index == 0) closeQuestionWithMode(0);
}

void ZQQuestionDetailMyViewController::closeQuestionWithMode(long) {
    if (qtId_.empty()) return;
    std::weak_ptr<ZQQuestionDetailMyViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::closeQuestion(qtId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (!reply.accepted()) {
            ProgressOverlayPCM::showError("问题关闭失败，请稍后重试！");
            return;
        }
        if (s->questionChanged_) s->questionChanged_(QuestionChange::Closed);
        ProgressOverlayPCM::showSuccess("问题关闭成功！");
        pf::NotificationCenter::defaultCenter().post(kClosedNotice);
        pf::dispatchAfter(2.0, [s] {
            if (auto nav = s->navigationController()) nav->popViewController(true);
        });
    }));
}

void ZQQuestionDetailMyViewController::backHome() {
    if (!isFromPublish_) {
        BaseViewController::backHome();
        return;
    }
    Router::perform(Routes::kReturnToContainer,
                    {.state = RootMenu::kCommunity, .popAnimated = true, .stateAnimated = true}, sharedSelf(this));
}
