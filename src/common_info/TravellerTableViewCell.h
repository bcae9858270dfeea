#pragma once
// TravellerTableViewCell: a row of the traveller picker, 70 points high: the tick circle on the
// left (50 × 70), "姓名:" with the name and "证件:" with the certificate name and number, the
// note "信息有误，请查证。" for a record the service found incomplete, and a grey arrow at the
// right end that asks to edit the traveller.
//
// The tick (selectAction, also run by the picker for a tap on the row) flips the circle and
// reports the new state; on the hotel picker (travelType 2) a new tick beyond the room count is
// refused with the untitled alert "%li间房可选%li名入住人". On a row with the note the circle
// itself takes no touches.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class TravellerModel;
class TravellerTableViewCell;

class TravellerTableViewCellDelegate {
public:
    virtual ~TravellerTableViewCellDelegate() = default;
    virtual void travellerTableViewCellDelegate(const std::shared_ptr<TravellerModel>& model, bool isSelected) = 0;
    virtual void travellerTableViewCellGoToAdd(TravellerTableViewCell& cell,
                                               const std::shared_ptr<TravellerModel>& model) = 0;
};

class TravellerTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "cellID1";
    static constexpr double kHeight = 70;
    static constexpr const char* kErrorText = "信息有误，请查证。";
    static constexpr const char* kRoomLimitFormat = "%ld间房可选%ld名入住人";
    static constexpr const char* kTickedImage = "circleBoxSelected";
    static constexpr const char* kUntickedImage = "circleBoxNormal";
    static constexpr const char* kFreshImage = "circleBoxNormal2";
    static constexpr const char* kChildImage = "transaction_children";
    static constexpr const char* kArrowImage = "me_home_grey_arrow";

    // A cell with its controls wired.
    static std::shared_ptr<TravellerTableViewCell> create(const std::string& reuseIdentifier = kReuseIdentifier);
    explicit TravellerTableViewCell(const std::string& reuseIdentifier = kReuseIdentifier);

    // Fills the row from the traveller (see the picker).
    void setTravellerModel(const std::shared_ptr<TravellerModel>& model);

    // The tick circle's action.
    void selectAction();
    // The arrow's action.
    void goToAdd();

    // "%li间房可选%li名入住人" with the room count in both places.
    static std::string roomLimitMessage(long rooms);

    std::shared_ptr<pf::Label> nameLabel, certLabel;    // "姓名:", "证件:"
    std::shared_ptr<pf::Label> nameLabel1, certLabel1;  // the values
    std::shared_ptr<pf::View> errorView;
    std::shared_ptr<pf::Button> selectButton;
    std::shared_ptr<pf::Button> arrowButton;
    std::weak_ptr<TravellerTableViewCellDelegate> delegate;
    long travelType = 0;
    long selectedCount = 0;
    long maxSelectedCount = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "TravellerTableViewCell"; }

private:
    void wire();

    std::shared_ptr<TravellerModel> travellerModel_;
    std::shared_ptr<pf::View> line_;
};
