#pragma once
// InlandFlightsDetailViewController: the flight order form, created empty and pushed by the flight
// lists. One way it gets the chosen flight, its cabin and the cabin text of the cabin row; a round
// trip gets the outbound leg (`oneFlightModel`, `oneCabinModel`), the return leg (`towFlightModel`,
// `towCabinModel`) and `isRoundTrip`. The form itself comes with the order work; this is what the
// lists hand it.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class NewCabinModel;
class NewFlightModel;

class InlandFlightsDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;

    void setOneCabinModel(std::shared_ptr<NewCabinModel> cabin) { oneCabinModel_ = std::move(cabin); }
    const std::shared_ptr<NewCabinModel>& oneCabinModel() const { return oneCabinModel_; }
    void setOneFlightModel(std::shared_ptr<NewFlightModel> flight) { oneFlightModel_ = std::move(flight); }
    const std::shared_ptr<NewFlightModel>& oneFlightModel() const { return oneFlightModel_; }
    void setOneCangWeiStr(const std::string& text) { oneCangWeiStr_ = text; }
    const std::string& oneCangWeiStr() const { return oneCangWeiStr_; }
    void setTowFlightModel(std::shared_ptr<NewFlightModel> flight) { towFlightModel_ = std::move(flight); }
    const std::shared_ptr<NewFlightModel>& towFlightModel() const { return towFlightModel_; }
    void setTowCabinModel(std::shared_ptr<NewCabinModel> cabin) { towCabinModel_ = std::move(cabin); }
    const std::shared_ptr<NewCabinModel>& towCabinModel() const { return towCabinModel_; }
    void setIsRoundTrip(bool value) { isRoundTrip_ = value; }
    bool isRoundTrip() const { return isRoundTrip_; }

    std::string typeName() const override { return "InlandFlightsDetailViewController"; }

private:
    std::shared_ptr<NewCabinModel> oneCabinModel_, towCabinModel_;
    std::shared_ptr<NewFlightModel> oneFlightModel_, towFlightModel_;
    std::string oneCangWeiStr_;
    bool isRoundTrip_ = false;
};
