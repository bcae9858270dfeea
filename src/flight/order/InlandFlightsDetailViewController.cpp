#include "flight/order/InlandFlightsDetailViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/booking/ContactModel.h"
#include "core/booking/PCMNWE+Booking.h"
#include "core/booking/TravellerModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/DateEx.h"
#include "core/DateStrings.h"
#include "core/PCMAccountScoreModel.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "widgets/NewFlightPriceDetail.h"
#include "flight/list/ModifyRefundStipModel.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/list/TipOneView.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/order/FlightOrderRequest.h"
#include "flight/order/FlightDetailMessageView.h"
#include "flight/order/FlightPreviousInfoModel.h"
#include "flight/order/PCMNWE+FlightOrder.h"
#include "core/booking/RedPacketOrderModel.h"
#include "flight/order/TRGbsPlaneCouponBean.h"
#include "flight/order/TROrderInforModel.h"
#include "flight/TRPaySuccessViewController.h"
#include "flight/order/TRInsureProductModel.h"
#include "platform/ui/RangeTapLabel.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/ProductOffersModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/CSOneButton.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

const pf::Color kOrderRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kOrderBlue = pf::Color::rgb255(66, 193, 234);
const pf::Color kOrderDarkGrey = pf::Color::rgb255(26, 26, 26);
const pf::Color kOrderMidGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kOrderLineGrey = pf::Color::rgb255(210, 210, 210);
const pf::Color kOrderPageGrey = pf::Color::rgb255(245, 245, 245);
constexpr long kBackgroundTag = 4001;

// The phone's lenient number readings of a text.
long orderTextInt(const std::string& text) { return long(pf::Value(text).toInt()); }

double orderW(double size) { return DisplayHelpers::widthScale(size); }
int orderStep() { return DisplayHelpers::screenFontStep(); }
double orderScreenWidth() { return DisplayHelpers::screenWidth(); }
double orderScreenHeight() { return pf::Screen::main().bounds().height(); }

std::shared_ptr<pf::View> orderRowLine(double x, double y, double width, double height = 0.5) {
    auto line = std::make_shared<pf::View>(pf::Rect{x, y, width, height});
    line->backgroundColor = kOrderLineGrey;
    return line;
}

std::shared_ptr<pf::ImageView> orderBackground(const std::string& name, const pf::Rect& frame) {
    auto image = std::make_shared<pf::ImageView>(frame);
    image->setImage(pf::Image::named(name));
    image->tag = kBackgroundTag;
    return image;
}

std::shared_ptr<pf::Switch> orderSwitch(long tag, double rowHeight) {
    auto sw = std::make_shared<pf::Switch>();
    sw->setFrame({orderScreenWidth() - 66, (rowHeight - 31) / 2, 51, 31});
    sw->tag = tag;
    return sw;
}

}  // namespace

InlandFlightsDetailViewController::InlandFlightsDetailViewController() = default;

InlandFlightsDetailViewController::~InlandFlightsDetailViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (currentTime_) currentTime_->invalidate();
}

double InlandFlightsDetailViewController::barHeight() const { return orderW(45); }

// ---------------------------------------------------------------------------------------------
// Life cycle

void InlandFlightsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnFlightOrderForm);
    view()->accessibilityIdentifier = typeName();
    emplayerMemberFullCut();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
    navigationItem()->setTitleView(std::make_shared<pf::View>(pf::Rect{0, 0, 80, 64}));
    isOpenYouHuiQuanYi_ = false;
    passengerMutArray_.clear();
    if (GlobalUtils::isUserLogin()) {
        addDefaltLastFlightPeople();
        addDefaltLinkMan();
    }
    searchAccountBalance();
    initTableView();
    initOrderButton();
    requestFavorable();
    auto self = sharedSelf(this);
    std::weak_ptr<InlandFlightsDetailViewController> weak = self;
    auto tap = std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->viewTapped();
    });
    tap->cancelsTouchesInView = false;
    view()->addGestureRecognizer(tap);
    pf::NotificationCenter::defaultCenter().addObserver(self, Contracts::kContactDeletedNotification,
                                                        &InlandFlightsDetailViewController::compareDelegateContract);
    pf::UserDefaults::standard().setString(kOrderNumKey, "");
    pf::UserDefaults::standard().synchronize();
    pricing_.setYiWaiXian(true);
    isUnfoldReimbursed_ = true;
}

void InlandFlightsDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto nav = navigationController();
    if (nav) nav->navigationBar()->setBackgroundImage(pf::Image::named("navBg"));
    createTimer();
    if (titleView_) titleView_->removeFromSuperview();
    const double sw = orderScreenWidth();
    titleView_ = std::make_shared<pf::View>(pf::Rect{(sw - 200) / 2, 20, 200, 44});
    titleView_->accessibilityIdentifier = "flightOrderTitle";
    auto iconImage = pf::Image::named(isRoundTrip_ ? "wangfan" : "wangblack");
    const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{(200 - is.width) / 2, (44 - is.height) / 2, is.width, is.height});
    icon->setImage(iconImage);
    const double labelWidth = (200 - is.width) / 2 - 5;
    auto search = TRFlightSingleton::shareInstance();
    auto left = std::make_shared<pf::Label>(pf::Rect{icon->frame().x() - 5 - labelWidth, 0, labelWidth, 44});
    left->setTextAlignment(pf::TextAlignment::Right);
    left->setText(search->departCity + "  ");
    auto right = std::make_shared<pf::Label>(pf::Rect{icon->frame().maxX() + 5, 0, labelWidth, 44});
    right->setTextAlignment(pf::TextAlignment::Left);
    right->setText(search->arriveCity + "  ");
    titleView_->addSubview(icon);
    titleView_->addSubview(left);
    titleView_->addSubview(right);
    if (nav) {
        nav->view()->addSubview(titleView_);
        nav->setNavigationBarHidden(false);
    }
    if (!keyboardObserved_) {
        keyboardObserved_ = true;
        auto self = sharedSelf(this);
        auto& center = pf::NotificationCenter::defaultCenter();
        center.addObserver(self, pf::Keyboard::kDidShowNotification, &InlandFlightsDetailViewController::keyboardWillShow);
        center.addObserver(self, pf::Keyboard::kWillHideNotification, &InlandFlightsDetailViewController::keyboardWillHide);
    }
}

void InlandFlightsDetailViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (currentTime_) currentTime_->invalidate();
    currentTime_ = nullptr;
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, pf::Keyboard::kDidShowNotification);
    center.removeObserver(this, pf::Keyboard::kWillHideNotification);
    keyboardObserved_ = false;
    if (titleView_) titleView_->removeFromSuperview();
}

void InlandFlightsDetailViewController::viewDidDisappear(bool animated) {
    ProgressOverlayPCM::hideHUDPCM();
    BaseViewController::viewDidDisappear(animated);
    if (messageMonyTipView_) messageMonyTipView_->removeFromSuperview();
}

void InlandFlightsDetailViewController::backHome() {
    const std::string orderNum = pf::UserDefaults::standard().objectForKey(kOrderNumKey).toString();
    if (!orderNum.empty()) {
        if (auto nav = navigationController()) nav->popViewController(true);
        return;
    }
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    showAlertViewWithTitle("", kLeaveQuestion, {kLeave}, kStay, [weak](long index) {
        auto self = weak.lock();
        if (!self || index != 1) return;
        if (auto nav = self->navigationController()) nav->popViewController(true);
    });
}

// ---------------------------------------------------------------------------------------------
// Start-up requests

void InlandFlightsDetailViewController::emplayerMemberFullCut() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::queryFlightStaffCouponRules(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        if (DisplayHelpers::isEmptyValue(reply.data)) {
            self->isEmployeeMember_ = false;
        } else {
            std::vector<std::shared_ptr<FlightEmplayerFullCutModel>> rules;
            for (const auto& rule : reply.records<FlightEmplayerFullCutModel>()) {
                if (rule->coupontype == "1") self->pricing_.setStaffRule(rule);
                if (rule->coupontype == "3") self->emplayerCutModel_ = rule;
                rules.push_back(rule);
            }
            self->emplayerBenefitsArray_ = std::move(rules);
            self->isEmployeeMember_ = true;
        }
        self->refreshPrice();
        self->reloadTable();
    }));
}

void InlandFlightsDetailViewController::addDefaltLastFlightPeople() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::searchFlightPreviousInfo(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        auto info = reply.record<FlightPreviousInfoModel>();
        auto previous = info ? info->passenger : nullptr;
        if (!previous || previous->passengerName.empty()) return;
        auto traveller = std::make_shared<TravellerModel>();
        traveller->userName = previous->passengerName;
        traveller->certType = previous->certType;
        traveller->certNo = previous->certNo;
        traveller->memberId = GlobalUtils::getMemberId();
        traveller->isInsure = false;
        traveller->isSelected = true;
        traveller->passengerType = previous->passagerType;
        traveller->type = previous->passagerType == "ADULT" ? TravellerModel::kAdult : TravellerModel::kChild;
        traveller->id = previous->memberId;
        traveller->phone = previous->memberPhone;
        traveller->sex = previous->memberSex;
        self->passengerMutArray_.push_back(traveller);
        self->distinguishAdultAndChild();
    }));
}

void InlandFlightsDetailViewController::addDefaltLinkMan() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::searchContactWithMemberid(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        auto contacts = reply.records<ContactModel>();
        if (!contacts.empty()) self->contactModel_ = contacts.front();
        self->reloadTable();
    }));
}

void InlandFlightsDetailViewController::searchAccountBalance() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        auto account = reply.record<PCMAccountScoreModel>();
        self->pricing_.setBalance(account ? orderTextInt(account->usable_score) : 0);
        self->reloadTable();
    }));
}

void InlandFlightsDetailViewController::requestFavorable() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::queryFlightCouponList(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        self->pricing_.setCoupons(reply.records<FlightCouponModel>());
        self->reloadTable();
    }));
}

// ---------------------------------------------------------------------------------------------
// Table

void InlandFlightsDetailViewController::initTableView() {
    const pf::Rect b = view()->bounds();
    myTableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, b.width(), b.height() - 64 - barHeight()},
                                                   pf::TableViewStyle::Plain);
    myTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    myTableView_->backgroundColor = pf::Color::clear();
    auto self = sharedSelf(this);
    myTableView_->setDataSource(self);
    myTableView_->setDelegate(self);
    view()->addSubview(myTableView_);
}

void InlandFlightsDetailViewController::reloadTable() {
    if (myTableView_) myTableView_->reloadData();
}

long InlandFlightsDetailViewController::numberOfSectionsInTableView(pf::TableView& table) {
    if (&table != myTableView_.get()) return 1;
    return isRoundTrip_ ? 9 : 8;
}

long InlandFlightsDetailViewController::numberOfRowsInSection(pf::TableView& table, long section) {
    if (&table != myTableView_.get()) return 1;
    if (section < passengerSection()) return 1;
    if (section == passengerSection()) return long(passengerMutArray_.size()) + 2;
    if (section == offersSection()) return 0;
    if (section == pointsSection()) {
        if (!isOpenYouHuiQuanYi_) return 0;
        return pricing_.shouldRemainSwitchOn() ? 2 : 1;
    }
    if (section == couponSection()) {
        if (!isOpenYouHuiQuanYi_) return 0;
        if (!pricing_.shouldRedPacketSwichOn()) return 1;
        const auto& coupons = pricing_.redPecket();
        return coupons.empty() ? 2 : long(coupons.size()) + 1;
    }
    if (section == staffSection()) return pricing_.emplayerFullCutModel() ? 1 : 0;
    if (section == insuranceSection()) return 1;
    if (section == reimbursedSection()) return isUnfoldReimbursed_ ? 3 : 2;
    return 0;
}

double InlandFlightsDetailViewController::heightForHeaderInSection(pf::TableView& table, long section) {
    if (&table != myTableView_.get()) return 0;
    if (section == 0) return 0;
    if (section < passengerSection()) return 10;  // the return segment
    if (section == passengerSection()) return 10;
    if (section == offersSection()) return 55;
    if (section == insuranceSection()) return pricing_.allLegsOutsideSupplied() ? 0 : 10;
    if (section == reimbursedSection()) return 10;
    return 0;
}

std::shared_ptr<pf::View> InlandFlightsDetailViewController::viewForHeaderInSection(pf::TableView& table,
                                                                                    long section) {
    if (&table != myTableView_.get()) return nullptr;
    if (section == offersSection()) return offersHeader();
    auto plain = std::make_shared<pf::View>();
    plain->backgroundColor = kOrderPageGrey;
    return plain;
}

double InlandFlightsDetailViewController::heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) {
    if (&table != myTableView_.get()) return 140;
    if (path.section < passengerSection()) return NewWriteOrderCell::kHeight;
    if (path.section == passengerSection()) return path.row == 0 ? orderW(45) : orderW(55);
    if (path.section == insuranceSection()) return pricing_.allLegsOutsideSupplied() ? 0 : orderW(45);
    return orderW(45);
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::cellForRowAtIndexPath(
    pf::TableView& table, const pf::IndexPath& path) {
    if (&table != myTableView_.get()) {
        auto cell = table.dequeueReusableCell("UseInfo");
        if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "UseInfo");
        return cell;
    }
    if (!isCellRegist_) {
        isCellRegist_ = true;
        std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
        table.registerClass(TRAccidentInsuranceInfoCell::kIdentifier, [weak] {
            auto cell = TRAccidentInsuranceInfoCell::create();
            if (auto self = weak.lock()) {
                cell->switchBtn()->addTarget(self, &InlandFlightsDetailViewController::unfoldAccidentInsuranceInfo,
                                             pf::ControlEvents::ValueChanged);
            }
            return cell;
        });
        table.registerClass(TRUseAccountBalance::kIdentifier, [] { return TRUseAccountBalance::create(); });
        table.registerClass(FligtRedPacketCell::kIdentifier, [] { return FligtRedPacketCell::create(); });
    }
    const long section = path.section;
    const long row = path.row;
    if (section < passengerSection()) return segmentCell(section == 0);
    if (section == passengerSection()) {
        const long count = long(passengerMutArray_.size());
        if (row == 0) return passengerHeaderCell(table);
        if (row <= count) {
            auto cell = TRFlightPassengerCell::flightPassengerTable(table, TRFlightPassengerCell::kContactIdentifier, 1);
            cell->passengerDelegate = std::static_pointer_cast<TRFlightPassengerCellDelegate>(sharedSelf(this));
            cell->indexRow = row;
            const auto& passenger = passengerMutArray_[size_t(row - 1)];
            cell->nameLabel()->setText(passenger->userName);
            cell->phoneOrId()->setText(GlobalUtils::certNameWithCertType(passenger->certType) + ":");
            cell->phoneOrIdLabel()->setText(passenger->certNo);
            if (!cell->contentView()->viewWithTag(kBackgroundTag + 1)) {
                auto line = orderRowLine(10, orderW(55) - 0.5, orderScreenWidth() - 20);
                line->tag = kBackgroundTag + 1;
                cell->contentView()->addSubview(line);
            }
            return cell;
        }
        auto cell = TRFlightPassengerCell::flightPassengerTable(table, TRFlightPassengerCell::kContactIdentifier, 0);
        cell->nameLabel()->setText(contactModel_ ? contactModel_->msurname : "");
        cell->phoneOrIdLabel()->setText(contactModel_ ? contactModel_->mmobile : "");
        if (auto line = cell->contentView()->viewWithTag(kBackgroundTag + 1)) line->removeFromSuperview();
        return cell;
    }
    if (section == pointsSection()) return pointsCell(table, row);
    if (section == couponSection()) return couponCell(table, row);
    if (section == staffSection()) return staffCell(table);
    if (section == insuranceSection()) return insuranceCell(table, row);
    if (section == reimbursedSection()) return reimbursedCell(table, row);
    return std::make_shared<pf::TableViewCell>();
}

void InlandFlightsDetailViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) {
    table.deselectRow(path, true);
    if (&table != myTableView_.get()) return;
    if (path.section == passengerSection() && path.row == long(passengerMutArray_.size()) + 1) addLinkMan();
}

void InlandFlightsDetailViewController::willDisplayCell(pf::TableView& table, pf::TableViewCell& cell,
                                                        const pf::IndexPath& path) {
    if (path.section == 0) cell.backgroundColor = pf::Color::clear();
}

void InlandFlightsDetailViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (&scrollView != myTableView_.get()) return;
    const double y = scrollView.contentOffset().y;
    if (y < 0) return;
    pf::EdgeInsets insets = scrollView.contentInset();
    insets.top = y <= 44 ? -y : -44;
    scrollView.setContentInset(insets);
}

void InlandFlightsDetailViewController::openOrCloseYouHuiQuanYi() {
    isOpenYouHuiQuanYi_ = !isOpenYouHuiQuanYi_;
    reloadTable();
}

std::shared_ptr<NewWriteOrderCell> InlandFlightsDetailViewController::segmentCell(bool outbound) {
    const auto& flight = outbound ? oneFlightModel_ : towFlightModel_;
    const auto& cabin = outbound ? oneCabinModel_ : towCabinModel_;
    std::string& cabinText = outbound ? oneCangWeiStr_ : roundCangWeiStr_;
    auto cell = NewWriteOrderCell::newWriteOrderCell();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->delegate = std::static_pointer_cast<NewWriteOrderCellDelegate>(sharedSelf(this));
    if (outbound) {
        cell->goOrBackImage()->setImage(pf::Image::named("flight_go"));
        cell->goOrBackImage()->hidden = !towFlightModel_;
    } else {
        cell->goOrBackImage()->setImage(pf::Image::named("flight_back"));
    }
    if (!flight) return cell;
    cell->companyIcon()->setImage(pf::Image::named(pf::trim(flight->airlineName)));
    if (cabinText.empty() && cabin) cabinText = cabin->cabinCode;
    cell->cabinModel = cabin;
    cell->cangWeiStr = cabinText;
    cell->titleCenterConstraint = towFlightModel_ ? -20 : -10;
    cell->flightModel = flight;
    const auto arrive = dateWithString(flight->arriveTime);
    cell->flihgtNo()->setText(flight->airlineName + " " + flight->flightNo + " 机型" + flight->plantype + " " +
                              DateStrings::monthString(arrive) + "月" + DateStrings::dayString(arrive) + "日");
    cell->arriveTime()->setText(DateStrings::timeString(dateWithString(flight->departureTime)));
    cell->leftTime()->setText(DateStrings::timeString(arrive));
    cell->leftAirPort()->setText(flight->depState());
    cell->arriveAirport()->setText(flight->arrState());
    const bool stop = flight->isstop != "0" && flight->stopInfos.size() >= 2 && flight->stopInfos[1];
    cell->leftOrReturn()->setText(stop ? flight->stopInfos[1]->city : "");
    cell->leftDate()->setText(stop ? "经停" : "");
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::passengerHeaderCell(pf::TableView& table) {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double band = orderW(45);
    auto cell = table.dequeueReusableCell("dengjiren");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "dengjiren");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        content->addSubview(orderBackground("订单详情019", {10, 0, sw - 20, 50}));
        auto title = std::make_shared<pf::Label>();
        title->setText("乘机人");
        title->setFont(pf::Font::system(14 + s));
        title->setTextColor(pf::Color::black());
        const pf::Size ts = title->sizeThatFits({1e9, 1e9});
        title->setFrame({40, (band - ts.height) / 2, ts.width, ts.height});
        auto iconImage = pf::Image::named("联系人3");
        const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
        auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, band / 2 - is.height / 2, is.width, is.height});
        icon->setImage(iconImage);
        auto count = std::make_shared<pf::Label>(pf::Rect{title->frame().maxX() + 5, 0, 130, band});
        count->tag = kPassengerCountTag;
        count->setFont(pf::Font::system(12 + s));
        count->setTextColor(pf::Color::lightGray());
        auto info = pf::Button::create();
        info->setImage(pf::Image::named("in"), pf::ControlState::Normal);
        info->accessibilityLabel = "乘机人说明";
        info->setFrame({count->frame().maxX() + 2, band / 2 - 10, 20, 20});
        info->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::personTipMessage,
                        pf::ControlEvents::TouchUpInside);
        auto choose = pf::Button::create();
        choose->setTitle("选择乘机人", pf::ControlState::Normal);
        choose->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        choose->titleLabel()->setFont(pf::Font::system(12 + s));
        choose->backgroundColor = pf::Color::rgb255(249, 27, 78);
        choose->layer().cornerRadius = 2;
        choose->setFrame({sw - 90, (band - 30) / 2, 80, 30});
        choose->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::addTraveler,
                          pf::ControlEvents::TouchUpInside);
        for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
                 icon, title, count, info, choose, orderRowLine(10, band - 0.5, sw - 20)}) {
            content->addSubview(v);
        }
    }
    auto count = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kPassengerCountTag));
    const bool children = pricing_.checkIfCanSelectChild();
    const std::string a = pf::format("成人%zu人,", adultArray_.size());
    const std::string b = children ? pf::format("儿童%zu人", childrenArray_.size()) : std::string("儿童不可预订");
    pf::AttributedString text(a + b);
    const size_t la = pf::utf16Length(a);
    const size_t lb = pf::utf16Length(b);
    text.addForegroundColor(pf::Color::red(), {2, la - 4});
    if (children) text.addForegroundColor(pf::Color::red(), {la + 2, lb - 3});
    if (count) count->setAttributedText(text);
    return cell;
}

std::shared_ptr<pf::View> InlandFlightsDetailViewController::offersHeader() {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, sw, 55});
    header->backgroundColor = kOrderPageGrey;
    auto bandView = std::make_shared<pf::View>(pf::Rect{0, 10, sw, 45});
    bandView->backgroundColor = pf::Color::white();
    auto iconImage = pf::Image::named("youhui");
    const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, 22.5 - is.height / 2, is.width, is.height});
    icon->setImage(iconImage);
    auto title = std::make_shared<pf::Label>(pf::Rect{40, 0, 150, 45});
    title->setText("优惠权益");
    title->setFont(pf::Font::system(14 + s));
    title->setTextColor(kOrderDarkGrey);
    bandView->addSubview(icon);
    bandView->addSubview(title);
    header->addSubview(bandView);
    auto arrow = std::make_shared<pf::ImageView>(pf::Rect{orderW(291), 10 + 22.5 - orderW(19) / 2, orderW(19), orderW(19)});
    arrow->setImage(pf::Image::named(isOpenYouHuiQuanYi_ ? "xshangla" : "xxiala"));
    header->addSubview(arrow);
    auto fold = pf::Button::create();
    fold->setFrame({sw - 100, 10, 100, 44});
    fold->accessibilityIdentifier = "offersFold";
    fold->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::openOrCloseYouHuiQuanYi,
                    pf::ControlEvents::TouchUpInside);
    header->addSubview(fold);
    return header;
}

void InlandFlightsDetailViewController::setPointsLabelText(const std::string& text) {
    if (auto label = scoreToMoneyLabel_.lock()) label->setText(text);
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::pointsCell(pf::TableView& table, long row) {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double h = orderW(45);
    if (row == 0) {
        auto cell = table.dequeueReusableCell("travelCard");
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "travelCard");
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            auto content = cell->contentView();
            content->addSubview(orderBackground("订单详情021", {10, 0, sw - 20, h}));
            auto label = std::make_shared<pf::Label>(pf::Rect{10, 0, sw - 90, h});
            label->tag = kPointsLabelTag;
            label->setFont(pf::Font::system(13 + s));
            label->setTextColor(kOrderDarkGrey);
            label->setText("可用积分");
            content->addSubview(label);
            content->addSubview(orderRowLine(10, h - 0.5, sw - 20));
            auto sw2 = orderSwitch(kPointsSwitchTag, h);
            sw2->accessibilityIdentifier = "pointsSwitch";
            sw2->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::unfoldTravelCard,
                           pf::ControlEvents::TouchUpInside);
            content->addSubview(sw2);
        }
        if (auto sw2 = std::dynamic_pointer_cast<pf::Switch>(cell->contentView()->viewWithTag(kPointsSwitchTag))) {
            sw2->setOn(pricing_.shouldRemainSwitchOn());
        }
        const long balance = pricing_.orignalVIPScore();
        const long yuan = balance / kPointsPerYuan;
        pf::AttributedString text(pf::format("可用积分(%li) 可抵￥%li元", balance, yuan));
        const size_t d = pf::utf16Length(std::to_string(yuan));
        const size_t n = text.length();
        text.addForegroundColor(kOrderMidGrey, {n - (d + 4), d + 4});
        text.addFont(pf::Font::system(11 + s), {n - (d + 4), d + 4});
        text.addForegroundColor(kOrderRed, {n - (d + 2), d + 1});
        if (auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kPointsLabelTag))) {
            label->setAttributedText(text);
        }
        return cell;
    }
    if (pricing_.orignalVIPScore() < 1) return noUseCell(table, kNoPoints, false);
    auto cell = std::static_pointer_cast<TRUseAccountBalance>(table.dequeueReusableCell(TRUseAccountBalance::kIdentifier));
    auto self = sharedSelf(this);
    cell->MoneyTextField()->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    cell->MoneyTextField()->tag = kPointsFieldTag;
    cell->delegate = std::static_pointer_cast<TRUseAccountBalanceDelegate>(self);
    scoreToMoneyLabel_ = cell->discountLabel();
    if (orderTextInt(pricing_.usedVIPScore()) < 1) {
        cell->discountLabel()->setText("");
    } else {
        pf::AttributedString text(pricing_.scoreToMoney());
        if (text.length() > 6) {
            text.addForegroundColor(kOrderRed, {5, text.length() - 6});
            text.addFont(pf::Font::system(11 + s), {5, text.length() - 6});
        }
        cell->discountLabel()->setAttributedText(text);
    }
    cell->MoneyTextField()->setPlaceholder(kPointsPlaceholder);
    cell->MoneyTextField()->setText(pricing_.vipScore());
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::noUseCell(pf::TableView& table,
                                                                                const std::string& text, bool coupon) {
    auto cell = table.dequeueReusableCell("noUse");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "noUse");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->contentView()->addSubview(orderBackground("订单详情021", {10, 0, orderScreenWidth() - 20, orderW(45)}));
        cell->contentView()->addSubview(orderRowLine(10, 0, orderScreenWidth() - 20));
    }
    cell->textLabel()->setFont(pf::Font::system(14 + orderStep()));
    cell->textLabel()->setTextColor(coupon ? kOrderDarkGrey : pf::Color::black());
    cell->textLabel()->setText(text);
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::couponCell(pf::TableView& table, long row) {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double h = orderW(45);
    if (row == 0) {
        auto cell = table.dequeueReusableCell("redPack");
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "redPack");
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            auto content = cell->contentView();
            content->addSubview(orderBackground("订单详情021", {10, 0, sw - 20, h}));
            auto label = std::make_shared<pf::Label>(pf::Rect{10, 0, sw - 90, h});
            label->tag = kCouponCountTag;
            label->setFont(pf::Font::system(13 + s));
            label->setTextColor(kOrderDarkGrey);
            content->addSubview(label);
            content->addSubview(orderRowLine(10, 0, sw - 20));
            auto sw2 = orderSwitch(kCouponSwitchTag, h);
            sw2->accessibilityIdentifier = "couponSwitch";
            sw2->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::unfoldRedPacketOrderList,
                           pf::ControlEvents::TouchUpInside);
            content->addSubview(sw2);
        }
        if (auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kCouponCountTag))) {
            label->setText(pf::format("可用优惠券(%ld张)", long(pricing_.redPecket().size())));
        }
        return cell;
    }
    const auto& coupons = pricing_.redPecket();
    if (coupons.empty() || size_t(row - 1) >= coupons.size()) return noUseCell(table, kNoCoupon, true);
    auto cell = std::static_pointer_cast<FligtRedPacketCell>(table.dequeueReusableCell(FligtRedPacketCell::kIdentifier));
    cell->endTime()->setFont(pf::Font::system(12 + s));
    cell->title()->setFont(pf::Font::system(12 + s));
    cell->index = row - 1;
    cell->setDataDic(coupons[size_t(row - 1)]);
    const auto& ticks = pricing_.redPacketStatesArray();
    const bool chosen = size_t(row - 1) < ticks.size() && ticks[size_t(row - 1)];
    cell->useBtn()->setSelected(chosen);
    cell->delegate = std::static_pointer_cast<FligtRedPacketCellDelegate>(sharedSelf(this));
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::staffCell(pf::TableView& table) {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double h = orderW(45);
    auto cell = table.dequeueReusableCell("isEmployeeMember");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "isEmployeeMember");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        content->addSubview(orderRowLine(10, 0, sw - 20));
        const double lh = pf::Font::system(14 + s).size * 1.2;
        auto left = std::make_shared<pf::Label>(pf::Rect{10, (h - lh) / 2, sw * 2 / 3, lh});
        left->tag = kStaffLeftTag;
        left->setFont(pf::Font::system(14 + s));
        left->setTextColor(kOrderDarkGrey);
        left->backgroundColor = pf::Color::white();
        auto right = std::make_shared<pf::Label>(pf::Rect{sw * 2 / 3, (h - lh) / 2, sw / 3 - 10, lh});
        right->tag = kStaffRightTag;
        right->setTextAlignment(pf::TextAlignment::Right);
        right->setFont(pf::Font::system(14 + s));
        right->setTextColor(kOrderBlue);
        right->backgroundColor = pf::Color::white();
        content->addSubview(left);
        content->addSubview(right);
    }
    const auto& rule = pricing_.emplayerFullCutModel();
    if (!rule) return cell;
    const std::string cut = rule->fullsubtractOrZero();
    pf::AttributedString text("员工特权:满 " + rule->couponamount + " 减 " + cut);
    const size_t lc = pf::utf16Length(cut);
    text.addForegroundColor(kOrderBlue, {text.length() - lc, lc});
    if (auto left = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kStaffLeftTag))) {
        left->setAttributedText(text);
    }
    if (auto right = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kStaffRightTag))) {
        right->setText("-￥" + cut);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::insuranceCell(pf::TableView& table, long row) {
    auto cell = std::static_pointer_cast<TRAccidentInsuranceInfoCell>(
        table.dequeueReusableCell(TRAccidentInsuranceInfoCell::kIdentifier));
    cell->nameLabel()->setText("航空意外险");
    cell->switchBtn()->accessibilityIdentifier = "insuranceSwitch";
    cell->switchBtn()->setOn(pricing_.isYiWaiXian());
    std::shared_ptr<ProductsModel> product;
    if (insureProductModel_ && row >= 0 && size_t(row) < insureProductModel_->data.size()) {
        product = insureProductModel_->data[size_t(row)];
    }
    cell->setProductsModel(product);
    cell->delegate = std::static_pointer_cast<TRAccidentInsuranceInfoCellDelegate>(sharedSelf(this));
    cell->hidden = pricing_.allLegsOutsideSupplied();
    return cell;
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::reimbursedCell(pf::TableView& table, long row) {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double h = orderW(45);
    if (row == 0) {
        auto cell = table.dequeueReusableCell("reimbursed");
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "reimbursed");
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            auto content = cell->contentView();
            content->addSubview(orderBackground("订单详情020", {10, 0, sw - 20, 50}));
            auto iconImage = pf::Image::named("baoxiao");
            const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
            auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, (h - is.height) / 2, is.width, is.height});
            icon->setImage(iconImage);
            auto label = std::make_shared<pf::Label>(pf::Rect{40, 0, 100, h});
            label->setText("报销凭证");
            label->setFont(pf::Font::system(14 + s));
            label->setTextColor(kOrderDarkGrey);
            auto sw2 = orderSwitch(0, h);
            sw2->accessibilityIdentifier = "reimbursedSwitch";
            sw2->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::unfoldReimbursed,
                           pf::ControlEvents::TouchUpInside);
            content->addSubview(icon);
            content->addSubview(label);
            content->addSubview(sw2);
            content->addSubview(orderRowLine(10, h - 0.5, sw - 20));
        }
        // The switch shows the rows' state each time (it would otherwise read off while the rows
        // are unfolded, and its first tap would change nothing).
        for (const auto& v : cell->contentView()->subviews()) {
            if (auto sw2 = std::dynamic_pointer_cast<pf::Switch>(v)) sw2->setOn(isUnfoldReimbursed_);
        }
        return cell;
    }
    // Built anew for every request, so never queued for reuse.
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    if (row == 1) {
        auto label = std::make_shared<pf::Label>(pf::Rect{20, 0, sw - 40, h});
        label->numberOfLines = 0;
        label->setTextColor(kOrderDarkGrey);
        label->setFont(pf::Font::system(12 + s));
        label->setText("暂不提供行程单邮寄，如您需要行程单请在乘机7日内，前往机场柜台或航空公司售票处索取。");
        cell->contentView()->addSubview(label);
        cell->contentView()->addSubview(orderRowLine(10, h - 0.5, sw - 20));
        return cell;
    }
    auto label = pf::RangeTapLabel::create({15, 0, sw - 30, h});
    const pf::Font arial = pf::Font::named("Arial", 14);
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    if (pricing_.allLegsOutsideSupplied()) {
        label->setText("点击下一步表示已阅读并同意锂电池及危险品须知", arial, kOrderDarkGrey);
        label->addLink({13, 9}, kOrderBlue);
    } else {
        label->setText("点击下一步表示已阅读并同意航空组合险保险条款和锂电池及危险品须知", arial, kOrderDarkGrey);
        label->addLink({13, 9}, kOrderBlue);
        label->addLink({23, 9}, kOrderBlue);
    }
    const bool onlyNotice = pricing_.allLegsOutsideSupplied();
    label->onTap = [weak, onlyNotice](pf::Range range) {
        auto self = weak.lock();
        if (!self) return;
        if (range.location == 13 && !onlyNotice) {
            self->showHtml5MethordWithTitle("航空组合险保险条款说明", "insurance");
        } else if (range.location == 23 || (range.location == 13 && onlyNotice)) {
            self->showHtml5MethordWithTitle("锂电池及危险品须知说明", "notice_teen");
        }
    };
    cell->contentView()->addSubview(label);
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Passengers, contact, checks and the order road

void InlandFlightsDetailViewController::addTraveler() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    if (GlobalUtils::isUserLogin()) {
        Contracts::PickTravellers pick;
        pick.canSelectChild = pricing_.checkIfCanSelectChild();
        pick.travelType = 1;
        pick.source = "1";
        pick.travellerSourceType = 1;
        pick.selected = adultArray_;
        pick.selected.insert(pick.selected.end(), childrenArray_.begin(), childrenArray_.end());
        Router::perform(Contracts::kPickTravellers, pick, sharedSelf(this), [weak](const Travellers& chosen) {
            if (auto self = weak.lock()) self->travellersChosen(chosen);
        });
        return;
    }
    Contracts::EditTraveller add;
    add.tentCertType = "1";
    add.isOrder = true;
    Router::perform(Contracts::kEditTraveller, add, sharedSelf(this), [weak](const Contracts::TravellerOutcome& outcome) {
        if (auto self = weak.lock()) self->travellerEdited(outcome, std::nullopt);
    });
}

void InlandFlightsDetailViewController::addLinkMan() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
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

void InlandFlightsDetailViewController::flightDetailTravelerCellWithIndex(long index, long type) {
    if (type == 0) removeTraveler(index);
    if (type == 1) editButtonClick(index);
}

void InlandFlightsDetailViewController::editButtonClick(long row) {
    if (row < 1 || size_t(row - 1) >= passengerMutArray_.size()) return;
    Contracts::EditTraveller edit;
    edit.isEdit = true;
    edit.isOrder = true;
    edit.travelType = 1;
    edit.traveller = passengerMutArray_[size_t(row - 1)];
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    Router::perform(Contracts::kEditTraveller, edit, sharedSelf(this),
                    [weak, index = row - 1](const Contracts::TravellerOutcome& outcome) {
                        if (auto self = weak.lock()) self->travellerEdited(outcome, index);
                    });
}

void InlandFlightsDetailViewController::removeTraveler(long row) {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    showAlertViewWithTitle("提示", kRemoveQuestion, {"确认"}, "取消", [weak, row](long index) {
        auto self = weak.lock();
        if (!self || index != 1) return;
        if (row < 1 || size_t(row - 1) >= self->passengerMutArray_.size()) return;
        self->passengerMutArray_.erase(self->passengerMutArray_.begin() + (row - 1));
        self->distinguishAdultAndChild();
    });
}

void InlandFlightsDetailViewController::travellersChosen(const Travellers& passengerArray) {
    passengerMutArray_ = passengerArray;
    distinguishAdultAndChild();
}

void InlandFlightsDetailViewController::travellerEdited(const Contracts::TravellerOutcome& outcome,
                                                        std::optional<long> index) {
    // Opened from the order the form offers no delete: only a save changes the passengers.
    if (outcome.kind != Contracts::TravellerOutcome::Kind::Saved || !outcome.traveller) return;
    if (index) {
        if (*index >= 0 && size_t(*index) < passengerMutArray_.size()) passengerMutArray_[size_t(*index)] = outcome.traveller;
    } else {
        passengerMutArray_.push_back(outcome.traveller);
    }
    distinguishAdultAndChild();
}

void InlandFlightsDetailViewController::contactChosen(const std::shared_ptr<ContactModel>& contact) {
    contactModel_ = contact;
    reloadTable();
}

void InlandFlightsDetailViewController::distinguishAdultAndChild() {
    adultArray_.clear();
    childrenArray_.clear();
    for (const auto& p : passengerMutArray_) {
        if (p->type == TravellerModel::kAdult) {
            adultArray_.push_back(p);
        } else {
            childrenArray_.push_back(p);
        }
    }
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::orderButton() {
    if (checkValue()) pushToNextController();
}

void InlandFlightsDetailViewController::showFormAlert(const std::string& message, const std::string& button) {
    pf::AlertView::create("提示", message, weakAlertDelegate(), button)->show();
}

namespace {

// Two passengers are the same person: the same service id (an empty id never matches), or the
// same certificate.
bool samePassenger(const TravellerModel& a, const TravellerModel& b) {
    if (!a.id.empty() && a.id == b.id) return true;
    return !a.certNo.empty() && a.isSameTraveller(b);
}

bool holdsSamePassengerTwice(const std::vector<std::shared_ptr<TravellerModel>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (samePassenger(*list[i], *list[j])) return true;
        }
    }
    return false;
}

}  // namespace

bool InlandFlightsDetailViewController::checkValue() {
    if (adultArray_.empty() && !childrenArray_.empty()) {
        showFormAlert(kChildAlone);
        return false;
    }
    if (adultArray_.empty() && childrenArray_.empty()) {
        showFormAlert(kNoPassenger);
        return false;
    }
    if (!contactModel_ || contactModel_->mmobile.empty()) {
        showFormAlert(kNoContact);
        return false;
    }
    if (holdsSamePassengerTwice(adultArray_) || holdsSamePassengerTwice(childrenArray_)) {
        showFormAlert(kDuplicate);
        return false;
    }
    if (pricing_.totalPrices() < 0) {
        showFormAlert(kNegativePrice, "确定");
        return false;
    }
    return true;
}

void InlandFlightsDetailViewController::showKeypad() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{}, sharedSelf(this),
                    [weak](const Contracts::PayPasswordOutcome& outcome) {
                        if (auto self = weak.lock()) self->keypadAnswered(outcome);
                    });
}

void InlandFlightsDetailViewController::pushToNextController() {
    if (dimBtn_) showPriceDetail();
    moneyTableDetailShow();
    const long points = orderTextInt(pricing_.vipScore());
    if (points >= kPointsPerYuan) {
        if (!GlobalUtils::hasSetZhiFuPwd()) {
            auto alert = pf::AlertView::create("提示", kSetPasswordQuestion, weakAlertDelegate(), "取消", {"去设置"});
            alert->tag = kSetPasswordAlertTag;
            alert->show();
            return;
        }
        if (pricing_.totalPrices() <= 0) {
            messageMonyTipView_ = useScroceBuyTicketView();
            if (auto window = pf::Application::shared().keyWindow()) window->addSubview(messageMonyTipView_);
            return;
        }
        if (points >= kKeypadPoints) {
            showKeypad();
            return;
        }
    }
    goToPayMentControllerWithPayNext(true);
}

void InlandFlightsDetailViewController::goToPayMentControllerWithPayNext(bool) {
    pf::Analytics::shared().event(kSubmitEvent);
    sendOrderRequest(requestDictionary());
}

void InlandFlightsDetailViewController::personTipMessage() { showInfoPage("乘机人说明", "adult_teen"); }

void InlandFlightsDetailViewController::addidentInforBtnClick() { showInfoPage("航空意外险说明", "insurance"); }

void InlandFlightsDetailViewController::showHtml5MethordWithTitle(const std::string& title, const std::string& html) {
    showInfoPage(title, html);
}

void InlandFlightsDetailViewController::showInfoPage(const std::string& title, const std::string& file) {
    auto nav = navigationController();
    if (!nav) return;
    const double sw = orderScreenWidth();
    const double sh = orderScreenHeight();
    auto page = std::make_shared<BaseViewController>();
    auto root = page->view();
    auto web = std::make_shared<pf::WebView>(pf::Rect{0, 44, sw, sh - 44});
    web->backgroundColor = pf::Color::white();
    web->scalesPageToFit = true;
    const std::string path = pf::Sandbox::bundlePath() + "/" + file + ".html";
    web->loadHTMLString(pf::FileManager::readFile(path).value_or(""), "file://" + pf::Sandbox::bundlePath() + "/");
    root->addSubview(web);
    auto bar = std::make_shared<pf::View>(pf::Rect{0, 0, sw, 64});
    bar->backgroundColor = kOrderRed;
    auto back = pf::Button::create();
    back->setImage(pf::Image::named("fanhui"), pf::ControlState::Normal);
    back->setFrame({10, 42 - 20, 40, 40});
    back->accessibilityLabel = "返回";
    back->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::returnPreCon, pf::ControlEvents::TouchUpInside);
    auto label = std::make_shared<pf::Label>(pf::Rect{60, 42 - 15, sw - 120, 30});
    label->setText(title);
    label->setTextColor(pf::Color::white());
    label->setTextAlignment(pf::TextAlignment::Center);
    bar->addSubview(back);
    bar->addSubview(label);
    root->addSubview(bar);
    nav->setNavigationBarHidden(true);
    nav->pushViewController(page, true);
}

void InlandFlightsDetailViewController::returnPreCon() {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false);
    nav->popViewController(true);
}

void InlandFlightsDetailViewController::keyboardWillShow(const pf::Notification& note) {
    if (!myTableView_ || keyboardShrink_ != 0) return;
    const double keyboard = note.userInfo[pf::Keyboard::kFrameEndKey]["height"].toDouble();
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    keyboardShrink_ = keyboard - orderScreenWidth() / 320 * 45;
    auto table = myTableView_;
    const double shrink = keyboardShrink_;
    const pf::IndexPath amountRow{pointsSection(), 1};
    const bool hasRow = table->numberOfRowsInSection(pointsSection()) > 1;
    pf::animate(duration, [table, shrink, amountRow, hasRow] {
        pf::Rect f = table->frame();
        table->setFrame({f.x(), f.y(), f.width(), f.height() - shrink});
        if (hasRow) table->scrollToRowAtIndexPath(amountRow, pf::TableViewScrollPosition::Bottom, false);
    });
}

void InlandFlightsDetailViewController::keyboardWillHide(const pf::Notification&) {
    if (!myTableView_ || keyboardShrink_ == 0) return;
    const pf::Rect f = myTableView_->frame();
    myTableView_->setFrame({f.x(), f.y(), f.width(), f.height() + keyboardShrink_});
    keyboardShrink_ = 0;
}

void InlandFlightsDetailViewController::viewTapped() { view()->endEditing(true); }

// ---------------------------------------------------------------------------------------------
// Price

void InlandFlightsDetailViewController::refreshPrice() {
    // The outbound cabin is the cabin text's on a one-way order, the chosen cabin's on a round trip.
    pricing_.setLegs(oneFlightModel_,
                     isRoundTrip_ ? (oneCabinModel_ ? oneCabinModel_->cabinCode : std::string()) : oneCangWeiStr_);
    if (isRoundTrip_) pricing_.setReturnLeg(towFlightModel_, towCabinModel_ ? towCabinModel_->cabinCode : std::string());
    pricing_.setPassengers(adultArray_.size(), childrenArray_.size());
    const bool pointsCut = pricing_.refreshPrice();
    if (pointsCut) setPointsLabelText(pricing_.scoreToMoney());
    const int s = orderStep();
    if (auto label = std::dynamic_pointer_cast<pf::Label>(view()->viewWithTag(kTotalLabelTag))) {
        pf::AttributedString text(pf::format("¥%ld", pricing_.totalPrices()));
        text.addForegroundColor(kOrderRed, {0, text.length()});
        text.addFont(pf::Font::system(26 + s), {0, text.length()});
        text.addFont(pf::Font::system(15 + s), {0, 1});
        label->setAttributedText(text);
    }
    if (pointsCut) reloadTable();
}

void InlandFlightsDetailViewController::unfoldAccidentInsuranceInfo() {
    pricing_.setYiWaiXian(!pricing_.isYiWaiXian());
    reloadTable();
    refreshPrice();
}

void InlandFlightsDetailViewController::unfoldReimbursed(pf::Switch& sender) {
    sender.setSelected(!sender.isSelected());
    isUnfoldReimbursed_ = sender.isOn();
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(
    const std::shared_ptr<ProductsModel>& m) {
    if (!m) return;
    m->isSelected = !m->isSelected;
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(
    const std::shared_ptr<ProductsModel>& m) {
    if (!m) return;
    m->isUnfold = !m->isUnfold;
    reloadTable();
}

// ---------------------------------------------------------------------------------------------
// Coupons and points

void InlandFlightsDetailViewController::useRedPacketForPrice(long price, long, long index) {
    if (index < 0) return;
    if (const auto threshold = pricing_.useRedPacketForPrice(price, size_t(index))) {
        reloadTable();  // the row's tick goes
        pf::AlertView::create("警告", pf::format("此优惠券必须消费满%li元才能使用", *threshold), {}, "确定")->show();
        return;
    }
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::deuseRedPacketForPrice(long, long, long index) {
    if (index < 0) return;
    pricing_.deuseRedPacketForPrice(size_t(index));
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::showUseInfoAboutType(int type) {
    if (hasShownInfo_) return;
    auto window = pf::Application::shared().keyWindow();
    if (!window) return;
    currentInfo_ = type;
    const double sw = orderScreenWidth();
    const double sh = orderScreenHeight();
    shelterLabel_ = std::make_shared<pf::Label>(pf::Rect{0, 0, sw, sh});
    shelterLabel_->backgroundColor = pf::Color::white(0.5);
    shelterLabel_->alpha = 0.49;
    infoTableView_ = std::make_shared<pf::TableView>(pf::Rect{50, 80, sw - 100, sh - 130}, pf::TableViewStyle::Plain);
    infoTableView_->backgroundColor = pf::Color::white();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, sw - 100, 45});
    auto title = std::make_shared<pf::Label>(pf::Rect{0, 0, sw - 100, 44});
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setText(std::string(type == 3 ? "红包" : "代金券") + "使用规则");
    header->addSubview(title);
    auto line = std::make_shared<pf::View>(pf::Rect{0, 44, sw - 100, 1});
    line->backgroundColor = pf::Color::lightGray();
    header->addSubview(line);
    infoTableView_->setTableHeaderView(header);
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, sw - 100, sw / 320 * 44});
    footer->backgroundColor = pf::Color::white();
    auto know = pf::Button::create();
    know->setFrame({(sw - 100 - (sw - 150)) / 2, 0, sw - 150, sw / 320 * 44});
    know->layer().borderWidth = 0.5;
    know->layer().cornerRadius = 5;
    know->setTitle("我知道了", pf::ControlState::Normal);
    know->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    know->titleLabel()->setFont(pf::Font::system(15));
    know->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::iKnow, pf::ControlEvents::TouchUpInside);
    footer->addSubview(know);
    infoTableView_->setTableFooterView(footer);
    auto self = sharedSelf(this);
    infoTableView_->setDataSource(self);
    infoTableView_->setDelegate(self);
    window->addSubview(shelterLabel_);
    window->addSubview(infoTableView_);
    view()->userInteractionEnabled = false;
    if (auto nav = navigationController()) nav->navigationBar()->userInteractionEnabled = false;
    hasShownInfo_ = true;
}

void InlandFlightsDetailViewController::iKnow() {
    currentInfo_ = 0;
    if (shelterLabel_) shelterLabel_->removeFromSuperview();
    if (infoTableView_) infoTableView_->removeFromSuperview();
    shelterLabel_ = nullptr;
    infoTableView_ = nullptr;
    view()->userInteractionEnabled = true;
    if (auto nav = navigationController()) nav->navigationBar()->userInteractionEnabled = true;
    hasShownInfo_ = false;
}

void InlandFlightsDetailViewController::unfoldRedPacketOrderList(pf::Switch& sender) {
    pricing_.setRedPacketSwitch(sender.isOn());
    refreshPrice();
    reloadTable();
    if (!passengerMutArray_.empty() && myTableView_) {
        myTableView_->reloadData();
        const double y = myTableView_->contentSize().height - myTableView_->bounds().height();
        myTableView_->setContentOffset({0, y}, true);
    }
}

void InlandFlightsDetailViewController::unfoldTravelCard(pf::Switch& sender) {
    pricing_.setPointsSwitch(sender.isOn());
    setPointsLabelText(pricing_.shouldRemainSwitchOn() ? pricing_.scoreToMoney() : std::string());
    refreshPrice();
    reloadTable();
}

bool InlandFlightsDetailViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                                      const std::string& replacement) {
    if (field.tag != kPointsFieldTag) return false;
    if (replacement == " ") return false;
    return std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool InlandFlightsDetailViewController::shouldReturn(pf::TextField& field) {
    return shouldReturnEditingWithTextField(field);
}

bool InlandFlightsDetailViewController::shouldEndEditing(pf::TextField& field) {
    return shouldReturnEditingWithTextField(field);
}

bool InlandFlightsDetailViewController::shouldReturnEditingWithTextField(pf::TextField& field) {
    if (field.tag != kPointsFieldTag) return false;
    if (inPointsEntry_) return true;
    inPointsEntry_ = true;
    pricing_.enterPoints(field.text());
    setPointsLabelText(pricing_.scoreToMoney());
    auto keep = field.self();
    field.resignFirstResponder();
    inPointsEntry_ = false;
    return true;
}

void InlandFlightsDetailViewController::didEndEditing(pf::TextField& field) {
    if (field.tag != kPointsFieldTag) return;
    field.setText(" " + pricing_.usedVIPScore());
    reloadTable();
    refreshPrice();
}

std::shared_ptr<pf::View> InlandFlightsDetailViewController::useScroceBuyTicketView() {
    const double sw = orderScreenWidth();
    const double sh = orderScreenHeight();
    auto self = sharedSelf(this);
    auto dim = pf::Button::create();
    dim->setFrame({0, 0, sw, sh});
    dim->backgroundColor = pf::Color::rgba(0, 0, 0, 0.6);
    dim->addTarget(self, &InlandFlightsDetailViewController::removemessageFromSuperView, pf::ControlEvents::TouchDown);
    auto titleImage = pf::Image::named(FlightDetailMessageView::kTitleImage);
    const double height = (titleImage ? titleImage->size().height : 0) + 20 + sw / 320 * 75 + 200 + 10;
    auto sheet = FlightDetailMessageView::flightDetailMessageViewWithFrame({20, 100, sw - 40, height});
    sheet->roundTrip = isRoundTrip_;
    sheet->oneSegmentModel = oneFlightModel_;
    sheet->roundSegmentModel = towFlightModel_;
    sheet->flightSingleton = TRFlightSingleton::shareInstance();
    sheet->titleArrayHeader = moneyTitleArray_;
    sheet->contentArrayHeader = moneyContentArray_;
    sheet->adultArray = adultArray_;
    sheet->childrenArray = childrenArray_;
    sheet->connectPhoneNumber = contactModel_ ? contactModel_->mmobile : "";
    sheet->useScroce = pricing_.vipScore();
    std::weak_ptr<InlandFlightsDetailViewController> weak = self;
    sheet->payBtnClickBlock = [weak] {
        auto form = weak.lock();
        if (!form) return;
        form->showKeypad();
        form->removemessageFromSuperView();
    };
    dim->addSubview(sheet);
    auto closeImage = pf::Image::named("guanbi_whiteColor");
    const pf::Size cs = closeImage ? closeImage->size() : pf::Size{};
    auto close = pf::Button::create();
    close->setBackgroundImage(closeImage, pf::ControlState::Normal);
    close->setFrame({sw - 30, 75, cs.width, cs.height});
    close->accessibilityLabel = "关闭";
    close->addTarget(self, &InlandFlightsDetailViewController::removemessageFromSuperView, pf::ControlEvents::TouchDown);
    dim->addSubview(close);
    return dim;
}

void InlandFlightsDetailViewController::removemessageFromSuperView() {
    if (messageMonyTipView_) messageMonyTipView_->removeFromSuperview();
}

// ---------------------------------------------------------------------------------------------
// Bottom bar and price detail

void InlandFlightsDetailViewController::initOrderButton() {
    const int s = orderStep();
    const double sw = orderScreenWidth();
    const double h = barHeight();
    const pf::Rect b = view()->bounds();
    auto bar = std::make_shared<pf::ImageView>(pf::Rect{0, b.height() - h - 64, b.width(), h});
    bar->userInteractionEnabled = true;
    bar->backgroundColor = pf::Color::rgb255(239, 239, 239);
    orderBar_ = bar;
    auto total = std::make_shared<pf::Label>(pf::Rect{0, 5, sw / 2 - 50, h - 10});
    total->tag = kTotalLabelTag;
    total->accessibilityIdentifier = kTotalId;
    total->setTextAlignment(pf::TextAlignment::Center);
    pf::AttributedString placeholder("￥---");
    placeholder.addForegroundColor(kOrderRed, {0, placeholder.length()});
    placeholder.addFont(pf::Font::system(26 + s), {0, placeholder.length()});
    placeholder.addFont(pf::Font::system(15 + s), {0, 1});
    total->setAttributedText(placeholder);
    total->userInteractionEnabled = true;
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    total->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->showPriceDetail();
    }));
    auto detail = CSOneButton::create({total->frame().maxX(), 5, 50, h - 10});
    detail->setTitle("明细", pf::ControlState::Normal);
    detail->setTitleColor(kOrderRed, pf::ControlState::Normal);
    detail->titleLabel()->setFont(pf::Font::system(15 + s));
    detail->setImage(pf::Image::named("arrowup"), pf::ControlState::Normal);
    detail->setImage(pf::Image::named("arrowdown"), pf::ControlState::Selected);
    detail->backgroundColor = pf::Color::clear();
    detail->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::showPriceDetail,
                      pf::ControlEvents::TouchUpInside);
    displayPriceDetailBtn_ = detail;
    auto order = pf::Button::create();
    order->tag = kOrderButtonTag;
    order->setFrame({sw - sw / 3 - 20, 7, sw / 3, h - 14});
    order->setTitle("预订", pf::ControlState::Normal);
    order->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    order->titleLabel()->setFont(pf::Font::boldSystem(15.5 + s));
    order->backgroundColor = kOrderRed;
    order->layer().cornerRadius = 3;
    order->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::orderButton, pf::ControlEvents::TouchUpInside);
    bar->addSubview(total);
    bar->addSubview(detail);
    bar->addSubview(order);
    view()->addSubview(bar);
}

void InlandFlightsDetailViewController::moneyTableDetailShow() {
    moneyTitleArray_.clear();
    moneyContentArray_.clear();
    for (const auto& line : pricing_.priceLines()) {
        moneyTitleArray_.push_back(line.title);
        moneyContentArray_.push_back(line.amount);
    }
}

void InlandFlightsDetailViewController::creatDimBtn() {
    const pf::Rect b = view()->bounds();
    dimBtn_ = pf::Button::create();
    dimBtn_->setFrame({0, 0, orderScreenWidth(), b.height() - barHeight()});
    dimBtn_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dimBtn_->accessibilityIdentifier = "priceDetailDim";
    dimBtn_->addTarget(sharedSelf(this), &InlandFlightsDetailViewController::removeDimBtn,
                       pf::ControlEvents::TouchUpInside);
}

void InlandFlightsDetailViewController::showPriceDetail() {
    const double h = barHeight();
    const double viewHeight = view()->bounds().height();
    const double sw = orderScreenWidth();
    if (!dimBtn_) {
        creatDimBtn();
        moneyTableDetailShow();
        auto list = NewFlightPriceDetail::create({0, viewHeight - h, sw, 0});
        list->accessibilityIdentifier = kPriceDetailId;
        const double n = double(moneyContentArray_.size());
        const double dimHeight = dimBtn_->frame().height();
        list->setTitleArray(moneyTitleArray_);
        list->setContentArray(moneyContentArray_);
        list->reloadData();
        myflightcell_ = list;
        dimBtn_->addSubview(list);
        view()->addSubview(dimBtn_);
        pf::animate(0.5, [list, sw, dimHeight, n] { list->setFrame({0, dimHeight - n * 44, sw, n * 44}); });
        if (displayPriceDetailBtn_) {
            displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_bottom"), pf::ControlState::Normal);
        }
        return;
    }
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    if (auto list = myflightcell_.lock()) {
        pf::animate(
            0.5, [list, viewHeight, h, sw] { list->setFrame({0, viewHeight - h, sw, 0}); },
            [weak](bool) {
                if (auto self = weak.lock()) self->removeDimBtn();
            });
    } else {
        removeDimBtn();
    }
    if (displayPriceDetailBtn_) {
        displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
    }
}

void InlandFlightsDetailViewController::removeDimBtn() {
    if (dimBtn_) dimBtn_->removeFromSuperview();
    dimBtn_ = nullptr;
    if (displayPriceDetailBtn_) {
        displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
    }
}

void InlandFlightsDetailViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (dimBtn_) removeDimBtn();
    BaseViewController::touchesBegan(touches);
}

// ---------------------------------------------------------------------------------------------
// Order parameters, keypad, alerts, timer, contact deletion

PCMNWE::FlightOrderParameters InlandFlightsDetailViewController::requestDictionary() {
    FlightOrderRequest order;
    // A leg's cabin is its cabin text's, else the chosen cabin's.
    auto cabinCode = [](const std::string& text, const std::shared_ptr<NewCabinModel>& chosen) {
        return !text.empty() ? text : chosen ? chosen->cabinCode : std::string();
    };
    order.legs.push_back({oneFlightModel_, cabinCode(oneCangWeiStr_, oneCabinModel_), TRFlightSingleton::departDateString()});
    if (isRoundTrip_) {
        order.legs.push_back(
            {towFlightModel_, cabinCode(roundCangWeiStr_, towCabinModel_), TRFlightSingleton::returnDateString()});
    }
    order.adults = adultArray_;
    order.children = childrenArray_;
    order.contact = contactModel_;
    order.memberId = GlobalUtils::getMemberId();
    auto search = TRFlightSingleton::shareInstance();
    order.merchantName = search->departAirPortName + "-" + search->returnAirPortName;
    return order.parameters(pricing_);
}

void InlandFlightsDetailViewController::sendOrderRequest(const PCMNWE::FlightOrderParameters& parameters) {
    // No order goes out with an amount below zero (a fare of the reply among them): refused as a
    // negative price is, and nothing is posted.
    if (parameters.anyBelowZero()) {
        showFormAlert(kNegativePrice, "确定");
        return;
    }
    ProgressOverlayPCM::showMessagePCM(kOrderBusy);
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::createFlightOrder(parameters, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (reply.accepted() && !reply.code.empty()) {
            self->orderCreated(reply.record<TROrderInforModel>());
            return;
        }
        if (reply.code == "1001") {
            auto alert = pf::AlertView::create("提示", reply.message, self->weakAlertDelegate(), "确认", {});
            alert->tag = kOrderRefusedAlertTag;
            alert->show();
            return;
        }
        self->showErrorMessageAlert(kOrderFailed);
    }));
}

void InlandFlightsDetailViewController::orderCreated(std::shared_ptr<TROrderInforModel> order) {
    if (!order) order = std::make_shared<TROrderInforModel>();
    auto page = getInlandConfirmOrderViewControllerand();
    page->orderNum = order->orderNum;
    page->currentDate = dateWithDateString2(order->orderTime);
    // What is left to pay is the service's figure when it gives one (a text that is no finite
    // number, or past the range, gives none).
    const double waitPay = pf::Value(order->waitPayAmount).toDouble();
    const bool serviceAmount = !Amounts::finiteText(order->waitPayAmount).empty() && std::fabs(waitPay) < 9.2e18;
    page->totalPrices = serviceAmount ? std::lround(waitPay) : pricing_.totalPrices();
    if (!order->hasAmount()) {
        page->navigationItem()->setLeftBarButtonItem(nullptr);
        page->navigationItem()->setBackBarButtonItem(nullptr);
        page->navigationItem()->setHidesBackButton(true);
    }
    pf::UserDefaults::standard().setString(kOrderNumKey, order->orderNum);
    pf::UserDefaults::standard().synchronize();
    inlandConfirmOrderViewControllerOrderSuccess();
    const long toPay = serviceAmount ? page->totalPrices : pricing_.totalPrices();
    auto nav = navigationController();
    if (!nav) return;
    if (toPay > 0) {
        page->totalPrices = toPay;
        nav->pushViewController(page, true);
        return;
    }
    auto success = std::make_shared<TRPaySuccessViewController>();
    success->setOrderNum(order->orderNum);
    success->setCashbackPoints("");
    success->setTotalPrice(std::to_string(page->totalPrices));
    success->setPayAmount(std::to_string(page->totalPrices));
    success->setCityName(TRFlightSingleton::shareInstance()->departCity);
    success->setOrderSourceType(1);
    success->setOrderPush(true);
    nav->pushViewController(success, true);
}

std::shared_ptr<InlandConfirmOrderViewController> InlandFlightsDetailViewController::getInlandConfirmOrderViewControllerand() {
    auto page = std::make_shared<InlandConfirmOrderViewController>();
    page->adultArray = adultArray_;
    page->childrenArray = childrenArray_;
    page->isRoundTrip = isRoundTrip_;
    page->contactPhoneNum = contactModel_ ? contactModel_->mmobile : "";
    page->totalPrices = pricing_.totalPrices();
    page->oneProduct = pricing_.oneProduct();
    page->roundProduct = pricing_.roundProduct();
    page->oneSegmentModel = oneFlightModel_;
    page->roundSegmentModel = towFlightModel_;
    page->type = type_;
    page->delegate = std::static_pointer_cast<InlandConfirmOrderViewControllerDelegate>(sharedSelf(this));
    page->vipScreStr = pricing_.vipScore();
    page->useCoupon = !pricing_.vipScore().empty() || pricing_.usedRedPackAmount() != 0;
    if (pricing_.shouldRedPacketSwichOn()) page->usedRedPackMutArr = pricing_.usedRedPackMutArr();
    page->yiWaiXianStr = pricing_.insuranceText();
    page->emplayerFullCutModel = pricing_.emplayerFullCutModel();
    page->emplayerMemberCutMoney = pricing_.emplayerMemberCutMoney();
    return page;
}

void InlandFlightsDetailViewController::showErrorMessageAlert(const std::string& message) {
    pf::AlertView::create("提示", message, {}, "确定", {})->show();
}

void InlandFlightsDetailViewController::inlandConfirmOrderViewControllerOrderSuccess() {
    pricing_.clearCashCoupons();
    type_ = 3;
    searchAccountBalance();
    requestFavorable();
    refreshPrice();
    reloadTable();
}

void InlandFlightsDetailViewController::keypadAnswered(const Contracts::PayPasswordOutcome& outcome) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    if (outcome.kind == Kind::Closed) return;
    const std::string kept = pf::toUpper(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""));
    if (outcome.kind == Kind::Accepted && !kept.empty() && pf::toUpper(StringCommon::md5(outcome.digits)) == kept) {
        goToPayMentControllerWithPayNext(pricing_.totalPrices() > 0);
        return;
    }
    if (outcome.kind == Kind::Forgotten) {
        Router::push(*this, Routes::kSetPayPassword, pf::Value::makeDict({{"titleName", "找回密码"}}));
        return;
    }
    // A wrong password is a failure: shown with the error icon.
    ProgressOverlayPCM::showError(kWrongPassword);
}

void InlandFlightsDetailViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    if (alert.tag == kSetPasswordAlertTag) {
        if (index == 1) Router::push(*this, Routes::kSetPayPassword, pf::Value::makeDict({{"titleName", "设置支付密码"}}));
        return;
    }
    if (alert.tag == kOrderRefusedAlertTag) {
        backToFlightList();
        return;
    }
    BaseViewController::clickedButtonAtIndex(alert, index);
}

void InlandFlightsDetailViewController::compareDelegateContract(const pf::Notification& note) {
    auto id = std::static_pointer_cast<std::string>(note.object);
    if (id && contactModel_ && *id == contactModel_->id) contactModel_ = nullptr;
    reloadTable();
}

void InlandFlightsDetailViewController::createTimer() {
    if (currentTime_) currentTime_->invalidate();
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    currentTime_ = pf::Timer::scheduled(
        kIdleSeconds, true,
        [weak](pf::Timer& timer) {
            if (auto self = weak.lock()) {
                self->backToPreviousController();
            } else {
                timer.invalidate();
            }
        },
        pf::RunLoopMode::Common);
}

void InlandFlightsDetailViewController::backToPreviousController() {
    if (currentTime_) currentTime_->invalidate();
    currentTime_ = nullptr;
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    showAlertViewWithTitle(kIdleTitle, kIdleMessage, {}, "确定", [weak](long) {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = self->navigationController()) nav->setNavigationBarHidden(true);
        self->backToFlightList();
    });
}

void InlandFlightsDetailViewController::backToFlightList() {
    if (backToList_ && backToList_()) return;
    if (auto nav = navigationController()) nav->popViewController(true);
}

std::optional<double> InlandFlightsDetailViewController::dateWithDateString2(const std::string& text) {
    return pf::DateFormatter("yyyy-MM-dd HH:mm:ss").dateFromString(text);
}

std::optional<double> InlandFlightsDetailViewController::dateWithString(const std::string& text) {
    pf::DateFormatter formatter("yyyy-MM-dd HH:mm");
    formatter.setLocale("en_US");
    return formatter.dateFromString(text);
}

void InlandFlightsDetailViewController::newWriteOrderCell(NewWriteOrderCell& cell, pf::Button&) {
    const auto& flight = cell.flightModel;
    if (!flight) return;
    PCMNWE::RefundStipQuery query;
    query.classCode = cell.cangWeiStr;
    query.airlineCode = flight->airlineCode;
    if (auto date = dateWithString(flight->departureTime)) query.depDate = DateEx::dateYearMouthDay(*date);
    query.depCode = flight->orgcity;
    query.arrCode = flight->destcity;
    query.price = cell.cabinModel ? Amounts::finiteText(cell.cabinModel->adultTicketPrice) : "";
    query.channelType = flight->channel_Type;
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::getModifyRefundStip(query, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || reply.failed()) return;
        TipOneView::presentInKeyWindow(RefundRules::ofReply(reply.body));
    }));
}
