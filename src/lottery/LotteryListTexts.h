#pragma once
// LotteryListTexts: what the three lottery lists (the hall, the member's records and another
// member's records) show in their rows, written once: the styled texts of the row labels in the
// lottery palette, the draw titles with their red daily-draw tag, the countdown fields of the
// time-and-count rows, the progress of a draw, the winner of a revealed draw and the row heights.
//
// Palettes. Counts (setStringColor with an index): 0 blue (66, 193, 234), 1 red (253, 55, 96).
// Values (a caption, the value and its unit): 0 blue, 1 dark grey (77, 77, 77), 2 red, 3 light
// cyan (127, 240, 255), 1000 grey (163, 163, 163) for the value alone; the unit after any other
// colour is grey. A text too short for one of the ranges keeps that range plain.
#include <string>

#include "platform/ui/AttributedString.h"

namespace LotteryListTexts {

// Grey (163, 163, 163): the unit after a value.
pf::Color unitGrey();

// " 12 人次" and the like: system font 12 + step over the text, the count palette's colour
// `index` over the characters from 1, all but the last three (the count and the blank after it).
pf::AttributedString setStringColor(const std::string& text, long index);
// "总需: 300人次" with the value "300" from `begin`: the caption before its last character in bold
// 12 + step, the value in the value palette's colour `colour`, the rest grey (code 1000: the value
// grey and the rest untouched).
pf::AttributedString setStringColor(const std::string& text, const std::string& value, long colour, long begin);
// The same with the whole caption (its first `begin` characters) in bold.
pf::AttributedString setStringColor2(const std::string& text, const std::string& value, long colour, long begin);
// The member's participations of a happy count row, "您参与人次: 3 人次": the caption (its first
// `caption` characters) in bold 11 + step, the count (after the caption and a blank, as many
// characters as `value` has) red (253, 55, 96), the rest grey.
pf::AttributedString participations(const std::string& text, long caption, const std::string& value);
// The progress figure of a happy count row, "50%", in blue (66, 193, 234).
pf::AttributedString percentText(long percent);
// The draw's title: the first "【天天开 到点开】" in red (253, 55, 96).
pf::AttributedString returnTitleWithString(const std::string& title);

// A count as the rows show it: "0" when missing, "(null)" read as "0".
std::string count(const std::string& value);

// The seconds from date a to date b (negative when b lies before a).
double startDate(double a, double b);

// The three fields of a time-and-count countdown, "05", "42", "123": the draw's end less the
// server time and the seconds counted since it was taken. A part below 0 reads "00", so a draw
// past its end reads "00" three times, as does a countdown without a readable server time.
struct Countdown {
    std::string hours;
    std::string minutes;
    std::string seconds;
};
Countdown countdown(const std::string& endDate, const std::string& serverTime, long elapsed);

// The progress of a draw decided by count: gathered ÷ needed points, each by its integer value
// ("500.555" of "1000.555" is half), kept within 0…1 (0 when the points needed read 0 or pass the
// ceiling; points gathered past it fill the bar: LotteryDetailTexts::pointsProgress).
double countProgress(const std::string& gatherIntegral, const std::string& integral);
// The progress of a draw decided by time: the share of its time gone by at the server's time,
// within 0…1 (0 when its end is its begin).
double timeProgress(const std::string& beginDate, const std::string& serverTime, const std::string& endDate);
// The happy count row's figure: the progress in whole percent, at least 1 once the points gathered
// read more than 0.
long happyPercent(const std::string& gatherIntegral, const std::string& integral);

// The winner of a revealed draw: the name (cut to 11 characters and "..." from 13 on), else the
// masked mobile number, else nothing.
std::string winnerName(const std::string& name, const std::string& mobile);

// What the row heights depend on beyond the draw's name: the screen's width and font step, taken
// on the main thread so that the heights can be worked out on another (from the metrics alone).
struct RowMetrics {
    double screenWidth = 0;
    int fontStep = 0;
    static RowMetrics ofScreen();
};

// Heights of the rows, from the draw's name, for the screen's metrics of now unless given.
// A count row, before the screen's own addition: two lines of name at most and three detail lines.
double returnCellHeightWithModel(const std::string& name, const RowMetrics& metrics = RowMetrics::ofScreen());
// A happy row, before the screen's own addition: the same on every row of a screen.
double returnShiShileCellHeight(const RowMetrics& metrics = RowMetrics::ofScreen());
// The hall's time-and-count row (two lines of name at most).
double hallTimeAndCountCellHeight(const std::string& name, const RowMetrics& metrics = RowMetrics::ofScreen());
// The records' time-and-count row.
double recordTimeAndCountCellHeight(const std::string& name, const RowMetrics& metrics = RowMetrics::ofScreen());
// The records' revealed rows: a draw decided by count (`returnCell2HeightWithModel`) and any
// other (`returnCell1HeightWithModel`); the title is measured within `titleHeight` points.
double returnCell1HeightWithModel(const std::string& name, double titleHeight,
                                  const RowMetrics& metrics = RowMetrics::ofScreen());
double returnCell2HeightWithModel(const std::string& name, double titleHeight,
                                  const RowMetrics& metrics = RowMetrics::ofScreen());

}  // namespace LotteryListTexts
