#pragma once
// LotteryRowViews: the pieces the lottery list rows are made of: labels named by the field they
// show (so a row's texts can be told apart), the rounded prize picture, join buttons, and the
// progress track the count rows draw their participation into.
#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace pf {
class TableView;
class TableViewCell;
class Button;
class ImageView;
class Label;
class View;
}  // namespace pf
class LotteryProgressBar;

namespace LotteryRowViews {

// Where the texts of a row start, right of the prize picture (a happy row's picture is narrower).
inline constexpr double kTextLeft = 100;
inline constexpr double kHappyTextLeft = 98;

// A label in `parent` named `name`, in `font` and `colour`.
std::shared_ptr<pf::Label> label(pf::View& parent, const std::string& name, const pf::Rect& frame, const pf::Font& font,
                                 const pf::Color& colour = pf::Color::rgb255(51, 51, 51));
// The prize picture: corner radius 9, clipped.
std::shared_ptr<pf::ImageView> picture(pf::View& parent, const pf::Rect& frame);
// Shows the prize picture of `address` (the placeholder "default_img_loading" until it comes).
void showPicture(const std::shared_ptr<pf::ImageView>& view, const std::string& address);
// A join button named `name`: white title in `font` on red, corner radius `radius`.
std::shared_ptr<pf::Button> joinButton(pf::View& parent, const std::string& name, const std::string& title,
                                       const pf::Rect& frame, const pf::Font& font, double radius);
// The red of the join buttons (240, 60, 70).
pf::Color joinRed();

// The participation track of a count row, in its line `container` from its left end: grey (217,
// 217, 217), corner radius `radius`, as high and as wide as the line. (The rows' layout was drawn
// for a screen 320 points wide and its track made wider on the larger screen modes, by W / 320 × 39
// in the 750 × 1334 mode, to reach the line stretched to the screen; here the line is made at the
// screen's width, and the track as wide as it: the red share of the track is the share of the line
// a person sees.)
std::shared_ptr<LotteryProgressBar> addTrack(pf::View& container, double radius);

// The 10-point spacer between two draws (reuse identifier "grey"): a band of `colour`.
std::shared_ptr<pf::TableViewCell> spacerRow(pf::TableView& tableView, const pf::Color& colour);
// The grey of the treasure lists' spacers (235, 235, 241).
pf::Color spacerGrey();

}  // namespace LotteryRowViews
