#pragma once
// InsurancePage: the screen "航空意外险说明" that the insurance row opens: a white web view of the
// screen's size, fitting the page, showing the bundle page "insurance.html" (read as UTF-8, the
// bundle as its base address). Pushed, animated, on the asking screen's stack.
namespace pf {
class ViewController;
}

namespace InsurancePage {

inline constexpr const char* kTitle = "航空意外险说明";

void push(pf::ViewController& from);

}  // namespace InsurancePage
