// The points invited friends earned the member, read by their integer value as the friends screen
// counts them: the month points of a row and of the summary, the total points of the summary.
// Each is the decimal integer the text starts with after blanks and a sign ("10.555" 10, " 300"
// and "300元" 300, "1e3" 1), 0 below zero or past the ceiling ("-10", "", "100000001"), a text or
// a JSON number (1e20, 2e-7 and -1e20 count 0; 300 counts 300).
#include "FriendsFixture.h"

namespace friends_test {
namespace {

class IntegerAmounts : public FriendsTest {};

}  // namespace

TEST_F(IntegerAmounts, FriendsReaders) {
    enum class Reader { MonthPoints, TotalPoints };
    const char* const names[] = {"an invited friend's month points (`monthScore`)",
                                 "an invited friend's total points (`allScore`)"};
    const struct Case {
        Reader reader;
        const char* value;
        const char* figure;  // the points shown
        bool number = false; // the reply carries the value as a JSON number, `value` its JSON
        pf::Value sent() const { return number ? harness::json(value) : pf::Value(value); }
    } cases[] = {
        {Reader::MonthPoints, "10.555", "10"},
        {Reader::MonthPoints, "-10", "0"},
        {Reader::MonthPoints, "", "0"},
        {Reader::MonthPoints, "1e3", "1"},
        {Reader::MonthPoints, " 300", "300"},
        {Reader::MonthPoints, "300元", "300"},
        {Reader::MonthPoints, "+10", "10"},
        {Reader::MonthPoints, "100000000", "100000000"},
        {Reader::MonthPoints, "100000001", "0"},
        {Reader::TotalPoints, "10.555", "10"},
        {Reader::TotalPoints, "-10", "0"},
        {Reader::TotalPoints, "", "0"},
        {Reader::TotalPoints, "1e3", "1"},
        {Reader::TotalPoints, " 300", "300"},
        {Reader::TotalPoints, "300元", "300"},
        {Reader::TotalPoints, "+10", "10"},
        {Reader::TotalPoints, "100000000", "100000000"},
        {Reader::TotalPoints, "100000001", "0"},
        {Reader::MonthPoints, "300", "300", true},
        {Reader::MonthPoints, "1e20", "0", true},
        {Reader::MonthPoints, "2e15", "0", true},
        {Reader::MonthPoints, "9223372036854775808", "0", true},
        {Reader::MonthPoints, "1e39", "0", true},
        {Reader::MonthPoints, "2e-7", "0", true},
        {Reader::MonthPoints, "-1e20", "0", true},
        {Reader::TotalPoints, "300", "300", true},
        {Reader::TotalPoints, "1e20", "0", true},
        {Reader::TotalPoints, "2e15", "0", true},
        {Reader::TotalPoints, "9223372036854775808", "0", true},
        {Reader::TotalPoints, "1e39", "0", true},
        {Reader::TotalPoints, "2e-7", "0", true},
        {Reader::TotalPoints, "-1e20", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(names[int(c.reader)]) + ": " + c.sent().toJson());
        const bool month = c.reader == Reader::MonthPoints;
        // Beside the friend read, one whose points are 7 this month and 20 in all.
        pf::Value list = pf::Value::makeArray();
        list.push(pf::Value::makeDict({{"memberName", "小王"},
                                       {"monthScore", month ? c.sent() : pf::Value("0")},
                                       {"allScore", month ? pf::Value("0") : c.sent()},
                                       {"activityTime", "200"}}));
        list.push(pf::Value::makeDict({{"memberName", "小李"}, {"monthScore", "7"}, {"allScore", "20"}, {"activityTime", "9"}}));
        service.reply("share/searchMemberBind", harness::replyWithData("1000", pf::Value::makeDict({{"shareBeanlist", list}})));
        nav->popToRootViewController(false);
        push(Router::screen(Routes::kMyFriends));
        const long figure = std::stol(c.figure);
        const std::string sums = month ? std::to_string(figure + 7) + "/20" : "7/" + std::to_string(figure + 20);
        EXPECT_TRUE(d.sees("帮我赚到的积分(本月/总和):\n" + sums)) << d.describe();
        EXPECT_TRUE(d.within("invitedFriend0").sees(std::string("本月已经帮我赚了") + (month ? c.figure : "0") + "积分"));
    }
}

}  // namespace friends_test
