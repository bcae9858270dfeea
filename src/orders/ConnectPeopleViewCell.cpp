#include "orders/ConnectPeopleViewCell.h"

#include "core/orders/FlightContract.h"
#include "orders/OrderViewKit.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

pf::Size FlightPersonMessage::liscenceSize() {
    return OrderViewKit::measure("身份证：4999999999999 99999     ", 13, OrderViewKit::screenWidth());
}

ConnectPeopleViewCell::ConnectPeopleViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    connectPeople = OrderViewKit::label(content, 13, pf::Color::black());
    connectPhoneNumber = OrderViewKit::label(content, 14, pf::Color::black());
    viewLine = std::make_shared<pf::View>();
    viewLine->backgroundColor = OrderViewKit::rgb(170, 170, 170);
    viewLine->hidden = true;
    content->addSubview(viewLine);
}

void ConnectPeopleViewCell::setDataSource(std::shared_ptr<FlightContract> contact) {
    dataSource_ = std::move(contact);
    connectPeople->setText(kCaption);
    connectPeople->setTextColor(OrderViewKit::rgb(102, 102, 102));
    connectPhoneNumber->setText(dataSource_ ? dataSource_->mobilePhone : "");
    connectPeople->sizeToFit();
    setNeedsLayout();
}

void ConnectPeopleViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double height = bounds().height();
    const pf::Size number = pf::TextMetrics::current().measure("身份证：499999999999999999    ", OrderViewKit::font(13),
                                                                OrderViewKit::screenWidth());
    const pf::Size caption = connectPeople->frame().size;
    connectPeople->setFrame({10, (height - caption.height) / 2, caption.width, caption.height});
    connectPhoneNumber->setFrame({135, (height - number.height) / 2, number.width, number.height});
    viewLine->setFrame({0, height - 0.5, OrderViewKit::screenWidth(), 0.5});
}
