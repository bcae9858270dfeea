#include "messages/ZqvPersonalNewsViewController.h"

#include "base/Router.h"
#include "base/screens/MessagesScreens.h"
#include "core/SharedSelf.h"
#include "messages/BackBarItem.h"
#include "messages/IndexDetailModel.h"
#include "core/PCMNWE+MemberHome.h"
#include "messages/PCMNWE+Messages.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PersonalCenterCell.h"

namespace {

using Menu = ZqvPersonalNewsViewController;

}  // namespace

void Menu::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    navigationItem()->setLeftBarButtonItem(BackBarItem::popping(sharedSelf(this)));

    tableView_ = std::make_shared<pf::TableView>(view()->bounds(), pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect{}));
    tableView_->registerClass(PersonalCenterCell::kReuseIdentifier, [] { return std::make_shared<PersonalCenterCell>(); });
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
}

void Menu::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    std::weak_ptr<Menu> weak = sharedSelf(this);
    requests_.add(PCMNWE::getIndexDetail("", [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto counts = reply.accepted() ? reply.record<IndexDetailModel>() : nullptr;
        if (!s || !counts) return;
        s->notificationCount_ = counts->noticeCount;
        s->chatCount_ = counts->chatCount;
        s->tableView_->reloadData();
    }));
}

double Menu::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return pf::Screen::main().bounds().width() / 320 * 44;
}

std::shared_ptr<pf::TableViewCell> Menu::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const Row& row = kRows[indexPath.row];
    auto cell = std::static_pointer_cast<PersonalCenterCell>(
        tableView.dequeueReusableCell(PersonalCenterCell::kReuseIdentifier, indexPath));
    cell->number_label()->hidden = true;
    cell->title_image()->setImage(pf::Image::named(row.image));
    cell->name_label()->setText(row.title);
    const int64_t count = row.notices ? notificationCount_ : chatCount_;
    if (count != 0) cell->setNumberLabelTextWithNSString(std::to_string(count));
    return cell;
}

void Menu::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const Row& row = kRows[indexPath.row];
    pf::Analytics::shared().event(row.event);
    Router::push(*this, Routes::kNoticesAndContacts, {.isNotification = row.notices, .titleName = row.title});
}
