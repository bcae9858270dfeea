#pragma once
// TravellerViewController: the traveller picker of a booking ("常用旅客" for a flight,
// "常用入住人" for a hotel). It lists the member's travellers from the service each time it
// is shown, ticks those the booking already holds (same certificate type and number), lets the
// member tick rows, add a traveller or edit one through the traveller form, and on "完成"
// checks the choice and hands the ticked travellers (in list order) to its delegate, then pops.
//
// Other features open it through the route Contracts::kPickTravellers, whose completion gets the
// ticked travellers (beside the delegate, which a screen of this folder may set).
// Openers (logged in only; without a member the booking opens the traveller form):
//   flight order form: travelType 1, canSelectChild as the flight sells child tickets, source
//     "1", travellerSourceType 1, selectedPassengerArray its adults then its children;
//   hotel booking form: travelType 2, maxSelectedNum the number of rooms, source "1",
//     travellerSourceType 1, selectedPassengerArray its guests.
// "完成": nothing ticked → "请选择旅客" / "请选择入住人"; hotel: more than maxSelectedNum →
// "%li间房可选%li名入住人" (untitled); flight: 5 or more → "每张订单最多只能添加4名乘客，如有
// 更多乘客请您在另一张订单中添加", a child while canSelectChild is false → "您预订的航班暂不支持
// 儿童票！". A hotel tick beyond the room count is refused at once. The back button hands
// nothing back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/TravellerTableViewCell.h"
#include "platform/lists/TableView.h"

class TravellerModel;
class TravellerViewController;

class TravellerViewControllerDelegate {
public:
    virtual ~TravellerViewControllerDelegate() = default;
    virtual void travellerViewControllerDelegate(TravellerViewController& picker,
                                                 const std::vector<std::shared_ptr<TravellerModel>>& passengerArray) {}
};

class TravellerViewController : public BaseViewController,
                                public pf::TableViewDataSource,
                                public pf::TableViewDelegate,
                                public TravellerTableViewCellDelegate,
                                public AddTravellerViewControllerDelegate {
public:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

    static constexpr const char* kFlightTitle = "常用旅客";
    static constexpr const char* kHotelTitle = "常用入住人";
    static constexpr const char* kDoneTitle = "完成";
    static constexpr const char* kFlightAddTitle = "新增常用旅客";
    static constexpr const char* kHotelAddTitle = "新增入住人";
    static constexpr const char* kHotelNote = "每间房只用填1个入住人。实际入住时可以按房间允许入住的人数办理";
    static constexpr const char* kChooseTraveller = "请选择旅客";
    static constexpr const char* kChooseGuest = "请选择入住人";
    static constexpr const char* kTooManyPassengers = "每张订单最多只能添加4名乘客，如有更多乘客请您在另一张订单中添加";
    static constexpr const char* kNoChildTickets = "您预订的航班暂不支持儿童票！";
    static constexpr int kMaxPassengers = 4;

    TravellerViewController();

    // Set by the opener before the push.
    long travelType = 1;  // 1 flight, 2 hotel
    std::weak_ptr<TravellerViewControllerDelegate> delegate;
    std::function<void(const Travellers&)> onChosen;  // the route's completion
    Travellers selectedPassengerArray;  // the pre-selection; on "完成" the result
    long maxSelectedNum = 0;            // hotel: the number of rooms
    bool canSelectChild = false;        // flight: whether children may be chosen
    std::string source;                 // handed to the traveller form when adding
    unsigned long travellerSourceType = 0;

    // The member's travellers, in the order of the reply.

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "完成".
    void doneAction();
    // The header button: the traveller form to add.
    void addAction();

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // TravellerTableViewCellDelegate.
    void travellerTableViewCellDelegate(const std::shared_ptr<TravellerModel>& model, bool isSelected) override;
    void travellerTableViewCellGoToAdd(TravellerTableViewCell& cell,
                                       const std::shared_ptr<TravellerModel>& model) override;

    // AddTravellerViewControllerDelegate: after a save or delete on the service the
    // pre-selection is dropped and the list is loaded again.
    void addTravellerViewControllerAddOrDeletedSuccess() override;

    std::string typeName() const override { return "TravellerViewController"; }

private:
    void loadTravellers();
    void showAlert(const std::string& title, const std::string& message);

    Travellers passengerArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> addHeaderView_;
    std::shared_ptr<ServiceRequest> loading_;
};
