// The companion post records: what the list record derives from a reply and the completed
// list's name mask.
#include <gtest/gtest.h>

#include "../CommunityFixture.h"
#include "community/companions/ZQPartenerListModel.h"
#include "community/companions/ZQHisMateEndModel.h"
#include "platform/foundation/Clock.h"

using namespace communitytest;

namespace {

class CompanionRecords : public CommunityTest {};

std::shared_ptr<ZQPartenerListModel> post(const std::string& fields) {
    return ZQPartenerListModel::fromDictionary(json(fields));
}

}  // namespace

TEST_F(CompanionRecords, TheCreatorsNameIsMaskedOnlyWhenNoneWasSent) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"memberMobile":"13812345678"})", "138****5678"},
        {R"({"memberName":null,"memberMobile":"13812345678"})", "138****5678"},
        {R"({"memberName":"","memberMobile":"13812345678"})", ""},
        {R"({"memberName":"阿明","memberMobile":"13812345678"})", "阿明"},
        {R"({"memberMobile":"13812"})", "13812"},
        {R"({})", ""}};
    for (const auto& [fields, shown] : cases) EXPECT_EQ(post(fields)->memberName(), shown) << fields;
}

TEST_F(CompanionRecords, PublicationTimeReadsRelativeToNow) {
    // Now is 2026-01-15 10:00:00 on the device.
    const std::vector<std::pair<std::string, std::string>> cases = {{"2026-01-15 09:59:30", "刚刚"},
                                                                   {"2026-01-15 09:59:00", "1分钟前"},
                                                                   {"2026-01-15 09:01:00", "59分钟前"},
                                                                   {"2026-01-15 08:59:00", "1小时前"},
                                                                   {"2026-01-14 23:59:00", "2026-01-14"},
                                                                   {"2026-01-15", ""}};
    for (const auto& [sent, shown] : cases) {
        EXPECT_EQ(post(R"({"createTime":")" + sent + "\"}")->createTime(), shown) << sent;
    }
}

TEST_F(CompanionRecords, OnlyAFinalPathExtensionBecomesAThumbnail) {
    auto p = post(R"({"pictures":["http://h/a.jpg","http://h/p","http://h.example.com/x/b.png","http://h/a.jpg.jpg"]})");
    EXPECT_EQ(p->pictures, json(R"(["http://h/a_small.jpg","http://h/p","http://h.example.com/x/b_small.png",
                                   "http://h/a.jpg_small.jpg"])"));
    p->setPictures(json(R"(["http://h/c.jpg"])"));
    EXPECT_EQ(p->pictures, json(R"(["http://h/c_small.jpg"])"));
    p->setPictures(Value());
    EXPECT_FALSE(p->hasPictures());
    EXPECT_EQ(post("{}")->pictureCount(), 0u);
}

TEST_F(CompanionRecords, StateTypeDestinationAndHeading) {
    using State = ZQPartenerListModel::State;
    EXPECT_EQ(post(R"({"isComplete":1,"isCancel":1})")->state(), State::Completed);
    EXPECT_EQ(post(R"({"isCancel":2})")->state(), State::Cancelled);
    EXPECT_EQ(post(R"({"isComplete":2})")->state(), State::Ongoing);
    EXPECT_EQ(post("{}")->mateType(), "");
    EXPECT_EQ(post(R"({"mateType":"爬山"})")->mateType(), "爬山");
    EXPECT_EQ(post("{}")->toCity(), "");
    EXPECT_EQ(post(R"({"toCity":"香山"})")->toCity(), "#想去香山#");

    auto p = post(R"({"fromCity":"北京","startTime":"2016-05-20 08:00","tripExplain":"一起去海边"})");
    EXPECT_EQ(p->headingText(), "#北京 05月20日求约伴# 一起去海边");
    const pf::AttributedString line = ZQPartenerListModel::attributedHeading(p->headingTitle(), " " + p->tripExplain);
    EXPECT_EQ(line.string(), p->headingText());
    const pf::Color heading = pf::Color::rgb255(253, 55, 96);
    EXPECT_EQ(line.attributesAt(0).foregroundColor, heading);
    EXPECT_EQ(line.attributesAt(pf::utf16Length("#北京 05月20日求约伴") ).foregroundColor, heading);
    EXPECT_FALSE(line.attributesAt(pf::utf16Length("#北京 05月20日求约伴#")).foregroundColor);
    EXPECT_EQ(line.attributesAt(0).paragraphStyle->lineSpacing, 4);
    EXPECT_EQ(ZQPartenerListModel::headingTitle("三亚", "2016-05-01"), "#三亚 求约伴#");
}

TEST_F(CompanionRecords, TheCompletedListMasksEveryName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"张三丰", "张**"}, {"李", "李"}, {"13812345678", "138****5678"}, {"", ""}, {"ab", "a*"}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(ZQHisMateEndModel::maskedName(name), shown) << name;

    auto ended = ZQHisMateEndModel::fromDictionary(
        json(R"({"creater":"王小明","partners":["张三丰","13812345678"],"appraises":[{"score":1}]})"));
    EXPECT_EQ(ended->createrLine(), "发起者：王**");
    EXPECT_EQ(ended->partnersText(), "张** 138****5678");
    EXPECT_EQ(ended->appraiseCount(), 1u);
    EXPECT_EQ(ZQHisMateEndModel::fromDictionary(Value::makeDict())->partnersText(), "");
}
