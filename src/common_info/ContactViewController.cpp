#include "common_info/ContactViewController.h"

#include "core/booking/ContactModel.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

ContactViewController::ContactViewController() = default;

void ContactViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    setTitle(kTitle);
    if (!isAccount) {
        auto done = pf::BarButtonItem::withTitle(kDoneTitle);
        done->tintColor = pf::Color::black();
        done->titleFont = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
        done->setTarget(self, &ContactViewController::finishAction);
        navigationItem()->setRightBarButtonItem(done);
    }

    auto root = view();
    const double w = root->bounds().width();
    tableView_ = std::make_shared<pf::TableView>(root->bounds(), pf::TableViewStyle::Plain);
    tableView_->backgroundColor = pf::Color::rgb255(240, 240, 240);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    const bool account = isAccount;
    tableView_->registerClass(ContactTableViewCell::kReuseIdentifier,
                              [account] { return ContactTableViewCell::create(account); });

    addHeaderView_ = std::make_shared<pf::View>(pf::Rect{0, 0, w, 60});
    auto add = pf::Button::create();
    add->setFrame({10, 8, w - 20, 44});
    add->backgroundColor = pf::Color::white();
    add->layer().cornerRadius = 3;
    add->setImage(pf::Image::named("plusImage"), pf::ControlState::Normal);
    add->setTitle(kAddTitle, pf::ControlState::Normal);
    add->setTitleColor(isAccount ? pf::Color::rgb255(51, 51, 51) : pf::Color::rgb255(224, 0, 47),
                       pf::ControlState::Normal);
    add->titleLabel()->setFont(pf::Font::system(15));
    add->addTarget(self, &ContactViewController::addAction, pf::ControlEvents::TouchUpInside);
    addHeaderView_->addSubview(add);
    tableView_->setTableHeaderView(addHeaderView_);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);
}

void ContactViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadContacts();
}

void ContactViewController::loadContacts() {
    contactArray_.clear();
    tableView_->reloadData();
    if (!contactModel) contactModel = std::make_shared<ContactModel>();
    if (loading_) loading_->cancel();  // the newer load answers
    ViewLoading::beginLoading(view());
    std::weak_ptr<ContactViewController> weak = weakSelf(this);
    loading_ = PCMNWE::searchContactWithMemberid(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (!reply.accepted()) return;
        self->contactArray_ = reply.records<ContactModel>();
        self->tableView_->reloadData();
        self->contactCount_ = long(self->contactArray_.size());
    });
    requests().add(loading_);
}

long ContactViewController::numberOfRowsInSection(pf::TableView&, long) { return long(contactArray_.size()); }

double ContactViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return ContactTableViewCell::kHeight;
}

std::shared_ptr<pf::TableViewCell> ContactViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ContactTableViewCell>(
        table.dequeueReusableCell(ContactTableViewCell::kReuseIdentifier, indexPath));
    cell->delegate = std::static_pointer_cast<ContactTableViewCellDelegate>(sharedSelf(this));
    // The chosen contact is the list's own record of its id. A contact without an id is none.
    if (contactModel && !contactModel->id.empty()) {
        for (const auto& c : contactArray_) {
            if (c->id == contactModel->id) {
                c->isSelected = true;
                contactModel = c;
            }
        }
    }
    if (size_t(indexPath.row) < contactArray_.size()) cell->setContactModel(contactArray_[size_t(indexPath.row)]);
    return cell;
}

void ContactViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    if (auto cell = std::dynamic_pointer_cast<ContactTableViewCell>(table.cellForRowAtIndexPath(indexPath))) {
        cell->selectAction();
    }
}

void ContactViewController::contactTableViewCellDelegate(const std::shared_ptr<ContactModel>& model, bool isSelected) {
    if (!model) return;
    for (const auto& c : contactArray_) c->isSelected = false;
    model->isSelected = isSelected;
    contactModel = model;
    tableView_->reloadData();
}

void ContactViewController::contactTableViewCell(ContactTableViewCell&, const std::shared_ptr<ContactModel>& model) {
    auto form = std::make_shared<AddContactViewController>();
    form->delegate = std::static_pointer_cast<AddContactViewControllerDelegate>(sharedSelf(this));
    form->isAdd = false;
    form->contactModel = model;
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void ContactViewController::addAction() {
    auto form = std::make_shared<AddContactViewController>();
    form->delegate = std::static_pointer_cast<AddContactViewControllerDelegate>(sharedSelf(this));
    form->isAdd = true;
    form->contactCount = contactCount_;
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void ContactViewController::addContactViewControllerDelegateEditContact(AddContactViewController&,
                                                                        const std::shared_ptr<ContactModel>&) {
    loadContacts();
}

void ContactViewController::addContactViewControllerDelegateDeleteContact(AddContactViewController&,
                                                                          const std::shared_ptr<ContactModel>&) {
    loadContacts();
}

void ContactViewController::finishAction() {
    if (!contactModel || contactModel->id.empty()) {
        pf::AlertView::create("提示", kChooseContact, {}, "确定")->show();
        return;
    }
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->contactViewControllerDelegate(*this, contactModel);
    if (onChosen) onChosen(contactModel);
    if (auto nav = navigationController()) nav->popViewController(true);
}
