#include "common_info/AddressEntryViewController.h"

#include <algorithm>

#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kPickerHeight = 216;
constexpr double kStripHeight = 30;
const pf::Color kEntryRed = pf::Color::rgb255(224, 0, 47);

}  // namespace

const std::vector<std::string>& AddressEntryViewController::rowTitles() {
    static const std::vector<std::string> titles = {"   收件人",   "   手机号码", "   地区",
                                                    "   详细地址", "   邮政编码", "   默认收货地址"};
    return titles;
}

const std::vector<std::string>& AddressEntryViewController::rowPlaceholders() {
    static const std::vector<std::string> placeholders = {"请输入", "请输入11位手机号", "请选择",
                                                          "请输入", "请输入",           ""};
    return placeholders;
}

PCMInvoiceAddressModel& AddressEntryViewController::record() {
    if (!mode) mode = std::make_shared<PCMInvoiceAddressModel>();
    return *mode;
}

void AddressEntryViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    auto root = view();
    const pf::Rect b{0, 0, root->bounds().width(), pf::Screen::main().bounds().height() - 64};  // below the bar
    const double w = b.width();
    record();

    tableView_ = std::make_shared<pf::TableView>(b, pf::TableViewStyle::Grouped);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, w, DisplayHelpers::widthScale(60)});
    auto button = pf::Button::create();
    button->setFrame({15, DisplayHelpers::widthScale(10), w - 30, DisplayHelpers::widthScale(40)});
    button->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    button->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    button->setTitle(footerTitle(), pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::boldSystem(18));
    button->addTarget(self, &AddressEntryViewController::footerAction, pf::ControlEvents::TouchUpInside);
    footer->addSubview(button);
    tableView_->setTableFooterView(footer);
    root->addSubview(tableView_);
    originFrame_ = tableView_->frame();

    for (long row = 0; row < kRowCount; ++row) {
        auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        const double height = DisplayHelpers::widthScale(44);
        auto field = std::make_shared<pf::TextField>(pf::Rect{0, 0, w, height});
        field->tag = kFieldTag;
        field->accessibilityIdentifier = rowTitles()[size_t(row)].substr(3);
        field->backgroundColor = pf::Color::clear();
        field->setTextColor(pf::Color::rgb255(128, 128, 128));
        if (!keepsDefaultCapitalisation()) field->autocapitalizationType = pf::AutocapitalizationType::None;
        field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
        field->setPlaceholder(rowPlaceholders()[size_t(row)]);
        if (row == kMobileRow || row == kPostcodeRow) field->keyboardType = pf::KeyboardType::NumberPad;
        auto title = std::make_shared<pf::Label>(pf::Rect{0, 0, row == kDefaultRow ? 120.0 : 100.0, height});
        title->setText(rowTitles()[size_t(row)]);
        title->setFont(pf::Font::system(15));
        field->setLeftView(title);
        field->leftViewMode = pf::TextFieldViewMode::Always;
        field->setDelegate(self);
        cell->contentView()->addSubview(field);
        if (row == kDefaultRow) {
            field->setEnabled(false);
            defaultSwitch_ = std::make_shared<pf::Switch>(pf::Rect{w - 75, (height - 31) / 2, 51, 31});
            defaultSwitch_->accessibilityIdentifier = "默认收货地址开关";
            cell->contentView()->addSubview(defaultSwitch_);
        }
        cells_.push_back(cell);
    }
    defaultSwitch_->setOn(record().isDefaultAddress());

    backView_ = std::make_shared<pf::View>(pf::Rect{0, b.height() + kStripHeight, w, kStripHeight});
    backView_->backgroundColor = pf::Color::rgb255(240, 240, 240);
    auto stripButton = [&](const char* title, double x, void (AddressEntryViewController::*action)()) {
        auto sb = pf::Button::create();
        sb->setFrame({x, 0, 50, kStripHeight});
        sb->setTitle(title, pf::ControlState::Normal);
        sb->setTitleColor(kEntryRed, pf::ControlState::Normal);
        sb->addTarget(self, action, pf::ControlEvents::TouchUpInside);
        backView_->addSubview(sb);
    };
    stripButton(kCancelTitle, 0, &AddressEntryViewController::cancelPickerAction);
    stripButton(kConfirmTitle, w - 50, &AddressEntryViewController::confirmPickerAction);
    root->addSubview(backView_);

    regions_ = AddressRegions::fromResource();
    province_ = regions_.provinceNames();
    city_ = regions_.cityNames(0);
    district_ = regions_.districtNames(0, 0);
    pickerView_ = std::make_shared<pf::PickerView>(pf::Rect{0, b.height() + kPickerHeight + kStripHeight, w, kPickerHeight});
    pickerView_->accessibilityIdentifier = kPickerId;
    pickerView_->backgroundColor = pf::Color::white();
    pickerView_->setDataSource(self);
    pickerView_->setDelegate(self);
    root->addSubview(pickerView_);
    if (!province_.empty()) {
        pickerView_->selectRow(0, 0, false);
        selectedProvince_ = province_.front();
    }
}

AddressEntryViewController::~AddressEntryViewController() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

void AddressEntryViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &AddressEntryViewController::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &AddressEntryViewController::keyboardWillHide);
}

void AddressEntryViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void AddressEntryViewController::keyboardWillShow(const pf::Notification& notification) {
    const pf::Rect keyboard = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]);
    for (const auto& cell : cells_) {
        auto field = cell->contentView()->viewWithTag(kFieldTag);
        if (!field || !field->isFirstResponder()) continue;
        const pf::Rect row = tableView_->convertRectTo(cell->frame(), nullptr);  // in the window
        const double excess = row.y() + 44 + keyboard.height() - pf::Screen::main().bounds().height();
        if (excess <= 0) return;
        auto table = tableView_;
        const pf::Rect moved{originFrame_.x(), originFrame_.y() - excess, originFrame_.width(), originFrame_.height()};
        pf::animate(0.2, [table, moved] { table->setFrame(moved); });
        return;
    }
}

void AddressEntryViewController::keyboardWillHide(const pf::Notification&) { restoreTableFrame(); }

void AddressEntryViewController::restoreTableFrame() {
    if (tableView_ && tableView_->frame() != originFrame_) tableView_->setFrame(originFrame_);
}

void AddressEntryViewController::setTableBottomInset(double bottom) {
    pf::EdgeInsets inset = tableView_->contentInset();
    if (inset.bottom == bottom) return;
    inset.bottom = bottom;
    tableView_->setContentInset(inset);
    // A drag settles within the new range when the finger lifts.
    if (!tableView_->isDragging()) {
        tableView_->setContentOffset(tableView_->clampedOffset(tableView_->contentOffset()), true);
    }
}

void AddressEntryViewController::openPicker() {
    if (auto window = pf::Window::keyWindow()) window->endEditing(true);
    const double h = view()->bounds().height();
    setTableBottomInset(std::max(0.0, originFrame_.maxY() - (h - kPickerHeight - kStripHeight)));
    auto strip = backView_;
    auto picker = pickerView_;
    pf::animate(0.3, [strip, picker, h] {
        pf::Rect s = strip->frame();
        s.origin.y = h - kPickerHeight - kStripHeight;
        strip->setFrame(s);
        pf::Rect p = picker->frame();
        p.origin.y = h - kPickerHeight;
        picker->setFrame(p);
    });
    pickerView_->reloadAllComponents();
}

void AddressEntryViewController::closePicker() {
    setTableBottomInset(0);
    const double h = view()->bounds().height();
    auto strip = backView_;
    auto picker = pickerView_;
    pf::animate(0.3, [strip, picker, h] {
        pf::Rect s = strip->frame();
        s.origin.y = h + kStripHeight;
        strip->setFrame(s);
        pf::Rect p = picker->frame();
        p.origin.y = h + kPickerHeight + kStripHeight;
        picker->setFrame(p);
    });
}

void AddressEntryViewController::cancelPickerAction() { closePicker(); }

void AddressEntryViewController::confirmPickerAction() {
    auto pick = [&](const std::vector<std::string>& names, long component) {
        const long row = pickerView_->selectedRowInComponent(component);
        return row >= 0 && size_t(row) < names.size() ? names[size_t(row)] : std::string();
    };
    textString_ = AddressRegions::regionText(pick(province_, 0), pick(city_, 1), pick(district_, 2));
    record().area = textString_;
    tableView_->reloadData();
    closePicker();
}

long AddressEntryViewController::numberOfRowsInSection(pf::TableView&, long) { return kRowCount; }

double AddressEntryViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return DisplayHelpers::widthScale(44);
}

double AddressEntryViewController::heightForHeaderInSection(pf::TableView&, long) { return 0.00001; }
double AddressEntryViewController::heightForFooterInSection(pf::TableView&, long) { return 10; }

std::shared_ptr<pf::TableViewCell> AddressEntryViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                     const pf::IndexPath& indexPath) {
    auto cell = cells_[size_t(indexPath.row)];
    auto field = std::static_pointer_cast<pf::TextField>(cell->contentView()->viewWithTag(kFieldTag));
    const PCMInvoiceAddressModel& r = record();
    switch (indexPath.row) {
        case kUserRow: field->setText(r.contractUser); break;
        case kMobileRow: field->setText(r.contractMobile); break;
        case kAreaRow: field->setText(r.area); break;
        case kAddressRow: field->setText(r.detailedAddress); break;
        case kPostcodeRow: field->setText(r.postcode); break;
        default: break;
    }
    return cell;
}

void AddressEntryViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    closePicker();
    view()->endEditing(true);
}

void AddressEntryViewController::scrollViewWillBeginDragging(pf::ScrollView& scrollView) {
    if (&scrollView != tableView_.get()) return;
    closePicker();
    view()->endEditing(true);
    restoreTableFrame();
}

// The row of a field of the table; -1 for none.
static long rowOfField(const std::vector<std::shared_ptr<pf::TableViewCell>>& cells, const pf::TextField& field) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->contentView()->viewWithTag(AddressEntryViewController::kFieldTag).get() == &field) return long(i);
    }
    return -1;
}

bool AddressEntryViewController::shouldBeginEditing(pf::TextField& field) {
    if (rowOfField(cells_, field) == kAreaRow) {
        openPicker();
        return false;
    }
    closePicker();
    return true;
}

bool AddressEntryViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                               const std::string& replacement) {
    if (alertsIllegalKeystrokes() && GlobalUtils::filterSqlStr(pf::replaceRange(field.text(), range, replacement))) {
        customAlert(kIllegalText);
    }
    if (pf::Keyboard::shared().primaryLanguage() == pf::Keyboard::kEmojiLanguage) return false;
    if (replacement == " ") return false;
    const long row = rowOfField(cells_, field);
    const size_t held = pf::utf16Length(field.text());
    if (row == kMobileRow && !replacement.empty()) return held <= 10;
    if (row == kPostcodeRow && !replacement.empty()) return held <= 5;
    return true;
}

void AddressEntryViewController::didEndEditing(pf::TextField& field) {
    PCMInvoiceAddressModel& r = record();
    switch (rowOfField(cells_, field)) {
        case kUserRow: r.contractUser = field.text(); break;
        case kMobileRow: r.contractMobile = field.text(); break;
        case kAreaRow: r.area = field.text(); break;
        case kAddressRow: r.detailedAddress = field.text(); break;
        case kPostcodeRow: r.postcode = field.text(); break;
        default: break;
    }
}

bool AddressEntryViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

long AddressEntryViewController::numberOfComponentsInPickerView(pf::PickerView&) { return 3; }

long AddressEntryViewController::numberOfRowsInComponent(pf::PickerView&, long component) {
    if (component == 0) return long(province_.size());
    if (component == 1) return long(city_.size());
    return long(district_.size());
}

std::string AddressEntryViewController::titleForRow(pf::PickerView&, long row, long component) {
    const auto& names = component == 0 ? province_ : component == 1 ? city_ : district_;
    return row >= 0 && size_t(row) < names.size() ? names[size_t(row)] : std::string();
}

double AddressEntryViewController::widthForComponent(pf::PickerView&, long) { return view()->bounds().width() / 3; }

void AddressEntryViewController::didSelectRow(pf::PickerView& picker, long row, long component) {
    if (component == 0) {
        if (row < 0 || size_t(row) >= province_.size()) return;
        selectedProvince_ = province_[size_t(row)];
        city_ = regions_.cityNames(row);
        district_ = regions_.districtNames(row, 0);
        picker.selectRow(0, 1, true);
        picker.selectRow(0, 2, true);
        picker.reloadComponent(1);
        picker.reloadComponent(2);
    } else if (component == 1) {
        const auto at = std::find(province_.begin(), province_.end(), selectedProvince_);
        district_ = regions_.districtNames(long(at - province_.begin()), row);
        picker.selectRow(0, 2, true);
        picker.reloadComponent(2);
    }
}

std::string AddressEntryViewController::refusalOf(const PCMInvoiceAddressModel& r) const {
    for (const std::string* text : {&r.contractUser, &r.contractMobile, &r.area, &r.detailedAddress, &r.postcode}) {
        if (GlobalUtils::filterSqlStr(*text)) return kIllegalText;
    }
    if (r.contractUser.empty()) return "请输入收件人姓名";
    if (!CheckUtils::isPermitInputString(r.contractUser)) return kPermittedCharacters;
    if (r.contractMobile.empty()) return "请输入手机号码";
    if (!CheckUtils::isValidatePhone(r.contractMobile)) return "请输入有效的手机号码";
    if (r.area.empty()) return "请选择地区";
    if (r.detailedAddress.empty()) return "请输入详细地址";
    if (!CheckUtils::isPermitInputString(r.detailedAddress)) return kPermittedCharacters;
    if (!r.postcode.empty() && !CheckUtils::isValidZipcode(r.postcode)) return "请输入有效的邮政编码";
    return "";
}

bool AddressEntryViewController::checkedForSave() {
    view()->endEditing(true);
    PCMInvoiceAddressModel& r = record();
    r.is_default = defaultSwitch_ && defaultSwitch_->isOn() ? "1" : "0";
    const std::string refusal = refusalOf(r);
    if (refusal.empty()) return true;
    customAlert(refusal);
    return false;
}
