// Every integer value the draw screens and the happy hall read, its leading decimal integer after
// blanks and a sign, fed a figure with decimals, below zero, empty, after a blank, before a unit,
// with an exponent, with a plus sign and past the ceiling, as a text and as a JSON number (huge,
// tiny, below zero, past a long): what the screen then shows or asks. The time-and-count screen
// reads the points gathered and in all by their single-precision float value.
#include "LotteryFixture.h"

#include <cstdio>
#include <functional>
#include <map>

#include "DrawnProgress.h"
#include "lottery/AwardScoreTableViewCell.h"
#include "lottery/LotteryDrawPartInCell.h"
#include "lottery/TimeAndCoutnTableViewCell.h"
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
    // What one tap on "立即参与" brings: the card's points line, the shortage prompt, the alert's
    // message, or nothing.
    std::string joinTap() {
        tapAndWait("立即参与");
        std::string what = "nothing";
        if (const auto alert = harness::frontAlert(); alert.shown) {
            press("确定");
            return alert.message;
        }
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
    // The share of row 1's bar filled, as "%.2f": the count screen's row (LotteryDrawPartInCell) or
    // the time-and-count screen's (TimeAndCoutnTableViewCell).
    template <class Row>
    std::string progress() {
        auto cell = table() ? std::dynamic_pointer_cast<Row>(table()->cellForRowAtIndexPath({0, 1})) : nullptr;
        if (!harness::found(cell, "the participation row")) return "";
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", drawnFill(*cell->bgLayer));
        return shown;
    }
    // The time-and-count screen with the draw's fields `more`.
    void openTimed(const std::string& more) {
        nav->popToRootViewController(false);
        d.pump(0.5);
        balance("1000");
        open(Routes::kLotteryTimedDetail, draw(more), 1, true, 0.5);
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
        // The same cost with a balance at the ceiling, which pays a cost at the ceiling and never one
        // past it.
        {"onceIntegral, balance at the ceiling",
         [&](const std::string& v) {
             openDraw("100000000", R"({"onceIntegral":)" + v + "}");
             return joinTap();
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
             return progress<LotteryDrawPartInCell>();
         }},
        {"gatherIntegral, progress",
         [&](const std::string& v) {
             openDraw("1000", R"({"integral":"20","gatherIntegral":)" + v + "}");
             return progress<LotteryDrawPartInCell>();
         }},
        // The participations still open bound a join of 3: beyond them, the alert and the count
        // lowered to them.
        {"gameSurplusPersonCout",
         [&](const std::string& v) {
             openDraw("1000", R"({"gameSurplusPersonCout":)" + v + "}");
             typeCount("3");
             const std::string shown = joinTap();
             return count() + " | " + shown;
         }},
        // The count typed (as text, not JSON; the field keeps it as typed unless the screen writes
        // it), joined at 10 points a participation with 60 still open.
        {"count typed",
         [&](const std::string& v) {
             openDraw("1000", "{}");
             typeCount(v);
             const std::string shown = joinTap();
             return count() + " | " + shown;
         }},
        // The draw's status: 0 ends it (the bar leads to the hall), any other keeps it joinable.
        {"status",
         [&](const std::string& v) {
             openDraw("1000", R"({"status":)" + v + "}");
             auto button = joinButton();
             return harness::found(button, "the join button") ? button->titleForState(pf::ControlState::Normal) : "";
         }},
        // The time-and-count screen's bar, and its test of a full draw on "立即参与": gathered ÷ in
        // all, each a single-precision float, exactly 1 is full.
        {"integral, timed progress",
         [&](const std::string& v) {
             openTimed(R"({"type":"2","integral":)" + v + R"(,"gatherIntegral":"5"})");
             return progress<TimeAndCoutnTableViewCell>();
         }},
        {"gatherIntegral, timed progress",
         [&](const std::string& v) {
             openTimed(R"({"type":"2","integral":"20","gatherIntegral":)" + v + "}");
             return progress<TimeAndCoutnTableViewCell>();
         }},
        {"gatherIntegral, timed join",
         [&](const std::string& v) {
             openTimed(R"({"type":"2","integral":"20","gatherIntegral":)" + v + "}");
             return joinTap();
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
        {"onceIntegral", R"("-10")", " | 暂不能参与"},
        {"onceIntegral", R"("")", " | 暂不能参与"},
        {"onceIntegral", R"(" 300")", "1 | 此次将消耗您 300 积分"},
        {"onceIntegral", R"("300元")", "1 | 此次将消耗您 300 积分"},
        {"onceIntegral", R"("1e3")", "1 | 此次将消耗您 1 积分"},
        {"onceIntegral", R"("+10")", "1 | 此次将消耗您 10 积分"},
        {"onceIntegral", R"("100000001")", "1 | short"},
        {"onceIntegral", "1e20", "1 | short"},
        {"onceIntegral", "2e15", "1 | short"},
        {"onceIntegral", "9223372036854775808", "1 | short"},
        {"onceIntegral", "1e39", "1 | short"},
        {"onceIntegral", "2e-7", " | 暂不能参与"},
        {"onceIntegral", "-1e20", " | 暂不能参与"},
        {"onceIntegral", R"("-0")", " | 暂不能参与"},
        {"onceIntegral", R"("－10")", " | 暂不能参与"},
        {"onceIntegral", R"("３００")", " | 暂不能参与"},
        {"onceIntegral, balance at the ceiling", R"("99999999")", "此次将消耗您 99999999 积分"},
        {"onceIntegral, balance at the ceiling", R"("100000000")", "此次将消耗您 100000000 积分"},
        {"onceIntegral, balance at the ceiling", R"("100000001")", "short"},
        {"onceIntegral, balance at the ceiling", R"("100000001元")", "short"},
        {"onceIntegral, balance at the ceiling", "100000000", "此次将消耗您 100000000 积分"},
        {"onceIntegral, balance at the ceiling", "1e20", "short"},
        {"onceIntegral, balance at the ceiling", "2e15", "short"},
        {"onceIntegral, balance at the ceiling", "9223372036854775808", "short"},
        {"onceIntegral, balance at the ceiling", "1e39", "short"},
        {"onceIntegral, balance at the ceiling", "2e-7", "暂不能参与"},
        {"onceIntegral, balance at the ceiling", "-1e20", "暂不能参与"},
        {"usable_score", R"("10.555")", "此次将消耗您 10 积分"},
        {"usable_score", R"("-10")", "short"},
        {"usable_score", R"("")", "short"},
        {"usable_score", R"(" 300")", "此次将消耗您 10 积分"},
        {"usable_score", R"("300元")", "此次将消耗您 10 积分"},
        {"usable_score", R"("1e3")", "short"},
        {"usable_score", R"("+10")", "此次将消耗您 10 积分"},
        {"usable_score", R"("9")", "short"},
        {"usable_score", R"("100000000")", "此次将消耗您 10 积分"},
        {"usable_score", R"("100000001")", "short"},
        {"usable_score", "100000000", "此次将消耗您 10 积分"},
        {"usable_score", "1e20", "short"},
        {"usable_score", "2e15", "short"},
        {"usable_score", "9223372036854775808", "short"},
        {"usable_score", "1e39", "short"},
        {"usable_score", "2e-7", "short"},
        {"usable_score", "-1e20", "short"},
        {"integral, plus", R"("10.555")", "1 参与人次超过最大剩余人次"},
        {"integral, plus", R"("-10")", "0 参与人次超过最大剩余人次"},
        {"integral, plus", R"("")", "0 参与人次超过最大剩余人次"},
        {"integral, plus", R"(" 300")", "2"},
        {"integral, plus", R"("300元")", "2"},
        {"integral, plus", R"("1e3")", "0 参与人次超过最大剩余人次"},
        {"integral, plus", R"("+10")", "1 参与人次超过最大剩余人次"},
        {"integral, plus", R"("99999999")", "2"},
        {"integral, plus", R"("100000000")", "2"},
        {"integral, plus", R"("100000001")", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "1e20", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "2e15", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "9223372036854775808", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "1e39", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "2e-7", "0 参与人次超过最大剩余人次"},
        {"integral, plus", "-1e20", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("10.555")", "2"},
        {"gatherIntegral, plus", R"("-10")", "2"},
        {"gatherIntegral, plus", R"("")", "2"},
        {"gatherIntegral, plus", R"(" 990")", "1 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("990元")", "1 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("1e3")", "2"},
        {"gatherIntegral, plus", R"("+990")", "1 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("979")", "2"},
        {"gatherIntegral, plus", R"("980")", "2"},
        {"gatherIntegral, plus", R"("981")", "1 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("99999999")", "-9999899 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("100000000")", "-9999900 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("100000001")", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", R"("99999999999999999999")", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", "1e20", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", "2e15", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", "9223372036854775808", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", "1e39", "0 参与人次超过最大剩余人次"},
        {"gatherIntegral, plus", "2e-7", "2"},
        {"gatherIntegral, plus", "-1e20", "2"},
        {"integral, points row", R"("10.555")", "-390"},
        {"integral, points row", R"("-10")", "-400"},
        {"integral, points row", R"("")", "0"},
        {"integral, points row", R"(" 300")", "-100"},
        {"integral, points row", R"("300元")", "-100"},
        {"integral, points row", R"("1e3")", "-399"},
        {"integral, points row", R"("+10")", "-390"},
        {"integral, points row", R"("100000001")", "99999601"},
        {"integral, points row", "1e20", "99999999999999999600"},
        {"integral, points row", "2e15", "1999999999999600"},
        {"integral, points row", "9223372036854775808", "9223372036854775408"},
        {"integral, points row", "1e39", "999999999999999939709166371603178585712"},
        {"integral, points row", "2e-7", "-400"},
        {"integral, points row", "-1e20", "-400"},
        {"gatherIntegral, points row", R"("10.555")", "990"},
        {"gatherIntegral, points row", R"("-10")", "1000"},
        {"gatherIntegral, points row", R"("")", "1000"},
        {"gatherIntegral, points row", R"(" 300")", "700"},
        {"gatherIntegral, points row", R"("300元")", "700"},
        {"gatherIntegral, points row", R"("1e3")", "999"},
        {"gatherIntegral, points row", R"("+10")", "990"},
        {"gatherIntegral, points row", R"("1000")", "0"},
        {"gatherIntegral, points row", R"("100000001")", "-99999001"},
        {"gatherIntegral, points row", "1e20", "-99999999999999999000"},
        {"gatherIntegral, points row", "2e15", "-1999999999999000"},
        {"gatherIntegral, points row", "9223372036854775808", "-9223372036854774808"},
        {"gatherIntegral, points row", "1e39", "-999999999999999939709166371603178585112"},
        {"gatherIntegral, points row", "2e-7", "1000"},
        {"gatherIntegral, points row", "-1e20", "1000"},
        {"integral, progress", R"("10.555")", "0.50"},
        {"integral, progress", R"("-10")", "0.00"},
        {"integral, progress", R"("")", "0.00"},
        {"integral, progress", R"("1e3")", "1.00"},
        {"integral, progress", R"(" 20")", "0.25"},
        {"integral, progress", R"("20元")", "0.25"},
        {"integral, progress", R"("+20")", "0.25"},
        {"integral, progress", "1e20", "0.00"},
        {"integral, progress", "2e15", "0.00"},
        {"integral, progress", "9223372036854775808", "0.00"},
        {"integral, progress", "1e39", "0.00"},
        {"integral, progress", "2e-7", "0.00"},
        {"integral, progress", "-1e20", "0.00"},
        {"gatherIntegral, progress", R"("10.555")", "0.50"},
        {"gatherIntegral, progress", R"("-10")", "0.00"},
        {"gatherIntegral, progress", R"("")", "0.00"},
        {"gatherIntegral, progress", R"(" 15")", "0.75"},
        {"gatherIntegral, progress", R"("15元")", "0.75"},
        {"gatherIntegral, progress", R"("1e3")", "0.05"},
        {"gatherIntegral, progress", R"("+15")", "0.75"},
        {"gatherIntegral, progress", R"("100000001")", "1.00"},
        {"gatherIntegral, progress", "1e20", "1.00"},
        {"gatherIntegral, progress", "2e15", "1.00"},
        {"gatherIntegral, progress", "9223372036854775808", "1.00"},
        {"gatherIntegral, progress", "1e39", "1.00"},
        {"gatherIntegral, progress", "2e-7", "0.00"},
        {"gatherIntegral, progress", "-1e20", "0.00"},
        {"gameSurplusPersonCout", R"("10.555")", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", R"("-10")", "-10 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", R"("")", "0 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", R"(" 300")", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", R"("3人次")", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", R"("2人次")", "2 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", R"("1e3")", "1 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", R"("+10")", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", R"("-99999999999999999999")", "-99999999999999999999 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", "1e20", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", "2e15", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", "9223372036854775808", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", "1e39", "3 | 此次将消耗您 30 积分"},
        {"gameSurplusPersonCout", "2e-7", "0 | 参与人次超过最大剩余人次"},
        {"gameSurplusPersonCout", "-1e20", "-100000000000000000000 | 参与人次超过最大剩余人次"},
        {"count typed", "10.555", "10.555 | 此次将消耗您 100 积分"},
        {"count typed", "-10", "1 | 单次参与人次必须大于0"},
        {"count typed", "", "1 | 单次参与人次必须大于0"},
        {"count typed", " 30", " 30 | 此次将消耗您 300 积分"},
        {"count typed", "30人次", "30人次 | 此次将消耗您 300 积分"},
        {"count typed", "1e3", "1e3 | 此次将消耗您 10 积分"},
        {"count typed", "+10", "+10 | 此次将消耗您 100 积分"},
        {"status", R"("0")", "立即前往"},
        {"status", R"(" 0")", "立即前往"},
        {"status", R"("0.9")", "立即前往"},
        {"status", R"("")", "立即前往"},
        {"status", R"("+1")", "立即参与"},
        {"status", R"("1e0")", "立即参与"},
        {"status", R"("-1")", "立即参与"},
        {"integral, happy hall", R"("10.555")", "50%"},
        {"integral, happy hall", R"("-10")", "1%"},
        {"integral, happy hall", R"("")", "1%"},
        {"integral, happy hall", R"("1e3")", "100%"},
        {"integral, happy hall", "true", "1%"},
        {"integral, happy hall", R"(" 20")", "25%"},
        {"integral, happy hall", R"("20元")", "25%"},
        {"integral, happy hall", R"("+20")", "25%"},
        {"integral, happy hall", "1e20", "1%"},
        {"integral, happy hall", "2e15", "1%"},
        {"integral, happy hall", "9223372036854775808", "1%"},
        {"integral, happy hall", "1e39", "1%"},
        {"integral, happy hall", "2e-7", "1%"},
        {"integral, happy hall", "-1e20", "1%"},
        {"gatherIntegral, happy hall", R"("10.555")", "1%"},
        {"gatherIntegral, happy hall", R"("-10")", "0%"},
        {"gatherIntegral, happy hall", R"("")", "0%"},
        {"gatherIntegral, happy hall", R"(" 300")", "30%"},
        {"gatherIntegral, happy hall", R"("300元")", "30%"},
        {"gatherIntegral, happy hall", R"("1e3")", "1%"},
        {"gatherIntegral, happy hall", R"("+300")", "30%"},
        {"gatherIntegral, happy hall", R"("100000001")", "100%"},
        {"gatherIntegral, happy hall", "1e20", "100%"},
        {"gatherIntegral, happy hall", "2e15", "100%"},
        {"gatherIntegral, happy hall", "9223372036854775808", "100%"},
        {"gatherIntegral, happy hall", "1e39", "100%"},
        {"gatherIntegral, happy hall", "2e-7", "0%"},
        {"gatherIntegral, happy hall", "-1e20", "0%"},
        {"integral, timed progress", R"(" 20")", "0.25"},
        {"integral, timed progress", R"("20元")", "0.25"},
        {"integral, timed progress", R"("2e1")", "0.25"},
        {"integral, timed progress", R"("0x14")", "0.00"},
        {"integral, timed progress", "1e20", "0.00"},
        {"integral, timed progress", "1e39", "0.00"},
        {"integral, timed progress", "2e-7", "1.00"},
        {"integral, timed progress", "-1e20", "0.00"},
        {"gatherIntegral, timed progress", R"(" 15")", "0.75"},
        {"gatherIntegral, timed progress", R"("15元")", "0.75"},
        {"gatherIntegral, timed progress", R"("1.5e1")", "0.75"},
        {"gatherIntegral, timed progress", R"("+15")", "0.75"},
        {"gatherIntegral, timed progress", R"("0x10")", "0.00"},
        {"gatherIntegral, timed progress", R"("inf")", "0.00"},
        {"gatherIntegral, timed progress", "1e20", "1.00"},
        {"gatherIntegral, timed progress", "1e39", "1.00"},
        {"gatherIntegral, timed progress", "2e-7", "0.00"},
        {"gatherIntegral, timed progress", "-1e20", "0.00"},
        {"gatherIntegral, timed join", R"("20")", "游戏已结束，请刷新游戏"},
        {"gatherIntegral, timed join", R"(" 20")", "游戏已结束，请刷新游戏"},
        {"gatherIntegral, timed join", R"("20元")", "游戏已结束，请刷新游戏"},
        {"gatherIntegral, timed join", R"("2e1")", "游戏已结束，请刷新游戏"},
        {"gatherIntegral, timed join", "20", "游戏已结束，请刷新游戏"},
        {"gatherIntegral, timed join", R"("19")", "此次将消耗您 10 积分"},
        {"gatherIntegral, timed join", R"("0x14")", "此次将消耗您 10 积分"},
        {"gatherIntegral, timed join", "2e-7", "此次将消耗您 10 积分"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " " + row.value);
        EXPECT_EQ(readers.at(row.reader)(row.value), row.shown);
    }
}

}  // namespace
