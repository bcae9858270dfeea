#pragma once
// TripFeeTableView: the order summary table shared by the payment page's header and the points
// sheet: four sections — the fee lines (caption "费用明细"), the reimbursement note ("报销凭证",
// "暂不提供，柜台索取"), the passengers (adults first, then children as "name(儿童)", each with a
// certificate line "name: number" named by the core's look-up, by the
// type as written or by its integer value, rows 60 high) and the contact's mobile ("联系手机"). Other
// rows are 44 high. A caption sits on the first row of its section only; every fee and passenger
// row but the section's last has a separator line. The two owners differ in their look, given by
// Style. Settings first, then createTableView() once.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

class TravellerModel;

class TripFeeTableView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    struct Style {
        std::string passengerCaption;   // "登机人:" or "登机人"
        bool captionAsOwnLabel = false;  // a label of its own (regular 14, grey 105) or the cell's text label (bold 14, grey 0.4)
        double leftInset = 0;           // columns start at w/3 - leftInset
        pf::Color textColor = pf::Color::black();
        double certWiden = 0;           // the certificate line is this much wider
        double amountTrim = 8;          // the amount column is w/3 - amountTrim wide
        bool topLines = false;          // a line at the top of the reimbursement, contact and first passenger rows
        bool footers = true;            // 1-point footers after sections 0, 1 and 2
        bool certByValue = false;       // the certificate named by the integer value of its type ("01" 身份证)
    };

    TripFeeTableView(const pf::Rect& frame, Style style);

    std::shared_ptr<pf::View> containerView;
    std::shared_ptr<pf::TableView> headerTableView;
    std::vector<std::string> titleArrayHeader;
    std::vector<std::string> contentArrayHeader;
    std::vector<std::shared_ptr<TravellerModel>> adultArrayM;
    std::vector<std::shared_ptr<TravellerModel>> childArrayM;
    std::string contactPhone;
    bool roundTrip = false;
    bool needProofCard = false;
    long fCount = 0;
    long sCount = 0;

    // The inner table inset 10 on every side of `tableHeight` + 20.
    void buildTable(double tableHeight);

    long numberOfSectionsInTableView(pf::TableView& table) override;
    long numberOfRowsInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForFooterInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& table, long section) override;

private:
    Style style_;
};
