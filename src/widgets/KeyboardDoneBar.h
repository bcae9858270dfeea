#pragma once
// KeyboardDoneBar: the 44-point light-grey bar shown above a keyboard, with a blue bold "完成" at
// its right end (60 points wide) that runs `done`.
#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace KeyboardDoneBar {
std::shared_ptr<pf::View> make(double width, std::function<void()> done);
}
