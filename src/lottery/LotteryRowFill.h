#pragma once
// LotteryRowFill: how the lottery lists fill the rows they share (the count row, the happy count
// row and the happy time row) with a draw. The hall and the two records screens word a few lines
// differently; what differs is said by the style each passes.
#include <string>

class LotteryDrawModel;
class LotteryDrawTableCell;
class LotteryHappyCountTableViewCell;
class LotteryHappyTimeTableViewCell;

namespace LotteryRowFill {

struct CountRow {
    std::string button = "点击参与";           // the join button's title
    std::string joined = "您参与人次: ";        // the caption of the member's participations
    bool taggedTitle = false;                   // the name with its red daily-draw tag, else plain
    bool greyLines = false;                     // all three detail lines grey (else the first only)
    bool startsLater = false;                   // a draw by time not begun reads "即将开始"
};

struct HappyCountRow {
    std::string joined = "您参与人次: ";        // the caption of the member's participations
    bool greyNumbers = true;                    // the counts' own colour grey (163, 163, 163)
    bool greyJoined = true;                     // the participation line's own colour (else 128)
};

// The count row (a treasure draw by count, "0", by time, "1", or of another kind, which shows
// its picture, name and button only); `section` tags its join button.
void countRow(LotteryDrawTableCell& cell, const LotteryDrawModel& draw, long section, const CountRow& style);
// The happy count row: counts, the member's participations, the progress and, for a once-only
// draw the member joined, the greyed "已参与".
void happyCountRow(LotteryHappyCountTableViewCell& cell, const LotteryDrawModel& draw, const HappyCountRow& style);
// The happy time row: the participations and the countdown to the draw's end. `blank`: the
// counts follow a blank.
void happyTimeRow(LotteryHappyTimeTableViewCell& cell, const LotteryDrawModel& draw, bool blank);

}  // namespace LotteryRowFill
