#pragma once
// HotelDetailWriteSelectPersonTableViewCell: one guest of the booking form: a delete button,
// "姓名:" with the name and the certificate's name ("%@:") with its number, and an arrow. The
// delete button reports the row's index through deleteButtonClick.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace pf
class TravellerModel;

class HotelDetailWriteSelectPersonTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteSelectPersonTableViewCell";

    HotelDetailWriteSelectPersonTableViewCell();
    static std::shared_ptr<HotelDetailWriteSelectPersonTableViewCell>
    hotelDetailWriteSelectPersonTableViewCellWithTableView(pf::TableView& tableView);

    std::function<void(long index)> deleteButtonClick;
    void setDeleteButtonClick(std::function<void(long)> block) { deleteButtonClick = std::move(block); }
    void setIndex(long index) { index_ = index; }
    long index() const { return index_; }
    void setTravellerModel(const std::shared_ptr<TravellerModel>& traveller);
    const std::shared_ptr<TravellerModel>& travellerModel() const { return travellerModel_; }

    void deleteClick();

    const std::shared_ptr<pf::Label>& name() const { return name_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteSelectPersonTableViewCell"; }

private:
    long index_ = 0;
    std::shared_ptr<TravellerModel> travellerModel_;
    std::shared_ptr<pf::Button> deleteButton_;
    std::shared_ptr<pf::Label> state_name_, name_, state_cer_, certificateNum_;
    std::shared_ptr<pf::ImageView> arrowImageView_;
    std::shared_ptr<pf::View> lineView_;
};
