#pragma once
// FlightOrderStyle: the colours, measures and small pieces the flight order form and its rows
// share: a hairline, a row background picture, a switch at a row's right end.
#include <memory>
#include <string>

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/View.h"

namespace FlightOrderStyle {

inline const pf::Color kRed = pf::Color::rgb255(253, 55, 96);
inline const pf::Color kBlue = pf::Color::rgb255(66, 193, 234);
inline const pf::Color kDarkGrey = pf::Color::rgb255(26, 26, 26);
inline const pf::Color kMidGrey = pf::Color::rgb255(76, 76, 76);
inline const pf::Color kLineGrey = pf::Color::rgb255(210, 210, 210);
inline const pf::Color kPageGrey = pf::Color::rgb255(245, 245, 245);
// The tag of a row's background picture; its hairline under a passenger is the next one.
inline constexpr long kBackgroundTag = 4001;

// A length of the 320-point design on this screen.
inline double w(double size) { return DisplayHelpers::widthScale(size); }
// The font step of this screen size.
inline int step() { return DisplayHelpers::screenFontStep(); }
inline double screenWidth() { return DisplayHelpers::screenWidth(); }
inline double screenHeight() { return pf::Screen::main().bounds().height(); }
// The height of most rows.
inline double rowHeight() { return w(45); }

inline std::shared_ptr<pf::View> rowLine(double x, double y, double width, double height = 0.5) {
    auto line = std::make_shared<pf::View>(pf::Rect{x, y, width, height});
    line->backgroundColor = kLineGrey;
    return line;
}

inline std::shared_ptr<pf::ImageView> rowBackground(const std::string& name, const pf::Rect& frame) {
    auto image = std::make_shared<pf::ImageView>(frame);
    image->setImage(pf::Image::named(name));
    image->tag = kBackgroundTag;
    return image;
}

inline std::shared_ptr<pf::Switch> rowSwitch(long tag, double height) {
    auto sw = std::make_shared<pf::Switch>();
    sw->setFrame({screenWidth() - 66, (height - 31) / 2, 51, 31});
    sw->tag = tag;
    return sw;
}

}  // namespace FlightOrderStyle
