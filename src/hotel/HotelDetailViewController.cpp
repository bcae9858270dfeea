#include "hotel/HotelDetailViewController.h"

#include <cstdio>

#include "base/BaseNavigationController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelMainNoDataView.h"
#include "core/HotelModel.h"
#include "core/HotelServiceModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

// The facility table: the hotel has the facility when one of its service names contains a
// pattern (row 9 also "wifi" in any case).
struct FacilityRow {
    const char* pattern;
    const char* name;
    const char* photo;
};
constexpr FacilityRow kFacilityRows[] = {
    {"小时热水", "24小时热水", "hotelService1"}, {"送餐", "送餐", "hotelService3"},
    {"健身", "健身中心", "hotelService5"},       {"叫醒", "叫醒服务", "hotelService2"},
    {"旅游交通图", "旅游交通图", "hotelService11"}, {"停车场", "停车场", "hotelService0"},
    {"游泳", "游泳设施", "hotelService6"},       {"无烟", "无烟房", "hotelService9"},
    {"行李寄存", "行李寄存", "hotelService8"},   {"无线", "WIFI", "hotelService4"},
    {"高速", "有线上网", "hotelService7"},
};
constexpr size_t kWirelessRow = 9;

bool facilityMatches(size_t row, const std::string& serviceName) {
    if (pf::contains(serviceName, kFacilityRows[row].pattern)) return true;
    return row == kWirelessRow && pf::contains(pf::toLower(serviceName), "wifi");
}

pf::Size detailScreen() { return pf::Screen::main().bounds().size; }

}  // namespace

HotelDetailViewController::HotelDetailViewController() = default;

HotelDetailViewController::~HotelDetailViewController() {
    // The pop-ups live on the key window; they go with the screen.
    if (auto v = coverView_.lock()) v->removeFromSuperview();
    if (auto v = roomDetailView_.lock()) v->removeFromSuperview();
    if (auto v = cover_.lock()) v->removeFromSuperview();
}

const HotelDetailViewController::RoomList& HotelDetailViewController::shownList() const {
    static const RoomList none;
    if (arrayNum_ < 0 || size_t(arrayNum_) >= selectionArray_.size()) return none;
    return selectionArray_[size_t(arrayNum_)];
}

// ---- Opening ----

void HotelDetailViewController::viewDidLoad() {
    HotelBaseRedViewController::viewDidLoad();
    view()->backgroundColor = pf::Color::white();
    view()->accessibilityIdentifier = typeName();
    if (hotelModel_) setHotelResultSortControllerNavigationWithTitle(hotelModel_->name);
    pf::Analytics::shared().event("discover_hotel_hometype");
    serviceMArr_.clear();
    roomList_.clear();
    arrayNum_ = 0;
    buildFacilityTable();
    buildTable();
    buildNoDataView();
    initData();
}

void HotelDetailViewController::viewWillAppear(bool animated) {
    HotelBaseRedViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    if (tableView_) reloadTable();
}

void HotelDetailViewController::buildFacilityTable() {
    equmentSelected_ = pf::Value::makeArray();
    for (const auto& row : kFacilityRows) {
        equmentSelected_.push(pf::Value::makeDict({{"selected", "0"}, {"name", row.name}, {"photo", row.photo}}));
    }
    haveServices_ = pf::Value::makeArray();
}

void HotelDetailViewController::buildTable() {
    const pf::Size screen = detailScreen();
    auto self = sharedSelf(this);
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 60));
    tableView_->accessibilityIdentifier = kTableId;
    tableView_->backgroundColor = pf::Color::white();
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    tableView_->registerClass(HotelDetailTopTableViewCell::kReuseIdentifier,
                              [] { return HotelDetailTopTableViewCell::create(); });
    tableView_->registerHeaderFooterClass(HotelRoomListSectionView::kReuseIdentifier,
                                          [] { return HotelRoomListSectionView::hotelRoomListSectionView(); });
    tableView_->hidden = true;
    view()->addSubview(tableView_);
}

void HotelDetailViewController::buildNoDataView() {
    const double w = detailScreen().width;
    const pf::Font font = pf::Font::system(13 + DisplayHelpers::fontStepForScreen());
    const double textHeight =
        pf::TextMetrics::current().measure(kNoRooms, font, w, 0, pf::LineBreakMode::CharWrap).height;
    auto image = pf::Image::named(kNoRoomsImage);
    const double imageHeight = image ? image->size().height : 0;
    noDataView_ = std::make_shared<HotelMainNoDataView>(pf::Rect(0, 0, w, textHeight + imageHeight + 30 + 10));
    noDataView_->setImage(image);
    noDataView_->setFontSize(13);
    noDataView_->setPromptString(kNoRooms);
}

// ---- Data ----

void HotelDetailViewController::reportHotelEvent() const {
    if (!hotelModel_) return;
    pf::Analytics::shared().event(hotelModel_->hotelCode.empty() ? "hotel_info_tc" : "hotel_info");
}

void HotelDetailViewController::initData() {
    if (hotelModel_) {
        serviceMArr_ = HotelServiceModel::arrayOfModelsFromDictionaries(hotelModel_->hotelServicesBeans);
        setState();
        tableView_->hidden = false;
        reloadTable();
        reportHotelEvent();
        pf::Analytics::shared().event("hotel_room_info");
        requestRooms();
    } else if (hotelCode_ || hotelId_) {
        requestHotelDetail();
    } else {
        // Nothing to ask for: the screen says there are no rooms.
        tableView_->hidden = false;
        reloadTable();
    }
}

void HotelDetailViewController::requestHotelDetail() {
    if (!hotelCode_ && !hotelId_) return;
    ViewLoading::beginLoading(view());
    std::weak_ptr<HotelDetailViewController> weak = sharedSelf(this);
    auto arrived = [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->hotelArrived(reply);
    };
    requests_.add(hotelCode_ ? PCMNWE::hotelByCode(*hotelCode_, city_, idate_, odate_, arrived)
                             : PCMNWE::hotelById(*hotelId_, arrived));
}

void HotelDetailViewController::hotelArrived(const ServiceReply& reply) {
    if (reply.failed()) {
        ViewLoading::endLoading(view());
        return;
    }
    // The rooms are asked for whatever the reply says.
    requestRooms();
    if (!reply.accepted()) return;
    const pf::Value& hotel = reply.data.isArray() ? reply.data[size_t(0)] : reply.data;
    if (DisplayHelpers::isEmptyValue(hotel)) return;
    if (auto record = HotelModel::fromListElement(hotel)) takeHotel(record);
}

void HotelDetailViewController::takeHotel(std::shared_ptr<HotelModel> hotel) {
    hotelModel_ = std::move(hotel);
    setHotelResultSortControllerNavigationWithTitle(hotelModel_->name);
    serviceMArr_ = HotelServiceModel::arrayOfModelsFromDictionaries(hotelModel_->hotelServicesBeans);
    setState();
    tableView_->hidden = false;
    reloadTable();
    reportHotelEvent();
}

void HotelDetailViewController::requestRooms() {
    // The rooms of an earlier stay must not arrive after these.
    if (roomRequest_) roomRequest_->cancel();
    ViewLoading::beginLoading(view());
    roomsLoading_ = true;
    std::weak_ptr<HotelDetailViewController> weak = sharedSelf(this);
    roomRequest_ =
        requests_.add(PCMNWE::hotelRooms(hotelCode_, hotelId_, idate_, odate_, [weak](const ServiceReply& reply) {
            if (auto s = weak.lock()) s->roomsArrived(reply);
        }));
}

void HotelDetailViewController::roomsArrived(const ServiceReply& reply) {
    roomsLoading_ = false;
    roomRequest_.reset();
    if (reply.accepted()) {
        roomList_.clear();
        selectionArray_.clear();
        std::vector<RoomList> filtered(kListCount);
        size_t position = 0;
        for (const auto& element : reply.data.arr()) {
            auto room = HotelDetailRoomModel::fromDictionary(element);
            if (room) {
                if (position == 0) room->isOpen = true;
                // The plans by payment, by breakfast and by both, lists 1 to 8.
                std::vector<std::vector<std::shared_ptr<HotelPolicyModel>>> plans(kListCount);
                for (const auto& plan : room->pricePolicyList) {
                    if (!plan) continue;
                    const bool atHotel = plan->paysAtHotel();
                    const bool breakfast = plan->hasBreakfast();
                    plans[atHotel ? 1 : 2].push_back(plan);
                    plans[breakfast ? 3 : 4].push_back(plan);
                    plans[atHotel ? (breakfast ? 5 : 6) : (breakfast ? 7 : 8)].push_back(plan);
                }
                roomList_.push_back(room);
                for (size_t list = 1; list < kListCount; ++list) {
                    if (plans[list].empty()) continue;
                    auto copy = room->mutableCopy();
                    copy->pricePolicyList = plans[list];
                    filtered[list].push_back(copy);
                }
            }
            ++position;
        }
        selectionArray_.push_back(roomList_);
        for (size_t list = 1; list < kListCount; ++list) selectionArray_.push_back(std::move(filtered[list]));
    }
    ViewLoading::endLoading(view());
    reloadTable();
}

void HotelDetailViewController::setState() {
    for (const auto& service : serviceMArr_) {
        if (!service) continue;
        for (size_t row = 0; row < std::size(kFacilityRows); ++row) {
            if (facilityMatches(row, service->servicesNameCN)) equmentSelected_.arr()[row].set("selected", "1");
        }
    }
    haveServices_ = pf::Value::makeArray();
    for (const auto& row : equmentSelected_.arr()) {
        if (row["selected"].toString() == "1") haveServices_.push(row);
    }
    if (auto header = topCell_.lock()) {
        const auto& icons = header->serviceArray();
        for (size_t i = 0; i < icons.size() && i < haveServices_.size(); ++i) {
            icons[i]->setImage(pf::Image::named(haveServices_[i]["photo"].toString()));
            icons[i]->hidden = false;
        }
    }
}

long HotelDetailViewController::listIndexOfFilters() const {
    if (selectPreOrder_) return havebreakfast_ ? 5 : nobreakfast_ ? 6 : 1;
    if (selectPrePay_) return havebreakfast_ ? 7 : nobreakfast_ ? 8 : 2;
    if (havebreakfast_) return 3;
    if (nobreakfast_) return 4;
    return 0;
}

void HotelDetailViewController::reloadTable() {
    const bool empty = shownList().empty();
    tableView_->scrollEnabled = !empty;
    if (!empty) tableView_->hidden = false;
    const bool showsNoData = empty && !roomsLoading_;
    if (showsNoData && tableView_->tableFooterView() != noDataView_) tableView_->setTableFooterView(noDataView_);
    if (!showsNoData && tableView_->tableFooterView()) tableView_->setTableFooterView(nullptr);
    tableView_->reloadData();
}

// ---- Filters ----

void HotelDetailViewController::selectedType(long type) {
    if (type < 0 || type > 3) return;
    bool& chosen = type == 0 ? selectPreOrder_ : type == 1 ? selectPrePay_ : type == 2 ? havebreakfast_ : nobreakfast_;
    bool& other = type == 0 ? selectPrePay_ : type == 1 ? selectPreOrder_ : type == 2 ? nobreakfast_ : havebreakfast_;
    chosen = !chosen;
    // At most one of each pair: pay at the hotel or online, with or without breakfast.
    if (chosen) other = false;
    arrayNum_ = listIndexOfFilters();
    reloadTable();
}

void HotelDetailViewController::showDate(bool) {
    isShowDate_ = !isShowDate_;
    reloadTable();
}

// ---- Dates ----

void HotelDetailViewController::inTime_click() {
    auto calendar = std::make_shared<HotelCalendarViewController>();
    calendar->monthNum = 6;
    calendar->delegate = std::static_pointer_cast<HotelCalendarViewControllerDelegate>(sharedSelf(this));
    calendar->setTitle(kCalendarTitle);
    calendar->inOrOutType = 0;
    calendar->hcType = 1;
    calendar->inDate = GlobalUtils::dateWithFormatString(idate_).value_or(0);
    calendar->outDate = GlobalUtils::dateWithFormatString(odate_).value_or(0);
    presentViewController(std::make_shared<BaseNavigationController>(calendar), true);
}

void HotelDetailViewController::hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar,
                                                                                   double inDate, double outDate) {
    idate_ = GlobalUtils::stringWithDate(inDate);
    odate_ = GlobalUtils::stringWithDate(outDate);
    calendar.dismissViewController(true);
    initData();
}

void HotelDetailViewController::hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar,
                                                                          double date) {
    if (calendar.inOrOutType == 0) {
        idate_ = GlobalUtils::stringWithDate(date);
    } else {
        odate_ = GlobalUtils::stringWithDate(date);
    }
    calendar.dismissViewController(true);
    initData();
    if (HotelHelpers::nightsBetween(idate_, odate_) < 0) pf::AlertView::create("提示", kInAfterOut, {}, "我知道了")->show();
}

// ---- Booking ----

void HotelDetailViewController::hotelRoomTypeCellOrederWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                                const std::shared_ptr<HotelPolicyModel>& policy) {
    enterHotelDetailWriteViewControllerWithHotelDetailRoomModel(room, policy);
}

void HotelDetailViewController::hotelRoomDetailView_ClickOrderWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                                      const std::shared_ptr<HotelPolicyModel>& policy,
                                                                      const std::shared_ptr<HotelModel>&) {
    enterHotelDetailWriteViewControllerWithHotelDetailRoomModel(room, policy);
}

void HotelDetailViewController::enterHotelDetailWriteViewControllerWithHotelDetailRoomModel(
    const std::shared_ptr<HotelDetailRoomModel>& room, const std::shared_ptr<HotelPolicyModel>& policy) {
    if (!room || !policy) return;
    const long nights = HotelHelpers::nightsBetween(idate_, odate_);
    const long allowance = long(room->welfareAllowance());
    if (nights > allowance && policy->isWelfare()) {
        char message[96];
        std::snprintf(message, sizeof message, kWelfareNights, allowance);
        pf::AlertView::create("", message, {}, "我知道了")->show();
        return;
    }
    pf::Analytics::shared().event("discover_hotel_homeorder");
    if (GlobalUtils::isUserLogin()) {
        pushBookingForm(room, policy);
        return;
    }
    std::weak_ptr<HotelDetailViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, room, policy](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->pushBookingForm(room, policy);
    });
}

void HotelDetailViewController::pushBookingForm(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                const std::shared_ptr<HotelPolicyModel>& policy) {
    auto nav = navigationController();
    if (!nav) return;
    auto form = std::make_shared<HotelDetailWriteViewController>();
    form->setIdate(idate_);
    form->setOdate(odate_);
    form->setRoomModel(room);
    form->setHotelPolicyModel(policy);
    form->setHotelModel(hotelModel_);
    nav->pushViewController(form, true);
}
