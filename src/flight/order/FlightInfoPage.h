#pragma once
// FlightInfoPage: the information pages of the flight order form ("乘机人说明", "航空意外险说明",
// "航空组合险保险条款说明", "锂电池及危险品须知说明"): a plain screen with its own red bar (the back
// control "返回" and the title) over a web view showing the bundle page "<file>.html" (the bundle as
// its base address). It is pushed on the asking screen's stack with the navigation bar hidden;
// going back shows the bar again.
#include <string>

namespace pf {
class ViewController;
}

namespace FlightInfoPage {

void push(pf::ViewController& from, const std::string& title, const std::string& file);

}  // namespace FlightInfoPage
