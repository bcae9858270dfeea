#include "hotel/HotelDetailWriteViewController.h"

#include <algorithm>
#include <cstdio>

#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/booking/RedPacketOrderModel.h"
#include "widgets/TRFlightPassengerCell.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteRoomNumCell.h"
#include "hotel/HotelDetailWriteSelectBillTableViewCell.h"
#include "hotel/HotelDetailWriteSelectPersonTableViewCell.h"
#include "hotel/HotelDetailWriteSwitchTableViewCell.h"
#include "hotel/HotelDetailWriteTimeTableViewCell.h"
#include "hotel/HotelHelpers.h"
#include "core/HotelModel.h"
#include "hotel/MoneyViewCell.h"
#include "hotel/detail/HotelDetailWriteInfoTableViewCell.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/RedPacketCell.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

// Sections of the form.
constexpr long kWriteSummarySection = 0;
constexpr long kWriteRoomSection = 1;
constexpr long kWriteGuestSection = 2;
constexpr long kWriteContactSection = 3;
constexpr long kWriteFoldSection = 4;
constexpr long kWritePointsSection = 5;
constexpr long kWriteCouponSection = 6;

const pf::Color kWriteFooterGrey = pf::Color::rgb255(247, 247, 247);

}  // namespace

HotelDetailWriteViewController::HotelDetailWriteViewController() {
    edgesForExtendedLayout = pf::RectEdge::None;
    automaticallyAdjustsScrollViewInsets = false;
}

HotelDetailWriteViewController::~HotelDetailWriteViewController() {
    if (observing_) pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    if (auto card = hotelRoomDetailView_.lock()) card->removeFromSuperview();
}

// ---- Loading ----

void HotelDetailWriteViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnBookingOrOrders);
    setTitle(kTitle);
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = pf::Color::white();
    pf::Analytics::shared().event("hotel_reserve_info");

    price_.setStay(hotelPolicyModel_ ? long(hotelPolicyModel_->price()) : 0, HotelHelpers::nightsBetween(idate_, odate_),
                   hotelPolicyModel_ ? hotelPolicyModel_->shownPrice() : "");
    const long guarantee = hotelPolicyModel_ ? Amounts::leadingInteger(hotelPolicyModel_->guaranteeType) : 0;
    reserveType_ = guarantee == 1 ? 1 : (guarantee == 2 || guarantee == 3) ? 2 : 0;
    timerArr_.clear();
    for (long hour = 12; hour <= 24; ++hour) {
        char text[32];
        std::snprintf(text, sizeof text, "%ld:00", hour);
        timerArr_.push_back(text);
    }
    arriveTime_ = timerArr_.front();

    const double w = DisplayHelpers::screenWidth();
    const double screenHeight = pf::Screen::main().bounds().height();
    const double barHeight = w / 320 * 45;
    myTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, w, screenHeight - barHeight - 64), pf::TableViewStyle::Plain);
    myTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    myTableView_->backgroundColor = pf::Color::white();
    myTableView_->accessibilityIdentifier = "hotelWriteTable";
    auto self = sharedSelf(this);
    myTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    myTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(myTableView_);
    buildBottomBar();
}

void HotelDetailWriteViewController::buildBottomBar() {
    const int k = DisplayHelpers::fontStepForScreen();
    const double w = DisplayHelpers::screenWidth();
    const double barHeight = w / 320 * 45;
    bottomBar_ = std::make_shared<pf::View>(pf::Rect(0, myTableView_->frame().maxY(), w, barHeight));
    bottomBar_->backgroundColor = pf::Color::rgb255(237, 239, 240);
    bottomBar_->accessibilityIdentifier = "hotelWriteBottomBar";
    view()->addSubview(bottomBar_);

    priceBtn_ = std::make_shared<pf::Button>(pf::Rect(10, 5, w / 2 - 80, barHeight - 10));
    pf::AttributedString unknown("￥---");
    unknown.addForegroundColor(pf::Color::rgb255(253, 55, 96), pf::Range{0, unknown.length()});
    unknown.addFont(pf::Font::system(15 + k), pf::Range{0, 1});
    unknown.addFont(pf::Font::system(26 + k), pf::Range{1, unknown.length() - 1});
    priceBtn_->setAttributedTitle(unknown, pf::ControlState::Normal);
    priceBtn_->accessibilityIdentifier = "hotelWritePrice";
    bottomBar_->addSubview(priceBtn_);

    detailBtn_ = std::make_shared<pf::Button>(pf::Rect(priceBtn_->frame().maxX() + 20, 5, 60, barHeight - 10));
    detailBtn_->setTitle(kDetailTitle, pf::ControlState::Normal);
    detailBtn_->setTitleColor(pf::Color::rgb255(253, 55, 96), pf::ControlState::Normal);
    detailBtn_->titleLabel()->setFont(pf::Font::system(15 + k));
    detailBtn_->setImage(pf::Image::named("arrowup"), pf::ControlState::Normal);
    detailBtn_->setImage(pf::Image::named("arrowdown"), pf::ControlState::Selected);
    bottomBar_->addSubview(detailBtn_);

    payBtn_ = std::make_shared<pf::Button>(pf::Rect(w * 2 / 3 - 10, 7, w / 3, barHeight - 14));
    const std::string guarantee = hotelPolicyModel_ ? hotelPolicyModel_->guaranteeType : "";
    const char* bookTitle = guarantee == "1" ? "担保" : (guarantee == "2" || guarantee == "3") ? "预付" : "预订";
    payBtn_->setTitle(bookTitle, pf::ControlState::Normal);
    payBtn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    payBtn_->titleLabel()->setFont(pf::Font::boldSystem(15.5 + k));
    payBtn_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    payBtn_->layer().cornerRadius = 3;
    bottomBar_->addSubview(payBtn_);

    auto self = sharedSelf(this);
    detailBtn_->addTarget(self, &HotelDetailWriteViewController::showPriceDetail, pf::ControlEvents::TouchUpInside);
    payBtn_->addTarget(self, &HotelDetailWriteViewController::payBtn_click, pf::ControlEvents::TouchUpInside);
}

void HotelDetailWriteViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!observing_) {
        observing_ = true;
        auto& center = pf::NotificationCenter::defaultCenter();
        std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
        center.addObserver(this, pf::Keyboard::kWillShowNotification, [weak](const pf::Notification&) {
            if (auto s = weak.lock()) s->keyboardWillShow();
        });
        center.addObserver(this, pf::Keyboard::kWillHideNotification, [weak](const pf::Notification&) {
            if (auto s = weak.lock()) s->keyboardWillHide();
        });
        center.addObserver(this, pf::TextField::kTextDidChangeNotification, [weak](const pf::Notification& note) {
            if (auto s = weak.lock()) s->textFieldDidChange(note);
        });
    }
    requesAccount();
    requestFavorable();
    refreashPrice();
    reloadTable();
}

void HotelDetailWriteViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (observing_) {
        observing_ = false;
        pf::NotificationCenter::defaultCenter().removeObserver(this);
    }
    ProgressOverlayPCM::hideHUDPCM();
}

void HotelDetailWriteViewController::reloadTable() {
    if (myTableView_) myTableView_->reloadData();
}

void HotelDetailWriteViewController::backHome() {
    if (orderNum_) {
        BaseViewController::backHome();
        return;
    }
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("", kLeaveQuestion, std::vector<std::string>{kLeave}, kStay, [weak](long index) {
        auto s = weak.lock();
        if (s && index == 1) s->BaseViewController::backHome();
    });
}

// ---- Table ----

long HotelDetailWriteViewController::numberOfSectionsInTableView(pf::TableView&) { return isPrepay() ? 8 : 5; }

long HotelDetailWriteViewController::numberOfRowsInSection(pf::TableView&, long section) {
    switch (section) {
        case kWriteRoomSection: return 2;
        case kWriteGuestSection: return long(passengerMutArray_.size()) + 1;
        case kWritePointsSection:
            if (!isPrepay() || !isOpenYouHuiQuanYi_) return isPrepay() ? 0 : 1;
            return price_.pointsOn() ? 2 : 1;
        case kWriteCouponSection:
            if (!isPrepay() || !isOpenYouHuiQuanYi_) return isPrepay() ? 0 : 1;
            if (!price_.couponsOn()) return 1;
            return price_.coupons().empty() ? 2 : long(price_.coupons().size()) + 1;
        default: return 1;
    }
}

double HotelDetailWriteViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = DisplayHelpers::screenWidth();
    if (indexPath.section == kWriteSummarySection) {
        const int k = DisplayHelpers::fontStepForScreen();
        const double line = pf::TextMetrics::current().measure("高度", pf::Font::system(14 + k)).height;
        return line * 2 + w / 320 * 20 + 41;
    }
    if (indexPath.section == kWriteContactSection) return w / 320 * 55;
    return w / 320 * 45;
}

double HotelDetailWriteViewController::heightForFooterInSection(pf::TableView&, long section) {
    return section == kWriteFoldSection || section == kWritePointsSection ? 0.0001 : 10;
}

std::shared_ptr<pf::View> HotelDetailWriteViewController::viewForFooterInSection(pf::TableView&, long section) {
    if (section == kWriteFoldSection || section == kWritePointsSection) return nullptr;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, DisplayHelpers::screenWidth(), 10));
    footer->backgroundColor = kWriteFooterGrey;
    return footer;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::plainRow(pf::TableView& tableView,
                                                                            const std::string& text, bool bottomLine) {
    auto cell = tableView.dequeueReusableCell("noUse");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "noUse");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::white();
    cell->textLabel()->setFont(pf::Font::system(12 + DisplayHelpers::fontStepForScreen()));
    cell->textLabel()->setText(text);
    for (const auto& sub : cell->contentView()->subviews()) {
        if (sub->accessibilityIdentifier == "noUseLine") sub->removeFromSuperview();
    }
    if (bottomLine) {
        const double h = DisplayHelpers::widthScale(45);
        auto line = std::make_shared<pf::View>(pf::Rect(0, h - 1, DisplayHelpers::screenWidth(), 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        line->accessibilityIdentifier = "noUseLine";
        cell->contentView()->addSubview(line);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                         const pf::IndexPath& indexPath) {
    const long row = indexPath.row;
    switch (indexPath.section) {
        case kWriteSummarySection: return summaryRow(tableView);
        case kWriteRoomSection: return row == 0 ? roomCountRow(tableView) : arrivalRow(tableView);
        case kWriteGuestSection: return row == 0 ? guestsHeaderRow(tableView) : guestRow(tableView, row);
        case kWriteContactSection: return contactRow(tableView);
        case kWriteFoldSection:
            if (isPrepay()) return discountsRow(tableView);
            break;
        case kWritePointsSection: return row == 0 ? pointsSwitchRow(tableView) : pointsRow(tableView);
        case kWriteCouponSection: return row == 0 ? couponSwitchRow(tableView) : couponRow(tableView, row);
        default: break;
    }
    return HotelDetailWriteSelectBillTableViewCell::hotelDetailWriteSelectBillTableViewCellWithTableView(tableView);
}

// ---- Rows ----

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::summaryRow(pf::TableView& tableView) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell = HotelDetailWriteInfoTableViewCell::hotelDetailWriteInfoTableViewCellWithTableView(tableView);
    cell->setIdate(idate_);
    cell->setOdate(odate_);
    cell->setHotelModel(hotelModel_);
    cell->setRoomModel(roomModel_);
    cell->setHotelPolicyModel(hotelPolicyModel_);
    cell->setNights(price_.nights());
    cell->setRoomDetailClick([weak] {
        if (auto s = weak.lock()) s->showRoomDetail();
    });
    cell->setCellData();
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::roomCountRow(pf::TableView& tableView) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell = HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(tableView);
    cell->setNights(price_.nights());
    cell->setEmployeeWelfareRoom(hotelPolicyModel_ && hotelPolicyModel_->welfareRoomYN == "Y");
    cell->setWelfareRoomCount(roomModel_ ? long(roomModel_->welfareAllowance()) : 0);
    const long surplus = hotelPolicyModel_ ? Amounts::leadingInteger(hotelPolicyModel_->surplusRooms) : 0;
    cell->setMinRoomCount(surplus == 0 ? 5 : surplus);
    cell->setDealRoomNum([weak](long count) {
        if (auto s = weak.lock()) s->selectedRoomNum(count);
    });
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::arrivalRow(pf::TableView& tableView) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell = HotelDetailWriteTimeTableViewCell::hotelDetailWriteTimeTableViewCellWithTableView(tableView);
    cell->setRestArriveTime([weak](long hour) {
        if (auto s = weak.lock()) s->restArriveTime(hour);
    });
    cell->setIdate(idate_);
    cell->setArriveTime(arriveTime_);
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::guestsHeaderRow(pf::TableView& tableView) {
    auto cell = tableView.dequeueReusableCell("dengjiren");
    if (cell) return cell;
    cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "dengjiren");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double h = DisplayHelpers::widthScale(45);
    const double w = DisplayHelpers::screenWidth();
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named("联系人3"));
    const pf::Size iconSize = icon->image() ? icon->image()->size() : pf::Size{18, 18};
    icon->setFrame(pf::Rect(15, (h - iconSize.height) / 2, iconSize.width, iconSize.height));
    auto label = std::make_shared<pf::Label>(pf::Rect(40, 0, 100, h));
    label->setText("入住人");
    label->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    auto add = std::make_shared<pf::Button>();
    add->setImage(pf::Image::named("add_icon"), pf::ControlState::Normal);
    add->accessibilityLabel = "添加入住人";
    auto addImage = pf::Image::named("add_icon");
    const pf::Size addSize = addImage ? addImage->size() : pf::Size{22, 22};
    add->setFrame(pf::Rect(w - 10 - addSize.width, (h - addSize.height) / 2, addSize.width, addSize.height));
    add->addTarget(sharedSelf(this), &HotelDetailWriteViewController::addTraveler, pf::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(icon);
    cell->contentView()->addSubview(label);
    cell->contentView()->addSubview(add);
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::guestRow(pf::TableView& tableView, long row) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell =
        HotelDetailWriteSelectPersonTableViewCell::hotelDetailWriteSelectPersonTableViewCellWithTableView(tableView);
    cell->setIndex(row);
    const size_t i = size_t(row - 1);
    cell->setTravellerModel(i < passengerMutArray_.size() ? passengerMutArray_[i] : nullptr);
    cell->setDeleteButtonClick([weak](long index) {
        if (auto s = weak.lock()) s->hotelDetailTravelerCellWithIndex(index);
    });
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::contactRow(pf::TableView& tableView) {
    auto cell = TRFlightPassengerCell::flightPassengerTable(tableView, "ContactCell", 0);
    cell->setIsFromHotel(true);
    cell->nameLabel()->setText(contactModel_ ? contactModel_->msurname : "");
    cell->phoneOrIdLabel()->setText(contactModel_ ? contactModel_->mmobile : "");
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::discountsRow(pf::TableView& tableView) {
    auto cell = tableView.dequeueReusableCell("youHuiQuanYi");
    std::shared_ptr<pf::ImageView> arrow;
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "youHuiQuanYi");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        const double h = DisplayHelpers::widthScale(45);
        const double w = DisplayHelpers::screenWidth();
        auto icon = std::make_shared<pf::ImageView>(pf::Image::named("youhui"));
        const pf::Size iconSize = icon->image() ? icon->image()->size() : pf::Size{18, 18};
        icon->setFrame(pf::Rect(15, (h - iconSize.height) / 2, iconSize.width, iconSize.height));
        auto label = std::make_shared<pf::Label>(pf::Rect(40, 0, 150, h));
        label->setText(kDiscountBlock);
        label->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
        label->setTextColor(pf::Color::rgb255(26, 26, 26));
        arrow = std::make_shared<pf::ImageView>(pf::Image::named("xxiala"));
        arrow->accessibilityIdentifier = "youHuiArrow";
        arrow->setFrame(pf::Rect(w - 30, (h - 10) / 2, 15, 10));
        auto button = std::make_shared<pf::Button>(pf::Rect(w - 100, 0, 100, h));
        button->accessibilityIdentifier = "youHuiQuanYiButton";
        button->addTarget(sharedSelf(this), &HotelDetailWriteViewController::openOrCloseYouHuiQuanYi,
                          pf::ControlEvents::TouchUpInside);
        cell->contentView()->addSubview(icon);
        cell->contentView()->addSubview(label);
        cell->contentView()->addSubview(arrow);
        cell->contentView()->addSubview(button);
    } else {
        for (const auto& sub : cell->contentView()->subviews()) {
            if (sub->accessibilityIdentifier == "youHuiArrow") arrow = std::dynamic_pointer_cast<pf::ImageView>(sub);
        }
    }
    if (arrow) arrow->setImage(pf::Image::named(isOpenYouHuiQuanYi_ ? "xshangla" : "xxiala"));
    return cell;
}

std::shared_ptr<HotelDetailWriteSwitchTableViewCell> HotelDetailWriteViewController::switchRow(
    pf::TableView& tableView, const std::string& title, bool on, const char* switchId,
    void (HotelDetailWriteViewController::*flipped)(bool)) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell = HotelDetailWriteSwitchTableViewCell::hotelDetailWriteSwitchTableViewCellWithTableView(tableView);
    cell->setTitleWithString(title);
    cell->switchBtn()->setOn(on);
    cell->switchBtn()->accessibilityIdentifier = switchId;
    cell->setSwitchBtnClick([weak, flipped](bool nowOn) {
        if (auto s = weak.lock()) ((*s).*flipped)(nowOn);
    });
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::pointsSwitchRow(pf::TableView& tableView) {
    char title[64];
    std::snprintf(title, sizeof title, "可用积分(%ld)", price_.usablePoints());
    auto cell =
        switchRow(tableView, title, price_.pointsOn(), "pointsSwitch", &HotelDetailWriteViewController::showMyfavorable);
    cell->setDetailTitleWithString(std::to_string(price_.usablePoints() / HotelBookingPrice::kPointsPerYuan));
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::pointsRow(pf::TableView& tableView) {
    if (price_.usablePoints() <= 0) return plainRow(tableView, kNoPoints, true);
    auto cell = MoneyViewCell::moneyViewCellWithTableView(tableView);
    moneyViewCell_ = cell;
    auto field = cell->textFiled();
    if (price_.remainingPrice() == 0) {
        field->setText("");
        field->setPlaceholder(kPointsPlaceholder);
        field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
        cell->setDiscountLabelStr(price_.scoreToMoney());
    }
    if (field->text().empty()) price_.useMostPoints();
    refreashPrice();
    // The points as used: cut to the order when they were worth more than it.
    field->setText(price_.usedVIPScore());
    cell->setDiscountLabelStr(price_.scoreToMoney());
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::couponSwitchRow(pf::TableView& tableView) {
    char title[64];
    std::snprintf(title, sizeof title, "代金券(%ld张)", price_.couponCount());
    auto cell = switchRow(tableView, title, price_.couponsOn(), "couponSwitch",
                          &HotelDetailWriteViewController::unfoldRedPacketOrderList);
    cell->detailTitle()->hidden = true;  // a reused points switch row leaves its detail
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailWriteViewController::couponRow(pf::TableView& tableView, long row) {
    const auto& coupons = price_.coupons();
    if (coupons.empty()) return plainRow(tableView, kNoCoupons, false);
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cell = RedPacketCell::redPacketCellWithTableView(tableView);
    const size_t i = size_t(row - 1);
    cell->setIndex(row - 1);
    auto coupon = i < coupons.size() ? coupons[i] : nullptr;
    cell->setRedPecketModel(coupon);
    cell->setUsed(coupon && price_.couponTaken(coupon->couponno));
    // The amount a coupon takes is read from the coupon by the price, by its integer value.
    cell->setUseRedPacket([weak](long index, bool selected, float) {
        if (auto s = weak.lock()) s->useRedPacketForPrice(index, selected);
    });
    return cell;
}

void HotelDetailWriteViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    if (indexPath.section == kWriteRoomSection && indexPath.row == 1) {
        showArrivalTimePicker();
    } else if (indexPath.section == kWriteGuestSection && indexPath.row >= 1) {
        const size_t i = size_t(indexPath.row - 1);
        if (i >= passengerMutArray_.size()) return;
        Contracts::EditTraveller edit;
        edit.isEdit = true;
        edit.traveller = std::static_pointer_cast<TravellerModel>(passengerMutArray_[i]->copyRecord());
        editTraveller(edit, i);
    } else if (indexPath.section == kWriteContactSection) {
        addLinkMan();
    }
}

// ---- Rooms, arrival time, guests and contact ----

void HotelDetailWriteViewController::selectedRoomNum(long count) {
    price_.setRooms(count);
    refreashPrice();
    reloadTable();
}

void HotelDetailWriteViewController::restArriveTime(long hour) {
    std::vector<std::string> hours;
    for (long h = hour; h <= 24; ++h) {
        char text[32];
        std::snprintf(text, sizeof text, "%ld:00", h);
        hours.push_back(text);
    }
    timerArr_ = hours;
    // A time the member chose that is still offered stays: the row reports the first hour on
    // every redraw of the check-in day, and shows the later time chosen.
    if (!timerArr_.empty() && std::find(timerArr_.begin(), timerArr_.end(), arriveTime_) == timerArr_.end()) {
        arriveTime_ = timerArr_.front();
    }
}

void HotelDetailWriteViewController::showArrivalTimePicker() {
    timePicker_ = CSTimerPickView::initWithPickerViewForTime(
        timerArr_, std::static_pointer_cast<CSTimerPickViewDelegate>(sharedSelf(this)));
    timePicker_->showInView();
}

void HotelDetailWriteViewController::sureBtnClickedCatchTime(const std::string& time) {
    arriveTime_ = time;
    reloadTable();
}

void HotelDetailWriteViewController::addTraveler() {
    if (!navigationController()) return;
    if (GlobalUtils::isUserLogin()) {
        Contracts::PickTravellers pick;
        pick.source = "1";
        pick.travelType = 2;
        pick.maxSelectedNum = price_.rooms();
        pick.travellerSourceType = 1;
        pick.selected = passengerMutArray_;
        std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
        Router::perform(Contracts::kPickTravellers, pick, sharedSelf(this), [weak](const Travellers& chosen) {
            if (auto self = weak.lock()) self->travellersChosen(chosen);
        });
        return;
    }
    Contracts::EditTraveller add;
    add.tentCertType = "1";
    add.isOrder = true;
    add.travelType = 2;
    editTraveller(add, passengerMutArray_.size());
}

void HotelDetailWriteViewController::editTraveller(const Contracts::EditTraveller& edit, size_t index) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kEditTraveller, edit, sharedSelf(this),
                    [weak, index](const Contracts::TravellerOutcome& outcome) {
                        if (auto self = weak.lock()) self->travellerEdited(outcome, index);
                    });
}

void HotelDetailWriteViewController::travellersChosen(const Travellers& passengerArray) {
    passengerMutArray_ = passengerArray;
    reloadTable();
}

void HotelDetailWriteViewController::travellerEdited(const Contracts::TravellerOutcome& outcome, size_t index) {
    if (outcome.kind == Contracts::TravellerOutcome::Kind::Deleted) {
        if (index < passengerMutArray_.size()) passengerMutArray_.erase(passengerMutArray_.begin() + long(index));
        reloadTable();
        return;
    }
    if (!outcome.traveller) return;
    if (index < passengerMutArray_.size()) {
        passengerMutArray_[index] = outcome.traveller;
    } else {
        passengerMutArray_.push_back(outcome.traveller);
    }
    reloadTable();
}

void HotelDetailWriteViewController::hotelDetailTravelerCellWithIndex(long index) {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", kDeleteGuest, std::vector<std::string>{"确认"}, "取消", [weak, index](long button) {
        auto s = weak.lock();
        if (!s || button != 1) return;
        const size_t i = size_t(index - 1);
        if (index >= 1 && i < s->passengerMutArray_.size()) s->passengerMutArray_.erase(s->passengerMutArray_.begin() + long(i));
        s->reloadTable();
    });
}

void HotelDetailWriteViewController::addLinkMan() {
    if (!navigationController()) return;
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto chosen = [weak](const std::shared_ptr<ContactModel>& contact) {
        if (auto self = weak.lock()) self->contactChosen(contact);
    };
    if (GlobalUtils::isUserLogin()) {
        Router::perform(Contracts::kPickContact, Contracts::PickContact{contactModel_}, sharedSelf(this), chosen);
        return;
    }
    Router::perform(Contracts::kEditContact, Contracts::EditContact{}, sharedSelf(this),
                    [chosen](const Contracts::ContactOutcome& outcome) {
                        if (outcome.kind == Contracts::ContactOutcome::Kind::Saved) chosen(outcome.contact);
                    });
}

void HotelDetailWriteViewController::contactChosen(const std::shared_ptr<ContactModel>& contact) {
    contactModel_ = contact;
    reloadTable();
}

void HotelDetailWriteViewController::openOrCloseYouHuiQuanYi() {
    isOpenYouHuiQuanYi_ = !isOpenYouHuiQuanYi_;
    reloadTable();
}

// ---- Room pop-up ----

void HotelDetailWriteViewController::showRoomDetail() {
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    if (auto card = hotelRoomDetailView_.lock()) card->removeFromSuperview();
    auto window = pf::Window::keyWindow();
    if (!window || !roomModel_) return;
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    auto cover = std::make_shared<pf::View>(window->bounds());
    cover->alpha = 0.8;
    cover->backgroundColor = pf::Color::rgb255(76, 76, 76);
    cover->accessibilityIdentifier = "hotelWriteRoomCover";
    cover->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        auto s = weak.lock();
        if (!s) return;
        s->notificationRemoveCoverView();
        if (auto card = s->hotelRoomDetailView_.lock()) card->removeFromSuperview();
    }));
    window->addSubview(cover);
    cover_ = cover;

    auto card = HotelRoomDetailView::create(HotelRoomDetailView::cardFrame(window->bounds().size));
    card->setDelegate(std::static_pointer_cast<HotelRoomDetailViewDelegate>(sharedSelf(this)));
    card->setHaveFooterView(false);
    card->setIdate(idate_);
    card->setOdate(odate_);
    card->setRow(2);
    card->setRoomModel(roomModel_);
    card->setPolicyModel(hotelPolicyModel_);
    card->setHotelModel(hotelModel_);
    card->makeRoomDetailPage();
    card->label()->setText(HotelRoomDetailView::titleOfRoom(*roomModel_));
    card->layer().cornerRadius = 8;
    card->clipsToBounds = true;
    window->addSubview(card);
    hotelRoomDetailView_ = card;
}

void HotelDetailWriteViewController::notificationRemoveCoverView() {
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    cover_.reset();
}

// ---- Keyboard ----

void HotelDetailWriteViewController::keyboardWillShow() {
    auto cell = moneyViewCell_.lock();
    if (!cell || !cell->window()) return;
    const pf::Rect rowInWindow = cell->convertRectTo(cell->bounds(), nullptr);
    const double keyboardTop = pf::Keyboard::shared().frame().y();
    if (keyboardTop < rowInWindow.maxY()) {
        const pf::Point current = myTableView_->contentOffset();
        offset_ = current;
        myTableView_->setContentOffset(pf::Point{current.x, current.y + rowInWindow.maxY() - keyboardTop});
    }
}

void HotelDetailWriteViewController::keyboardWillHide() {
    if (offset_) {
        myTableView_->setContentOffset(*offset_);
        offset_.reset();
    }
}
