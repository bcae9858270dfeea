#pragma once
// InlandTicketPriceCell: the payment page's amount row: "应付总额:  " (black, 16) followed by the
// amount text (blue, 17), a red detail note and the arrow image the owner sets.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class InlandTicketPriceCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "InlandTicketPriceCell";
    static constexpr const char* kPrefix = "应付总额:  ";

    InlandTicketPriceCell();

    void setTotalPrice(const std::string& text);
    const std::string& totalPrice() const { return totalPrice_; }

    const std::shared_ptr<pf::Label>& totalPriceLabel() const { return totalPriceLabel_; }
    const std::shared_ptr<pf::Label>& detailLabel() const { return detailLabel_; }
    const std::shared_ptr<pf::ImageView>& arrowImgView() const { return arrowImgView_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "InlandTicketPriceCell"; }

private:
    std::string totalPrice_;
    std::shared_ptr<pf::Label> totalPriceLabel_, detailLabel_;
    std::shared_ptr<pf::ImageView> arrowImgView_;
};
