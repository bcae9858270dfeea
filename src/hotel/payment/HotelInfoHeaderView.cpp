#include "hotel/payment/HotelInfoHeaderView.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"

HotelInfoHeaderView::HotelInfoHeaderView(const pf::Rect& frame) : pf::View(frame) {}

void HotelInfoHeaderView::createTableView() {
    if (headerTableView_) return;
    const double w = pf::Screen::main().bounds().size.width;
    containerView_ = std::make_shared<pf::View>(bounds());
    containerView_->backgroundColor = pf::Color::clear();
    addSubview(containerView_);
    headerTableView_ = std::make_shared<pf::TableView>(pf::Rect(8, 8, w - 16, height_ - 16), pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    headerTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    headerTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    headerTableView_->backgroundColor = pf::Color::clear();
    headerTableView_->bounces = false;
    headerTableView_->showsVerticalScrollIndicator = false;
    headerTableView_->showsHorizontalScrollIndicator = false;
    headerTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    containerView_->addSubview(headerTableView_);
}

long HotelInfoHeaderView::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 0 ? 1 : long(titleArrayM_.size());
}

double HotelInfoHeaderView::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.section == 0 ? 44 : 30;
}

std::shared_ptr<pf::View> HotelInfoHeaderView::viewForFooterInSection(pf::TableView&, long) {
    return std::make_shared<pf::View>();
}

std::shared_ptr<pf::TableViewCell> HotelInfoHeaderView::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                              const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = tableView.dequeueReusableCell("HotelHeaderView");
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "HotelHeaderView");
            auto line = std::make_shared<pf::View>(pf::Rect(0, 43, pf::Screen::main().bounds().size.width, 1));
            line->backgroundColor = pf::Color::rgb255(239, 239, 244);
            cell->contentView()->addSubview(line);
        }
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->textLabel()->setText(kTitle);
        cell->textLabel()->setFont(pf::Font::system(17));
        cell->textLabel()->setTextColor(pf::Color::rgb255(102, 102, 102));
        return cell;
    }
    auto cell = tableView.dequeueReusableCell("HotelInfoHeaderView");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "HotelInfoHeaderView");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const size_t row = size_t(indexPath.row);
    cell->textLabel()->setText(row < titleArrayM_.size() ? titleArrayM_[row] : std::string());
    cell->textLabel()->setFont(pf::Font::system(14));
    cell->detailTextLabel()->setText(row < contentArrayM_.size() ? contentArrayM_[row] : std::string());
    cell->detailTextLabel()->setFont(pf::Font::system(14));
    cell->detailTextLabel()->setTextColor(pf::Color::black());
    return cell;
}
