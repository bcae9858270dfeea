#include "platform/vendor/Pasteboard.h"

#include "platform/vendor/StandIn.h"

namespace pf {

Pasteboard& Pasteboard::general() { return StandIn<Pasteboard>::current(); }

}  // namespace pf
