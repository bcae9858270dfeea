#include "orders/NewDetailPassagerCell.h"

#include "core/GlobalUtils+Lookups.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "orders/OrderViewKit.h"
#include "orders/PassengerFacts.h"
#include "platform/ui/Label.h"

using OrderViewKit::rgb;

std::shared_ptr<NewDetailPassagerCell> NewDetailPassagerCell::newDetailPassagerCell() {
    return std::make_shared<NewDetailPassagerCell>();
}

NewDetailPassagerCell::NewDetailPassagerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    const auto grey = rgb(102, 102, 102);
    chengjiren = OrderViewKit::label(content, 14, grey);
    passageNameLabel = OrderViewKit::label(content, 14, rgb(26, 26, 24));
    centerView = std::make_shared<pf::View>();
    wuPiaohaoView = std::make_shared<pf::View>();
    bottomView = std::make_shared<pf::View>();
    for (const auto& area : {centerView, wuPiaohaoView, bottomView}) content->addSubview(area);
    shengfenzhengHanzi = OrderViewKit::label(centerView.get(), 14, grey);
    passageCerNo = OrderViewKit::label(centerView.get(), 14, pf::Color::black());
    piaoHaoHanzi = OrderViewKit::label(centerView.get(), 14, grey);
    piaoHaoHanzi->setText("票号:");
    ticketNo = OrderViewKit::label(centerView.get(), 14, pf::Color::black());
    shengfenzhengHanzi2 = OrderViewKit::label(wuPiaohaoView.get(), 11, grey);
    passageCerNo2 = OrderViewKit::label(wuPiaohaoView.get(), 11, pf::Color::black());
    timeWithTuiPiaoHanZi = OrderViewKit::label(bottomView.get(), 14, grey);
    timeWithTuiPiaoHanZi->setText("申请时间:");
    dataTimeWithTuiPiao = OrderViewKit::label(bottomView.get(), 14, rgb(26, 26, 24));
    tuipiaoState = OrderViewKit::label(bottomView.get(), 14, rgb(253, 55, 96));
}

bool NewDetailPassagerCell::showsRefundArea(const std::string& status) {
    return !PassengerFacts::refundStateText(status).empty();
}

double NewDetailPassagerCell::rowHeight(const PCMFlightOrderModel& order, const PCMFlightPassengerModel& passenger) {
    const double base = order.flightTktNums.empty() ? 59 : 79;
    return showsRefundArea(passenger.status) ? base + 50 : base;
}

void NewDetailPassagerCell::setDataSource(std::shared_ptr<PCMFlightPassengerModel> passenger) {
    dataSource_ = std::move(passenger);
    if (!dataSource_ || !bigModel_) return;
    PCMFlightPassengerModel& p = *dataSource_;
    p.isOpen = true;

    if (!bigModel_->flightTktNums.empty()) {
        centerViewHeight = 40;
        centerView->hidden = false;
        wuPiaohaoView->hidden = true;
        wupiaohaoViewHeigh = 40;
        std::string pnr;
        PassengerFacts::ticketNumber(*bigModel_, p.certNo, pnr);
        ticketNo->setText(pnr);
    } else {
        centerViewHeight = 20;
        centerView->hidden = true;
        wuPiaohaoView->hidden = false;
        wupiaohaoViewHeigh = 20;
    }

    const std::string state = PassengerFacts::refundStateText(p.status);
    tuipiaoState->setText(state);
    bottomViewHeight = state.empty() ? 0 : 53;
    bottomView->hidden = state.empty();

    chengjiren->setText("乘机人" + std::to_string(row_ + 1));
    passageNameLabel->setText(p.passengerName);
    const std::string masked = PassengerFacts::certHideWithString(p.certNo, p.certType);
    const std::string caption = GlobalUtils::getCertTypeWithCode(pf::Value(p.certType));
    passageCerNo->setText(masked);
    passageCerNo2->setText(masked);
    shengfenzhengHanzi->setText(caption);
    shengfenzhengHanzi2->setText(caption);

    std::string time = kNoRefundTime;
    PassengerFacts::refundTime(*bigModel_, p.certNo, time);
    dataTimeWithTuiPiao->setText(time);
    setNeedsLayout();
}

void NewDetailPassagerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    chengjiren->setFrame({10, 8, 70, 20});
    passageNameLabel->setFrame({85, 8, width - 95, 20});
    const double areaTop = 8 + 20 + 3;
    centerView->setFrame({0, areaTop, width, centerViewHeight});
    wuPiaohaoView->setFrame({0, areaTop, width, wupiaohaoViewHeigh});
    shengfenzhengHanzi->setFrame({85, 0, 90, 20});
    passageCerNo->setFrame({175, 0, width - 185, 20});
    piaoHaoHanzi->setFrame({85, 20, 45, 20});
    ticketNo->setFrame({130, 20, width - 140, 20});
    shengfenzhengHanzi2->setFrame({85, 0, 70, 20});
    passageCerNo2->setFrame({155, 0, width - 165, 20});
    const double bottomTop = areaTop + (centerView->hidden ? wupiaohaoViewHeigh : centerViewHeight) + 3;
    bottomView->setFrame({0, bottomTop, width, bottomViewHeight});
    tuipiaoState->setFrame({10, 4, 90, 20});
    timeWithTuiPiaoHanZi->setFrame({10, 27, 80, 20});
    dataTimeWithTuiPiao->setFrame({90, 27, width - 100, 20});
}
