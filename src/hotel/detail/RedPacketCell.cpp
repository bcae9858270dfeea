#include "hotel/detail/RedPacketCell.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

RedPacketCell::RedPacketCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    redPacketIcon_ = std::make_shared<pf::ImageView>(pf::Image::named("flighthotelsmall"));
    auto label = [k] {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(14 + k));
        l->setTextColor(pf::Color::rgb255(77, 77, 77));
        return l;
    };
    title_ = label();
    endTime_ = label();
    useBtn_ = std::make_shared<pf::Button>();
    useBtn_->setImage(pf::Image::named("circleBoxNormal"), pf::ControlState::Normal);
    useBtn_->setImage(pf::Image::named("circleBoxSelected"), pf::ControlState::Selected);
    useBtn_->accessibilityLabel = "使用";
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    for (const std::shared_ptr<pf::View>& v :
         std::initializer_list<std::shared_ptr<pf::View>>{redPacketIcon_, title_, endTime_, useBtn_, lineView_}) {
        contentView()->addSubview(v);
    }
}

std::shared_ptr<RedPacketCell> RedPacketCell::redPacketCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<RedPacketCell>(tableView.dequeueReusableCell(kIdentifier))) return reused;
    auto cell = std::make_shared<RedPacketCell>();
    cell->useBtn_->addTarget(std::weak_ptr<RedPacketCell>(cell), &RedPacketCell::useBtnClick,
                             pf::ControlEvents::TouchUpInside);
    return cell;
}

void RedPacketCell::setRedPecketModel(const std::shared_ptr<RedPecketModel>& model) {
    model_ = model;
    title_->setText(model ? model->title() : "");
    char text[160];
    std::snprintf(text, sizeof text, kEndTimeFormat, model ? model->endtime.c_str() : "");
    endTime_->setText(text);
    setNeedsLayout();
}

void RedPacketCell::setUsed(bool used) { useBtn_->setSelected(used); }

void RedPacketCell::useBtnClick() {
    useBtn_->setSelected(!useBtn_->isSelected());
    if (useRedPacket_) {
        const float amount = model_ ? Amounts::floatValue(model_->couponamount) : 0.0f;
        auto block = useRedPacket_;
        block(index_, useBtn_->isSelected(), amount);
    }
}

void RedPacketCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    const pf::Size icon = redPacketIcon_->image() ? redPacketIcon_->image()->size() : pf::Size{20, 20};
    redPacketIcon_->setFrame(pf::Rect(10, (h - icon.height) / 2, icon.width, icon.height));
    auto normal = pf::Image::named("circleBoxNormal");
    const pf::Size box = normal ? normal->size() : pf::Size{22, 22};
    useBtn_->setFrame(pf::Rect(w - 10 - box.width, (h - box.height) / 2, box.width, box.height));
    const double x = 10 + icon.width + 10;
    const double width = useBtn_->frame().x() - 10 - x;
    title_->setFrame(pf::Rect(x, 0, width, h / 2));
    endTime_->setFrame(pf::Rect(x, h / 2, width, h / 2));
    lineView_->setFrame(pf::Rect(0, h - 1, w, 1));
}
