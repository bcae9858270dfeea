#include "flight/order/FlightDetailTableView.h"

#include "platform/ui/Label.h"

void FlightDetailTableView::createTableView() {
    const auto old = subviews();
    for (const auto& v : old) v->removeFromSuperview();
    const double w = bounds().width();
    auto heading = std::make_shared<pf::Label>(pf::Rect{15, 5, w - 30, kLineHeight});
    heading->setText("费用明细");
    heading->setFont(pf::Font::boldSystem(14));
    addSubview(heading);
    double y = 5 + kLineHeight;
    const size_t lines = std::min(titleArrayHeader.size(), contentArrayHeader.size());
    for (size_t i = 0; i < lines; ++i) {
        auto title = std::make_shared<pf::Label>(pf::Rect{15, y, w / 2 - 15, kLineHeight});
        title->setText(titleArrayHeader[i]);
        title->setFont(pf::Font::system(13));
        auto amount = std::make_shared<pf::Label>(pf::Rect{w / 2, y, w / 2 - 15, kLineHeight});
        amount->setText(contentArrayHeader[i]);
        amount->setFont(pf::Font::system(13));
        amount->setTextAlignment(pf::TextAlignment::Right);
        amount->setTextColor(pf::Color::rgb255(253, 55, 96));
        addSubview(title);
        addSubview(amount);
        y += kLineHeight;
    }
    auto phone = std::make_shared<pf::Label>(pf::Rect{15, y, w - 30, kLineHeight});
    phone->setText("联系手机:" + contactPhone);
    phone->setFont(pf::Font::system(13));
    addSubview(phone);
}
