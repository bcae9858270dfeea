#pragma once
// BuyTicketView: the book-again block at the foot of a flight order's detail. A one-way order
// offers "订返程票（<arrival city>-<departure city>）" (buyNextBtn, backTicketBlock) above
// "再订一张" (buyAnotherBtn, anotherTicketBlock); an order with more segments offers only the
// second (the first hidden and disabled). The detail makes it 101 high for a one-way order and 56
// otherwise. Background RGB 230/230/230.
#include <functional>
#include <memory>
#include <string>

#include "orders/FlightTicketMessage.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class BuyTicketView : public pf::View {
public:
    static constexpr const char* kAnotherTitle = "再订一张";

    static std::shared_ptr<BuyTicketView> buyTicketView();
    BuyTicketView();

    void setDataSource(const FlightTicketMessage& message);
    void setBuyBackTicketBlock(std::function<void()> block) { backTicketBlock_ = std::move(block); }
    void setBuyAnotherTicketBlock(std::function<void()> block) { anotherTicketBlock_ = std::move(block); }
    void buyNextBtn();
    void buyAnotherBtnClick();

    std::shared_ptr<pf::Label> tickeLab, anotherTickeLab;
    std::shared_ptr<pf::Button> buyNextButton, buyAnotherBtn;
    double hideViewConstraint = 51;

    void layoutSubviews() override;
    std::string typeName() const override { return "BuyTicketView"; }

private:
    std::function<void()> backTicketBlock_, anotherTicketBlock_;
};
