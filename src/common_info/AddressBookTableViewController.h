#pragma once
// AddressBookTableViewController: "所有联系人", the people of the phone's address book who have
// a mainland mobile number, one entry a person, grouped by the initial letter of the name
// (sections "#", "A" … "Z" with an index at the right edge) and filtered by the search bar
// ("中文/全拼/电话号码": the name, its pinyin in any case, or part of the number). A tap hands
// the entry to the delegate.
//
// Access: asked for when not yet determined (the answer arrives later on the main loop);
// refused or denied shows "提示" / "通讯录访问权限不足" / "关闭" over an empty list; restricted
// shows an empty list. The people are read once, when the screen is built.
//
// Numbers: every character outside "0123456789#*+" is removed, then a leading "+86" and after
// it a leading "17951" or "17911", then blanks at the ends; what remains must be eleven digits
// beginning with 13x, 170, 147, 15x (x not 4) or 18x. A person's last valid number is listed;
// a person without a name is listed under the first valid number. Index letters come from
// hanziInitialLetter of the name's first character, with the surnames 曾 Z, 解 X, 仇 Q, 朴 P,
// 查 Z, 能 N, 乐 Y, 单 S read as surnames; anything that is not a letter goes to "#".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_info/ContactPeople.h"
#include "common_info/ContactPeopleGroup.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/SearchBar.h"

class AddressBookTableViewControllerDelegate {
public:
    virtual ~AddressBookTableViewControllerDelegate() = default;
    virtual void selectedContactPeopleWithContactPeople(const ContactPeople& people) {}
};

class AddressBookTableViewController : public pf::ViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public pf::SearchBarDelegate {
public:
    static constexpr const char* kTitle = "所有联系人";
    static constexpr const char* kSearchPlaceholder = "中文/全拼/电话号码";
    static constexpr const char* kNoAccess = "通讯录访问权限不足";

    std::weak_ptr<AddressBookTableViewControllerDelegate> delegate;


    // A phone number as a mainland mobile number, or nullopt when it is none (see above).
    static std::optional<std::string> requiredPhoneNumber(const std::string& phone);
    // The index letter of a name.
    static std::string requiredGroupName(const std::string& name);

    void viewDidLoad() override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    std::string titleForHeaderInSection(pf::TableView& tableView, long section) override;
    std::vector<std::string> sectionIndexTitlesForTableView(pf::TableView& tableView) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // pf::SearchBarDelegate.
    void searchBarTextDidBeginEditing(pf::SearchBar& bar) override;
    void searchBarTextDidChange(pf::SearchBar& bar, const std::string& text) override;
    void searchBarSearchButtonClicked(pf::SearchBar& bar) override;
    void searchBarCancelButtonClicked(pf::SearchBar& bar) override;

    std::string typeName() const override { return "AddressBookTableViewController"; }

private:
    bool showsSearch() const { return searchValueArray_ && !searchValueArray_->empty(); }
    std::shared_ptr<ContactPeople> entryAt(const pf::IndexPath& indexPath) const;
    void gainAllContactPeople();
    void sortAndGroupContactPeoples();
    void showAlertWithContent(const std::string& content);

    std::vector<std::shared_ptr<ContactPeople>> contactPeoples_;
    std::vector<std::shared_ptr<ContactPeopleGroup>> contactPeopleGrous_;
    std::string searchKeyString_;
    std::optional<std::vector<std::shared_ptr<ContactPeople>>> searchValueArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::SearchBar> searchBar_;
};
