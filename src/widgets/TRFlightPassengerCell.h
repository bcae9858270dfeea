#pragma once
// TRFlightPassengerCell: the row of one passenger (name and certificate) or of the booking
// contact (name and mobile) in a booking form, with a tap zone at each end.
//
// Type 0 is the contact row: icons "flight_dianhua" and "lianxiren", captions "姓名:" and
// "联系方式:"; its zones do nothing. Any other type is a passenger row: icons "12" and
// "me_home_grey_arrow", first caption "姓名:", the second left to the form; its left zone tells
// the delegate (indexRow, 0), the right zone (indexRow, 1). Rows are reused for both kinds, so
// every request goes through flightPassengerTable(), which sets the type on each.
//
// Layout: icons 10 points in from each edge, centred vertically; captions 10 points right of
// the left icon, values 100 points right of it; the first line sits half its font's line height
// plus 2 points above the centre line, the second as far below it. Captions are 13 points,
// values 14 (the hotel form's fonts: 12 + S and 14 + S).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class TRFlightPassengerCellDelegate {
public:
    virtual ~TRFlightPassengerCellDelegate() = default;
    // type 0: the left zone, 1: the right zone.
    virtual void flightDetailTravelerCellWithIndex(long index, long type) {}
};

class TRFlightPassengerCell : public pf::TableViewCell {
public:
    static constexpr const char* kContactIdentifier = "ContactCell";
    static constexpr double kZoneWidth = 44;

    // A reusable row of `identifier` from the table, or a new one, with the type set.
    static std::shared_ptr<TRFlightPassengerCell> flightPassengerTable(pf::TableView& table,
                                                                       const std::string& identifier,
                                                                       unsigned long type);
    static std::shared_ptr<TRFlightPassengerCell> create(const std::string& identifier);
    explicit TRFlightPassengerCell(const std::string& identifier);

    void setCellType(unsigned long type);
    // YES applies the hotel form's fonts; NO changes nothing.
    void setIsFromHotel(bool fromHotel);

    std::shared_ptr<pf::Label> nameLabel() const { return nameLabel_.lock(); }
    std::shared_ptr<pf::Label> phoneOrId() const { return phoneOrId_.lock(); }
    std::shared_ptr<pf::Label> phoneOrIdLabel() const { return phoneOrIdLabel_.lock(); }
    std::shared_ptr<pf::Label> nameCaption() const { return name_.lock(); }
    std::shared_ptr<pf::ImageView> leftImage() const { return leftImage_.lock(); }
    std::shared_ptr<pf::ImageView> rightImage() const { return rightImage_.lock(); }
    std::shared_ptr<pf::Button> leftZone() const { return leftZone_.lock(); }
    std::shared_ptr<pf::Button> rightZone() const { return rightZone_.lock(); }

    long indexRow = 0;
    std::weak_ptr<TRFlightPassengerCellDelegate> passengerDelegate;

    void leftBtnClick();
    void rightBtnClick();

    void layoutSubviews() override;
    std::string typeName() const override { return "TRFlightPassengerCell"; }

private:
    void setUp();

    unsigned long cellType_ = 0;
    bool wired_ = false;
    std::weak_ptr<pf::Label> name_, nameLabel_, phoneOrId_, phoneOrIdLabel_;
    std::weak_ptr<pf::ImageView> leftImage_, rightImage_;
    std::weak_ptr<pf::Button> leftZone_, rightZone_;
};
