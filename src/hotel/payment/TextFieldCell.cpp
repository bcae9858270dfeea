#include "hotel/payment/TextFieldCell.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

std::shared_ptr<TextFieldCell> TextFieldCell::textFieldCellWithTableView(pf::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<TextFieldCell>(tableView.dequeueReusableCell(kIdentifier));
    return cell ? cell : std::make_shared<TextFieldCell>();
}

TextFieldCell::TextFieldCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    auto title = std::make_shared<pf::Label>();
    title->setFont(font);
    title->setTextColor(pf::Color::black());
    title->setTextAlignment(pf::TextAlignment::Left);
    contentView()->addSubview(title);
    leftLabel_ = title;
    auto field = std::make_shared<pf::TextField>();
    field->setFont(font);
    field->setTextColor(pf::Color::black());
    field->returnKeyType = pf::ReturnKeyType::Done;
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    contentView()->addSubview(field);
    rightTextField_ = field;
    auto image = std::make_shared<pf::ImageView>();
    contentView()->addSubview(image);
    rightImageView_ = image;
    auto line = std::make_shared<pf::View>();
    line->backgroundColor = pf::Color::rgb255(235, 235, 235);
    contentView()->addSubview(line);
    lineView_ = line;
}

void TextFieldCell::setRightImageStr(const std::string& name) {
    rightImageStr_ = name;
    if (auto image = rightImageView()) image->setImage(name.empty() ? nullptr : pf::Image::named(name));
    setNeedsLayout();
}

void TextFieldCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double h = bounds().height();
    const double w = pf::Screen::main().bounds().size.width;
    auto title = leftLabel();
    auto field = rightTextField();
    auto image = rightImageView();
    if (!title || !field || !image) return;
    title->setFrame(pf::Rect(20, 0, 80, h));
    const pf::Size size = image->image() && !rightImageStr_.empty() ? image->image()->size() : pf::Size{0, 0};
    image->setFrame(pf::Rect(w - 10 - size.width, (h - size.height) / 2, size.width, size.height));
    const double fieldX = title->frame().maxX() + 20;
    field->setFrame(pf::Rect(fieldX, 0, image->frame().x() - 20 - fieldX, h));
    if (auto line = lineView_.lock()) line->setFrame(pf::Rect(0, 0, w, 1));
}
