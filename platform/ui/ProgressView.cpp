#include "platform/ui/ProgressView.h"

#include <algorithm>

namespace pf {

ProgressView::ProgressView(ProgressViewStyle style) : progressViewStyle(style) { userInteractionEnabled = false; }

void ProgressView::setProgress(double p, bool) { progress_ = std::clamp(p, 0.0, 1.0); }

}  // namespace pf
