#pragma once
// PCMPassengerViewController: "常用旅客/联系人", the member's frequent travellers and booking
// contacts on two pages side by side ("旅客", "联系人"), switched by the two tabs under the
// navigation bar or by swiping. Each page lists its records from the service, reloaded every time
// the screen shows ("commonContact/search", then "traveler/getAllTravelers"), and adds a record
// with its bottom button ("新增旅客", "新增联系人"); a row opens its record's form for editing
// and deleting. An empty list shows one placeholder row and its blank page ("暂无常用旅客",
// "暂无常用联系人"); a failed request the error page over both pages, whose "重新加载" asks for
// that list again; a refused list keeps its rows. isBack selects the travellers tab (every
// opener passes it), isContact opens the contacts page.
//
// Openers: the personal centre, its settings and the message centre, by the route
// Routes::kPassengers (logged in only).
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "platform/lists/ScrollView.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
}
class ContactModel;
class ServiceRequest;
class TravellerModel;

class PCMPassengerViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public AddTravellerViewControllerDelegate,
                                   public AddContactViewControllerDelegate {
public:
    static constexpr const char* kTitle = "常用旅客/联系人";
    static constexpr const char* kTravellersTab = "旅客";
    static constexpr const char* kContactsTab = "联系人";
    static constexpr const char* kAddTraveller = "新增旅客";
    static constexpr const char* kAddContact = "新增联系人";
    static constexpr const char* kBlankIdentifier = "Blank";
    static constexpr const char* kBlankImage = "Hotel_mainWarning";
    static constexpr long kTravellersTag = 1001;
    static constexpr long kContactsTag = 1002;
    static constexpr long kTravellersBlankKind = 1;
    static constexpr long kContactsBlankKind = 2;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setIsBack(bool value) { isBack_ = value; }
    void setIsContact(bool value) { isContact_ = value; }

    // The tabs and the bottom buttons.
    void tabAction(pf::Button& tab);
    void addAction();

    // pf::TableViewDataSource / pf::TableViewDelegate (both lists).
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    // The pager drives the tabs.
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) override;

    std::string typeName() const override { return "PCMPassengerViewController"; }

private:
    std::shared_ptr<pf::View> makePage(double x, const std::shared_ptr<pf::TableView>& table, const char* addTitle);
    void selectTab(bool contacts);
    bool contactsSelected() const;
    void loadContacts();
    void loadTravellers();
    void showFailure(long kind, void (PCMPassengerViewController::*reload)());

    bool isBack_ = false;
    bool isContact_ = false;
    bool isScrollRow_ = true;
    std::vector<std::shared_ptr<TravellerModel>> passengerArrayM_;
    std::vector<std::shared_ptr<ContactModel>> contactArrayM_;
    std::shared_ptr<pf::Button> traverBtn_, contactBtn_;
    std::shared_ptr<pf::View> lineBannarImageView_;
    std::shared_ptr<pf::ScrollView> scrollView1_;
    std::shared_ptr<pf::TableView> passengerTableView_, contactTableView_;
    std::shared_ptr<ServiceRequest> travellersLoad_, contactsLoad_;
};
