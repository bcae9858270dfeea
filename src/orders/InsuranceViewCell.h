#pragma once
// InsuranceViewCell: the accident insurance row of a flight order's detail and refund progress:
// "其他", "航空意外险" in red at x 135 and the count " <n> 份" (the integer value of totalPerson ×
// segments, shown whole however long) or " 无 " when the first passenger is not insured. Filling
// it asks "wqflight/createBXBaseLn" for the insurance of the first segment's flight
// (InsuranceMessage); a tap anywhere on the row runs its block with the last answer.
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "core/ZqvBaseModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class PCMFlightOrderModel;
struct ServiceReply;

// The insurance of a flight, as the insurance query answers it; isSuccess when the reply's
// top-level `status` is "1000".
class InsuranceMessage : public ZqvBaseModel {
    QV_FIELDS(InsuranceMessage,
              (Text, bxName),
              (Text, bxCompany),
              (Text, bxMoney),
              (Text, bxBody),
              (Text, bxHurt),
              (Text, airLine),
              (Text, bxLine))
public:
    bool isSuccess = false;
    static std::shared_ptr<InsuranceMessage> ofReply(const ServiceReply& reply);
};

class InsuranceViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kName = "航空意外险";

    static std::shared_ptr<InsuranceViewCell> create();
    InsuranceViewCell();

    // Fills the row and asks for the insurance of the order's first flight.
    void setDataSource(std::shared_ptr<PCMFlightOrderModel> order);
    void setXianShiBaoXian(std::function<void(const std::shared_ptr<InsuranceMessage>&)> block) {
        xianShiBaoXian_ = std::move(block);
    }
    void tipBtnClick();
    const std::shared_ptr<InsuranceMessage>& insurance() const { return insurance_; }

    std::shared_ptr<pf::Label> insuranceTitle, insuranceName, countLabel;
    std::shared_ptr<pf::View> lineView;

    void layoutSubviews() override;
    std::string typeName() const override { return "InsuranceViewCell"; }

private:
    void insuranceMessageWithOrderNo(const std::string& flightNo);

    std::shared_ptr<PCMFlightOrderModel> dataSource_;
    std::shared_ptr<InsuranceMessage> insurance_;
    std::function<void(const std::shared_ptr<InsuranceMessage>&)> xianShiBaoXian_;
    RequestScope requests_;
};
