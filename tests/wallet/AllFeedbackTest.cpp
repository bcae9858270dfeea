// All members' feedback ("全部反馈"): the author line, paging and the one vote a member gives.
#include "wallet/FeedbackFixture.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace wallet_test {
namespace {

class AllFeedbackTest : public FeedbackTest {
protected:
    void openAll(const pf::Value& firstPage) {
        service.reply(kSearch, firstPage);
        openCentre();
        tapAndWait("全部反馈");
    }
    // The vote buttons of the unfolded row: useful, not useful.
    std::vector<std::shared_ptr<pf::Button>> votes() const {
        std::vector<std::shared_ptr<pf::Button>> out;
        for (const auto& v : d.visibleViews()) {
            auto b = std::dynamic_pointer_cast<pf::Button>(v);
            if (b && pf::hasPrefix(b->titleLabel()->text(), "(")) out.push_back(b);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->convertRectTo(a->bounds(), nullptr).minX() < b->convertRectTo(b->bounds(), nullptr).minX();
        });
        return out;
    }
    static std::string picture(const pf::Button& b) {
        auto image = b.imageForState(pf::ControlState::Normal);
        return image ? image->name() : "";
    }
};

TEST_F(AllFeedbackTest, TheAuthorLineByNameOrMaskedMobile) {
    const struct {
        const char* members;
        std::optional<std::string> line;
    } cases[] = {
        {R"("userName":"海边的风","mobile":"13812345678")", "用户：海边的风"},
        {R"("mobile":"13812345678")", "用户：138****5678"},
        {R"("userName":"")", "用户："},
        {R"("mobile":"12345")", "用户：12345"},
        {R"("remark":"没有作者")", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        openAll(feedbackPage({feedbackItem("1", "谁问的", c.members)}));
        EXPECT_EQ(listRequests("0").back(), pageRequest("0", 0));
        if (c.line) {
            EXPECT_TRUE(d.sees(*c.line)) << d.describe();
        } else {
            EXPECT_FALSE(d.seesContaining("用户："));
            EXPECT_FALSE(d.seesContaining("佚名"));
        }
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(AllFeedbackTest, AShortFirstPageStillLetsTheMemberAskForTheNext) {
    openAll(feedbackPage(repliedItems(3)));
    service.clearRequests();
    service.reply(kSearch, feedbackPage({}));
    dragPastTheEnd();
    EXPECT_EQ(listRequests("0"), std::vector<pf::Value>{pageRequest("0", 1)});
    EXPECT_TRUE(d.sees(QKSVInfiniteScrollingView::kEndText)) << d.describe();
}

TEST_F(AllFeedbackTest, AMemberVotesOnceAndTheVoteStaysOnlyWhenTheServiceTakesIt) {
    openAll(feedbackPage({
        feedbackItem("5", "有用吗", R"("remark":"答复","usedCount":"12","unUsedCount":"3")"),
        feedbackItem("6", "已评过", R"("remark":"答复六","usedCount":"2","unUsedCount":"4","praiseState":"1")"),
        feedbackItem("7", "没人评", R"("remark":"答复七")"),
    }));
    // Counts missing read 0.
    tapAndWait("没人评", 0.5);
    auto none = votes();
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0]->titleLabel()->text(), "(0)");
    EXPECT_EQ(none[1]->titleLabel()->text(), "(0)");
    tapAndWait("没人评", 0.5);

    // The member's vote from the service: red, and no further vote.
    tapAndWait("已评过", 0.5);
    auto voted = votes();
    ASSERT_EQ(voted.size(), 2u);
    EXPECT_EQ(picture(*voted[0]), "like_grey");
    EXPECT_EQ(picture(*voted[1]), "dislike_red");
    ASSERT_TRUE(d.tapView(voted[0]));
    d.pump(0.5);
    EXPECT_EQ(service.requestCount("common/updateFeedbackPraiseState"), 0u);
    tapAndWait("已评过", 0.5);

    // A refusal or a failure gives the vote back, with the reason.
    tapAndWait("有用吗", 0.5);
    const struct {
        const char* name;
        std::optional<pf::Value> reply;
        const char* overlay;
    } refusals[] = {{"refused", harness::refusedReply("评价失败"), "评价失败"},
                    {"no reply", std::nullopt, PCMFeedbackListController::kFailureText}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        answerOrDrop("common/updateFeedbackPraiseState", r.reply);
        service.delay("common/updateFeedbackPraiseState", 1);
        ASSERT_TRUE(d.tapView(votes()[0]));
        d.pump(0.5);
        EXPECT_EQ(votes()[0]->titleLabel()->text(), "(13)");
        EXPECT_EQ(picture(*votes()[0]), "like_red");
        d.pump(1);
        EXPECT_EQ(harness::callerFields(*service.lastRequest("common/updateFeedbackPraiseState")),
                  json(R"({"feedbackId":"5","praiseState":"0"})"));
        EXPECT_EQ(votes()[0]->titleLabel()->text(), "(12)");
        EXPECT_EQ(picture(*votes()[0]), "like_grey");
        EXPECT_TRUE(d.sees(r.overlay)) << d.describe();
        d.pump(2.5);
    }

    // Taken: "(13)" in red, the other count as it was; a second tap on either sends nothing.
    service.delay("common/updateFeedbackPraiseState", 0);
    service.reply("common/updateFeedbackPraiseState", harness::okReply());
    service.clearRequests();
    ASSERT_TRUE(d.tapView(votes()[0]));
    d.pump(1);
    EXPECT_EQ(votes()[0]->titleLabel()->text(), "(13)");
    EXPECT_EQ(votes()[0]->titleColorForState(pf::ControlState::Normal), pf::Color::rgb255(240, 60, 70));
    EXPECT_EQ(picture(*votes()[0]), "like_red");
    EXPECT_EQ(votes()[1]->titleLabel()->text(), "(3)");
    EXPECT_EQ(picture(*votes()[1]), "dislike_grey");
    ASSERT_TRUE(d.tapView(votes()[1]));
    ASSERT_TRUE(d.tapView(votes()[0]));
    d.pump(1);
    EXPECT_EQ(service.requestCount("common/updateFeedbackPraiseState"), 1u);

    // Not useful, on another item.
    tapAndWait("有用吗", 0.5);
    tapAndWait("没人评", 0.5);
    ASSERT_TRUE(d.tapView(votes()[1]));
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("common/updateFeedbackPraiseState")),
              json(R"({"feedbackId":"7","praiseState":"1"})"));
    EXPECT_EQ(votes()[1]->titleLabel()->text(), "(1)");
    EXPECT_EQ(picture(*votes()[1]), "dislike_red");
}

// A vote counts on from the integer value of the count (its leading decimal integer after blanks
// and a sign, 0 when there is none); a count already at the most a count holds stays there.
TEST_F(AllFeedbackTest, AVoteCountsOnFromTheIntegerValueOfTheCount) {
    service.reply("common/updateFeedbackPraiseState", harness::okReply());
    const std::pair<std::string, const char*> cases[] = {
        {"12", "(13)"}, {" 12", "(13)"}, {"12个", "(13)"}, {"1e3", "(2)"}, {"+12", "(13)"}, {"-3", "(-2)"}, {"abc", "(1)"},
        {"9223372036854775807", "(9223372036854775807)"},
    };
    for (const auto& [count, shown] : cases) {
        for (const size_t button : {0u, 1u}) {  // useful, not useful
            SCOPED_TRACE(count + (button ? " not useful" : " useful"));
            const std::string counts = R"("remark":"答复","usedCount":")" + count + R"(","unUsedCount":")" + count + "\"";
            openAll(feedbackPage({feedbackItem("5", "有用吗", counts)}));
            tapAndWait("有用吗", 0.5);
            ASSERT_EQ(votes().size(), 2u);
            ASSERT_TRUE(d.tapView(votes()[button]));
            d.pump(1);
            EXPECT_EQ(votes()[button]->titleLabel()->text(), shown);
            nav->popToRootViewController(false);
            d.pump(0);
        }
    }
}

}  // namespace
}  // namespace wallet_test
