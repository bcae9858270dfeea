#include "platform/lists/TableViewHeaderFooterView.h"

#include <algorithm>

#include "platform/ui/Label.h"

namespace pf {

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string reuseIdentifier)
    : View(Rect(0, 0, 320, 22)), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
}

TableViewHeaderFooterView::~TableViewHeaderFooterView() = default;

std::shared_ptr<Label> TableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setFont(Font::system(14));
        textLabel_->setTextColor(Color::rgb255(109, 109, 114));
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

void TableViewHeaderFooterView::layoutSubviews() {
    contentView_->setFrame(bounds());
    if (textLabel_) textLabel_->setFrame(Rect(15, 0, std::max(0.0, bounds().width() - 30), bounds().height()));
}

}  // namespace pf
