#include "hotel/payment/CreditPayViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "hotel/HotelDetailRoomModel.h"
#include "core/HotelModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/payment/CreditPayTableHeaderView.h"
#include "hotel/payment/HotelCardTypeModel.h"
#include "hotel/HotelSaveOrderModel.h"
#include "hotel/payment/TextFieldCell.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/KeyboardDoneBar.h"

namespace {

struct GuaranteeRow {
    const char* title;
    const char* placeholder;
};
constexpr GuaranteeRow kGuaranteeRows[] = {
    {"持卡人姓名", "请输入持卡人姓名"}, {"证件类型", "身份证/护照/军官证证件号"}, {"证件号", "请输入证件号"},
    {"有效期", "请选择卡正面有效期"},   {"安全码", "背面3位CVV II码"},             {"手机号", "请输入银行预留手机号"},
};
const char* const kCertificateTypes[] = {"身份证", "护照", "军官证"};

bool guaranteeEmpty(const std::string& text) { return text.empty(); }

double guaranteeRowHeight() {
    auto image = pf::Image::named("downside");
    return (image ? image->size().height : 24) + 20;
}

}  // namespace

CreditPayViewController::CreditPayViewController() {
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
}

CreditPayViewController::~CreditPayViewController() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

std::shared_ptr<pf::TextField> CreditPayViewController::fieldOfRow(long row) const {
    if (row < 0 || size_t(row) >= cells_.size()) return nullptr;
    return cells_[size_t(row)]->rightTextField();
}

void CreditPayViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &CreditPayViewController::changeContentViewPoint);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &CreditPayViewController::recoveryTableViewFrame);
    setTitle(kTitle);
    payModel_ = CreditPayModel{};
    const pf::Color grey = pf::Color::rgb255(235, 235, 235);
    view()->backgroundColor = grey;
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = grey;
    view()->addSubview(tableView_);
    orginTableViewFrame_ = tableView_->frame();

    // The six rows keep their own cells, so that each row's field stays the same.
    std::weak_ptr<pf::TextFieldDelegate> delegate = std::static_pointer_cast<pf::TextFieldDelegate>(self);
    for (long row = 0; row < kRows; ++row) {
        auto cell = std::make_shared<TextFieldCell>();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->leftLabel()->setText(kGuaranteeRows[row].title);
        auto field = cell->rightTextField();
        field->setPlaceholder(kGuaranteeRows[row].placeholder);
        field->setDelegate(delegate);
        field->inputAccessoryView = keyboardBar();
        field->tag = row;
        if (row == 1 || row == 3) field->setEnabled(false);
        if (row == 2) field->keyboardType = pf::KeyboardType::NumbersAndPunctuation;
        if (row == 4 || row == 5) field->keyboardType = pf::KeyboardType::NumberPad;
        cell->setRightImageStr(row == 3 ? "upside" : row == 4 ? "downside" : "");
        cells_.push_back(cell);
    }
    view()->endEditing(true);
}

void CreditPayViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setTableViewHeaderAndFooter();
}

void CreditPayViewController::setTableViewHeaderAndFooter() {
    if (!tableView_) return;
    auto header = CreditPayTableHeaderView::creditPayTableHeaderView();
    header->setIconUrl(cardType_ ? cardType_->biggerLogo : "");
    header->setNameStr(bankName_);
    header->setNumberStr(bankNum_);
    tableView_->setTableHeaderView(header);

    const double w = pf::Screen::main().bounds().size.width;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, w, 80));
    footer->backgroundColor = pf::Color::clear();
    auto pay = pf::Button::create();
    pay->setFrame(pf::Rect(20, 30, w - 40, 50));
    pay->backgroundColor = pf::Color::rgb255(244, 0, 62);
    pay->layer().cornerRadius = 5;
    pay->setTitle(kPayTitle, pf::ControlState::Normal);
    pay->setTitle(kPayTitle, pf::ControlState::Highlighted);
    pay->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    pay->setTitleColor(pf::Color::white(), pf::ControlState::Highlighted);
    pay->titleLabel()->setFont(pf::Font::system(18 + DisplayHelpers::fontStepForScreen()));
    pay->addTarget(sharedSelf(this), &CreditPayViewController::payBtn, pf::ControlEvents::TouchUpInside);
    footer->addSubview(pay);
    tableView_->setTableFooterView(footer);
    tableView_->reloadData();
}

std::shared_ptr<pf::View> CreditPayViewController::keyboardBar() {
    if (!kbToolbar_) {
        std::weak_ptr<CreditPayViewController> weak = sharedSelf(this);
        kbToolbar_ = KeyboardDoneBar::make(pf::Screen::main().bounds().size.width, [weak] {
            if (auto self = weak.lock()) self->hideKeyBoard();
        });
    }
    return kbToolbar_;
}

void CreditPayViewController::hideKeyBoard() { view()->endEditing(true); }

// ---- The list ----

std::shared_ptr<pf::TableViewCell> CreditPayViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                  const pf::IndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= cells_.size()) return std::make_shared<pf::TableViewCell>();
    return cells_[size_t(indexPath.row)];
}

double CreditPayViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return guaranteeRowHeight();
}

void CreditPayViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    view()->endEditing(true);
    if (indexPath.row == 1) showCertificateSheet();
    if (indexPath.row == 3) createPayWayPickView();
}

void CreditPayViewController::scrollViewWillBeginDragging(pf::ScrollView&) { view()->endEditing(true); }

// ---- Moving between rows ----

void CreditPayViewController::textFieldBecomeFirstResponer(long row) {
    if (row == 1) return showCertificateSheet();
    if (row == 3) return createPayWayPickView();
    if (auto field = fieldOfRow(row)) field->becomeFirstResponder();
}

void CreditPayViewController::didBeginEditing(pf::TextField& field) { selectedTextField_ = field.tag; }

bool CreditPayViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    if (field.tag + 1 < kRows && !isError_) textFieldBecomeFirstResponer(field.tag + 1);
    return true;
}

bool CreditPayViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                           const std::string& replacement) {
    if (pf::Keyboard::shared().primaryLanguage() == pf::Keyboard::kEmojiLanguage) return false;
    if (replacement == " ") return false;
    if (replacement.empty()) return true;
    const size_t current = pf::utf16Length(field.text());
    const size_t result = current - std::min(current, range.length) + pf::utf16Length(replacement);
    if (field.tag == 5) return result < 12;
    if (field.tag == 2 && isIdCard_) return result < 19;
    if (field.tag == 4) return result < 4;
    return true;
}

void CreditPayViewController::showCertificateSheet() {
    auto sheet = pf::ActionSheet::create(kSheetTitle, {}, "取消", "",
                                         {kCertificateTypes[0], kCertificateTypes[1], kCertificateTypes[2]});
    std::weak_ptr<CreditPayViewController> weak = sharedSelf(this);
    sheet->onClick = [weak](pf::ActionSheet& shown, long index) {
        auto self = weak.lock();
        if (!self || index == shown.cancelButtonIndex) return;
        self->certificateChosen(index);
    };
    sheet->showInView(view());
}

void CreditPayViewController::certificateChosen(long index) {
    if (index < 0 || index > 2) return;
    isIdCard_ = index == 0;
    if (auto field = fieldOfRow(1)) field->setText(kCertificateTypes[index]);
    if (!isError_) textFieldBecomeFirstResponer(2);
}

void CreditPayViewController::createPayWayPickView() {
    timerPickView_ = CSTimerPickView::initWithPickerViewForTime({}, std::static_pointer_cast<CSTimerPickViewDelegate>(
                                                                        sharedSelf(this)));
    timerPickView_->setNumberOfComponents(2);
    timerPickView_->showInView();
}

void CreditPayViewController::sureBtnClickedCatchTime(const std::string& time) {
    if (auto field = fieldOfRow(3)) field->setText(time);
    if (!isError_) textFieldBecomeFirstResponer(4);
}

// ---- Checks ----

std::optional<std::string> CreditPayViewController::valiMobile(const std::string& mobile) {
    if (pf::utf16Length(mobile) <= 10) return std::string("手机号长度只能是11位");
    static const char* const kPatterns[] = {
        "^((13[4-9])|(147)|(15[0-2,7-9])|(178)|(18[2-4,7-8]))\\d{8}|(1705)\\d{7}$",
        "^((13[0-2])|(145)|(15[5-6])|(176)|(18[5,6]))\\d{8}|(1709)\\d{7}$",
        "^((133)|(153)|(177)|(18[0,1,9]))\\d{8}$",
    };
    for (const char* pattern : kPatterns) {
        if (pf::Regex::matches(pattern, mobile)) return std::nullopt;
    }
    return std::string("请输入正确的电话号码");
}

bool CreditPayViewController::fail(const std::string& message, long row) {
    std::weak_ptr<CreditPayViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", message, {}, "确定", [weak, row](long) {
        if (auto self = weak.lock()) self->textFieldBecomeFirstResponer(row);
    });
    return false;
}

bool CreditPayViewController::chickData() {
    payModel_.cardNumber = bankNum_;
    payModel_.cardtype = bankName_;
    auto text = [this](long row) {
        auto field = fieldOfRow(row);
        return field ? field->text() : std::string();
    };
    payModel_.masterName = text(0);
    if (GlobalUtils::filterSqlStr(payModel_.masterName)) return fail("您输入非法字符集", 0);
    if (guaranteeEmpty(payModel_.masterName) || !CheckUtils::isCharOnly(payModel_.masterName)) {
        return fail("请输入有效姓名", 0);
    }
    if (pf::utf16Length(payModel_.masterName) < 2) return fail("姓名的长度需大于1", 0);
    payModel_.certificatesType = text(1);
    if (guaranteeEmpty(payModel_.certificatesType)) return fail("请选择证件类型", 1);
    payModel_.certificatesNumber = text(2);
    if (guaranteeEmpty(payModel_.certificatesNumber)) return fail("请输入证件号", 2);
    if (payModel_.certificatesType == kCertificateTypes[0] && !CheckUtils::isID(payModel_.certificatesNumber)) {
        return fail("请输入正确的身份证号码", 2);
    }
    payModel_.periodDate = text(3);
    if (guaranteeEmpty(payModel_.periodDate)) return fail("请选择卡正面有效期", 3);
    payModel_.valiCode = text(4);
    if (pf::utf16Length(payModel_.valiCode) != 3) return fail("请填写正确的VCC II码", 4);
    payModel_.masterMobileNumber = text(5);
    if (valiMobile(payModel_.masterMobileNumber) || guaranteeEmpty(payModel_.masterMobileNumber)) {
        return fail("请填写正确的手机号码", 5);
    }
    return true;
}

void CreditPayViewController::payBtn() {
    isError_ = false;
    if (chickData()) {
        requestCreditPay();
    } else {
        isError_ = true;
    }
}

// ---- The guarantee ----

void CreditPayViewController::requestCreditPay() {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<CreditPayViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveHotelOrder(order_, payModel_, [weak](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->guaranteeAnswered(reply);
    }));
}

void CreditPayViewController::guaranteeAnswered(const ServiceReply& reply) {
    ProgressOverlayPCM::hideHUDPCM();
    if (reply.accepted()) {
        if (DisplayHelpers::isEmptyValue(reply.data)) return customAlert(kNoRecord);
        auto created = HotelSaveOrderModel::fromReplyData(reply.data);
        if (!created) return;
        pf::Analytics::shared().event("hotel_guarantee_success");
        Routes::PaySuccess page;
        page.orderNum = "TH" + created->serialId;
        page.orderSourceType = 2;
        page.reserveType = 0;
        page.totalPrice = order_.amounts.totalAmount;
        page.payAmount = order_.amounts.payAmount;
        page.outDate = odate_;
        if (hotelModel_) {
            page.productName = hotelModel_->name;
            page.cityName = hotelModel_->cityName;
            page.cityCode = hotelModel_->city;
            page.hotelModel = hotelModel_->toDictionary();
        }
        if (roomModel_) page.roomTypeId = roomModel_->roomTypeId;
        Router::push(*this, Routes::kPaySuccess, page);
        return;
    }
    if (!reply.failed() && reply.code == "1010") return customAlert(reply.message);
    customAlert(kFailure);
}

// ---- Keyboard ----

void CreditPayViewController::changeContentViewPoint(const pf::Notification& notification) {
    if (!tableView_) return;
    tableView_->setContentOffset(pf::Point{0, 0});
    if (!selectedTextField_) return;
    const pf::Rect keyboard = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]);
    const pf::Rect row = tableView_->rectForRowAtIndexPath(pf::IndexPath{0, *selectedTextField_});
    const pf::Rect shown = tableView_->convertRectTo(row, view().get());
    if (shown.maxY() + 64 <= keyboard.y()) return;
    const double duration = notification.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    auto table = tableView_;
    const pf::Rect origin = orginTableViewFrame_;
    pf::animate(duration, 0, pf::AnimationOptions::BeginFromCurrentState, [table, origin, keyboard, shown] {
        table->setFrame(pf::Rect(origin.x(), keyboard.y() - shown.height() - shown.y() - 64, origin.width(), origin.height()));
    });
}

void CreditPayViewController::recoveryTableViewFrame(const pf::Notification&) {
    if (!tableView_) return;
    auto table = tableView_;
    const pf::Rect origin = orginTableViewFrame_;
    pf::animate(0.5, [table, origin] { table->setFrame(origin); });
}
