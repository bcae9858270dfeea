#pragma once
// BankTypeViewController: "选择发卡银行", the list of the card types (issuers) a hotel guarantee
// can use. Each row shows a card type's name (13 + step); the current choice is
// blue (66/193/234) with the check "hotelSortBlueCheck", the others grey (102). A tap marks the
// row, hands it to returnSelectedRow and pops the screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "hotel/payment/HotelCardTypeModel.h"
#include "platform/lists/TableView.h"

class BankTypeViewController : public BaseViewController,
                               public pf::TableViewDataSource,
                               public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "选择发卡银行";
    static constexpr const char* kCheckImage = "hotelSortBlueCheck";

    BankTypeViewController() { edgesForExtendedLayout = pf::RectEdge::None; }

    void setBankTypeArray(std::vector<std::shared_ptr<HotelCardTypeModel>> types) { bankTypeArray_ = std::move(types); }
    void setSelectedRow(long row) { selectedRow_ = row; }
    void setReturnSelectedRow(std::function<void(long row)> block) { returnSelectedRow_ = std::move(block); }
    const std::shared_ptr<pf::TableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    std::string typeName() const override { return "BankTypeViewController"; }

private:
    std::vector<std::shared_ptr<HotelCardTypeModel>> bankTypeArray_;
    long selectedRow_ = -1;
    std::function<void(long row)> returnSelectedRow_;
    std::shared_ptr<pf::TableView> tableView_;
};
