#pragma once
// TRFlightPassengerCell: the passenger-or-contact row of the booking forms: a name and, beside
// it, a phone number or certificate number, both filled by the form, and an arrow. The hotel
// layout (isFromHotel) leads with the caption "联系人" and its icon.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
class TableView;
}  // namespace pf

class TRFlightPassengerCell : public pf::TableViewCell {
public:
    static constexpr const char* kContactCaption = "联系人";

    TRFlightPassengerCell(const std::string& identifier, long type);
    // A row of `table` queued under `identifier`, or a new one of `type`.
    static std::shared_ptr<TRFlightPassengerCell> flightPassengerTable(pf::TableView& table, const std::string& identifier,
                                                                       long type);

    long type() const { return type_; }
    void setIsFromHotel(bool value);
    bool isFromHotel() const { return isFromHotel_; }

    const std::shared_ptr<pf::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<pf::Label>& phoneOrIdLabel() const { return phoneOrIdLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "TRFlightPassengerCell"; }

private:
    long type_ = 0;
    bool isFromHotel_ = false;
    std::shared_ptr<pf::ImageView> iconView_, arrowView_;
    std::shared_ptr<pf::Label> captionLabel_, nameLabel_, phoneOrIdLabel_;
};
