#pragma once
// RedEnvelopeLabels: a label of the envelope views, in the system font of a base size plus the
// screen's font step, added to its parent.
#include <memory>

#include "platform/ui/Color.h"

namespace pf {
class Label;
class View;
}  // namespace pf

namespace RedEnvelopeLabels {

std::shared_ptr<pf::Label> add(pf::View& parent, double baseSize, const pf::Color& colour);

}  // namespace RedEnvelopeLabels
