#include "common_info/AddContactViewController.h"

#include "core/booking/ContactModel.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "common_info/ZCAddressBook.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kContactFormGrey = pf::Color::rgb255(240, 240, 240);
const pf::Color kContactLineGrey = pf::Color::rgb255(221, 221, 221);

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

}  // namespace

AddContactViewController::AddContactViewController() = default;

void AddContactViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    const int step = DisplayHelpers::fontStepForScreen();
    setTitle(isAdd ? kAddTitle : kEditTitle);
    auto save = pf::BarButtonItem::withTitle(kSaveTitle);
    save->tintColor = pf::Color::black();
    save->titleFont = pf::Font::system(14 + step);
    save->setTarget(self, &AddContactViewController::saveAction);
    navigationItem()->setRightBarButtonItem(save);
    if (!contactModel) contactModel = std::make_shared<ContactModel>();

    auto root = view();
    const double w = root->bounds().width();
    const double rowHeight = w / 320 * 45;
    tableView_ = std::make_shared<pf::TableView>(root->bounds(), pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kContactFormGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->scrollEnabled = false;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);

    // The address book, on the right of the two rows.
    auto book = std::make_shared<pf::View>(pf::Rect{w - 75, 10, 75, 2 * rowHeight});
    book->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect{0, 0, 1, 2 * rowHeight});
    line->backgroundColor = kContactLineGrey;
    book->addSubview(line);
    auto picture = std::make_shared<pf::ImageView>(pf::Image::named("addressBookImage"));
    picture->setCenter({37.5, rowHeight - 8});
    book->addSubview(picture);
    auto caption = std::make_shared<pf::Label>(pf::Rect{0, rowHeight + 8, 75, 16});
    caption->setText(kAddressBookTitle);
    caption->setFont(pf::Font::system(10 + step));
    caption->setTextColor(pf::Color::rgb255(170, 170, 170));
    caption->setTextAlignment(pf::TextAlignment::Center);
    book->addSubview(caption);
    auto open = pf::Button::create();
    open->setFrame(book->bounds());
    open->accessibilityLabel = kAddressBookTitle;  // the button over the picture and its caption
    open->addTarget(self, &AddContactViewController::addressBookAction, pf::ControlEvents::TouchUpInside);
    book->addSubview(open);
    root->addSubview(book);
}

long AddContactViewController::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double AddContactViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return DisplayHelpers::screenWidth() / 320 * 45;
}

double AddContactViewController::heightForHeaderInSection(pf::TableView&, long) { return 10; }

double AddContactViewController::heightForFooterInSection(pf::TableView&, long) { return isAdd ? 0 : 60; }

std::shared_ptr<pf::View> AddContactViewController::viewForHeaderInSection(pf::TableView& table, long) {
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, table.bounds().width(), 10});
    auto line = std::make_shared<pf::View>(pf::Rect{0, 9.5, table.bounds().width(), 0.5});
    line->backgroundColor = kContactLineGrey;
    header->addSubview(line);
    return header;
}

std::shared_ptr<pf::View> AddContactViewController::viewForFooterInSection(pf::TableView& table, long) {
    if (isAdd) return nullptr;
    const double w = DisplayHelpers::screenWidth();
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, table.bounds().width(), 60});
    auto remove = pf::Button::create();
    remove->setFrame({15, 30, w - 30, w / 320 * 40});
    remove->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    remove->setTitle(kDeleteTitle, pf::ControlState::Normal);
    remove->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    remove->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    remove->addTarget(sharedSelf(this), &AddContactViewController::deleteAction, pf::ControlEvents::TouchUpInside);
    footer->addSubview(remove);
    return footer;
}

std::shared_ptr<pf::TableViewCell> AddContactViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                   const pf::IndexPath& indexPath) {
    const bool nameRow = indexPath.row == 0;
    const double w = DisplayHelpers::screenWidth();
    const double h = w / 320 * 45;
    const int step = DisplayHelpers::fontStepForScreen();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "contactFormCell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::white();
    auto title = std::make_shared<pf::Label>(pf::Rect{14, 0, 70, h});
    title->setText(nameRow ? "姓名" : "电话");
    title->setFont(pf::Font::system(14 + step));
    cell->contentView()->addSubview(title);
    auto field = std::make_shared<pf::TextField>(pf::Rect{90, 0, w - 100, h});
    field->setFont(pf::Font::system(15 + step));
    field->setPlaceholder(nameRow ? kNamePlaceholder : kMobilePlaceholder);
    field->clearButtonMode = pf::TextFieldViewMode::Always;
    field->tag = nameRow ? kNameTag : kMobileTag;
    field->keyboardType = nameRow ? pf::KeyboardType::Default : pf::KeyboardType::NumberPad;
    field->setText(nameRow ? contactModel->msurname : contactModel->mmobile);
    field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
    cell->contentView()->addSubview(field);
    if (nameRow) {
        auto line = std::make_shared<pf::View>(pf::Rect{14, h - 0.5, w - 14, 0.5});
        line->backgroundColor = kContactLineGrey;
        cell->contentView()->addSubview(line);
    }
    return cell;
}

bool AddContactViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                             const std::string& replacement) {
    if (pf::Keyboard::shared().primaryLanguage() == pf::Keyboard::kEmojiLanguage) return false;
    if (replacement == " ") return false;
    if (field.tag == kMobileTag && !replacement.empty()) {
        return pf::utf16Length(field.text()) + pf::utf16Length(replacement) - range.length < 12;
    }
    return true;
}

void AddContactViewController::didEndEditing(pf::TextField& field) {
    if (field.tag == kNameTag) contactModel->msurname = field.text();
    if (field.tag == kMobileTag) contactModel->mmobile = field.text();
}

bool AddContactViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void AddContactViewController::alert(const std::string& message) {
    showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", nullptr);
}

bool AddContactViewController::isContactInfoRight() {
    const ContactModel& c = *contactModel;
    if (c.msurname.empty() || !CheckUtils::isCharOnly(c.msurname)) {
        alert("请输入有效姓名");
        return false;
    }
    if (!CheckUtils::isPermitInputString(c.msurname)) {
        customAlert(kPermittedCharacters);
        return false;
    }
    if (pf::utf16Length(c.msurname) < 2) {
        alert("姓名的长度需大于1");
        return false;
    }
    if (c.mmobile.empty()) {
        alert("请输入手机号码");
        return false;
    }
    if (!CheckUtils::isValidatePhone(c.mmobile)) {
        alert("请输入正确手机号码");
        return false;
    }
    return true;
}

void AddContactViewController::saveAction() {
    view()->endEditing(true);
    if (!isContactInfoRight()) return;
    if (GlobalUtils::isUserLogin()) {
        sendSave();
        return;
    }
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->addContactViewControllerDelegateEditContact(*this, contactModel);
    tellOutcome(Contracts::ContactOutcome::Kind::Saved);
    finish();
}

void AddContactViewController::tellOutcome(Contracts::ContactOutcome::Kind kind) {
    if (onOutcome) onOutcome({kind, contactModel});
}

void AddContactViewController::sendSave() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<AddContactViewController> weak = weakSelf(this);
    requests().add(PCMNWE::saveOrUpdateContact(*contactModel, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.accepted()) {
            if (auto d = self->delegate.lock()) d->addContactViewControllerDelegateEditContact(*self, self->contactModel);
            self->tellOutcome(Contracts::ContactOutcome::Kind::Saved);
            self->finish();
        } else if (!reply.message.empty()) {
            self->alert(reply.message);
        }
    }));
}

void AddContactViewController::deleteAction() {
    view()->endEditing(true);
    std::weak_ptr<AddContactViewController> weak = weakSelf(this);
    showAlertViewWithTitle("提示", kDeleteQuestion, std::vector<std::string>{"取消"}, "确定", [weak](long index) {
        if (auto self = weak.lock(); self && index == 0) self->sendDelete();
    });
}

void AddContactViewController::sendDelete() {
    std::weak_ptr<AddContactViewController> weak = weakSelf(this);
    requests().add(PCMNWE::deleteContact(contactModel->id, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (reply.accepted()) {
            const std::string id = self->contactModel->id;
            pf::NotificationCenter::defaultCenter().post(kDeleteNotification, std::make_shared<std::string>(id),
                                                         pf::Value::makeDict({{"id", id}}));
            if (auto d = self->delegate.lock()) d->addContactViewControllerDelegateDeleteContact(*self, self->contactModel);
            self->tellOutcome(Contracts::ContactOutcome::Kind::Deleted);
            self->finish();
            return;
        }
        if (const std::string text = PCMNWE::deleteRefusalText(reply); !text.empty()) self->alert(text);
    }));
}

void AddContactViewController::addressBookAction() {
    std::weak_ptr<AddContactViewController> weak = weakSelf(this);
    addressBook_ = ZCAddressBook::initWithTarget(sharedSelf(this), [weak](bool picked, const auto& contact) {
        auto self = weak.lock();
        if (self && picked && contact) self->takeFromAddressBook(contact);
    });
}

void AddContactViewController::takeFromAddressBook(const std::shared_ptr<ContactModel>& picked) {
    picked->msurname = withoutBlanks(picked->msurname);
    if (pf::utf16Length(picked->mmobile) > 3 && picked->mmobile.starts_with("+86")) picked->mmobile.erase(0, 3);
    picked->id = contactModel->id;
    // The imported person has no e-mail of its own: the contact keeps the one it had, so a save
    // does not erase it on the service.
    picked->memail = contactModel->memail;
    contactModel = picked;
    tableView_->reloadData();
}

void AddContactViewController::selectedPhoneNum(const PhoneAreaNumObject& area) {
    contactModel->countryCode = "+" + area.phoneNum;
    if (tableView_) tableView_->reloadData();
}

void AddContactViewController::finish() {
    if (auto nav = navigationController()) nav->popViewController(true);
}
