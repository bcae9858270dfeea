#pragma once
// LotteryDrawTimeAndCountViewController: the detail of a treasure draw made at a set time each day
// or once its bets are all taken (type "2"), made and set like the other draw details (gameId,
// status). Beside what every draw detail does (LotteryDetailScreen), its participation row counts
// down, once a second on the main run loop in the common modes (so also while the table is
// dragged), to the draw's begin and then to its end, from the times of the last reply only: the
// first drawing of the row after a reply runs the first tick, later drawings only show the fields
// again. Reaching the begin, and (once) reaching the end of a draw with an end date, reloads the
// detail quietly; a reply that turns the draw from running (1) to revealed (0) posts
// "timeAndCountFresh". Hidden, the countdown waits and counts the time away on its return; it
// stops once the draw is revealed and when the screen is closed. A join is refused
// ("游戏已结束，请刷新游戏") while the draw is full or its fields read " 00 ".
#include <memory>
#include <optional>
#include <string>

#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailScreen.h"

namespace pf {
class Label;
class Timer;
}  // namespace pf
class TimeAndCoutnTableViewCell;

class LotteryDrawTimeAndCountViewController : public LotteryDetailScreen {
public:
    static constexpr const char* kFreshNotification = "timeAndCountFresh";
    static constexpr const char* kGameOver = "游戏已结束，请刷新游戏";

    LotteryDrawTimeAndCountViewController() : LotteryDetailScreen(Kind::TimeAndCount) {}
    ~LotteryDrawTimeAndCountViewController() override;

    void viewDidDisappear(bool animated) override;
    // One second of the countdown.
    void dealTime();

    std::string typeName() const override { return "LotteryDrawTimeAndCountViewController"; }

protected:
    void detailTaken(long previousStatus) override;
    std::shared_ptr<pf::TableViewCell> participationRow(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double participationRowHeight() override;
    bool checkJoinState() override;
    void restartCount() override { countdown_.restart(); }
    void screenWillAppear() override;
    void screenWillDisappear() override;

private:
    // The height of the rules text of the current draw (font 12 + step in the screen's width − 20).
    double returnheight() const;
    std::string rules() const;
    void showFields();
    void stopTimer();
    void timerFired(pf::Timer& timer);

    LotteryCountdown countdown_;
    LotteryCountdown::Tick shown_;
    bool freshReply_ = false;
    std::shared_ptr<pf::Timer> timer_;
    std::optional<double> leaveTime_;
    std::shared_ptr<TimeAndCoutnTableViewCell> timeAndCountCell_;
    std::shared_ptr<pf::Label> tiplabel_;
};
