#pragma once
// NewWriteOrderCell: the card of one flight at the top of the flight order form: trip mark,
// airline logo, the flight line (airline, number, aircraft, date), departure and arrival times
// and airports, the stop mark and city, a dashed separator and the refund-and-change rules
// button, which it reports to its delegate. The form fills it (see the form's segment rows).
//
// Fonts: texts 12 + S, the two times bold 20 + S; the stop texts blue (66, 193, 234).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class NewCabinModel;
class NewFlightModel;
class NewWriteOrderCell;

class NewWriteOrderCellDelegate {
public:
    virtual ~NewWriteOrderCellDelegate() = default;
    virtual void newWriteOrderCell(NewWriteOrderCell& cell, pf::Button& button) {}
};

// The dashed grey separator of the card: 1 point on, 1 point off, from (1, 1) to the far corner.
class NewWriteOrderDashedLine : public pf::View {
public:
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "NewWriteOrderDashedLine"; }
};

class NewWriteOrderCell : public pf::TableViewCell {
public:
    static constexpr double kHeight = 140;
    static constexpr const char* kRuleTitle = "退改签规则";

    static std::shared_ptr<NewWriteOrderCell> newWriteOrderCell();
    NewWriteOrderCell();

    std::shared_ptr<NewFlightModel> flightModel;
    std::shared_ptr<NewCabinModel> cabinModel;
    std::string cangWeiStr;
    std::string backPriceStr;
    std::weak_ptr<NewWriteOrderCellDelegate> delegate;
    // Vertical offset of the flight line block (-20 round trip, -10 one way).
    double titleCenterConstraint = 0;

    const std::shared_ptr<pf::Label>& flihgtNo() const { return flihgtNo_; }
    const std::shared_ptr<pf::Label>& arriveTime() const { return arriveTime_; }
    const std::shared_ptr<pf::Label>& leftTime() const { return leftTime_; }
    const std::shared_ptr<pf::Label>& leftAirPort() const { return leftAirPort_; }
    const std::shared_ptr<pf::Label>& arriveAirport() const { return arriveAirport_; }
    const std::shared_ptr<pf::Label>& leftDate() const { return leftDate_; }
    const std::shared_ptr<pf::Label>& leftOrReturn() const { return leftOrReturn_; }
    const std::shared_ptr<pf::ImageView>& goOrBackImage() const { return goOrBackImage_; }
    const std::shared_ptr<pf::ImageView>& companyIcon() const { return companyIcon_; }

    void ruleBtnClick();

    void layoutSubviews() override;
    std::string typeName() const override { return "NewWriteOrderCell"; }

private:
    std::shared_ptr<pf::Label> flihgtNo_, arriveTime_, leftTime_, leftAirPort_, arriveAirport_, leftDate_,
        leftOrReturn_, flightStyle_;
    std::shared_ptr<pf::ImageView> goOrBackImage_, companyIcon_, planeImage_;
    std::shared_ptr<pf::Button> buttonRule_;
    std::shared_ptr<NewWriteOrderDashedLine> line_imageview_;
};
