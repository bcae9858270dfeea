#include "messages/NotificationDataFrameModel.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "messages/NotificationDataModel.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kTimeTop = 8, kTimeHeight = 15;
constexpr double kIconSide = 40, kIconGap = 8, kLeftIconX = 16, kRightIconInset = 56;
constexpr double kNameGap = 5, kNameWidth = 60, kNameHeight = 20, kLeftNameX = 4, kRightNameInset = 66;
constexpr double kBubbleTop = 16, kBubbleExtraWidth = 35, kBubbleExtraHeight = 20, kRightBubbleGap = 40;
constexpr double kTextInset = 160;          // the text's maximum width is W - 160
constexpr double kPictureWidth = 100, kPictureHeight = 130;
constexpr double kWrapSlack = 5;            // taller than a line by more than this: wrapped

}  // namespace

NotificationRowMetrics NotificationRowMetrics::ofScreen() {
    return {DisplayHelpers::screenWidth(), DisplayHelpers::fontStepForScreen()};
}

NotificationDataFrameModel::NotificationDataFrameModel(std::shared_ptr<NotificationDataModel> record) {
    if (record) setDataModel(std::move(record));
}

NotificationDataFrameModel::NotificationDataFrameModel(std::shared_ptr<NotificationDataModel> record,
                                                       const NotificationRowMetrics& metrics) {
    setDataModel(std::move(record), metrics);
}

pf::Size NotificationDataFrameModel::sizeWithString(const std::string& text, const pf::Font& font, pf::Size maxSize) {
    pf::Size size = pf::TextMetrics::current().measure(text, font, maxSize.width);
    return {std::min(size.width, maxSize.width), std::min(size.height, maxSize.height)};
}

void NotificationDataFrameModel::setDataModel(std::shared_ptr<NotificationDataModel> record) {
    setDataModel(std::move(record), NotificationRowMetrics::ofScreen());
}

void NotificationDataFrameModel::setDataModel(std::shared_ptr<NotificationDataModel> record,
                                              const NotificationRowMetrics& metrics) {
    dataModel_ = std::move(record);
    if (!dataModel_) return;
    const NotificationDataModel& m = *dataModel_;
    const double W = metrics.screenWidth;
    const int step = metrics.fontStep;
    const bool right = m.type == 2;

    if (m.showTime) timeFrame_ = {0, kTimeTop, W, kTimeHeight};
    const double iconY = timeFrame_.maxY() + kIconGap;
    iconFrame_ = {right ? W - kRightIconInset : kLeftIconX, iconY, kIconSide, kIconSide};
    nameFrame_ = {right ? W - kRightNameInset : kLeftNameX, iconFrame_.maxY() + kNameGap, kNameWidth, kNameHeight};

    const pf::Font textFont = pf::Font::system(14 + step);
    const double maxWidth = W - kTextInset;
    pf::Size text;
    if (m.isMessengerRecord()) {
        text = sizeWithString(m.ntfContent, pf::Font::named("Helvetica", 14 + step), {maxWidth, pf::TextMetrics::kUnlimited});
    } else if (m.chartType == 2) {
        text = {kPictureWidth, kPictureHeight};
    } else {
        pf::AttributedString styled = QRVEmotion::qrvEmotionString(m.ntfContent);
        styled.addFont(textFont, {0, styled.length()});
        text = pf::TextMetrics::current().measure(styled, textFont, maxWidth);
    }
    if (m.chartType != 2 && text.height > pf::TextMetrics::current().lineHeight(textFont) + kWrapSlack) {
        text.width = maxWidth;
    }
    const double bubbleY = timeFrame_.maxY() + kBubbleTop;
    const double bubbleX = right ? iconFrame_.x() - kRightBubbleGap - text.width : iconFrame_.maxX() + kIconGap;
    contentFrame_ = {bubbleX, bubbleY, text.width + kBubbleExtraWidth, text.height + kBubbleExtraHeight};
    cellHeight_ = std::max(nameFrame_.maxY(), contentFrame_.maxY()) + kIconGap;
}
