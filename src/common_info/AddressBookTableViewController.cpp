#include "common_info/AddressBookTableViewController.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "common_info/HanziInitialLetter.h"
#include "core/ChineseToPinyin.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"
#include "platform/vendor/AddressBook.h"

namespace {

constexpr const char* kAddressBookCellId = "addressBookCell";
constexpr const char* kMainlandMobilePattern = "^((13[0-9])|(170)|(147)|(15[^4,\\D])|(18[0-9]))\\d{8}$";

// Surnames read otherwise than their commonest reading.
const std::pair<const char*, char> kSurnameLetters[] = {
    {"曾", 'Z'}, {"解", 'X'}, {"仇", 'Q'}, {"朴", 'P'}, {"查", 'Z'}, {"能", 'N'}, {"乐", 'Y'}, {"单", 'S'},
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string trimmedBlanks(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> AddressBookTableViewController::requiredPhoneNumber(const std::string& phone) {
    std::string number;
    for (char c : phone) {
        if ((c >= '0' && c <= '9') || c == '#' || c == '*' || c == '+') number += c;
    }
    if (number.starts_with("+86")) number.erase(0, 3);
    if (number.starts_with("17951") || number.starts_with("17911")) number.erase(0, 5);
    number = trimmedBlanks(number);
    if (!pf::Regex::matches(kMainlandMobilePattern, number)) return std::nullopt;
    return number;
}

std::string AddressBookTableViewController::requiredGroupName(const std::string& name) {
    auto points = pf::codePoints(name);
    char c = points.empty() ? '\0' : hanziInitialLetter(points.front().value);
    if (isAsciiLetter(c)) {
        for (const auto& [surname, letter] : kSurnameLetters) {
            if (name.starts_with(surname)) c = letter;
        }
    } else {
        c = '#';
    }
    return std::string(1, char(std::toupper(static_cast<unsigned char>(c))));
}

void AddressBookTableViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    auto self = sharedSelf(this);
    auto root = view();
    root->backgroundColor = pf::Color::white();
    const double w = root->bounds().width();
    searchBar_ = std::make_shared<pf::SearchBar>(pf::Rect{0, 0, w, 44});
    searchBar_->setPlaceholder(kSearchPlaceholder);
    searchBar_->setDelegate(std::static_pointer_cast<pf::SearchBarDelegate>(self));
    root->addSubview(searchBar_);

    const double screenHeight = pf::Screen::main().bounds().height();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 44, w, screenHeight - 108}, pf::TableViewStyle::Plain);
    tableView_->registerClass<pf::TableViewCell>(kAddressBookCellId);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);

    auto& book = pf::AddressBook::shared();
    std::weak_ptr<AddressBookTableViewController> weak = self;
    switch (book.authorizationStatus()) {
        case pf::AddressBookAuthorization::NotDetermined:
            book.requestAccess([weak](bool granted) {
                auto screen = weak.lock();
                if (!screen) return;
                if (granted) {
                    screen->gainAllContactPeople();
                    screen->tableView_->reloadData();
                } else {
                    screen->showAlertWithContent(kNoAccess);
                }
            });
            break;
        case pf::AddressBookAuthorization::Denied: showAlertWithContent(kNoAccess); break;
        case pf::AddressBookAuthorization::Authorized:
            gainAllContactPeople();
            tableView_->reloadData();
            break;
        case pf::AddressBookAuthorization::Restricted: break;
    }
}

void AddressBookTableViewController::showAlertWithContent(const std::string& content) {
    pf::AlertView::create("提示", content, {}, "关闭")->show();
}

void AddressBookTableViewController::gainAllContactPeople() {
    for (const auto& person : pf::AddressBook::shared().allPeopleInFirstNameOrder()) {
        std::string name = person.compositeName();
        std::shared_ptr<ContactPeople> candidate;
        for (const auto& phone : person.phones) {
            auto number = requiredPhoneNumber(phone);
            if (!number) continue;
            if (name.empty()) name = *number;
            candidate = ContactPeople::contactPeopleWithName(name, requiredGroupName(name), *number);
        }
        if (!candidate) continue;
        const bool listed = std::any_of(contactPeoples_.begin(), contactPeoples_.end(), [&](const auto& p) {
            return p->name == candidate->name && p->mobilePhoneNumber == candidate->mobilePhoneNumber;
        });
        if (!listed) contactPeoples_.push_back(candidate);
    }
    sortAndGroupContactPeoples();
}

void AddressBookTableViewController::sortAndGroupContactPeoples() {
    std::set<std::string> letters;
    for (const auto& p : contactPeoples_) letters.insert(p->groupName);
    contactPeopleGrous_.clear();
    for (const auto& letter : letters) {  // ascending text order: "#" before "A"
        auto group = std::make_shared<ContactPeopleGroup>();
        group->groupName = letter;
        for (const auto& p : contactPeoples_) {
            if (p->groupName == letter) group->peoples.push_back(p);
        }
        contactPeopleGrous_.push_back(group);
    }
}

std::shared_ptr<ContactPeople> AddressBookTableViewController::entryAt(const pf::IndexPath& indexPath) const {
    const auto row = size_t(indexPath.row);
    if (showsSearch()) return row < searchValueArray_->size() ? (*searchValueArray_)[row] : nullptr;
    const auto section = size_t(indexPath.section);
    if (section >= contactPeopleGrous_.size()) return nullptr;
    const auto& peoples = contactPeopleGrous_[section]->peoples;
    return row < peoples.size() ? peoples[row] : nullptr;
}

long AddressBookTableViewController::numberOfSectionsInTableView(pf::TableView&) {
    return showsSearch() ? 1 : long(contactPeopleGrous_.size());
}

long AddressBookTableViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (showsSearch()) return long(searchValueArray_->size());
    return size_t(section) < contactPeopleGrous_.size() ? long(contactPeopleGrous_[size_t(section)]->peoples.size()) : 0;
}

std::string AddressBookTableViewController::titleForHeaderInSection(pf::TableView&, long section) {
    if (showsSearch() || size_t(section) >= contactPeopleGrous_.size()) return {};
    return contactPeopleGrous_[size_t(section)]->groupName;
}

std::vector<std::string> AddressBookTableViewController::sectionIndexTitlesForTableView(pf::TableView&) {
    std::vector<std::string> titles;
    if (showsSearch()) return titles;
    for (const auto& group : contactPeopleGrous_) titles.push_back(group->groupName);
    return titles;
}

double AddressBookTableViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return 44; }

std::shared_ptr<pf::TableViewCell> AddressBookTableViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                         const pf::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kAddressBookCellId, indexPath);
    const double w = DisplayHelpers::screenWidth();
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    auto content = cell->contentView();
    auto nameLabel = std::dynamic_pointer_cast<pf::Label>(content->viewWithTag(1));
    auto numberLabel = std::dynamic_pointer_cast<pf::Label>(content->viewWithTag(2));
    if (!nameLabel) {
        nameLabel = std::make_shared<pf::Label>(pf::Rect{15, 0, w / 2 - 20, 44});
        nameLabel->tag = 1;
        nameLabel->setFont(font);
        content->addSubview(nameLabel);
        numberLabel = std::make_shared<pf::Label>(pf::Rect{w / 2, 0, w / 2, 44});
        numberLabel->tag = 2;
        numberLabel->setFont(font);
        content->addSubview(numberLabel);
    }
    auto entry = entryAt(indexPath);
    nameLabel->setText(entry ? entry->name : "");
    numberLabel->setText(entry ? entry->mobilePhoneNumber : "");
    return cell;
}

void AddressBookTableViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    auto entry = entryAt(indexPath);
    if (!entry) return;
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->selectedContactPeopleWithContactPeople(*entry);
}

void AddressBookTableViewController::searchBarTextDidBeginEditing(pf::SearchBar& bar) {
    bar.setShowsCancelButton(true, true);
}

void AddressBookTableViewController::searchBarTextDidChange(pf::SearchBar&, const std::string& text) {
    searchKeyString_ = text;
    if (text.empty()) {
        searchValueArray_.reset();
    } else {
        const std::string upperKey = pf::toUpper(text);
        std::vector<std::shared_ptr<ContactPeople>> matches;
        for (const auto& p : contactPeoples_) {
            bool match = p->name.find(text) != std::string::npos || p->mobilePhoneNumber.find(text) != std::string::npos;
            if (!match) {
                auto pinyin = ChineseToPinyin::pinyinFromChiniseString(p->name);
                match = pinyin && pf::toUpper(*pinyin).find(upperKey) != std::string::npos;
            }
            if (match) matches.push_back(p);
        }
        searchValueArray_ = std::move(matches);
    }
    tableView_->reloadData();
}

void AddressBookTableViewController::searchBarSearchButtonClicked(pf::SearchBar& bar) { bar.resignFirstResponder(); }

void AddressBookTableViewController::searchBarCancelButtonClicked(pf::SearchBar& bar) {
    searchKeyString_.clear();
    bar.setShowsCancelButton(false, true);
    bar.resignFirstResponder();
}
