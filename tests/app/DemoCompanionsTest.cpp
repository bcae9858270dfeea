// The demo service's travel companions: the square's posts, what members do to a post changing
// what the next load returns, and the refusals of what the envelope's member may not do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/DemoService.h"
#include "app/demo/DemoSession.h"
#include "DemoLogin.h"
#include "app/demo/DemoReplies.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"

using pf::Value;

namespace {

using MateFields = std::map<std::string, std::string>;
using Ids = std::vector<std::string>;

constexpr const char* kMe = "10001";

class DemoCompanions : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};

    void SetUp() override { harness::beginDemoSession(service); }

    // The reply to `path` sent by the member `as` (the envelope's `bi.mi`).
    Value ask(const std::string& path, MateFields fields, const std::string& as = kMe) {
        fields["bi.mi"] = as;
        auto a = service.answer(path, fields);
        EXPECT_EQ(a.status, 200) << path;
        return Value::parseJson(a.body).value_or(Value());
    }
    std::string code(const std::string& path, const MateFields& fields, const std::string& as = kMe) {
        return ask(path, fields, as)["result"]["code"].toString();
    }
    Value detail(const std::string& mateId, const std::string& viewer = kMe) {
        return ask("tripmate/getMateDetail", {{"mateId", mateId}, {"memberId", viewer}}, viewer)["data"];
    }
    // The post ids of a list reply.
    Ids ids(const std::string& path, const MateFields& fields, const std::string& as = kMe) {
        Ids out;
        const Value reply = ask(path, fields, as);
        for (const auto& p : reply["data"]["root"].arr()) out.push_back(p["mateId"].toString());
        return out;
    }
};

TEST_F(DemoCompanions, SquarePagesSearchesAndHeadsWithANewPost) {
    EXPECT_EQ(ids("tripmate/searchMate", {{"toPage", "0"}, {"pageSize", "10"}}).size(), 10u);
    EXPECT_EQ(ids("tripmate/searchMate", {{"toPage", "1"}, {"pageSize", "10"}}).size(), 10u);
    const Ids last = ids("tripmate/searchMate", {{"toPage", "2"}, {"pageSize", "10"}});
    EXPECT_EQ(last.size(), 3u) << "23 posts over three pages";
    const Ids first = ids("tripmate/searchMate", {{"toPage", "0"}, {"pageSize", "10"}});
    for (const char* post : {"101", "102", "105", "106"}) EXPECT_NE(std::find(first.begin(), first.end(), post), first.end()) << post;
    EXPECT_EQ(ids("tripmate/searchMate", {{"keyword", "三亚"}, {"toPage", "0"}, {"pageSize", "10"}}), (Ids{"101", "123"}));
    EXPECT_EQ(ids("tripmate/searchMate", {{"keyword", "爬山"}, {"toPage", "0"}, {"pageSize", "10"}}).size(), 3u);

    // The list shape: a creator without a name sends none, the pictures whole on the service's host.
    const Value row = ask("tripmate/searchMate", {{"keyword", "西湖"}})["data"]["root"][0];
    EXPECT_FALSE(row.has("memberName"));
    EXPECT_EQ(row["memberMobile"].toString(), "13698765432");
    const Value sea = ask("tripmate/searchMate", {{"keyword", "鼓浪屿"}})["data"]["root"][0];
    EXPECT_EQ(sea["pictures"].size(), 4u);
    EXPECT_TRUE(sea["pictures"][0].toString().starts_with("http://127.0.0.1:")) << sea["pictures"][0].toString();
    EXPECT_EQ(sea["commentAmount"].toInt(), 5);

    // Publishing, with the pictures sent as an array: in another member's name it is refused.
    demo::Fields form = demo::formFields("pictures%5B%5D=http%3A%2F%2Fh%2Fa.png&pictures%5B%5D=http%3A%2F%2Fh%2Fb.png");
    for (const auto& [key, value] : MateFields{{"mateType", "爬山"}, {"fromCity", "北京"}, {"startTime", "2027-05-10 16:00"},
                                               {"feeExplain", "线下AA"}, {"tripExplain", "周末香山"}, {"mateConditions", "逗比,帅哥"},
                                               {"mateAmount", "3"}, {"meetAddress", ""}, {"toCity", ""}}) {
        form[key] = value;
    }
    form["memberId"] = "20001";
    EXPECT_EQ(code("tripmate/createMate", form), "2002");
    form["memberId"] = kMe;
    EXPECT_EQ(code("tripmate/createMate", form), "1000");
    const std::string created = ids("tripmate/searchMate", {{"toPage", "0"}, {"pageSize", "10"}}).front();
    EXPECT_EQ(ids("tripmate/searchMate", {{"toPage", "2"}, {"pageSize", "10"}}).size(), 4u);
    const Value post = detail(created);
    EXPECT_EQ(post["tripExplain"].toString(), "周末香山");
    EXPECT_EQ(post["mateAmount"].toInt(), 3);
    EXPECT_EQ(post["memberName"].toString(), "体验会员");
    EXPECT_EQ(post["pictures"], Value::makeArray({"http://h/a.png", "http://h/b.png"}));
    EXPECT_EQ(ids("tripmate/listMyMate", {{"memberId", kMe}}).front(), created);
}

// What a member does to another member's post shows in the next detail and in the member's lists;
// what is not the member's own is refused and changes nothing.
TEST_F(DemoCompanions, LikesApplicationsAndCommentsChangeTheNextLoad) {
    Value post = detail("106");
    EXPECT_EQ(post["favStatus"].toInt(), 0);
    EXPECT_EQ(post["applyStatus"].toInt(), -1);
    EXPECT_EQ(post["commentAmount"].toInt(), 5);
    EXPECT_EQ(post["comments"].size(), 3u);
    EXPECT_EQ(post["comments"][0]["name"].toString(), "体验会员") << "the newest comment first";
    EXPECT_EQ(post["togethers"].size(), 1u);

    EXPECT_EQ(code("tripmate/cancelFavMate", {{"mateId", "106"}}), "2003") << "no like to take back";
    EXPECT_EQ(code("tripmate/favMate", {{"mateId", "106"}}), "1000");
    post = detail("106");
    EXPECT_EQ(post["favStatus"].toInt(), 1);
    EXPECT_EQ(post["favAmount"].toInt(), 3);
    EXPECT_EQ(post["favMembers"][2]["memberId"].toString(), kMe);
    EXPECT_EQ(detail("106", "")["favStatus"].toInt(), 0) << "a logged-out viewer";
    EXPECT_EQ(ids("tripmate/listFavMate", {{"memberId", kMe}}), (Ids{"106", "108", "115"}));
    EXPECT_EQ(code("tripmate/cancelFavMate", {{"mateId", "106"}}), "1000");
    EXPECT_EQ(detail("106")["favAmount"].toInt(), 2);

    const MateFields application{{"mateId", "106"}, {"name", "体验会员"}, {"mobile", "13800138000"}, {"content", "带上我"}};
    MateFields other = application;
    other["memberId"] = "20003";
    EXPECT_EQ(code("tripmate/applyMate", other), "2002");
    EXPECT_EQ(code("tripmate/cancelApplyMate", {{"mateId", "106"}}), "2003") << "no application to withdraw";
    MateFields mine = application;
    mine["memberId"] = kMe;
    EXPECT_EQ(code("tripmate/applyMate", mine), "1000");
    post = detail("106");
    EXPECT_EQ(post["applyStatus"].toInt(), 0);
    EXPECT_EQ(post["applyAmount"].toInt(), 2);
    EXPECT_EQ(ids("tripmate/listApplyMate", {{"memberId", kMe}}), (Ids{"106", "103", "104", "105"}));
    EXPECT_EQ(code("tripmate/cancelApplyMate", {{"mateId", "106"}}), "1000");
    EXPECT_EQ(detail("106")["applyStatus"].toInt(), -1);

    // Comments, ten a page, newest first; only the author deletes one.
    EXPECT_EQ(code("tripmate/createComment", {{"mateId", "106"}, {"memberId", "20001"}, {"content", "冒名"}}),
              "2002");
    EXPECT_EQ(code("tripmate/createComment", {{"mateId", "106"}, {"memberId", kMe}, {"content", "几点集合？"}}), "1000");
    Value page = ask("tripmate/listComments", {{"mateId", "106"}, {"pageSize", "10"}, {"toPage", "0"}})["data"]["root"];
    ASSERT_EQ(page.size(), 6u);
    EXPECT_EQ(page[0]["content"].toString(), "几点集合？");
    EXPECT_EQ(page[0]["mobile"].toString(), "13800138000");
    EXPECT_EQ(detail("106")["commentAmount"].toInt(), 6);
    EXPECT_EQ(code("tripmate/deleteComment", {{"commentId", "7005"}}), "2003") << "another member's comment";
    EXPECT_EQ(code("tripmate/deleteComment", {{"commentId", page[0]["commentId"].toString()}}), "1000");
    EXPECT_EQ(code("tripmate/deleteComment", {{"commentId", "7006"}}), "1000");
    EXPECT_EQ(detail("106")["commentAmount"].toInt(), 4);
}

// Only the creator decides on applications and closes the post; the decisions show to the
// applicants, in the applicants list and in the companions tab.
TEST_F(DemoCompanions, OnlyTheCreatorDecidesAndCloses) {
    const Value list = ask("tripmate/listApplicants", {{"mateId", "101"}})["data"];
    EXPECT_EQ(list["fromCity"].toString(), "三亚");
    ASSERT_EQ(list["applicants"].size(), 2u);
    EXPECT_EQ(list["applicants"][0]["status"].toInt(), 0);
    EXPECT_EQ(list["applicants"][0]["headUrl"].toString().find("http://"), 0u);

    // Another member than the one logged in is not served at all; the member is refused what is
    // not his to decide.
    for (const auto& [path, fields, as, expected] : std::vector<std::tuple<const char*, MateFields, const char*, const char*>>{
             {"tripmate/agreeApplicant", {{"applyId", "5001"}}, "30001", demo::session::kExpiredCode},
             {"tripmate/refuseApplicant", {{"applyId", "5006"}}, kMe, "2003"},
             {"tripmate/cancelMate", {{"mateId", "101"}}, "20004", demo::session::kExpiredCode},
             {"tripmate/cancelMate", {{"mateId", "106"}}, kMe, "2003"},
         }) {
        SCOPED_TRACE(std::string(path) + " by " + as);
        EXPECT_EQ(code(path, fields, as), expected);
    }
    EXPECT_EQ(detail("106")["togethers"].size(), 1u) << "nothing refused was done";

    EXPECT_EQ(code("tripmate/agreeApplicant", {{"applyId", "5001"}}), "1000");
    EXPECT_EQ(code("tripmate/refuseApplicant", {{"applyId", "5002"}}), "1000");
    const Value decided = ask("tripmate/listApplicants", {{"mateId", "101"}})["data"]["applicants"];
    EXPECT_EQ(decided[0]["status"].toInt(), 1);
    EXPECT_EQ(decided[1]["status"].toInt(), 2);
    EXPECT_EQ(ask("tripmate/getMateDetail", {{"mateId", "101"}, {"memberId", "30001"}}, "30001")["result"]["code"].toString(),
              "9998")
        << "the applicant's own view is his, not the logged-in member's";
    EXPECT_EQ(detail("101")["togethers"].size(), 1u);

    EXPECT_EQ(ids("tripmate/listHisProcessingMate", {{"memberId", kMe}}), Ids{"101"});
    EXPECT_EQ(code("tripmate/cancelMate", {{"mateId", "101"}}), "1000");
    EXPECT_EQ(detail("101")["isCancel"].toInt(), 1);
    EXPECT_TRUE(ids("tripmate/listHisProcessingMate", {{"memberId", kMe}}).empty());
}

// After a completed trip each traveller appraises the others; the creator is the post's own,
// whatever `isCreater` says.
TEST_F(DemoCompanions, TravellersAppraiseEachOtherOnce) {
    auto toAppraise = [&](const char* isCreater) {
        return ask("tripmate/myAppliantsAppraises", {{"memberId", kMe}, {"mateId", "102"}, {"isCreater", isCreater}})["data"];
    };
    Value open = toAppraise("1");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]["name"].toString(), "Mia");
    EXPECT_EQ(open[1]["applyContent"].toString(), "会做攻略。");
    EXPECT_EQ(open[0]["isAppraised"].toInt(), 0);
    EXPECT_EQ(toAppraise("0"), open);
    EXPECT_EQ(code("tripmate/myAppliantsAppraises", {{"memberId", "20004"}, {"mateId", "102"}}), "2002");

    const MateFields appraisal{{"mateId", "102"}, {"bMemberId", "30004"}, {"score", "-1"}, {"content", "迟到了"}};
    MateFields other = appraisal;
    other["memberId"] = "20004";
    EXPECT_EQ(code("tripmate/createAppraise", other), "2002");
    MateFields mine = appraisal;
    mine["memberId"] = kMe;
    EXPECT_EQ(code("tripmate/createAppraise", mine), "1000");
    mine["score"] = "1";
    mine["content"] = "系统默认好评";
    EXPECT_EQ(code("tripmate/createAppraise", mine), "1000");
    open = toAppraise("0");
    EXPECT_EQ(open[0]["isAppraised"].toInt(), 1);
    EXPECT_EQ(open[0]["appraiseScore"].toInt(), 1) << "the later appraisal replaces the earlier";
    EXPECT_EQ(open[0]["appraiseContent"].toString(), "系统默认好评");

    const Value got = ask("tripmate/listAppraises", {{"bMemberId", kMe}, {"mateId", "102"}})["data"];
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["name"].toString(), "Mia");

    // A member's completed trips, created or joined: the partners and the appraisals received.
    auto trips = [&](const char* member) {
        return ask("tripmate/listHisCompleteMate", {{"memberId", member}, {"toPage", "0"}, {"pageSize", "10"}})["data"]["root"];
    };
    const Value joined = trips("30004");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0]["creater"].toString(), "体验会员");
    EXPECT_EQ(joined[0]["partners"], Value::makeArray({"Mia", "小鹿"}));
    EXPECT_EQ(joined[0]["appraises"][0]["content"].toString(), "系统默认好评");
    const Value two = trips("20004");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0]["appraises"].empty());
    EXPECT_EQ(two[1]["creater"].toString(), "山里人");
    EXPECT_EQ(trips("20003")[0]["appraises"].size(), 1u);
}

// The member's own lists answer only the member; a post's news is seen by opening it, and what
// was done is kept in the state file.
TEST_F(DemoCompanions, OwnListsAnswerOnlyTheMemberAndKeepWhatWasDone) {
    for (const char* path : {"tripmate/listMyMate", "tripmate/listApplyMate", "tripmate/listFavMate"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(code(path, {{"memberId", "20001"}, {"toPage", "0"}, {"pageSize", "10"}}), "2002");
    }
    const Value own = ask("tripmate/listMyMate", {{"memberId", kMe}, {"toPage", "0"}, {"pageSize", "10"}})["data"]["root"];
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["isRead"].toInt(), 1);
    EXPECT_EQ(own[1]["isComplete"].toInt(), 1);
    const Value liked = ask("tripmate/listFavMate", {{"memberId", kMe}})["data"]["root"];
    EXPECT_EQ(liked[0]["isRead"].toInt(), 1);
    EXPECT_EQ(ask("tripmate/listApplyMate", {{"memberId", kMe}})["data"]["root"][2]["isCancel"].toInt(), 1);

    const std::string file = pf::Sandbox::home() + "/demo-service.json";
    service.keepStateIn(file);
    harness::beginDemoSession(service);  // the kept state starts without one
    detail("101");
    EXPECT_EQ(code("tripmate/favMate", {{"mateId", "107"}}), "1000");
    DemoService again{std::string(BuildPaths::resourcesDir()) + "/demo"};
    again.keepStateIn(file);
    const Value kept = Value::parseJson(again.answer("tripmate/listMyMate", {{"memberId", kMe}, {"bi.mi", kMe}}).body).value_or(Value());
    EXPECT_EQ(kept["data"]["root"][0]["isRead"].toInt(), 0) << "the news was seen";
    EXPECT_EQ(Value::parseJson(again.answer("tripmate/getMateDetail", {{"mateId", "107"}, {"memberId", kMe}, {"bi.mi", kMe}}).body)
                  .value_or(Value())["data"]["favStatus"]
                  .toInt(),
              1);
}

// The square's banners and the composer's reference time.
TEST_F(DemoCompanions, SquareBannersAndServiceTime) {
    const Value ads = ask("common/ad", {{"code", ""}, {"useFor", "2"}, {"publishMarket", "guanfang"}, {"scope", "5"}})["data"]["ads"];
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]["clickTo"].toString(), "WEB");
    EXPECT_EQ(ads[1]["bannerType"].toString(), "704");
    EXPECT_EQ(ask("common/ad", {{"scope", "1"}})["data"]["ads"][0]["imageUrl"].toString(), "banner_handpicked_1")
        << "the handpicked page keeps its own";
    const Value time = ask("snsindex/getCurTime", {});
    EXPECT_EQ(time["result"]["code"].toString(), "1000");
    EXPECT_EQ(time["data"].toString(), demo::nowText());
    const Value uploaded = ask("tripmate/uploadPictures", {{demo::kFileCountField, "2"}});
    ASSERT_EQ(uploaded["data"].size(), 2u);
    EXPECT_NE(uploaded["data"][0], uploaded["data"][1]);
}

}  // namespace
