#include "widgets/NewFlightPriceDetail.h"

#include "core/SharedSelf.h"
#include "platform/ui/Label.h"

namespace {

pf::TextAttributes priceLineStyle(const pf::Font& font, const pf::Color& color) {
    pf::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    return attributes;
}

}  // namespace

std::shared_ptr<NewFlightPriceDetail> NewFlightPriceDetail::create(const pf::Rect& frame) {
    auto panel = std::make_shared<NewFlightPriceDetail>(frame);
    panel->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(panel));
    panel->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(panel));
    return panel;
}

NewFlightPriceDetail::NewFlightPriceDetail(const pf::Rect& frame) : pf::TableView(frame, pf::TableViewStyle::Plain) {
    rowHeight = kRowHeight;
    backgroundColor = pf::Color::white();
}

long NewFlightPriceDetail::numberOfRowsInSection(pf::TableView&, long) { return long(contentArray_.size()); }

double NewFlightPriceDetail::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return kRowHeight; }

std::shared_ptr<pf::TableViewCell> NewFlightPriceDetail::cellForRowAtIndexPath(pf::TableView&,
                                                                               const pf::IndexPath& indexPath) {
    // A new row each time, never one reused from another line.
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const size_t row = size_t(indexPath.row);
    cell->textLabel()->setText(row < titleArray_.size() ? titleArray_[row] : std::string());
    const std::string& amount = row < contentArray_.size() ? contentArray_[row] : std::string();
    const pf::Color red = pf::Color::rgb255(255, 55, 96);
    auto detail = cell->detailTextLabel();
    detail->setTextColor(red);
    detail->setText(amount);
    if (isConfirmOrderVc_ && row + 1 == contentArray_.size() && pf::utf16Length(amount) >= 4) {
        pf::AttributedString text(amount, priceLineStyle(detail->font(), red));
        text.addForegroundColor(pf::Color::black(), pf::Range{0, 4});
        detail->setAttributedText(text);
    }
    return cell;
}
