#pragma once
// RedEnvelopeTopBar: the 64-point top bar of the red-envelope screens, which hide the navigation
// bar: the screen's title centred and a back control ("返回") that pops the screen.
#include <memory>
#include <string>

#include "platform/ui/Color.h"

class BaseViewController;
namespace pf {
class View;
}

namespace RedEnvelopeTopBar {

inline constexpr double kHeight = 64;
// The bar's red: white titles read on it.
inline const pf::Color kRed = pf::Color::rgb255(200, 30, 40);

std::shared_ptr<pf::View> make(BaseViewController& screen, const pf::Color& background = kRed,
                               const pf::Color& titleColour = pf::Color::white());

}  // namespace RedEnvelopeTopBar
