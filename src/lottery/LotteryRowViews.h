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

// The participation track of a count row, in `container` from its left end: grey (217, 217, 217),
// corner radius `radius`, as high as the container and as wide as it plus `extra` points.
std::shared_ptr<LotteryProgressBar> addTrack(pf::View& container, double extra, double radius);
// How much wider than its container a count row's track is drawn on this screen: W / 320 × 39 in
// the 750 × 1334 mode, W / 320 × `wideFactor` in the 1242 × 2208 mode, none otherwise.
double trackExtra(double wideFactor);

// The 10-point spacer between two draws (reuse identifier "grey"): a band of `colour`.
std::shared_ptr<pf::TableViewCell> spacerRow(pf::TableView& tableView, const pf::Color& colour);
// The grey of the treasure lists' spacers (235, 235, 241).
pf::Color spacerGrey();

}  // namespace LotteryRowViews
