#pragma once
// ScoreDetialCell: one points movement of the points record, 90 points high. On the left the day
// ("MM月dd日", with the day's node mark; the screen shows both on a day's first row only), then
// the clock time ("HH:mm:ss"), the order number and the product name, and on the right the
// points with their sign: "+" gained ("0"), "-" spent ("1"), a space for any other direction.
// A time that does not read as "yyyy-MM-dd HH:mm:ss" leaves the day and time empty.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class ScoreRecordModel;

class ScoreDetialCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ScoreDetialCell";
    static constexpr double kHeight = 90;
    static constexpr const char* kNodeImage = "score_record_node";

    ScoreDetialCell();

    void setRecordModel(const std::shared_ptr<ScoreRecordModel>& record);
    const std::shared_ptr<ScoreRecordModel>& recordModel() const { return recordModel_; }
    // The day label and node mark (a day's first row).
    void setShowsDay(bool shows);

    // The sign shown before the points of a direction.
    static const char* signFor(const std::string& useType);

    void layoutSubviews() override;
    std::string typeName() const override { return "ScoreDetialCell"; }

private:
    std::shared_ptr<ScoreRecordModel> recordModel_;
    std::shared_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::Label> dateLabel_;
    std::shared_ptr<pf::Label> bookNumLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> gameJiFenLabel_;
    std::shared_ptr<pf::ImageView> jiedianImg_;
    double dateLabelWidth_ = 0;  // date_label_width
    double scoreWidth_ = 0;      // socre_width
};
