#pragma once
// FlightDetailMessageView: the card of the points payment sheet of an order that points pay in
// full: a list without scrolling of three one-row sections:
//   0  the trip summary (FlightMoneyTitleViewCell, white on "buyFlightTitlebg"), height of that
//      picture + 20;
//   1  under the fee detail header (FlightDetailTableView, 200 high), the line
//      "应付积分:%@(抵现金%@元)" (points, points ÷ 500), from its sixth character blue
//      (66, 193, 234), the bracket in 13 + S; height W × 25;
//   2  the button "积分支付" (background (253, 55, 96)), which disables itself and runs
//      payBtnClickBlock once; height W × 50.
// White, corners 5, clipped; the list leaves the last 10 points free.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flight/order/FlightMoneyTitleViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}
class FlightDetailTableView;
class NewFlightModel;
class TRFlightSingleton;
class TravellerModel;

class FlightDetailMessageView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kPayTitle = "积分支付";
    static constexpr const char* kTitleImage = FlightMoneyTitleViewCell::kBackgroundImage;

    static std::shared_ptr<FlightDetailMessageView> flightDetailMessageViewWithFrame(const pf::Rect& frame);
    explicit FlightDetailMessageView(const pf::Rect& frame);

    bool roundTrip = false;
    std::shared_ptr<NewFlightModel> oneSegmentModel, roundSegmentModel;
    std::shared_ptr<TRFlightSingleton> flightSingleton;
    std::vector<std::string> titleArrayHeader, contentArrayHeader;
    std::vector<std::shared_ptr<TravellerModel>> adultArray, childrenArray;
    std::string connectPhoneNumber;
    std::string useScroce;
    std::function<void()> payBtnClickBlock;

    const std::shared_ptr<pf::TableView>& tableView() const { return tableView_; }
    // The points line of section 1.
    static pf::AttributedString pointsText(const std::string& points);
    // Height of the trip summary row.
    static double titleRowHeight();

    void gotoJiFenPay(pf::Button& button);

    long numberOfSectionsInTableView(pf::TableView&) override { return 3; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForHeaderInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& table, long section) override;

    std::string typeName() const override { return "FlightDetailMessageView"; }

private:
    void setUp();

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<FlightDetailTableView> moneyHeadeView_;
};
