#pragma once
// FlightPassengerRows: the passengers of the flight order form, and their rows: the header "乘机人"
// with the counts ("成人N人," then "儿童N人", or "儿童不可预订" when children cannot be booked, the
// numbers red), the info button "乘机人说明" (its information page) and "选择乘机人"; then one row a
// passenger (name, certificate name and number), the delete zone on its left and the edit zone on
// its right.
//
// "选择乘机人": a member picks in the traveller picker (the form's passengers ticked; children
// allowed as the form says) and the choice replaces the passengers; a guest adds one in the
// traveller form. The edit zone opens the traveller form on that passenger (a save replaces it);
// the delete zone asks "确认删除该乘机人吗?" ("取消" / "确认") and removes it. Each change tells the
// delegate (the form).
#include <memory>
#include <optional>
#include <vector>

#include "base/Contracts.h"
#include "widgets/TRFlightPassengerCell.h"

namespace pf {
class TableView;
class TableViewCell;
}  // namespace pf
class BaseViewController;
class TravellerModel;

class FlightPassengerRowsDelegate {
public:
    virtual ~FlightPassengerRowsDelegate() = default;
    // The passengers changed.
    virtual void passengersChanged() = 0;
    // Whether children may be booked with the form's flights.
    virtual bool passengerRowsChildrenBookable() const = 0;
};

class FlightPassengerRows : public TRFlightPassengerCellDelegate,
                            public std::enable_shared_from_this<FlightPassengerRows> {
public:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

    static constexpr const char* kRemoveQuestion = "确认删除该乘机人吗?";
    static constexpr long kCountTag = 8888;
    static constexpr const char* kHeaderIdentifier = "dengjiren";

    // `screen` asks for the pickers and shows the questions; `delegate` hears of the changes.
    FlightPassengerRows(std::weak_ptr<BaseViewController> screen, std::weak_ptr<FlightPassengerRowsDelegate> delegate);

    // Every passenger in the order chosen, and the adults and children among them.
    const Travellers& passengers() const { return passengers_; }
    const Travellers& adults() const { return adults_; }
    const Travellers& children() const { return children_; }
    // Adds a passenger (the last order's) and tells the delegate.
    void add(std::shared_ptr<TravellerModel> traveller);

    // The heights of the header row and of a passenger row.
    static double headerHeight();
    static double rowHeight();
    std::shared_ptr<pf::TableViewCell> headerCell(pf::TableView& table);
    // The row of passenger `index` (0 the first).
    std::shared_ptr<pf::TableViewCell> passengerCell(pf::TableView& table, size_t index);

    // "选择乘机人".
    void choose();
    // TRFlightPassengerCellDelegate: `index` is the row (1 the first passenger); type 0 deletes,
    // 1 edits.
    void flightDetailTravelerCellWithIndex(long index, long type) override;

private:
    void showInfo();
    void edit(size_t index);
    void askRemoval(long index);
    void chosen(const Travellers& travellers);
    void edited(const Contracts::TravellerOutcome& outcome, std::optional<size_t> index);
    // Sorts the passengers into adults and children and tells the delegate.
    void changed();

    std::weak_ptr<BaseViewController> screen_;
    std::weak_ptr<FlightPassengerRowsDelegate> delegate_;
    Travellers passengers_, adults_, children_;
};
