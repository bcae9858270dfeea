#include "orders/FlightReturnPassengerCell.h"

#include "core/GlobalUtils+Lookups.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "orders/OrderViewKit.h"
#include "orders/PassengerFacts.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"

using OrderViewKit::rgb;

namespace {

// `text` whose first `greyLength` characters are in RGB 102/102/102.
pf::AttributedString captioned(const std::string& text, size_t greyLength) {
    pf::AttributedString out(text);
    out.addForegroundColor(rgb(102, 102, 102), pf::Range{0, greyLength});
    return out;
}

}  // namespace

std::shared_ptr<FlightReturnPassengerCell> FlightReturnPassengerCell::newDetailPassagerCell() {
    return std::make_shared<FlightReturnPassengerCell>();
}

FlightReturnPassengerCell::FlightReturnPassengerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    chengjiren = OrderViewKit::label(content, 14, rgb(102, 102, 102));
    passageNameLabel = OrderViewKit::label(content, 14, pf::Color::black());
    passageCerNo = OrderViewKit::label(content, 11, pf::Color::black());
    ticketNo = OrderViewKit::label(content, 11, pf::Color::black());
    timeWithTuiPiaoHanZi = OrderViewKit::label(content, 14, rgb(102, 102, 102));
    timeWithTuiPiaoHanZi->setText("申请时间:");
    dataTimeWithTuiPiao = OrderViewKit::label(content, 14, rgb(26, 26, 24));
    tuipiaoState = OrderViewKit::label(content, 14, rgb(253, 55, 96));
}

double FlightReturnPassengerCell::returnCellWithHeight() {
    return 2 * OrderViewKit::lineHeight(14) + 2 * OrderViewKit::lineHeight(11) + 50;
}

void FlightReturnPassengerCell::setBigModel(std::shared_ptr<PCMFlightOrderModel> order) {
    bigModel_ = std::move(order);
    if (!bigModel_ || !dataSource_) return;
    const PCMFlightPassengerModel& p = *dataSource_;
    chengjiren->setText("乘机人" + std::to_string(row_ + 1));
    passageNameLabel->setText(p.passengerName);
    const std::string caption = GlobalUtils::getCertTypeWithCode(pf::Value(p.certType));
    passageCerNo->setAttributedText(
        captioned(caption + PassengerFacts::certHideWithString(p.certNo, p.certType), pf::utf16Length(caption)));
    if (const std::string state = PassengerFacts::refundStateText(p.status); !state.empty()) tuipiaoState->setText(state);
    if (std::string pnr; PassengerFacts::ticketNumber(*bigModel_, p.certNo, pnr)) {
        ticketNo->setAttributedText(captioned("票号:" + pnr, 3));
    }
    if (std::string time; PassengerFacts::refundTime(*bigModel_, p.certNo, time)) dataTimeWithTuiPiao->setText(time);
    setNeedsLayout();
}

void FlightReturnPassengerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    const double big = OrderViewKit::lineHeight(14);
    const double small = OrderViewKit::lineHeight(11);
    chengjiren->setFrame({10, 10, 70, big});
    passageNameLabel->setFrame({85, 10, width / 2 - 85, big});
    tuipiaoState->setFrame({width / 2, 10, width / 2 - 10, big});
    tuipiaoState->setTextAlignment(pf::TextAlignment::Right);
    passageCerNo->setFrame({85, 10 + big + 5, width - 95, small});
    ticketNo->setFrame({85, 10 + big + 5 + small + 5, width - 95, small});
    timeWithTuiPiaoHanZi->setFrame({10, 10 + big + 2 * small + 20, 80, big});
    dataTimeWithTuiPiao->setFrame({90, 10 + big + 2 * small + 20, width - 100, big});
}
