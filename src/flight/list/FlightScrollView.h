#pragma once
// FlightScrollView: one cabin card (230 × 130) of an expanded flight: the price "￥<adult price>"
// as received, the seats, the class and the discount ("4.5折", "全价"), a more-cabins button
// ("更多舱位") and a book button ("预订", corners rounded 3).
//
// Seats and class: on the "WQ" channel the status as received and "头等舱" for a 头等舱 cabin,
// "经济舱" for any other; elsewhere "充足" for ">9" (else the status) and the cabin's cabinText.
// A card without a cabin shows empty texts and its buttons do nothing.
//
// More cabins: the first tap reverses the card's cabin list (kept for the card's life); every tap
// posts the list, the flight, the shown cabin's code and the channel ("WQ"/"51Book") as
// "MoreTickClick", or "RoundMoreTickClick" on a card of the return leg (isRoundTrip and isSecond).
// Book: a logged-in member posts the shown cabin, the flight and the cabin code as
// "yudingBtnClick" ("RoundyudingBtnClick" on the return leg); for a guest the delegate is told.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class FlightScrollView;
class NewCabinModel;
class NewFlightModel;

class FlightScrollViewDelegate {
public:
    virtual ~FlightScrollViewDelegate() = default;
    virtual void flightScrollViewClickMoreTicketBtn(FlightScrollView& card, pf::Button& button,
                                                    const std::vector<std::shared_ptr<NewCabinModel>>& cabins) {}
    virtual void flightScrollViewClickBuyTickBtn(FlightScrollView& card, pf::Button& button) {}
};

class FlightScrollView : public pf::View {
public:
    static constexpr const char* kMoreTitle = "更多舱位";
    static constexpr const char* kBookTitle = "预订";

    static std::shared_ptr<FlightScrollView> flightScrollView();
    FlightScrollView();

    std::shared_ptr<NewFlightModel> secondNewFlight;
    std::vector<std::shared_ptr<NewCabinModel>> cabinsArray;
    std::string discount;
    long showCount = 0;
    std::string cangWeiStr;
    bool isRoundTrip = false;
    bool isSecond = false;
    std::weak_ptr<FlightScrollViewDelegate> delegate;

    std::shared_ptr<pf::Label> ticketPrice, ticketCount, jingjiCang, zheKou;
    std::shared_ptr<pf::Button> submitButton, moreButton;

    // Keeps the cabin and fills the card (the flight is set first).
    void setShowCabin(std::shared_ptr<NewCabinModel> cabin);
    const std::shared_ptr<NewCabinModel>& showCabin() const { return showCabin_; }

    void moreTicket(pf::Button& button);
    void buyBtn(pf::Button& button);

    void layoutSubviews() override;
    std::string typeName() const override { return "FlightScrollView"; }

private:
    std::shared_ptr<NewCabinModel> showCabin_;
    std::shared_ptr<pf::View> box_;
};
