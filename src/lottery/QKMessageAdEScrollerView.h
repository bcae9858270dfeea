#pragma once
// QKMessageAdEScrollerView: the winners ticker, a one-line strip that shows the latest winners
// of a game one line at a time: "恭喜<winner><date>抽中了<prize>" in grey (128, 128, 128), system
// font 12, the winner in red (253, 55, 96). The winner is the name (a name of 9 characters or
// more holding a character of three UTF-8 bytes shows its first three, "**" and its last three),
// else the mobile number with its 4th to 7th characters hidden, else a blank.
//
// The lines stand in a scroll view the member cannot scroll, the first row once more after the
// last. While the ticker is in a window a 3-second timer (default run-loop mode: it waits while
// a list is dragged) moves the strip one line on in 0.3 s; once the repeated first line shows,
// the next step jumps back to the top without moving. A tap on a line tells the delegate the
// index of its row (the repeated line is row 0). The rows never change: the owner builds a new
// ticker for new rows and takes the old one out of its window, which stops its timer.
//
// Only the lines in view stand in the strip: three labels at most, each taking the line that
// comes into view next (line i in label i mod 3), its text made then. The content is as tall as
// every line, so the strip moves as if each stood there.
#include <array>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ScrollView;
class Label;
class Timer;
}  // namespace pf
class LotteryDrawModel;
class LotteryWinners;

class QKMessageAdEScrollerViewDelegate {
public:
    virtual ~QKMessageAdEScrollerViewDelegate() = default;
    virtual void enterToDetails(long index) = 0;
};

class QKMessageAdEScrollerView : public pf::View {
public:
    static constexpr double kStepInterval = 3.0;

    // initWithFrameRect:titleArray:, with the rows of a winners reply as its mapper kept them (at
    // least one).
    QKMessageAdEScrollerView(const pf::Rect& frame, std::shared_ptr<const LotteryWinners> rows);
    ~QKMessageAdEScrollerView() override;

    void setDelegate(const std::shared_ptr<QKMessageAdEScrollerViewDelegate>& delegate) { delegate_ = delegate; }

    // The text of a row's line, and the winner shown in it.
    static std::string lineText(const LotteryDrawModel& row);
    static std::string winnerText(const LotteryDrawModel& row);
    // checkTheTypsOfString: the name as a line shows it.
    static std::string checkTheTypsOfString(const std::string& name);

    void didMoveToWindow() override;
    std::string typeName() const override { return "QKMessageAdEScrollerView"; }

private:
    static constexpr size_t kLabels = 3;
    // The lines in view while the strip moves from the offset `from` to `to` (or stands there),
    // each in its label with its text.
    void showLines(double from, double to);
    void showLine(size_t line);
    void timerFired(pf::Timer& timer);
    void showNextImage();
    void labelClick(long tag);
    void stopTimer();

    std::shared_ptr<const LotteryWinners> rows_;
    // The rows and the first once more.
    size_t lines_ = 0;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::array<std::shared_ptr<pf::Label>, kLabels> labels_;
    long stepHeight_ = 0;
    std::shared_ptr<pf::Timer> timer_;
    std::weak_ptr<QKMessageAdEScrollerViewDelegate> delegate_;
};
