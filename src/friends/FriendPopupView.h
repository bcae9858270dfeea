#pragma once
// FriendPopupView: the frame the friends screen's two pop-ups share. It covers the screen; under
// everything a full-screen dim button (black at alpha 0.5, labelled "关闭") closes it; on it a
// white box W − 60 wide with rounded corners holds the pop-up's content and, at the bottom, two
// buttons each half the box wide, 10 points under a 1-point line across the box and split by a
// 1-point line at its middle. The left button closes the pop-up; the right one is the pop-up's own.
// The box's height follows from its content.
#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}

class FriendPopupView : public pf::View {
public:
    // The two buttons and the lines between them.
    struct Buttons {
        std::string left;
        pf::Color leftColour;
        std::string right;
        pf::Color rightColour;
        double fontSize = 15;
        pf::Color horizontalLine;
        pf::Color verticalLine;
    };

    FriendPopupView();

    // Removes the pop-up; nothing is reported.
    void closeView();
    // The white box the content goes into (W − 60 wide).
    const std::shared_ptr<pf::View>& box() const { return box_; }
    double boxWidth() const;

    std::string typeName() const override { return "FriendPopupView"; }

protected:
    // Adds the buttons under `contentBottom` (box coordinates), sets the box's height and places
    // the box with its centre at `centre`; returns the right-hand button.
    std::shared_ptr<pf::Button> finishBox(double contentBottom, const Buttons& buttons, pf::Point centre);

private:
    std::shared_ptr<pf::Button> dim_;
    std::shared_ptr<pf::View> box_;
};
