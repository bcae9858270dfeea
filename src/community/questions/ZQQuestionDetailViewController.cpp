#include "community/questions/ZQQuestionDetailViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/Analytics.h"

void ZQQuestionDetailViewController::afterSetUp() {
    if (isAsker()) {
        handOverToAsker();
        return;
    }
    requestAllAnswerList();
}

bool ZQQuestionDetailViewController::isAsker() const {
    return questionModel_ && GlobalUtils::getMemberId() == questionModel_->memberId;
}

bool ZQQuestionDetailViewController::questionIdentified() const {
    return questionModel_ && !questionModel_->qtId.empty() && !questionModel_->memberId.empty();
}

void ZQQuestionDetailViewController::handOverToAsker() {
    auto mine = std::make_shared<ZQQuestionDetailMyViewController>();
    mine->setQuestionModel(questionModel_);
    mine->setIsFromPublish(true);
    mine->setQuestionChanged(questionChanged_);
    if (auto nav = navigationController()) nav->pushViewController(mine, false);
}

std::shared_ptr<QuestionDetailHeadView> ZQQuestionDetailViewController::makeHeader(double height) {
    auto header = QuestionDetailOtherHeadView::create({0, 0, pf::Screen::main().bounds().width(), height}, questionModel_);
    header->setDelegate(sharedSelf(this));
    std::weak_ptr<ZQQuestionDetailViewController> weak = sharedSelf(this);
    header->commentButtonDidClicked([weak](QuestionDetailHeadView&) {
        auto s = weak.lock();
        if (!s) return;
        if (GlobalUtils::isUserLogin() && !s->questionIdentified()) return;
        s->afterLogin([weak] {
            if (auto s2 = weak.lock()) s2->openComposer(nullptr, 0);
        }, true);
    });
    return header;
}

std::string ZQQuestionDetailViewController::screenTitle() const {
    const std::string& name = questionModel_->userName_;
    return pf::format("%s的问答", name.empty() ? "TA" : name.c_str());
}

void ZQQuestionDetailViewController::afterLogin(std::function<void()> then, bool runAfterLogin) {
    if (GlobalUtils::isUserLogin()) {
        then();
        return;
    }
    std::weak_ptr<ZQQuestionDetailViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, then, runAfterLogin](const Contracts::LoggedIn&) {
        auto s = weak.lock();
        if (!s) return;
        if (s->isAsker()) {
            s->handOverToAsker();
        } else if (runAfterLogin) {
            then();
        }
    });
}

void ZQQuestionDetailViewController::questionOtherHeadViewDidClicked(QuestionDetailOtherHeadView&,
                                                                     const std::string& focusStatus) {
    pf::Analytics::shared().event("follow_answers");
    if (!GlobalUtils::isUserLogin()) {
        afterLogin([] {}, false);
        return;
    }
    if (!questionIdentified()) return;
    if (focusStatus == "1") {
        cancelFocus();
    } else {
        focusQuestion();
    }
}

void ZQQuestionDetailViewController::focusQuestion() {
    std::weak_ptr<ZQQuestionDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::focusQuestion(questionModel_->qtId, questionModel_->memberId, [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->followReplied(reply, "1", true);
    }));
}

void ZQQuestionDetailViewController::cancelFocus() {
    std::weak_ptr<ZQQuestionDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelFocus(questionModel_->qtId, questionModel_->memberId, [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->followReplied(reply, "0", false);
    }));
}

void ZQQuestionDetailViewController::followReplied(const ServiceReply& reply, const std::string& state, bool showRefusal) {
    if (reply.failed()) return;
    if (reply.accepted()) {
        questionModel_->focusState = state;
        if (auto header = std::dynamic_pointer_cast<QuestionDetailOtherHeadView>(questionHeaderView_.lock())) {
            header->setFacusButtonStatus(state);
        }
    } else if (showRefusal && !reply.handled()) {
        showAlertViewWithTitle("提示", reply.message, std::vector<std::string>{}, "取消", nullptr);
    }
    pf::NotificationCenter::defaultCenter().post(kFollowRefreshNotice);
}

void ZQQuestionDetailViewController::openRowMenu(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) {
    pf::Analytics::shared().event("answer_comment");
    std::weak_ptr<ZQQuestionDetailViewController> weak = sharedSelf(this);
    afterLogin([weak, answer] {
        if (auto s = weak.lock()) s->commentButtonHandleWithModel(answer, false);
    }, true);
}
