#include "flight/order/InlandFlightsDetailViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/DateEx.h"
#include "core/DateStrings.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/PCMNWE+StaffWelfare.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "core/booking/ContactModel.h"
#include "core/booking/PCMNWE+Booking.h"
#include "core/booking/TravellerModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/TRPaySuccessViewController.h"
#include "core/orders/ModifyRefundStipModel.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "widgets/TipOneView.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/order/FlightDetailMessageView.h"
#include "flight/order/FlightInsuranceRow.h"
#include "flight/order/FlightInvoiceRows.h"
#include "flight/order/FlightOrderRequest.h"
#include "flight/order/FlightOrderStyle.h"
#include "flight/order/FlightPreviousInfoModel.h"
#include "flight/order/TROrderInforModel.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace FlightOrderStyle;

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

InlandFlightsDetailViewController::InlandFlightsDetailViewController() = default;

InlandFlightsDetailViewController::~InlandFlightsDetailViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (currentTime_) currentTime_->invalidate();
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void InlandFlightsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnFlightOrderForm);
    view()->accessibilityIdentifier = typeName();
    makeRows();
    emplayerMemberFullCut();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
    navigationItem()->setTitleView(std::make_shared<pf::View>(pf::Rect{0, 0, 80, 64}));
    if (GlobalUtils::isUserLogin()) {
        addDefaltLastFlightPeople();
        addDefaltLinkMan();
    }
    searchAccountBalance();
    initTableView();
    bar_->install(view());
    requestFavorable();
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    auto tap = std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->viewTapped();
    });
    tap->cancelsTouchesInView = false;
    view()->addGestureRecognizer(tap);
    pf::UserDefaults::standard().setString(kOrderNumKey, "");
    pf::UserDefaults::standard().synchronize();
    pricing_.setYiWaiXian(true);
}

void InlandFlightsDetailViewController::makeRows() {
    auto self = sharedSelf(this);
    std::weak_ptr<BaseViewController> screen = self;
    passengers_ = std::make_shared<FlightPassengerRows>(screen, std::static_pointer_cast<FlightPassengerRowsDelegate>(self));
    contact_ = FlightContactRow::create(screen, std::static_pointer_cast<FlightContactRowDelegate>(self));
    const auto sections = std::static_pointer_cast<FlightOffersRowsDelegate>(self);
    offers_ = std::make_shared<FlightOffersRows>(pricing_, screen, sections);
    insurance_ = std::make_shared<FlightInsuranceRow>(pricing_, screen, sections);
    invoice_ = std::make_shared<FlightInvoiceRows>(pricing_, screen, sections);
    bar_ = std::make_shared<FlightOrderBar>(pricing_, std::static_pointer_cast<FlightOrderBarDelegate>(self));
}

void InlandFlightsDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto nav = navigationController();
    if (nav) nav->navigationBar()->setBackgroundImage(pf::Image::named("navBg"));
    createTimer();
    showTitle();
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

// The title on the navigation bar: "<from>  " the trip's icon "<to>  ".
void InlandFlightsDetailViewController::showTitle() {
    if (titleView_) titleView_->removeFromSuperview();
    const double sw = screenWidth();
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
    requests().add(PCMNWE::queryCouponRules(GlobalUtils::getMemberId(), PCMNWE::CouponOrderType::Flight,
                                            [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        if (!DisplayHelpers::isEmptyValue(reply.data)) {
            for (const auto& rule : reply.records<FlightEmplayerFullCutModel>()) {
                if (rule->coupontype == "1") self->pricing_.setStaffRule(rule);
            }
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
        self->passengers_->add(traveller);
    }));
}

void InlandFlightsDetailViewController::addDefaltLinkMan() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::searchContactWithMemberid(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        auto contacts = reply.records<ContactModel>();
        if (!contacts.empty()) self->contact_->setContact(contacts.front());
        self->reloadTable();
    }));
}

void InlandFlightsDetailViewController::searchAccountBalance() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        auto account = reply.record<PCMAccountScoreModel>();
        // Points applied beyond the balance (spent on the order just made) are cut to it: the total
        // and its lines leave them out.
        if (self->pricing_.setBalance(account ? Amounts::integerValue(account->usable_score) : 0)) self->refreshPrice();
        self->reloadTable();
    }));
}

void InlandFlightsDetailViewController::requestFavorable() {
    std::weak_ptr<InlandFlightsDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::queryFlightCouponList(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        // A chosen coupon the list no longer holds is given up: the total and its lines leave it out.
        if (self->pricing_.setCoupons(reply.records<FlightCouponModel>())) self->refreshPrice();
        self->reloadTable();
    }));
}

// ---------------------------------------------------------------------------------------------
// Table

void InlandFlightsDetailViewController::initTableView() {
    const pf::Rect b = view()->bounds();
    myTableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, b.width(), b.height() - 64 - FlightOrderBar::height()},
                                                   pf::TableViewStyle::Plain);
    myTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    myTableView_->backgroundColor = pf::Color::clear();
    insurance_->registerIn(*myTableView_);
    offers_->registerIn(*myTableView_);
    auto self = sharedSelf(this);
    myTableView_->setDataSource(self);
    myTableView_->setDelegate(self);
    view()->addSubview(myTableView_);
}

void InlandFlightsDetailViewController::reloadTable() {
    if (myTableView_) myTableView_->reloadData();
}

long InlandFlightsDetailViewController::numberOfSectionsInTableView(pf::TableView&) { return isRoundTrip_ ? 9 : 8; }

long InlandFlightsDetailViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section < passengerSection()) return 1;
    if (section == passengerSection()) return long(passengers_->passengers().size()) + 2;
    if (section == pointsSection()) return offers_->pointsRowCount();
    if (section == couponSection()) return offers_->couponRowCount();
    if (section == staffSection()) return offers_->staffRowCount();
    if (section == insuranceSection()) return 1;
    if (section == reimbursedSection()) return invoice_->rowCount();
    return 0;
}

double InlandFlightsDetailViewController::heightForHeaderInSection(pf::TableView&, long section) {
    if (section == 0) return 0;
    if (section <= passengerSection()) return 10;  // the return segment, the passengers
    if (section == offersSection()) return FlightOffersRows::kHeaderHeight;
    if (section == insuranceSection()) return insurance_->headerHeight();
    if (section == reimbursedSection()) return 10;
    return 0;
}

std::shared_ptr<pf::View> InlandFlightsDetailViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section == offersSection()) return offers_->header();
    auto plain = std::make_shared<pf::View>();
    plain->backgroundColor = kPageGrey;
    return plain;
}

double InlandFlightsDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& path) {
    if (path.section < passengerSection()) return NewWriteOrderCell::kHeight;
    if (path.section == passengerSection()) {
        return path.row == 0 ? FlightPassengerRows::headerHeight() : FlightPassengerRows::rowHeight();
    }
    if (path.section == insuranceSection()) return insurance_->height();
    return rowHeight();
}

std::shared_ptr<pf::TableViewCell> InlandFlightsDetailViewController::cellForRowAtIndexPath(
    pf::TableView& table, const pf::IndexPath& path) {
    const long section = path.section;
    const long row = path.row;
    if (section < passengerSection()) return segmentCell(section == 0);
    if (section == passengerSection()) {
        if (row == 0) return passengers_->headerCell(table);
        if (row <= long(passengers_->passengers().size())) return passengers_->passengerCell(table, size_t(row - 1));
        return contact_->cell(table);
    }
    if (section == pointsSection()) return offers_->pointsCell(table, row);
    if (section == couponSection()) return offers_->couponCell(table, row);
    if (section == staffSection()) return offers_->staffCell(table);
    if (section == insuranceSection()) return insurance_->cell(table, row);
    if (section == reimbursedSection()) return invoice_->cell(table, row);
    return std::make_shared<pf::TableViewCell>();
}

void InlandFlightsDetailViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) {
    table.deselectRow(path, true);
    if (path.section == passengerSection() && path.row == long(passengers_->passengers().size()) + 1) contact_->choose();
}

void InlandFlightsDetailViewController::willDisplayCell(pf::TableView&, pf::TableViewCell& cell,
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
    const bool stop = flight->showsStop() && flight->stopInfos[1];
    cell->leftOrReturn()->setText(flight->shownStopCity());
    cell->leftDate()->setText(stop ? "经停" : "");
    return cell;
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

// ---------------------------------------------------------------------------------------------
// What the rows tell the form

void InlandFlightsDetailViewController::passengersChanged() {
    refreshPrice();
    reloadTable();
}

bool InlandFlightsDetailViewController::passengerRowsChildrenBookable() const { return pricing_.checkIfCanSelectChild(); }

void InlandFlightsDetailViewController::contactChanged() { reloadTable(); }

void InlandFlightsDetailViewController::couponsSwitched() {
    if (passengers_->passengers().empty() || !myTableView_) return;
    myTableView_->reloadData();
    const double y = myTableView_->contentSize().height - myTableView_->bounds().height();
    myTableView_->setContentOffset({0, y}, true);
}

void InlandFlightsDetailViewController::refreshPrice() {
    // The outbound cabin is the cabin text's on a one-way order, the chosen cabin's on a round trip.
    pricing_.setLegs(oneFlightModel_,
                     isRoundTrip_ ? (oneCabinModel_ ? oneCabinModel_->cabinCode : std::string()) : oneCangWeiStr_);
    if (isRoundTrip_) pricing_.setReturnLeg(towFlightModel_, towCabinModel_ ? towCabinModel_->cabinCode : std::string());
    pricing_.setPassengers(passengers_->adults().size(), passengers_->children().size());
    const bool pointsCut = pricing_.refreshPrice();
    if (pointsCut) offers_->setPointsLabelText(pricing_.scoreToMoney());
    bar_->showTotal(pricing_.totalText());
    if (pointsCut) reloadTable();
}

void InlandFlightsDetailViewController::orderBarBookTapped() {
    // Points still being typed are taken first, as their entry ends: the order goes with what the
    // field says, and so do the total and the price detail.
    view()->endEditing(true);
    if (checkValue()) pushToNextController();
}

void InlandFlightsDetailViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (bar_->detailShown()) bar_->hideDetail();
    BaseViewController::touchesBegan(touches);
}

// ---------------------------------------------------------------------------------------------
// Checks and the order road

void InlandFlightsDetailViewController::showFormAlert(const std::string& message, const std::string& button) {
    pf::AlertView::create("提示", message, weakAlertDelegate(), button)->show();
}

bool InlandFlightsDetailViewController::checkValue() {
    const auto& adults = passengers_->adults();
    const auto& children = passengers_->children();
    if (adults.empty() && !children.empty()) {
        showFormAlert(kChildAlone);
        return false;
    }
    if (adults.empty() && children.empty()) {
        showFormAlert(kNoPassenger);
        return false;
    }
    const auto& contact = contact_->contact();
    if (!contact || contact->mmobile.empty()) {
        showFormAlert(kNoContact);
        return false;
    }
    if (holdsSamePassengerTwice(adults) || holdsSamePassengerTwice(children)) {
        showFormAlert(kDuplicate);
        return false;
    }
    if (pricing_.totalPrices() < 0) {
        showFormAlert(kNegativePrice, "确定");
        return false;
    }
    // A fare, a tax or a total past the ceiling makes no order: said as an order that could not be
    // made.
    if (pricing_.totalPastCeiling()) {
        showErrorMessageAlert(kOrderFailed);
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
    if (bar_->detailShown()) bar_->togglePriceDetail();
    const long points = Amounts::integerValue(pricing_.vipScore());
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

std::shared_ptr<pf::View> InlandFlightsDetailViewController::useScroceBuyTicketView() {
    const double sw = screenWidth();
    const double sh = screenHeight();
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
    for (const auto& line : pricing_.priceLines()) {
        sheet->titleArrayHeader.push_back(line.title);
        sheet->contentArrayHeader.push_back(line.amount);
    }
    sheet->adultArray = passengers_->adults();
    sheet->childrenArray = passengers_->children();
    sheet->connectPhoneNumber = contact_->contact() ? contact_->contact()->mmobile : "";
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
    order.adults = passengers_->adults();
    order.children = passengers_->children();
    order.contact = contact_->contact();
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
    page->orderTotal = order->totalAmount;
    // What is left to pay is the service's figure when it gives one: its integer value, the
    // decimals dropped and never rounded up ("1867.50" 1867, "10.555" 10), or 0 when the figure is
    // 0 itself ("0", "0.000"). Any other text ("12 40", "-10", "1e30", "NaN", "") gives none, and
    // so does a figure of fen alone ("0.60"), which is no debit and no "nothing left" either.
    const auto whole = Amounts::integerPart(order->waitPayAmount);
    const bool fenAlone = whole == 0 && Amounts::shownNumber(order->waitPayAmount) > 0;
    const bool serviceAmount = whole.has_value() && !fenAlone;
    page->totalPrices = serviceAmount ? *whole : pricing_.totalPrices();
    if (!order->hasAmount()) {
        page->navigationItem()->setLeftBarButtonItem(nullptr);
        page->navigationItem()->setBackBarButtonItem(nullptr);
        page->navigationItem()->setHidesBackButton(true);
    }
    pf::UserDefaults::standard().setString(kOrderNumKey, order->orderNum);
    pf::UserDefaults::standard().synchronize();
    orderPlaced();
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
    page->adultArray = passengers_->adults();
    page->childrenArray = passengers_->children();
    page->isRoundTrip = isRoundTrip_;
    page->contactPhoneNum = contact_->contact() ? contact_->contact()->mmobile : "";
    page->totalPrices = pricing_.totalPrices();
    page->oneProduct = pricing_.oneProduct();
    page->roundProduct = pricing_.roundProduct();
    page->oneSegmentModel = oneFlightModel_;
    page->roundSegmentModel = towFlightModel_;
    page->type = type_;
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

void InlandFlightsDetailViewController::orderPlaced() {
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
        Router::push(*this, Routes::kSetPayPassword, {.titleName = "找回密码"});
        return;
    }
    // A wrong password is a failure: shown with the error icon.
    ProgressOverlayPCM::showError(kWrongPassword);
}

void InlandFlightsDetailViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    if (alert.tag == kSetPasswordAlertTag) {
        if (index == 1) Router::push(*this, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        return;
    }
    if (alert.tag == kOrderRefusedAlertTag) {
        backToFlightList();
        return;
    }
    BaseViewController::clickedButtonAtIndex(alert, index);
}

// ---------------------------------------------------------------------------------------------
// Keyboard, timer

void InlandFlightsDetailViewController::keyboardWillShow(const pf::Notification& note) {
    if (!myTableView_ || keyboardShrink_ != 0) return;
    const double keyboard = note.userInfo[pf::Keyboard::kFrameEndKey]["height"].toDouble();
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    keyboardShrink_ = keyboard - screenWidth() / 320 * 45;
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
