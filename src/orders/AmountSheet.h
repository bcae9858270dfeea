#pragma once
// AmountSheet: the black sheet over the whole screen on which the order screens list amounts, a
// white title on the left of each line and its amount in red on the right; a tap anywhere fades
// it to 0.1 over 1 s and takes it away. The fare detail of an order (MoneyDetailMessage) and the
// refund amount detail (TuiPiaoDetailMessage) are its two kinds; they differ in how a line is
// measured and where the last line's title goes.
#include <memory>
#include <string>

#include "platform/ui/View.h"

class AmountSheet : public pf::View {
public:
    static constexpr double kFadeDuration = 1.0;

    // How one kind measures and places its lines.
    struct LineRule {
        std::string bigTitle;    // drawn in 16 points; every other title in 15
        std::string totalTitle;  // moved to the left of its amount
        double totalGap = 0;     // between that title and its amount
        bool measuredWithBlanks = false;  // measured in 14 points on the text and four blanks,
                                          // the title 10 points wider than measured
    };

    explicit AmountSheet(LineRule rule);

    // Adds one line below `previous` (title at y + 10, amount at y + 15) and returns a rectangle
    // whose bottom is the title's bottom.
    pf::Rect addLableWithTitle(const std::string& title, const std::string& money, const pf::Rect& previous);
    // The white rule 1 point high under the heading: x 20 to 20 points before the right edge.
    void addRuleUnder(const pf::Rect& heading);

    // Fades the sheet out, then removes it.
    void tapGesture();
    // Adds the sheet to the key window.
    void showInKeyWindow();

    std::string typeName() const override { return "AmountSheet"; }

protected:
    // Wires the tap; called by the kinds' creating functions once the sheet is owned.
    static void wireTap(const std::shared_ptr<AmountSheet>& sheet);

private:
    LineRule rule_;
};
