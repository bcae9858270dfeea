#include "messages/MessengerBubbleRow.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "messages/MessengerBubble.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RangeTapLabel.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Pasteboard.h"

namespace MessengerBubbleRow {

namespace {

void copyCoupon(const std::string& code) {
    pf::Pasteboard::general().setString(code);
    pf::AlertView::create("提示", pf::format("优惠码%s复制成功", code.c_str()), {}, "确定")->show();
}

}  // namespace

std::shared_ptr<NotificationDataCell> cell(pf::TableView& table, const std::shared_ptr<NotificationDataFrameModel>& frame,
                                           long row, const LabelInsets& insets, std::function<void(long action)> onTap) {
    auto cell = std::dynamic_pointer_cast<NotificationDataCell>(table.dequeueReusableCell(kReuseIdentifier));
    if (!cell) {
        cell = std::make_shared<NotificationDataCell>(pf::TableViewCellStyle::Subtitle, kReuseIdentifier);
        // The bubble's light face, under the text: the message and its red phrase are drawn on it
        // as they are, with nothing laid behind the phrase.
        auto face = std::make_shared<pf::View>();
        face->tag = kFaceTag;
        face->userInteractionEnabled = false;
        face->backgroundColor = pf::Color::white();
        face->layer().cornerRadius = kFaceCornerRadius;
        cell->contentBtn()->addSubview(face);
        auto label = pf::RangeTapLabel::create({});
        label->tag = kLabelTag;
        cell->contentBtn()->addSubview(label);
    }
    if (!frame) return cell;
    cell->setFrameModel(frame);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    NotificationDataModel& record = *frame->dataModel();
    const pf::Rect bubble = frame->contentFrame();
    const int step = DisplayHelpers::fontStepForScreen();

    if (auto face = cell->contentBtn()->viewWithTag(kFaceTag)) {
        face->setFrame(pf::Rect{0, 0, bubble.width(), bubble.height()}.insetBy(kFaceInset, kFaceInset));
    }
    auto label = std::static_pointer_cast<pf::RangeTapLabel>(cell->contentBtn()->viewWithTag(kLabelTag));
    label->setFrame(record.type == 1 ? pf::Rect{insets.leftX, 2, bubble.width() - insets.leftTrim, bubble.height() - 4}
                                     : pf::Rect{insets.rightX, 2, bubble.width() - insets.rightTrim, bubble.height() - 4});
    record.ntfContent = MessengerBubble::withFaces(record.ntfContent);
    label->setAttributedText(MessengerBubble::styledText(record), pf::Font::system(14 + step));
    const bool touchable = MessengerBubble::acceptsTouches(record);
    cell->contentBtn()->userInteractionEnabled = touchable;
    const long action = touchable ? row + kActionBase : 0;
    if (pf::Range range = MessengerBubble::tappableRange(record); range.found()) label->addTappableRange(range);
    label->onTap = [onTap = std::move(onTap), action](pf::Range) {
        if (onTap) onTap(action);
    };

    if (auto old = cell->contentBtn()->viewWithTag(kCopyTag)) old->removeFromSuperview();
    if (record.pushType == "HYNC" && !record.paramVal.empty()) {
        const double line = pf::TextMetrics::current().lineHeight(pf::Font::system(14 + step));
        auto copy = pf::Button::create();
        copy->tag = kCopyTag;
        copy->accessibilityIdentifier = "copyCoupon";
        copy->setFrame({10, 0, bubble.width() - 10, std::max(0.0, bubble.height() - 2 * line - 10)});
        const std::string code = record.paramVal;
        copy->addAction([code](pf::Control&) { copyCoupon(code); }, pf::ControlEvents::TouchUpInside);
        cell->contentBtn()->addSubview(copy);
    }
    return cell;
}

}  // namespace MessengerBubbleRow
