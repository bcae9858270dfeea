#include "common_info/AddTravellerTfTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

AddTravellerTfTableViewCell::AddTravellerTfTableViewCell(const std::string& reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    textLabel()->numberOfLines = 0;
    textLabel()->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    tf = std::make_shared<pf::TextField>();
    tf->clearButtonMode = pf::TextFieldViewMode::Always;
    tf->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    tf->returnKeyType = pf::ReturnKeyType::Done;
    contentView()->addSubview(tf);
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(226, 226, 226);
    contentView()->addSubview(line_);
}

void AddTravellerTfTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    textLabel()->setFrame({15, 0, 95, h});
    tf->setFrame({110, 0, DisplayHelpers::screenWidth() - 120, h});
    line_->setFrame({0, h - 0.5, w, 0.5});
}
