#include "hotel/orders/PCMStateTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

// The dashed divider: dashes of 2 points with gaps of 2, starting at phase 1.
class StateRowDashedLine : public pf::ImageView {
public:
    explicit StateRowDashedLine(const pf::Rect& frame) : pf::ImageView(frame) {}
    void draw(pf::DrawContext& ctx) const override {
        const pf::Point from{1, 1};
        const pf::Point to{bounds().width(), bounds().height()};
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0) return;
        const pf::Color grey = pf::Color::rgb255(150, 150, 150);
        for (double start = -1; start < length; start += 4) {
            const double a = std::max(start, 0.0), b = std::min(start + 2, length);
            if (b <= a) continue;
            ctx.drawLine(pf::Point{from.x + dx * a / length, from.y + dy * a / length},
                         pf::Point{from.x + dx * b / length, from.y + dy * b / length}, grey, 1);
        }
    }
    std::string typeName() const override { return "DashedLine"; }
};

std::shared_ptr<pf::Label> stateRowLabel(pf::View& parent, double size) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(pf::Color::rgb255(51, 51, 51));
    parent.addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<PCMStateTableViewCell> PCMStateTableViewCell::createStateTableCell() {
    auto cell = std::make_shared<PCMStateTableViewCell>();
    cell->wire();
    return cell;
}

std::shared_ptr<pf::ImageView> PCMStateTableViewCell::createImageViewWith(const pf::Rect& frame) {
    return std::make_shared<StateRowDashedLine>(frame);
}

PCMStateTableViewCell::PCMStateTableViewCell() {
    const int step = DisplayHelpers::fontStepForScreen();
    auto& content = *contentView();
    stateCaption_ = stateRowLabel(content, 15);
    stateCaption_->setText("订单状态:");
    stateLabel = stateRowLabel(content, 15);
    stateLabel->setTextColor(pf::Color::rgb255(253, 55, 96));
    stateLabel->numberOfLines = 2;
    paymoneyLabel = stateRowLabel(content, 13);
    paymoneyLabel->setTextColor(pf::Color::rgb255(253, 55, 96));
    methodOfPayment = stateRowLabel(content, 13);
    cancleBtn = pf::Button::create();
    cancleBtn->setTitle(kCancelTitle, pf::ControlState::Normal);
    cancleBtn->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    cancleBtn->titleLabel()->setFont(pf::Font::boldSystem(14 + step));
    cancleBtn->layer().cornerRadius = 5;
    cancleBtn->clipsToBounds = true;
    content.addSubview(cancleBtn);
    detailBtn = pf::Button::create();
    detailBtn->setTitle(kDetailTitle, pf::ControlState::Normal);
    detailBtn->setTitleColor(pf::Color::rgb255(66, 193, 234), pf::ControlState::Normal);
    detailBtn->titleLabel()->setFont(pf::Font::system(13 + step));
    content.addSubview(detailBtn);
    line_view = std::make_shared<pf::View>();
    line_view->backgroundColor = pf::Color::rgb255(217, 217, 217);
    content.addSubview(line_view);
    xian_image = createImageViewWith(pf::Rect(0, 0, 300, 1));
    content.addSubview(xian_image);
    if (auto detail = detailTextLabel()) detail->setFont(pf::Font::system(13 + step));
    setOrderState("");
}

void PCMStateTableViewCell::wire() {
    auto self = sharedSelf(this);
    cancleBtn->addTarget(self, &PCMStateTableViewCell::CancleClick, pf::ControlEvents::TouchUpInside);
    detailBtn->addTarget(self, &PCMStateTableViewCell::DetailFareClick, pf::ControlEvents::TouchUpInside);
}

void PCMStateTableViewCell::setOrderState(const std::string& code) {
    const long value = Amounts::leadingInteger(code);
    const bool open = value >= 1 && value <= 3;
    cancleBtn->backgroundColor = open ? pf::Color::rgb255(253, 55, 96) : pf::Color::rgb255(189, 189, 189);
    cancleBtn->setEnabled(open);
}

void PCMStateTableViewCell::DetailFareClick() {
    if (auto d = delegate_.lock()) d->detailFareDelegateClick();
}

void PCMStateTableViewCell::CancleClick(pf::Button& button) {
    button.setTitle(kCancelTitle, pf::ControlState::Normal);
    if (auto d = delegate_.lock()) d->hotailBtnClik(button);
}

void PCMStateTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const double line15 = stateLabel->font().size * 1.2 * 2;
    stateCaption_->setFrame(pf::Rect(15, 15, 80, line15));
    stateLabel->setFrame(pf::Rect(95, 15, w - 200, line15));
    cancleBtn->setFrame(pf::Rect(w - 95, 15, 80, 32));
    xian_image->setFrame(pf::Rect(15, h / 2, w - 30, 1));
    const double line13 = paymoneyLabel->font().size * 1.2;
    const double y = h / 2 + 12;
    paymoneyLabel->setFrame(pf::Rect(15, y, (w - 30) / 3, line13 + 8));
    methodOfPayment->setFrame(pf::Rect(15 + (w - 30) / 3, y, (w - 30) / 3, line13 + 8));
    detailBtn->setFrame(pf::Rect(w - 15 - 80, y, 80, line13 + 8));
    line_view->setFrame(pf::Rect(0, h - 1, w, 1));
}
