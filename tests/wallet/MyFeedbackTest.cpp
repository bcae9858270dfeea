// The member's own feedback ("我的反馈"): its pages, the status of each item, the reply row and
// the confirmation that an item is solved.
#include "support/ViewTree.h"
#include "wallet/FeedbackFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "wallet/PCMFeedbackHeaderView.h"

namespace wallet_test {
namespace {

class MyFeedbackTest : public FeedbackTest {
protected:
    void openMine(const pf::Value& firstPage) {
        service.reply(kSearch, firstPage);
        openCentre();
        tapAndWait("我的反馈");
    }
    template <class T>
    std::vector<std::shared_ptr<T>> viewsOf() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& v : d.visibleViews()) {
            if (auto t = std::dynamic_pointer_cast<T>(v)) out.push_back(t);
        }
        return out;
    }
    // The status line of the header showing `question`.
    std::shared_ptr<pf::Label> status(const std::string& question) const {
        if (!harness::found(d.find(question), question)) return nullptr;
        for (const auto& l : viewsOf<pf::Label>()) {
            if (pf::hasPrefix(l->text(), "状态：") && l->superview() == d.find(question)->superview()) return l;
        }
        return nullptr;
    }
};

TEST_F(MyFeedbackTest, TheFirstPageAndTheFooterByItsLength) {
    for (int count : {10, 9}) {
        SCOPED_TRACE(count);
        service.clearRequests();
        openMine(feedbackPage(repliedItems(count)));
        EXPECT_EQ(listRequests("1"), std::vector<pf::Value>{pageRequest("1", 0)});
        EXPECT_TRUE(d.sees("问题1"));
        EXPECT_EQ(footerShown(), count == 10) << "a full first page shows the load-more footer, a short one hides it";
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(MyFeedbackTest, EachItemSaysItsStatusAndOnlyHandledOnesUnfold) {
    openMine(feedbackPage({
        feedbackItem("1", "处理中的问题", R"("processingStatus":"0","remark":"还没答复")"),
        feedbackItem("2", "已解决的问题", R"("processingStatus":"1","processingResults":"1","remark":"答复二")"),
        feedbackItem("3", "已回复的问题", R"("processingStatus":"1","processingResults":"0","remark":"答复三")"),
    }));
    const struct {
        const char* question;
        const char* status;
        pf::Color colour;
    } cases[] = {
        {"处理中的问题", "状态：处理中", pf::Color::rgb255(66, 193, 234)},
        {"已解决的问题", "状态：已解决", pf::Color::rgb255(253, 55, 96)},
        {"已回复的问题", "状态：已回复", pf::Color::rgb255(253, 55, 96)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        auto line = status(c.question);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text(), c.status);
        EXPECT_EQ(line->attributedText().attributesAt(3).foregroundColor, c.colour);
        EXPECT_EQ(line->textColor(), pf::Color::rgb255(102, 102, 102));
    }
    // In progress: no arrow, and a tap unfolds nothing.
    EXPECT_EQ(d.findAll(PCMFeedbackHeaderView::kFoldedArrow).size(), 2u);
    tapAndWait("处理中的问题", 0.5);
    EXPECT_FALSE(d.sees("还没答复"));
    EXPECT_FALSE(d.sees("答复"));
    // A handled item unfolds its reply and folds again.
    tapAndWait("已回复的问题", 0.5);
    EXPECT_TRUE(d.sees("答复"));
    EXPECT_TRUE(d.sees("答复三"));
    EXPECT_TRUE(d.sees("是否解决"));
    tapAndWait("已回复的问题", 0.5);
    EXPECT_FALSE(d.sees("答复三"));
    // A solved item's button reads "已解决" and takes no tap.
    tapAndWait("已解决的问题", 0.5);
    auto solved = d.findAs<pf::Button>("已解决");
    ASSERT_TRUE(solved) << d.describe();
    EXPECT_EQ(solved->titleColorForState(pf::ControlState::Normal), pf::Color::rgb255(240, 60, 70));
    ASSERT_TRUE(d.tapView(solved));
    d.pump(0.5);
    EXPECT_FALSE(harness::frontAlert().shown);
}

TEST_F(MyFeedbackTest, TheRewardNoteShowsOnlyARewardOfPoints) {
    const struct {
        const char* scoreAmount;  // nullptr: none sent
        bool shown;
    } cases[] = {{"20", true}, {"0", false}, {"", false}, {nullptr, false}, {"很多", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreAmount ? c.scoreAmount : "(none)");
        std::string more = R"("processingStatus":"1","remark":"谢谢")";
        if (c.scoreAmount) more += R"(,"scoreAmount":")" + std::string(c.scoreAmount) + "\"";
        openMine(feedbackPage({feedbackItem("1", "奖励的问题", more)}));
        tapAndWait("奖励的问题", 0.5);
        ASSERT_TRUE(d.sees("谢谢"));
        EXPECT_EQ(d.sees("已奖励积分 +" + std::string(c.scoreAmount ? c.scoreAmount : "")), c.shown) << d.describe();
        if (c.shown) {
            auto note = label("已奖励积分");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->attributedText().attributesAt(6).foregroundColor, pf::Color::rgb255(253, 55, 96));
            EXPECT_FALSE(note->attributedText().attributesAt(5).foregroundColor);
        }
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(MyFeedbackTest, ConfirmingAnItemSolvedStaysOnlyWhenTheServiceTakesIt) {
    openMine(feedbackPage({feedbackItem("77", "要确认的问题", R"("processingStatus":"1","remark":"答复")")}));
    tapAndWait("要确认的问题", 0.5);
    // "否" sends nothing.
    tapAndWait("是否解决", 0.5);
    auto alert = harness::frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "是否解决问题");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"是", "否"}));
    press("否");
    EXPECT_EQ(service.requestCount("common/updateProcessingResults"), 0u);
    EXPECT_TRUE(d.sees("是否解决"));
    ASSERT_NE(status("要确认的问题"), nullptr);
    EXPECT_EQ(status("要确认的问题")->text(), "状态：已回复");

    const struct {
        const char* name;
        std::optional<pf::Value> reply;
        const char* overlay;
    } refusals[] = {{"refused", harness::refusedReply("操作失败"), "操作失败"},
                    {"no reply", std::nullopt, PCMFeedbackListController::kFailureText}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        answerOrDrop("common/updateProcessingResults", r.reply);
        service.delay("common/updateProcessingResults", 1);
        tapAndWait("是否解决", 0.5);
        press("是", 0.5);
        // At once: solved.
        ASSERT_NE(status("要确认的问题"), nullptr);
        EXPECT_EQ(status("要确认的问题")->text(), "状态：已解决");
        EXPECT_TRUE(d.sees("已解决"));
        d.pump(1);
        EXPECT_EQ(harness::callerFields(*service.lastRequest("common/updateProcessingResults")),
                  json(R"({"feedbackId":"77","processingResults":"1"})"));
        // Given back, with the reason.
        ASSERT_NE(status("要确认的问题"), nullptr);
        EXPECT_EQ(status("要确认的问题")->text(), "状态：已回复");
        EXPECT_TRUE(d.sees("是否解决"));
        EXPECT_TRUE(d.sees(r.overlay)) << d.describe();
        d.pump(2.5);
    }

    service.delay("common/updateProcessingResults", 0);
    service.reply("common/updateProcessingResults", harness::okReply());
    tapAndWait("是否解决", 0.5);
    press("是", 1);
    ASSERT_NE(status("要确认的问题"), nullptr);
    EXPECT_EQ(status("要确认的问题")->text(), "状态：已解决");
    EXPECT_TRUE(d.sees("已解决"));
    EXPECT_FALSE(d.sees("是否解决"));
}

TEST_F(MyFeedbackTest, EmptyFailedAndFurtherPages) {
    // Nothing yet.
    openMine(feedbackPage({}));
    EXPECT_TRUE(d.sees("暂无反馈信息"));
    nav->popToRootViewController(false);
    d.pump(0);

    // No reply: the error page, whose button asks for the first page again.
    service.drop(kSearch);
    service.clearRequests();
    openCentre();
    tapAndWait("我的反馈");
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kSearch, feedbackPage(repliedItems(10)));
    tapAndWait(EaseBlankPageView::kReloadTitle);
    EXPECT_EQ(listRequests("1"), (std::vector<pf::Value>{pageRequest("1", 0), pageRequest("1", 0)}));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(d.sees("问题1"));

    // A failed next page is asked for again by the next drag; an empty one ends the list.
    service.clearRequests();
    service.drop(kSearch);
    dragPastTheEnd();
    service.reply(kSearch, feedbackPage(repliedItems(3, 11)));
    dragPastTheEnd();
    service.reply(kSearch, feedbackPage({}));
    dragPastTheEnd();
    EXPECT_EQ(listRequests("1"), (std::vector<pf::Value>{pageRequest("1", 1), pageRequest("1", 1), pageRequest("1", 2)}));
    EXPECT_TRUE(d.sees(QKSVInfiniteScrollingView::kEndText)) << d.describe();
    // At the end of the list a further drag asks for nothing.
    dragPastTheEnd();
    EXPECT_EQ(listRequests("1").size(), 3u);
}

}  // namespace
}  // namespace wallet_test
