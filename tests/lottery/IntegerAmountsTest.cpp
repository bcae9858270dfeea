// Every points figure the draw screens and the happy hall count by its integer value, fed a figure
// with three decimals, one below zero and an empty one: what the screen then shows or asks.
#include "LotteryFixture.h"

#include <cstdio>
#include <functional>
#include <map>

#include "DrawnProgress.h"
#include "lottery/AwardScoreTableViewCell.h"
#include "lottery/LotteryDrawPartInCell.h"
#include "platform/ui/Label.h"

using namespace lotterytest;

namespace {

class IntegerAmounts : public LotteryTest {
protected:
    // Opens the count screen with the balance `usable` and the draw's fields `more`.
    void openDraw(const std::string& usable, const std::string& more) {
        nav->popToRootViewController(false);
        d.pump(0.5);
        balance(usable);
        openCount(more);
    }
    // What one tap on "立即参与" brings: the card's points line, the shortage prompt, or nothing.
    std::string joinTap() {
        tapAndWait("立即参与");
        std::string what = "nothing";
        if (auto card = d.findContaining("此次将消耗您")) {
            what = std::dynamic_pointer_cast<pf::Label>(card)->text();
            what = what.substr(0, what.find('\n'));
            tapAndWait("取消");
        } else if (d.sees("您的账户积分不足，无法完成本次抽奖")) {
            what = "short";
            tapAndWait("关闭");
        }
        return what;
    }
    // The count after one "+", and the alert it raised.
    std::string plusOnce() {
        tapPlus();
        const std::string shown = count();
        const auto alert = harness::frontAlert();
        if (alert.shown) press("确定");
        return shown + (alert.shown ? " " + alert.message : "");
    }
    std::string pointsRow() {
        auto cell = table() ? std::dynamic_pointer_cast<AwardScoreTableViewCell>(table()->cellForRowAtIndexPath({0, 2}))
                            : nullptr;
        return harness::found(cell, "the points row") ? cell->rightLabel->text() : "";
    }
    std::string progress() {
        auto cell = table() ? std::dynamic_pointer_cast<LotteryDrawPartInCell>(table()->cellForRowAtIndexPath({0, 1}))
                            : nullptr;
        if (!harness::found(cell, "the participation row")) return "";
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", drawnFill(*cell->bgLayer));
        return shown;
    }
    // The happy hall's one draw with the fields `more`: its percentage gathered.
    std::string happyPercent(const std::string& more) {
        nav->popToRootViewController(false);
        d.pump(0.5);
        pf::Value row = harness::merged(harness::json(R"({"id":"H1","type":"0","gameName":"积分时时乐",
            "serverTime":"2026-12-15 08:00:00","beginDate":"2026-12-14 08:00:00","endDate":"2026-12-20 20:30:00",
            "gameTotalPersonCout":"100","gameSurplusPersonCout":"60","myParticipationNumber":"0"})"), more);
        pf::Value root = pf::Value::makeArray();
        root.arr().push_back(row);
        service.reply("scoreGame/searchScoreGameList", harness::replyWithData("1000", pf::Value::makeDict({{"root", root}})));
        auto hall = Router::screen(Routes::kLotteryHall, {.gametype = 1});
        if (!harness::found(hall, "the happy hall")) return "";
        push(hall, 0.5);
        auto label = std::dynamic_pointer_cast<pf::Label>(d.within("lotteryRow0").find("jinduLabel"));
        return harness::found(label, "the row's percentage") ? label->text() : "";
    }
};

// Each reader, given the figure as the reply's JSON, says what the member sees.
TEST_F(IntegerAmounts, LotteryReaders) {
    const std::map<std::string, std::function<std::string(const std::string&)>> readers = {
        // The cost of one participation: the count it starts at, and what "立即参与" asks to spend.
        {"onceIntegral",
         [&](const std::string& v) {
             openDraw("1000", R"({"onceIntegral":)" + v + "}");
             return count() + " | " + joinTap();
         }},
        // The balance a join must cover, at 10 points a participation.
        {"usable_score",
         [&](const std::string& v) {
             nav->popToRootViewController(false);
             d.pump(0.5);
             service.reply(kBalance, harness::okReply(R"({"usable_score":)" + v + "}"));
             openCount();
             return joinTap();
         }},
        // What is open by points, (total − gathered) ÷ 10: one "+" from 1.
        {"integral, plus",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":)" + v + R"(,"gatherIntegral":"0"})");
             return plusOnce();
         }},
        {"gatherIntegral, plus",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":"1000","gatherIntegral":)" + v + "}");
             return plusOnce();
         }},
        // The points row: total − gathered.
        {"integral, points row",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":)" + v + R"(,"gatherIntegral":"400"})");
             return pointsRow();
         }},
        {"gatherIntegral, points row",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":"1000","gatherIntegral":)" + v + "}");
             return pointsRow();
         }},
        // The share of the bar gathered.
        {"integral, progress",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":)" + v + R"(,"gatherIntegral":"5"})");
             return progress();
         }},
        {"gatherIntegral, progress",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":"20","gatherIntegral":)" + v + "}");
             return progress();
         }},
        // A happy hall row's percentage.
        {"integral, happy hall",
         [&](const std::string& v) { return happyPercent(R"({"integral":)" + v + R"(,"gatherIntegral":"5"})"); }},
        {"gatherIntegral, happy hall",
         [&](const std::string& v) { return happyPercent(R"({"integral":"1000","gatherIntegral":)" + v + "}"); }},
    };
    const struct {
        const char* reader;
        const char* value;
        const char* shown;
    } rows[] = {
        {"onceIntegral", R"("10.555")", "1 | 此次将消耗您 10 积分"},
        {"onceIntegral", R"("-10")", " | nothing"},
        {"onceIntegral", R"("")", " | nothing"},
        {"usable_score", R"("10.555")", "此次将消耗您 10 积分"},
        {"usable_score", R"("-10")", "short"},
        {"usable_score", R"("")", "short"},
        {"integral, plus", R"("10.555")", "1 参与人次超过最大剩余人次"},
        {"integral, plus", R"("-10")", "0 参与人次超过最大剩余人次"},
        {"integral, plus", R"("")", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("10.555")", "2"},
        {"gatherIntegral, plus", R"("-10")", "2"},
        {"gatherIntegral, plus", R"("")", "2"},
        {"integral, points row", R"("10.555")", "-390"},
        {"integral, points row", R"("-10")", "-400"},
        {"integral, points row", R"("")", "0"},
        {"gatherIntegral, points row", R"("10.555")", "990"},
        {"gatherIntegral, points row", R"("-10")", "1000"},
        {"gatherIntegral, points row", R"("")", "1000"},
        {"integral, progress", R"("10.555")", "0.50"},
        {"integral, progress", R"("-10")", "0.00"},
        {"integral, progress", R"("")", "0.00"},
        {"integral, progress", R"("1e3")", "0.00"},
        {"gatherIntegral, progress", R"("10.555")", "0.50"},
        {"gatherIntegral, progress", R"("-10")", "0.00"},
        {"gatherIntegral, progress", R"("")", "0.00"},
        {"integral, happy hall", R"("10.555")", "50%"},
        {"integral, happy hall", R"("-10")", "1%"},
        {"integral, happy hall", R"("")", "1%"},
        {"integral, happy hall", R"("1e3")", "1%"},
        {"integral, happy hall", "true", "1%"},
        {"gatherIntegral, happy hall", R"("10.555")", "1%"},
        {"gatherIntegral, happy hall", R"("-10")", "0%"},
        {"gatherIntegral, happy hall", R"("")", "0%"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " " + row.value);
        EXPECT_EQ(readers.at(row.reader)(row.value), row.shown);
    }
}

}  // namespace
