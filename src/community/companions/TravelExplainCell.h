#pragma once
// TravelExplainCell: the composer's description row: the text view `travelTipTextView` (system
// font 15, (76, 76, 76)) and, under it, the counter `wordCountLabel` ((105, 105, 105)). The
// composer keeps the limit and the counter's text.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TextView;
}  // namespace pf

class TravelExplainCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TravelExplainCell";
    TravelExplainCell();

    const std::shared_ptr<pf::TextView>& travelTipTextView() const { return travelTipTextView_; }
    const std::shared_ptr<pf::Label>& wordCountLabel() const { return wordCountLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "TravelExplainCell"; }

private:
    std::shared_ptr<pf::TextView> travelTipTextView_;
    std::shared_ptr<pf::Label> wordCountLabel_;
};
