#pragma once
// NotificationDataFrameModel: where one message's parts lie in its row, worked out once when the
// record is set (rows are never measured again while the list lives). W is the screen width;
// left means `type` is not 2:
//   time line   (0, 8, W, 15) when `showTime`; otherwise the frame it had (a new model: none);
//   avatar      (16, time bottom + 8, 40, 40) left, (W - 56, same y, 40, 40) right;
//   name        (4, avatar bottom + 5, 60, 20) left, (W - 66, same y, 60, 20) right;
//   bubble      y time bottom + 16, size (w + 35, h + 20), x avatar right + 8 (left) or
//               avatar x - 40 - w (right), where (w, h) is the text's size within W - 160:
//               a messenger record in Helvetica 14 + step; a chat picture (`chartType` 2)
//               100 × 130; another chat record with its faces as pictures in the system font
//               14 + step. A text taller than one line + 5 takes the whole width, W - 160;
//   row height  the lower of the name's and the bubble's bottom, + 8.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

class NotificationDataModel;

// What a row's layout depends on beyond its record: the screen width and the screen-size font
// step (taken on the main thread, so that rows can be laid out on another).
struct NotificationRowMetrics {
    double screenWidth = 0;
    int fontStep = 0;
    static NotificationRowMetrics ofScreen();
};

class NotificationDataFrameModel {
public:
    explicit NotificationDataFrameModel(std::shared_ptr<NotificationDataModel> record = nullptr);
    NotificationDataFrameModel(std::shared_ptr<NotificationDataModel> record, const NotificationRowMetrics& metrics);

    const std::shared_ptr<NotificationDataModel>& dataModel() const { return dataModel_; }
    // Stores the record and works out every frame and the row height (for the main screen, or for
    // the metrics given).
    void setDataModel(std::shared_ptr<NotificationDataModel> record);
    void setDataModel(std::shared_ptr<NotificationDataModel> record, const NotificationRowMetrics& metrics);

    const pf::Rect& timeFrame() const { return timeFrame_; }
    const pf::Rect& iconFrame() const { return iconFrame_; }
    const pf::Rect& nameFrame() const { return nameFrame_; }
    const pf::Rect& contentFrame() const { return contentFrame_; }
    double cellHeight() const { return cellHeight_; }

    // The size of a plain text in a font within a maximum size.
    static pf::Size sizeWithString(const std::string& text, const pf::Font& font, pf::Size maxSize);

private:
    std::shared_ptr<NotificationDataModel> dataModel_;
    pf::Rect timeFrame_, iconFrame_, nameFrame_, contentFrame_;
    double cellHeight_ = 0;
};
