#include "hotel/payment/HotelNewPayViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "hotel/HotelDetailRoomModel.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/orders/HotelSimilarCityModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/payment/BankTypeViewController.h"
#include "hotel/payment/CreditPayTableViewCell.h"
#include "hotel/payment/CreditPayViewController.h"
#include "hotel/payment/HotelCardTypeModel.h"
#include "hotel/payment/HotelInfoHeaderView.h"
#include "hotel/payment/HotelPriceCell.h"
#include "hotel/payment/HotelRoomInfoCell.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/KeyboardDoneBar.h"

namespace {

constexpr long kPayWayImageTag = 1002;
constexpr long kPayWayChangeTag = 1003;

double payScreenWidth() { return pf::Screen::main().bounds().size.width; }

}  // namespace

HotelNewPayViewController::HotelNewPayViewController() {
    edgesForExtendedLayout = pf::RectEdge::None;
    automaticallyAdjustsScrollViewInsets = false;
}

HotelNewPayViewController::~HotelNewPayViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

std::weak_ptr<HotelNewPayViewController> HotelNewPayViewController::weakSelf() { return sharedSelf(this); }

std::shared_ptr<HotelNewPayViewController> HotelNewPayViewController::fromParameters(const Routes::HotelPay& params) {
    auto screen = std::make_shared<HotelNewPayViewController>();
    screen->setHotelName(params.hotelName);
    screen->setHotelCode(params.hotelCode);
    screen->setOrderNum(params.orderNum);
    screen->setGetScore(params.getScore);
    screen->setProdType(params.prodType);
    screen->setRoomType(params.roomType);
    screen->setRoomName(params.roomName);
    screen->setInDate(params.inDate);
    screen->setOutDate(params.outDate);
    screen->setNights(params.nights);
    screen->setRoomNum(params.roomNum);
    screen->setRoomPrice(params.roomPrice);
    screen->setTravellCardPrice(params.travellCardPrice);
    screen->setRedPacketPrice(params.redPacketPrice);
    screen->setTotal(params.total);
    return screen;
}

// ---- Loading ----

void HotelNewPayViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    requestPayWay();
    setTitle(kTitle);
    selectedRow_ = -1;
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &HotelNewPayViewController::changeContentViewPoint);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &HotelNewPayViewController::recoveryTableViewFrame);
    // The total and what is left to pay are computed once, in range, and shown and paid alike; a
    // stay whose amounts are out of range has neither, and its payment is refused.
    // Cuts above the total leave nothing that can be paid either. An order's own total is paid as
    // it stands, never rebuilt from its room price.
    long total = -1;  // none
    if (total_) {
        if (Amounts::payable(*total_)) total = *total_;
    } else if (const auto product = Amounts::product(roomPrice_, roomNum_, nights_)) {
        total = *product;
    }
    const bool cuts = Amounts::payable(travellCardPrice_) && Amounts::payable(redPacketPrice_);
    const long left = total >= 0 && cuts ? total - travellCardPrice_ - redPacketPrice_ : -1;
    totalPrice_ = left >= 0 ? std::to_string(total) : std::string();
    payAmount_ = left >= 0 ? std::to_string(left) : std::string();
    buildPayWays();
    PaymentFlow::Config pay;
    pay.orderNum = "TH" + orderNum_;
    pay.prodType = prodType_;
    pay.totalMoney = totalPrice_;
    pay.walletAmount = payAmount_.empty() ? -1 : Amounts::integerValue(payAmount_);
    pay.consumeOrder = [number = orderNum_, prodType = prodType_](bool viaKeypad) {
        return !viaKeypad || prodType == "2" ? "TH" + number : number;
    };
    pay.problemText = kPaymentProblem;
    pay.freeDebitReadsData = true;
    pay.askPaid = [hotelCode = hotelCode_, orderNum = "TH" + orderNum_](std::function<void(bool)> answer) {
        return PCMNWE::hotelDWithMemberId(hotelCode, orderNum, "", [answer](const ServiceReply& reply) {
            auto order = reply.accepted() ? HotelSimilarCityModel::orderSummary(reply.data["stayInfoEntity"]) : nullptr;
            answer(order && order->isPaid());
        });
    };
    std::weak_ptr<HotelNewPayViewController> weak = self;
    pay.confirmed = [weak, prodType = prodType_](const PaymentFlow::Paid& paid) {
        auto screen = weak.lock();
        if (!screen || (paid.viaKeypad && prodType != "2")) return;
        pf::Analytics::shared().event("hotel_payment_success");
        screen->openSuccessPage();
    };
    payment_ = std::make_shared<PaymentFlow>(*this, std::move(pay));

    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    view()->addSubview(tableView_);
    orginTableViewFrame_ = tableView_->frame();
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->bounces = false;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = pf::Color::rgb255(239, 239, 244);

    auto back = pf::Button::create();
    back->setFrame(pf::Rect(0, 0, 20, 20));
    back->setImage(pf::Image::named("home_arrow_right"), pf::ControlState::Normal);
    back->imageView()->contentMode = pf::ContentMode::Center;
    back->accessibilityLabel = "返回";
    back->addTarget(self, &HotelNewPayViewController::backClick, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));

    payment_->loadBalance();
    loadHeadTableView();
}

void HotelNewPayViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    std::weak_ptr<HotelNewPayViewController> weak = weakSelf();
    payment_->refreshSecurityDetails([weak] {
        auto self = weak.lock();
        if (self && self->tableView_) self->tableView_->reloadData();
    });
}

void HotelNewPayViewController::buildPayWays() {
    if (!payArrayM_.empty()) return;
    for (const auto& kind : PaymentFlow::kinds()) {
        payArrayM_.push_back(pf::Value::makeDict({{"payName", kind.name}, {"imgName", kind.image}}));
    }
}

void HotelNewPayViewController::loadHeadTableView() {
    hotelInfoHeaderView_ = std::make_shared<HotelInfoHeaderView>(pf::Rect(0, 0, payScreenWidth(), 150));
    hotelInfoHeaderView_->backgroundColor = pf::Color::clear();
    hotelInfoHeaderView_->setTitleArrayM({roomName_, "积分抵扣", "代金券抵扣"});
    hotelInfoHeaderView_->setContentArrayM({stayLine(),
                                            pf::format("-￥ %ld", travellCardPrice_),
                                            pf::format("-￥ %ld", redPacketPrice_)});
    hotelInfoHeaderView_->createTableView();
}

// What the stay costs, as the breakdown's first line: the room price × rooms × nights when that
// is the total; otherwise (an order's own total that does not divide into its rooms and nights)
// the total itself, so that the lines add up to what is paid.
std::string HotelNewPayViewController::stayLine() const {
    if (!total_ || Amounts::product(roomPrice_, roomNum_, nights_) == total_) {
        return pf::format("￥ %ld * %ld间 *%ld晚", roomPrice_, roomNum_, nights_);
    }
    return wholeStayLine(std::to_string(*total_), roomNum_, nights_);
}

std::string HotelNewPayViewController::wholeStayLine(const std::string& total, long rooms, long nights) {
    return pf::format("共￥ %s (%ld间 *%ld晚)", total.c_str(), rooms, nights);
}

// ---- Background requests ----

void HotelNewPayViewController::requestPayWay() {
    auto weak = weakSelf();
    requests().add(PCMNWE::hotelCardTypes([weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        for (auto& type : reply.records<HotelCardTypeModel>()) self->cardTypes_.push_back(std::move(type));
    }));
}

// ---- The list ----

long HotelNewPayViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section == 2 && !isCreditOrder_ && changePayStyle_) return long(payArrayM_.size());
    return 1;
}

double HotelNewPayViewController::payButtonRowHeight() const {
    const double w = payScreenWidth();
    const pf::Font font = pf::Font::system(13 + DisplayHelpers::fontStepForScreen());
    const double line = pf::TextMetrics::current().measure(kGuaranteeNote, font, w - 20).height;
    return line + w / 320 * 60;
}

double HotelNewPayViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.section) {
        case 0: return 78;
        case 1: return 44;
        case 2: return isCreditOrder_ ? CreditPayTableViewCell::kHeight : 50;
        default: return payButtonRowHeight();
    }
}

double HotelNewPayViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section == 1 && showHeaderView_ ? HotelInfoHeaderView::kDefaultHeight : 0;
}

std::shared_ptr<pf::View> HotelNewPayViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section == 1 && showHeaderView_) return hotelInfoHeaderView_;
    return nullptr;
}

double HotelNewPayViewController::heightForFooterInSection(pf::TableView&, long section) {
    if (section == 1 || section == 2) return 10;
    return section == 0 ? 0 : 0.000001;
}

std::shared_ptr<pf::View> HotelNewPayViewController::viewForFooterInSection(pf::TableView&, long) {
    auto footer = std::make_shared<pf::View>();
    footer->backgroundColor = pf::Color::clear();
    return footer;
}

std::shared_ptr<pf::TableViewCell> HotelNewPayViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = HotelRoomInfoCell::hotelRoomInfoCellWithTableView(tableView);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->inDate = inDate_;
        cell->outDate = outDate_;
        cell->hotelName = hotelName_;
        cell->roomName = roomName_;
        cell->roomNum = std::to_string(roomNum_);
        cell->price = std::to_string(roomPrice_);
        cell->setCellData();
        return cell;
    }
    if (indexPath.section == 1) {
        auto cell = HotelPriceCell::hotelPriceCellWithTableView(tableView);
        cell->setTotalPrice("￥" + payAmount_);
        if (auto arrow = cell->arrowImgView()) {
            arrow->contentMode = pf::ContentMode::Center;
            arrow->setImage(pf::Image::named(showHeaderView_ ? "shangred" : "xiared"));
            arrow->hidden = isCreditOrder_;
        }
        if (auto hint = cell->detailLabel()) hint->hidden = isCreditOrder_;
        return cell;
    }
    if (indexPath.section == 2) return isCreditOrder_ ? cardCell() : payWayCell(tableView, indexPath.row);
    return payButtonCell(tableView);
}

std::shared_ptr<pf::TableViewCell> HotelNewPayViewController::payWayCell(pf::TableView& tableView, long row) {
    const double w = payScreenWidth();
    auto cell = tableView.dequeueReusableCell("cellSection0");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "cellSection0");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto arrow = std::make_shared<pf::ImageView>(pf::Rect(w - 80, 15, 20, 20));
        arrow->tag = kPayWayImageTag;
        cell->contentView()->addSubview(arrow);
        auto change = std::make_shared<pf::Label>(pf::Rect(w - 52, 15, 20, 20));
        change->tag = kPayWayChangeTag;
        change->setText(kChange);
        change->setTextColor(pf::Color::rgb255(240, 60, 70));
        change->sizeToFit();
        cell->contentView()->addSubview(change);
        auto line = std::make_shared<pf::View>(pf::Rect(0, 49, w, 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        cell->contentView()->addSubview(line);
    }
    auto arrow = std::dynamic_pointer_cast<pf::ImageView>(cell->viewWithTag(kPayWayImageTag));
    auto change = cell->viewWithTag(kPayWayChangeTag);
    if (arrow) {
        arrow->setImage(pf::Image::named("wangfanred"));
        arrow->hidden = true;
    }
    if (change) change->hidden = true;
    cell->setBackgroundView(nullptr);
    if (row == 0) {
        if (arrow) arrow->hidden = false;
        if (change) change->hidden = false;
        cell->setBackgroundView(std::make_shared<pf::ImageView>(pf::Image::named("hotelbg2")));
    }
    const pf::Value& way = size_t(row) < payArrayM_.size() ? payArrayM_[size_t(row)] : pf::Value::nil();
    cell->imageView()->setImage(pf::Image::named(way["imgName"].toString()));
    cell->textLabel()->setText(way["payName"].toString());
    cell->textLabel()->setFont(pf::Font::system(14));
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelNewPayViewController::cardCell() {
    if (!creditPayCell_) {
        creditPayCell_ = CreditPayTableViewCell::creditPayTableViewCell();
        auto weak = weakSelf();
        creditPayCell_->setSelectCreditClick([weak] {
            if (auto self = weak.lock()) self->createPayWayPickView();
        });
        if (auto field = creditPayCell_->credictNum()) {
            field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
            field->inputAccessoryView = keyboardBar();
            bankNumTextField_ = field;
        }
    }
    if (auto type = creditPayCell_->credictType(); type && !bankName_.empty()) {
        type->setTitle(bankName_, pf::ControlState::Normal);
    }
    if (auto field = creditPayCell_->credictNum(); field && !bankNum_.empty()) field->setText(bankNum_);
    return creditPayCell_;
}

std::shared_ptr<pf::TableViewCell> HotelNewPayViewController::payButtonCell(pf::TableView& tableView) {
    const double w = payScreenWidth();
    const int step = DisplayHelpers::fontStepForScreen();
    auto cell = tableView.dequeueReusableCell("WeiXin1Controller");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "WeiXin1Controller");
        cell->backgroundColor = pf::Color::clear();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto button = pf::Button::create();
        button->setFrame(pf::Rect(10, w / 320 * 10, w - 20, w / 320 * 40));
        button->setBackgroundImage(pf::Image::named("paybtnbg"), pf::ControlState::Normal);
        button->setBackgroundImage(pf::Image::named("paybtnbg"), pf::ControlState::Highlighted);
        button->accessibilityIdentifier = kPayButtonId;
        auto caption = std::make_shared<pf::Label>(button->bounds());
        caption->setText(isCreditOrder_ ? kNextTitle : kPayTitle);
        caption->setTextColor(pf::Color::white());
        caption->setFont(pf::Font::system(18 + step));
        caption->setTextAlignment(pf::TextAlignment::Center);
        caption->userInteractionEnabled = false;
        button->addSubview(caption);
        button->addTarget(sharedSelf(this), &HotelNewPayViewController::recharge_pay, pf::ControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
        payBtn_ = button;
        if (isCreditOrder_) {
            const pf::Font font = pf::Font::system(13 + step);
            const double line = pf::TextMetrics::current().measure(kGuaranteeNote, font, w - 20).height;
            const double y = button->frame().maxY() + 10;
            auto info = pf::Button::create(pf::ButtonType::DetailDisclosure);
            info->setFrame(pf::Rect(10, y, line, line));
            info->userInteractionEnabled = false;
            cell->contentView()->addSubview(info);
            auto note = std::make_shared<pf::Label>(pf::Rect(info->frame().maxX(), y, w - 20, line));
            note->setText(kGuaranteeNote);
            note->setFont(font);
            note->setTextColor(pf::Color::lightGray());
            cell->contentView()->addSubview(note);
        }
    }
    return cell;
}

void HotelNewPayViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (isCreditOrder_) return;
    if (indexPath.section == 0 || indexPath.section == 1) {
        showHeaderView_ = !showHeaderView_;
        tableView.reloadData();
        return;
    }
    if (indexPath.section != 2 || size_t(indexPath.row) >= payArrayM_.size()) return;
    changePayStyle_ = !changePayStyle_;
    std::swap(payArrayM_[0], payArrayM_[size_t(indexPath.row)]);
    const std::string chosen = payArrayM_[0]["payName"].toString();
    for (const auto& kind : PaymentFlow::kinds()) {
        if (chosen == kind.name) selectPayType_ = long(kind.way);
    }
    tableView.reloadData();
}

// ---- Paying ----

void HotelNewPayViewController::recharge_pay() {
    view()->endEditing(true);
    if (isCreditOrder_) {
        if (chickCreditNum()) {
            if (auto button = payBtn()) button->setEnabled(false);
            requestCheckCardNo();
        }
        return;
    }
    static const char* const kEvents[] = {"hotel_pay_zhifubao", "hotel_pay_weixin", "hotel_pay_qianbao"};
    pf::Analytics::shared().event(kEvents[selectPayType_]);
    payment_->pay(PaymentFlow::Way(selectPayType_));
}

void HotelNewPayViewController::openSuccessPage() {
    Routes::PaySuccess page;
    page.orderNum = "TH" + orderNum_;
    page.cashbackPoints = getScore_;
    page.productName = hotelModel_ ? hotelModel_->name : std::string();
    page.orderSourceType = 2;
    page.reserveType = 2;
    page.cityName = "北京";
    page.totalPrice = totalPrice_;
    page.payAmount = payAmount_;
    page.outDate = outDate_;
    Router::push(*this, Routes::kPaySuccess, page);
}

// ---- The guarantee card ----

void HotelNewPayViewController::createPayWayPickView() {
    auto picker = std::make_shared<BankTypeViewController>();
    picker->setBankTypeArray(cardTypes_);
    picker->setSelectedRow(selectedRow_);
    auto weak = weakSelf();
    picker->setReturnSelectedRow([weak](long row) {
        auto self = weak.lock();
        if (!self || row < 0 || size_t(row) >= self->cardTypes_.size() || !self->cardTypes_[size_t(row)]) return;
        self->selectedRow_ = row;
        self->cardType_ = self->cardTypes_[size_t(row)];
        self->bankName_ = self->cardType_->cardName;
        if (self->tableView_) self->tableView_->reloadData();
    });
    if (auto nav = navigationController()) nav->pushViewController(picker, true);
}

bool HotelNewPayViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                              const std::string& replacement) {
    if (pf::Keyboard::shared().primaryLanguage() == pf::Keyboard::kEmojiLanguage) return false;
    if (replacement == " ") return false;
    if (replacement.empty()) return true;
    const size_t current = pf::utf16Length(field.text());
    if (current - std::min(current, range.length) + pf::utf16Length(replacement) > 20) return false;
    if (current % 5 != 0) {
        bankNum_ = field.text();
        return true;
    }
    // A space goes before every group of four; the typed characters follow it (the caret is at
    // the end of the text the field now holds).
    field.setText(field.text() + " ");
    bankNum_ = field.text();
    field.setText(field.text() + replacement);
    return false;
}

std::shared_ptr<pf::View> HotelNewPayViewController::keyboardBar() {
    if (!kbToolbar_) {
        std::weak_ptr<HotelNewPayViewController> weak = sharedSelf(this);
        kbToolbar_ = KeyboardDoneBar::make(payScreenWidth(), [weak] {
            if (auto self = weak.lock()) self->hideKeyBoard();
        });
    }
    return kbToolbar_;
}

void HotelNewPayViewController::hideKeyBoard() {
    if (auto field = bankNumTextField()) {
        field->resignFirstResponder();
        bankNum_ = field->text();
    }
}

bool HotelNewPayViewController::chickCreditNum() {
    if (bankName_.empty()) {
        showAlertViewWithTitle("", "请选择信用卡类型", {}, "确定", nullptr);
        return false;
    }
    if (pf::utf16Length(pf::replaceAll(bankNum_, " ", "")) != 16) {
        showAlertViewWithTitle("", "信用卡号有误请重新输入", {}, "确定", nullptr);
        return false;
    }
    return true;
}

void HotelNewPayViewController::requestCheckCardNo() {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    auto weak = weakSelf();
    requests().add(PCMNWE::checkHotelCardNumber(
        bankName_, pf::replaceAll(bankNum_, " ", ""), [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ProgressOverlayPCM::hideHUDPCM();
            if (auto button = self->payBtn()) button->setEnabled(true);
            if (!reply.accepted()) {
                self->showAlertViewWithTitle("", "信用卡号有误请重新输入", {}, "确定", nullptr);
                return;
            }
            auto form = std::make_shared<CreditPayViewController>();
            form->view()->backgroundColor = pf::Color::rgb255(235, 235, 235);
            form->setBankName(self->bankName_);
            form->setBankNum(self->bankNum_);
            form->setHotelModel(self->hotelModel_);
            form->setRoomModel(self->roomModel_);
            form->setHotelPolicyModel(self->hotelPolicyModel_);
            form->setOdate(self->outDate_);
            form->setOrder(self->order_);
            form->setCardType(self->cardType_);
            if (auto nav = self->navigationController()) nav->pushViewController(form, true);
        }));
}

// ---- Keyboard ----

void HotelNewPayViewController::changeContentViewPoint(const pf::Notification& notification) {
    if (!tableView_ || !creditPayCell_) return;
    const pf::Rect keyboard = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]);
    const pf::Rect row = tableView_->convertRectTo(creditPayCell_->frame(), view().get());
    if (row.maxY() + 64 <= keyboard.y()) return;
    const double duration = notification.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    auto table = tableView_;
    const pf::Rect origin = orginTableViewFrame_;
    pf::animate(duration, 0, pf::AnimationOptions::BeginFromCurrentState, [table, origin, keyboard, row] {
        table->setContentOffset(pf::Point{0, 0});
        table->setFrame(pf::Rect(origin.x(), keyboard.y() - row.height() - row.y() - 64, origin.width(), origin.height()));
    });
}

void HotelNewPayViewController::recoveryTableViewFrame(const pf::Notification&) {
    if (auto field = bankNumTextField()) bankNum_ = field->text();
    if (!tableView_) return;
    auto table = tableView_;
    const pf::Rect origin = orginTableViewFrame_;
    pf::animate(0.5, [table, origin] {
        table->setContentOffset(pf::Point{0, 0});
        table->setFrame(origin);
    });
}

// ---- Back ----

void HotelNewPayViewController::backHome() { backClick(); }

void HotelNewPayViewController::backClick() {
    auto weak = weakSelf();
    showAlertViewWithTitle("提示", "您的支付尚未完成,是否取消支付?", {"取消支付"}, "继续支付", [weak](long index) {
        auto self = weak.lock();
        if (!self || index != 1) return;
        if (auto nav = self->navigationController()) nav->popViewController(true);
    });
}
