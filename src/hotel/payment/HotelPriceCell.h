#pragma once
// HotelPriceCell: the price row of the hotel payment screen: "应付总额: " (16-point black)
// followed by the amount (17-point, blue 66/193/234), the hint "详情" (14 + step, red
// 240/60/70) and the arrow, on the background "hotelbg1". The owner sets the arrow's image and
// hides the hint and the arrow for a guarantee booking.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
class TableView;
}  // namespace pf

class HotelPriceCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelPriceCell";
    static constexpr const char* kPrefix = "应付总额: ";
    static constexpr const char* kHint = "详情";

    static std::shared_ptr<HotelPriceCell> hotelPriceCellWithTableView(pf::TableView& tableView);
    HotelPriceCell();

    void setTotalPrice(const std::string& text);
    const std::string& totalPrice() const { return totalPrice_; }
    std::shared_ptr<pf::Label> totalPriceLabel() const { return totalPriceLabel_.lock(); }
    std::shared_ptr<pf::Label> detailLabel() const { return detailLabel_.lock(); }
    std::shared_ptr<pf::ImageView> arrowImgView() const { return arrowImgView_.lock(); }
    double detailLabelWidth() const { return detailLabelWidth_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelPriceCell"; }

private:
    std::string totalPrice_;
    std::weak_ptr<pf::Label> totalPriceLabel_, detailLabel_;
    std::weak_ptr<pf::ImageView> arrowImgView_;
    double detailLabelWidth_ = 0;
};
