#pragma once
// The ten choice buttons shared by the composer's type row and conditions row: each as wide as
// the two-character sample "旅旅" in the system font of 14 plus 30 and W / 320 × 30 high, five to
// a row from x 10 to W − 10 (rows at y 10 and 30 + 20 points lower), grey title on white with a
// light-grey 1-point border, white title on the accent colour when chosen.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace pf {
class Button;
class Image;
struct Color;
}  // namespace pf

namespace MateChoiceButtons {

inline constexpr int kCount = 10;

// The width of a button for `text`: its width in the system font of 14 within (W − 20) × 1000,
// plus 30.
double buttonWidthForText(const std::string& text);
double buttonHeight();
// An image of `size` filled with `color` (getBtnBgImageWithColor:withSize:).
std::shared_ptr<pf::Image> filledImage(const pf::Color& color, pf::Size size);
// A button with tag `tag` in the look above.
std::shared_ptr<pf::Button> make(long tag);
// Titles the buttons in order and places them; returns the y of the last one.
double place(const std::vector<std::shared_ptr<pf::Button>>& buttons, const std::vector<std::string>& titles);
// Shows a button chosen (no border) or not (the light-grey border back).
void show(pf::Button& button, bool chosen);

}  // namespace MateChoiceButtons
