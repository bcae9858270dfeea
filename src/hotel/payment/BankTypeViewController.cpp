#include "hotel/payment/BankTypeViewController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

void BankTypeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(tableView_);
}

long BankTypeViewController::numberOfRowsInSection(pf::TableView&, long) { return long(bankTypeArray_.size()); }

std::shared_ptr<pf::TableViewCell> BankTypeViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                 const pf::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell("Cell");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "Cell");
    auto label = cell->textLabel();
    const size_t row = size_t(indexPath.row);
    label->setText(row < bankTypeArray_.size() && bankTypeArray_[row] ? bankTypeArray_[row]->cardName : "");
    label->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    if (indexPath.row == selectedRow_) {
        label->setTextColor(pf::Color::rgb255(66, 193, 234));
        cell->setAccessoryView(std::make_shared<pf::ImageView>(pf::Image::named(kCheckImage)));
    } else {
        label->setTextColor(pf::Color::rgb255(102, 102, 102));
        cell->setAccessoryView(nullptr);
    }
    return cell;
}

void BankTypeViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    selectedRow_ = indexPath.row;
    if (returnSelectedRow_) returnSelectedRow_(indexPath.row);
    if (auto nav = navigationController()) nav->popViewController(true);
}
