#include "orders/InsuranceViewCell.h"

#include "core/Amounts.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/IntegerTexts.h"
#include "orders/OrderViewKit.h"
#include "orders/PCMNWE+AfterSale.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

std::shared_ptr<InsuranceMessage> InsuranceMessage::ofReply(const ServiceReply& reply) {
    const pf::Value body = reply.body;
    const pf::Value& status = body["status"];
    const std::string code = status.isString() ? status.asString() : status.toString();
    if (code != "1000") return std::make_shared<InsuranceMessage>();
    auto message = fromDictionary(body);
    if (!message) message = std::make_shared<InsuranceMessage>();
    message->isSuccess = true;
    return message;
}

std::shared_ptr<InsuranceViewCell> InsuranceViewCell::create() {
    auto cell = std::make_shared<InsuranceViewCell>();
    std::weak_ptr<InsuranceViewCell> weak = cell;
    cell->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tipBtnClick();
    }));
    return cell;
}

InsuranceViewCell::InsuranceViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    insuranceTitle = OrderViewKit::label(content, 13, pf::Color::black());
    insuranceTitle->setText("其他");
    insuranceTitle->sizeToFit();
    insuranceName = OrderViewKit::label(content, 14, pf::Color::red());
    countLabel = OrderViewKit::label(content, 14, pf::Color::black());
    lineView = std::make_shared<pf::View>();
    lineView->backgroundColor = pf::Color::lightGray();
    content->addSubview(lineView);
}

void InsuranceViewCell::setDataSource(std::shared_ptr<PCMFlightOrderModel> order) {
    dataSource_ = std::move(order);
    if (!dataSource_) return;
    const PCMFlightOrderModel& o = *dataSource_;
    insuranceName->setText(kName);
    insuranceName->sizeToFit();
    const bool insured = o.flightPassengers.empty() || !o.flightPassengers.front() ||
                         o.flightPassengers.front()->isInsure != "0";
    const std::string copies = IntegerTexts::product(Amounts::integerText(o.totalPerson), o.flightSegments.size());
    countLabel->setText(insured ? " " + copies + " 份" : std::string(" 无 "));
    countLabel->sizeToFit();
    const std::string flightNo =
        o.flightSegments.empty() || !o.flightSegments.front() ? std::string() : o.flightSegments.front()->flightNo;
    insuranceMessageWithOrderNo(flightNo);
    setNeedsLayout();
}

void InsuranceViewCell::insuranceMessageWithOrderNo(const std::string& flightNo) {
    std::weak_ptr<InsuranceViewCell> weak = sharedSelf(this);
    requests_.add(PCMNWE::travelInsuranceWithOrderNo(flightNo, [weak](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->insurance_ = InsuranceMessage::ofReply(reply);
    }));
}

void InsuranceViewCell::tipBtnClick() {
    if (xianShiBaoXian_) xianShiBaoXian_(insurance_);
}

void InsuranceViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Size title = insuranceTitle->frame().size;
    insuranceTitle->setFrame({10, 10, title.width, title.height});
    const pf::Size name = insuranceName->frame().size;
    insuranceName->setFrame({135, 10, name.width, name.height});
    const pf::Size count = countLabel->frame().size;
    countLabel->setFrame({name.width + 150, 10, count.width, count.height});
    lineView->setFrame({10, 0, bounds().width() - 10, 0.5});
}
