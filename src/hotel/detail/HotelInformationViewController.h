#pragma once
// HotelInformationViewController: the hotel's information page, titled with the hotel's name:
// its facilities as a grid of icons with their names (the first six, then "更多设施" for the
// rest, at most twelve), "酒店介绍" with the description (at most 500 points of text), and, when
// the hotel has a telephone, "联系酒店", which asks before calling.
//
// Row heights of the facilities for n facilities: 162 while only six of more than six show;
// else 244 for more than twelve; else (n − 1) ÷ 3 × 41 + 121 when n − 1 is above 5, and
// (n − 1) ÷ 3 × 41 + 71 otherwise (71 for none).
//
// The call dialog (its grey cover on the key window closes it) has "取消" and "拨打": on a device
// whose model names an iPhone (and not a simulator) "拨打" opens "tel://" with the hotel's whole
// `phone`; elsewhere it says "您的设备不支持打电话功能".
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"

class HotelModel;

class HotelInformationViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate {
public:
    // The id of the page's list.
    static constexpr const char* kTableId = "hotelInformationList";
    static constexpr const char* kFacilitiesTitle = "酒店设施";
    static constexpr const char* kIntroTitle = "酒店介绍";
    static constexpr const char* kContactTitle = "联系酒店";
    static constexpr const char* kMoreTitle = "更多设施";
    static constexpr const char* kCannotCall = "您的设备不支持打电话功能";
    static constexpr double kMaxDescriptionHeight = 500;
    static constexpr long kFirstFacilities = 6;
    static constexpr long kMostFacilities = 12;

    HotelInformationViewController();

    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }
    // Dictionaries with "name" (the facility) and "photo" (its picture), in the detail's order.
    void setServiceArr(pf::Value facilities) { serviceArr_ = std::move(facilities); }

    void viewDidLoad() override;
    void initSubView();

    // The facilities row's height for the current state.
    double facilitiesHeight() const;
    // How many facility cells show.
    long shownFacilities() const;
    bool firstSix() const { return firstSix_; }

    void hotelPhone_click();
    void addCoverView();
    void telephoneClick();
    void cancelClick();
    void removeCoverView();
    void changeArrowDir();
    static bool isPhone();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return section == 0 ? 1 : 2; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 8; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return section == 1 ? 10 : 0; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelInformationViewController"; }

private:
    std::shared_ptr<pf::TableViewCell> facilitiesCell();
    std::shared_ptr<pf::TableViewCell> contactCell();
    std::shared_ptr<pf::TableViewCell> descriptionCell();

    std::shared_ptr<HotelModel> hotelModel_;
    pf::Value serviceArr_ = pf::Value::makeArray();
    std::weak_ptr<pf::TableView> tableView_;
    std::string descriptionCn_;
    double descriptionHeight_ = 0;
    bool firstSix_ = true;
    std::weak_ptr<pf::View> cover_;
    std::weak_ptr<pf::View> dialog_;
};
