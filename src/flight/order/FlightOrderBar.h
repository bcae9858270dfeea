#pragma once
// FlightOrderBar: the bar at the foot of the flight order form: the total (`orderTotal`, "¥N" in
// red, "￥---" before the first price), "明细" and "预订". The total or "明细" slides the price lines
// (`priceDetail`, the pricing's lines, 44 points each) up over a dim layer (`priceDetailDim`) above
// the bar; a second tap slides them down, a tap on the layer takes them away at once.
#include <memory>
#include <string>
#include <vector>

namespace pf {
class Button;
class View;
}  // namespace pf
class FlightOrderPricing;
class NewFlightPriceDetail;

class FlightOrderBarDelegate {
public:
    virtual ~FlightOrderBarDelegate() = default;
    // "预订".
    virtual void orderBarBookTapped() = 0;
};

class FlightOrderBar : public std::enable_shared_from_this<FlightOrderBar> {
public:
    static constexpr const char* kTotalId = "orderTotal";         // the total
    static constexpr const char* kPriceDetailId = "priceDetail";  // the price lines over the dim layer
    static constexpr long kTotalLabelTag = 300;
    static constexpr long kOrderButtonTag = 400;

    FlightOrderBar(const FlightOrderPricing& pricing, std::weak_ptr<FlightOrderBarDelegate> delegate);

    static double height();
    // Adds the bar at the foot of `view` (the form's, under a 64-point bar).
    void install(const std::shared_ptr<pf::View>& view);
    // The total, "¥" and `total` as written.
    void showTotal(const std::string& total);

    // The price lines shown, or taken down when they show.
    void togglePriceDetail();
    bool detailShown() const { return dim_ != nullptr; }
    // The price lines taken away at once.
    void hideDetail();

private:
    void createDim();
    void book();

    const FlightOrderPricing& pricing_;
    std::weak_ptr<FlightOrderBarDelegate> delegate_;
    std::weak_ptr<pf::View> view_;
    std::shared_ptr<pf::Button> dim_;
    std::shared_ptr<pf::Button> detailButton_;
    std::weak_ptr<NewFlightPriceDetail> lines_;
};
