#include "widgets/BaseTableViewCell.h"

#include "platform/ui/Label.h"

BaseTableViewCell::BaseTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {}

BaseTableViewCell::~BaseTableViewCell() = default;

void BaseTableViewCell::setSelected(bool selected, bool animated) {
    pf::TableViewCell::setSelected(selected, animated);
    auto background = std::make_shared<pf::View>(pf::Rect{0, 0, frame().width(), frame().height()});
    background->backgroundColor = pf::Color::rgb255(226, 226, 226);
    setSelectedBackgroundView(background);
}
