#pragma once
// The load-more footer of a member's companion post lists (the lists screen and the list a
// collection cell hosts): no separator line, "加载中..." in grey RGB(139, 139, 139) while a page
// loads, "已显示全部约伴" once the list has ended.
#include "widgets/QKSVInfiniteScrollingView.h"

namespace PartnerListFooter {

inline constexpr const char* kEndText = "已显示全部约伴";

inline void style(QKSVInfiniteScrollingView& footer) {
    footer.setFirtstSOrN(false);
    footer.setShowSepLine(false);
    footer.setTipMessage("加载中...");
    footer.setEndTipString(kEndText);
    footer.setTipcolor(pf::Color::rgb255(139, 139, 139));
}

}  // namespace PartnerListFooter
