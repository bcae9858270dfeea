#pragma once
// The tiles of the handpicked page's recommendation and brand rows: (W − 40)/3 wide (W the
// screen width) and 0.6 as wide as high; a tile row is the picture and 10 points high.
#include "core/DisplayHelpers.h"
#include "platform/ui/Geometry.h"

namespace ChannelLayout {

inline pf::Size tilePictureSize() {
    const double w = (DisplayHelpers::screenWidth() - 40) / 3;
    return {w, w / 0.6};
}
inline double tileRowHeight() { return tilePictureSize().height + 10; }

}  // namespace ChannelLayout
