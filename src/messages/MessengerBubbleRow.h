#pragma once
// MessengerBubbleRow: a messenger message's row as the feed and the message centre's pages show
// it: a NotificationDataCell (reuse identifier "PCMNotificationCenterViewController") whose
// bubble holds a white face (tag 1001, the bubble inset by a point, rounded) and over it a label with tappable ranges (tag 1000) in the system font 14 + the screen's step,
// the record's faces replaced (and kept replaced in the record), its styled text and red phrase
// (MessengerBubble). A bubble that takes touches reports its action number (row + 100; 0 for one
// that does not) when its tappable range is tapped. A coupon message ("HYNC" with a code) gets a
// clear copy area (tag 99999) over the upper part of its bubble, which copies its own code and
// says "优惠码%@复制成功".
#include <functional>
#include <memory>

namespace pf {
class TableView;
struct IndexPath;
}  // namespace pf
class NotificationDataCell;
class NotificationDataFrameModel;

namespace MessengerBubbleRow {

inline constexpr const char* kReuseIdentifier = "PCMNotificationCenterViewController";
inline constexpr long kLabelTag = 1000;
inline constexpr long kFaceTag = 1001;
inline constexpr double kFaceInset = 1;
inline constexpr double kFaceCornerRadius = 5;
inline constexpr long kCopyTag = 99999;
inline constexpr long kActionBase = 100;

// Where the label lies in the bubble: (x, 2, bubble width − trim, bubble height − 4), by side.
struct LabelInsets {
    double leftX, leftTrim;    // `type` 1
    double rightX, rightTrim;  // any other
};
inline constexpr LabelInsets kFeedInsets{15, 19, 5, 23};
inline constexpr LabelInsets kPageInsets{13, 20, 8, 23};

std::shared_ptr<NotificationDataCell> cell(pf::TableView& table, const std::shared_ptr<NotificationDataFrameModel>& frame,
                                           long row, const LabelInsets& insets, std::function<void(long action)> onTap);

}  // namespace MessengerBubbleRow
