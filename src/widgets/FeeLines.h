#pragma once
// FeeLines: the lines of a flight order's price breakdown, each a title and the amount text shown
// beside it ("成人票" "￥1000 * 2", "代金券" "-￥50"), top to bottom, and the rule every such
// breakdown keeps: its lines add up, as they read, to what is paid. The breakdowns: the order
// form's price detail (its bar's "明细" and the points sheet), the payment page's fee detail (its
// own lines, or the order centre's when an order is paid again), and the order detail's breakdown
// and fare detail.
//
// An amount text reads as one or more parts joined by "，", each "￥<yuan>" with " * <count>" or
// "*<count>" after it when it counts passengers, then perhaps a word in brackets ("(成人)"), and
// a "-" before a deduction: "￥1000 * 2" is 2000 yuan, "￥985*1" 985, "-￥20.505" −20.505,
// "￥50 * 2(成人)，￥30 * 1(儿童)" 130, and "-￥" (a sum that is no amount, shown as a missing one)
// 0. A text of any other form cannot be read.
#include <string>
#include <vector>

struct FeeLines {
    std::vector<std::string> titles, contents;

    void add(const std::string& title, const std::string& content);
};

// What the lines of a breakdown are held to.
struct WhatIsPaid {
    // What is paid, in whole yuan.
    long paid = 0;
    // The order's own total as the service gives it (yuan with up to six decimals), "" when not
    // known. Read only where the charges may give way.
    std::string orderTotal;
    // A staff cut handed over to the breakdown, in whole yuan; 0 when there is none.
    long staffCut = 0;
    // The charges are the breakdown's own lines and stay as they are: what is left out is only
    // named below them, and nothing is named when a charge cannot be read.
    bool chargesStay = false;
};

// The lines, when they add up to what is paid as they read (and when what is paid is no amount
// that can be asked for, 0 to Amounts::kCeiling). Otherwise what is charged is the order's own
// total (not known: the charges as they read; a charge that cannot be read: what is paid and the
// deductions shown), or with `chargesStay` the charges as they read; charges that do not make what
// is charged give way to "票价总额" "共￥ <charged>" above the deductions as they were. What is left
// out between what is charged, the deductions and what is paid is named below them: the staff cut
// handed over when no line shows it and what is left out holds it whole ("员工特权" "-￥20"), then
// each whole yuan still left out as a deduction that cannot be itemised ("其他优惠" "-￥20", or
// "其他费用" "￥1" when more is paid than the lines make), and last what is less than a yuan ("零头"
// "-￥0.60"). A deduction that cannot be read counts nothing.
FeeLines heldToWhatIsPaid(FeeLines lines, const WhatIsPaid& what);
