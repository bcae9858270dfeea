#include "common_info/AddTravellerViewController.h"

#include "common_info/AddTravellerLabelTableViewCell.h"
#include "common_info/AddTravellerTfTableViewCell.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "core/booking/TravellerModel.h"
#include "core/Amounts.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/Nationality.h"
#include "core/SharedSelf.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/DatePicker.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kTravellerNoteRed = pf::Color::rgb255(224, 0, 47);
const pf::Color kTravellerFormGrey = pf::Color::rgb255(240, 240, 240);

// The mobile number check of this form: the three carrier ranges, the third without 170.
const char* const kTravellerPhonePatterns[] = {
    "(?:13[4-9]|147|15[0-27-9]|178|18[2-47-8])[0-9]{8}|1705[0-9]{7}",
    "(?:13[0-2]|145|15[56]|176|18[56])[0-9]{8}|1709[0-9]{7}",
    "(?:133|153|177|18[019])[0-9]{8}",
};

bool isTravellerPhone(const std::string& phone) {
    if (pf::utf16Length(phone) < 11) return false;
    for (const char* pattern : kTravellerPhonePatterns) {
        if (pf::Regex::matches(pattern, phone)) return true;
    }
    return false;
}

// An identity number in its 18-character layout: an 18-character number as it is, a
// 15-character one widened as the identity check widens it ("19" after the sixth character);
// "" for any other length. Only the birth date (characters 7 to 14) and the sex digit
// (character 17) of the result are read.
std::string identityLayout18(const std::string& number) {
    if (number.size() == 18) return number;
    if (number.size() == 15) return number.substr(0, 6) + "19" + number.substr(6) + "0";
    return {};
}

// The birth date an identity number holds (midnight, device zone); nullopt when it holds none.
std::optional<double> identityBirthDate(const std::string& number) {
    std::string layout = identityLayout18(number);
    if (layout.empty()) return std::nullopt;
    return pf::DateFormatter::parse(layout.substr(6, 8), "yyyyMMdd");
}

pf::AttributedString noteText(const std::string& text, size_t redFrom, size_t redLength) {
    pf::AttributedString note(text);
    if (redLength > 0) note.addForegroundColor(kTravellerNoteRed, {redFrom, redLength});
    return note;
}

}  // namespace

AddTravellerViewController::AddTravellerViewController() = default;

AddTravellerViewController::~AddTravellerViewController() {
    if (inputShield_) inputShield_->removeFromSuperview();
    if (birthdayOverlay_) birthdayOverlay_->removeFromSuperview();
    if (observingKeyboard_) pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void AddTravellerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    if (isEdit) {
        setTitle(kEditTitle);
    } else {
        setTitle(travelType == 2 ? kAddGuestTitle : kAddTravellerTitle);
    }
    auto save = pf::BarButtonItem::withTitle(kSaveTitle);
    save->tintColor = pf::Color::black();
    save->titleFont = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    save->setTarget(self, &AddTravellerViewController::saveAction);
    navigationItem()->setRightBarButtonItem(save);
    rightBtn_ = save;

    if (travellerModel) {
        idMode_ = travellerModel->certType.empty() || Amounts::leadingInteger(travellerModel->certType) == 1;
    } else {
        travellerModel = std::make_shared<TravellerModel>();
        if (tentCertType.empty() || tentCertType == "1") {
            tentCertType = "1";
            idMode_ = true;
        } else {
            idMode_ = false;
        }
    }
    if (tentCertType.empty()) tentCertType = "1";
    lastCertType_ = travellerModel->certType.empty() ? tentCertType : travellerModel->certType;

    const double w = DisplayHelpers::screenWidth();
    auto root = view();
    tableFrame_ = {0, 0, root->bounds().width(), root->bounds().height() - 60};
    tableView_ = std::make_shared<pf::TableView>(tableFrame_, pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = kTravellerFormGrey;
    tableView_->registerClass(AddTravellerTfTableViewCell::kReuseIdentifier,
                              [] { return std::make_shared<AddTravellerTfTableViewCell>(); });
    tableView_->registerClass(AddTravellerLabelTableViewCell::kReuseIdentifier,
                              [] { return std::make_shared<AddTravellerLabelTableViewCell>(); });

    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, w, 35});
    header->backgroundColor = kTravellerFormGrey;
    noteLabel_ = std::make_shared<pf::Label>(pf::Rect{15, 0, w - 30, 35});
    noteLabel_->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    header->addSubview(noteLabel_);
    tableView_->setTableHeaderView(header);
    setNote(idMode_, false);

    if (isEdit && !isOrder) {
        auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, w, 60});
        auto remove = pf::Button::create();
        remove->setFrame({15, 10, w - 30, 40});
        remove->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
        remove->setTitle(kDeleteTitle, pf::ControlState::Normal);
        remove->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        remove->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
        remove->addTarget(self, &AddTravellerViewController::deleteAction, pf::ControlEvents::TouchUpInside);
        footer->addSubview(remove);
        tableView_->setTableFooterView(footer);
    }
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);
}

void AddTravellerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!observingKeyboard_) {
        observingKeyboard_ = true;
        std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
        pf::NotificationCenter::defaultCenter().addObserver(this, pf::Keyboard::kWillShowNotification,
                                                            [weak](const pf::Notification& note) {
                                                                if (auto self = weak.lock()) self->keyboardWillShow(note);
                                                            });
    }
}

void AddTravellerViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (isViewLoaded()) view()->endEditing(true);
    if (observingKeyboard_) {
        observingKeyboard_ = false;
        pf::NotificationCenter::defaultCenter().removeObserver(this);
    }
}

void AddTravellerViewController::setNote(bool identity, bool ticketWording) {
    if (!identity) {
        noteLabel_->setAttributedText(noteText(kPassportNote, 0, 0));
    } else if (ticketWording) {
        noteLabel_->setAttributedText(noteText(kTicketIdentityNote, 13, 7));
    } else {
        noteLabel_->setAttributedText(noteText(kIdentityNote, 8, 7));
    }
}

AddTravellerViewController::Row AddTravellerViewController::rowAt(long index) const {
    static constexpr Row kIdentityRows[] = {Row::Name, Row::CertType, Row::CertNo, Row::Phone};
    static constexpr Row kOtherRows[] = {Row::Name,      Row::CertType, Row::CertNo,   Row::LastName,
                                         Row::FirstName, Row::Sex,      Row::Birthday, Row::Phone};
    return idMode_ ? kIdentityRows[index] : kOtherRows[index];
}

long AddTravellerViewController::numberOfRowsInSection(pf::TableView&, long) { return idMode_ ? 4 : 8; }

double AddTravellerViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return DisplayHelpers::screenWidth() * 45 / 320;
}

std::shared_ptr<pf::TableViewCell> AddTravellerViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                     const pf::IndexPath& indexPath) {
    const TravellerModel& t = *travellerModel;
    const bool flight = travelType == 1;
    struct Field {
        const char* caption;
        long tag;
        const std::string* value;
        const char* placeholder;
        pf::KeyboardType keyboard;
    };
    std::optional<Field> field;
    std::string caption, shown;
    switch (rowAt(indexPath.row)) {
        case Row::Name:
            field = Field{"姓名", kNameTag, &t.userName, flight ? "请输入与登机证件一致的姓名" : "请输入与证件一致的姓名",
                          pf::KeyboardType::Default};
            break;
        case Row::CertNo:
            field = Field{"证件号码", kCertNoTag, &t.certNo, flight ? "请输入登机证件号码" : "请输入证件号码",
                          pf::KeyboardType::NumbersAndPunctuation};
            break;
        case Row::LastName:
            field = Field{"姓/\nLast name", kLastNameTag, &t.lastName,
                          flight ? "请输入与登机证件一致的姓" : "请输入与证件一致的姓", pf::KeyboardType::Default};
            break;
        case Row::FirstName:
            field = Field{"名/\nFirst name", kFirstNameTag, &t.fristName,
                          flight ? "请输入与登机证件一致的名" : "请输入与证件一致的名", pf::KeyboardType::Default};
            break;
        case Row::Phone:
            field = Field{"电话", kPhoneTag, &t.phone, "手机号码(选填)", pf::KeyboardType::NumberPad};
            break;
        case Row::CertType:
            caption = "证件类型";
            shown = GlobalUtils::certNameWithCertType(t.certType.empty() ? tentCertType : t.certType);
            break;
        case Row::Sex:
            caption = "性别";
            if (!t.sex.empty()) {
                const long n = Amounts::leadingInteger(t.sex);
                shown = n == 0 ? "男" : n == 1 ? "女" : "";
            }
            break;
        case Row::Birthday:
            caption = "出生日期";
            shown = t.birthday;
            break;
    }
    if (field) {
        auto cell = std::static_pointer_cast<AddTravellerTfTableViewCell>(
            table.dequeueReusableCell(AddTravellerTfTableViewCell::kReuseIdentifier, indexPath));
        cell->textLabel()->setText(field->caption);
        cell->tf->tag = field->tag;
        cell->tf->setPlaceholder(field->placeholder);
        cell->tf->keyboardType = field->keyboard;
        cell->tf->setText(*field->value);
        cell->tf->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
        return cell;
    }
    auto cell = std::static_pointer_cast<AddTravellerLabelTableViewCell>(
        table.dequeueReusableCell(AddTravellerLabelTableViewCell::kReuseIdentifier, indexPath));
    cell->textLabel()->setText(caption);
    cell->label->setText(shown);
    return cell;
}

void AddTravellerViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    view()->endEditing(true);
    switch (rowAt(indexPath.row)) {
        case Row::CertType: chooseCertType(); break;
        case Row::Sex: chooseSex(); break;
        case Row::Birthday: showBirthdayPicker(); break;
        default: break;
    }
}

void AddTravellerViewController::showActionSheetWithTitle(const std::string& title,
                                                          const std::vector<std::string>& buttons,
                                                          const std::string& cancel, ButtonEvent event) {
    actionSheetEvent_ = std::move(event);
    auto sheet = pf::ActionSheet::create(title, {}, "", "", buttons);
    sheet->cancelButtonIndex = sheet->addButtonWithTitle(cancel);
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    sheet->onClick = [weak](pf::ActionSheet&, long index) {
        auto self = weak.lock();
        if (!self || !self->actionSheetEvent_) return;
        auto event = self->actionSheetEvent_;
        event(index);
    };
    sheet->showInView(view());
}

void AddTravellerViewController::chooseCertType() {
    std::vector<std::string> names;
    for (char type = '1'; type <= '7'; ++type) names.push_back(GlobalUtils::certNameWithCertType(std::string(1, type)));
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    showActionSheetWithTitle("证件类型", names, "取消", [weak](long index) {
        auto self = weak.lock();
        if (!self || index < 0 || index > 6) return;
        TravellerModel& t = *self->travellerModel;
        const std::string chosen = std::to_string(index + 1);
        const std::string shown = t.certType.empty() ? self->tentCertType : t.certType;
        if (chosen != shown) t.certNo.clear();  // the number belonged to the other type
        t.certType = chosen;
        self->lastCertType_ = chosen;
        self->idMode_ = index == 0;
        self->setNote(self->idMode_, true);
        self->tableView_->reloadData();
    });
}

void AddTravellerViewController::chooseSex() {
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    showActionSheetWithTitle("性别", {"男", "女"}, "取消", [weak](long index) {
        auto self = weak.lock();
        if (!self || (index != 0 && index != 1)) return;
        self->travellerModel->sex = index == 0 ? "0" : "1";
        self->tableView_->reloadData();
    });
}

void AddTravellerViewController::showBirthdayPicker() {
    auto window = pf::Window::keyWindow();
    if (!window || birthdayOverlay_) return;
    const pf::Rect screen = window->bounds();
    const double w = screen.width(), h = screen.height();
    birthdayOverlay_ = std::make_shared<pf::View>(pf::Rect{0, h, w, h});
    auto backdrop = std::make_shared<pf::View>(pf::Rect{0, 0, w, h});
    backdrop->backgroundColor = pf::Color::rgb255(128, 128, 128);
    backdrop->alpha = 0.5;
    birthdayOverlay_->addSubview(backdrop);
    auto panel = std::make_shared<pf::View>(pf::Rect{0, h - 260, w, 260});
    panel->backgroundColor = pf::Color::white();
    birthdayOverlay_->addSubview(panel);
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    auto barButton = [&](const char* title, double x, std::function<void(AddTravellerViewController&)> act) {
        auto button = pf::Button::create();
        button->setFrame({x, 0, 70, 44});
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        button->addAction(
            [weak, act](pf::Control&) {
                if (auto self = weak.lock()) act(*self);
            },
            pf::ControlEvents::TouchUpInside);
        panel->addSubview(button);
    };
    barButton("取消", 0, [](AddTravellerViewController& self) { self.hideBirthdayPicker(); });
    barButton("确定", w - 70, [](AddTravellerViewController& self) {
        self.travellerModel->birthday = pf::DateFormatter::format(self.birthdayPicker_->date(), "yyyy-MM-dd");
        self.tableView_->reloadData();
        self.hideBirthdayPicker();
    });
    birthdayPicker_ = std::make_shared<pf::DatePicker>(pf::Rect{0, 44, w, 216});
    birthdayPicker_->datePickerMode = pf::DatePickerMode::Date;
    birthdayPicker_->locale = "zh_CN";
    birthdayPicker_->setMaximumDate(pf::Clock::now() - kLatestBirthOffset);
    panel->addSubview(birthdayPicker_);
    window->addSubview(birthdayOverlay_);
    auto overlay = birthdayOverlay_;
    pf::animate(0.3, [overlay, w, h] { overlay->setFrame({0, 0, w, h}); });
}

void AddTravellerViewController::hideBirthdayPicker() {
    auto overlay = std::move(birthdayOverlay_);
    birthdayPicker_.reset();
    if (!overlay) return;
    const pf::Rect f = overlay->frame();
    pf::animate(
        0.3, [overlay, f] { overlay->setFrame({0, f.height(), f.width(), f.height()}); },
        [overlay](bool) { overlay->removeFromSuperview(); });
}

// ---- Typing ----------------------------------------------------------------------------------

void AddTravellerViewController::didBeginEditing(pf::TextField& field) {
    editingField_ = std::static_pointer_cast<pf::TextField>(field.shared_from_this());
    auto window = pf::Window::keyWindow();
    if (!window) return;
    if (!inputShield_) {
        inputShield_ = std::make_shared<pf::View>();
        std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
        inputShield_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
            if (auto self = weak.lock()) self->view()->endEditing(true);
        }));
    }
    const pf::Rect screen = window->bounds();
    inputShield_->setFrame({0, 64, screen.width(), screen.height() - 64});
    inputShield_->hidden = false;
    if (inputShield_->superviewPtr() != window.get()) window->addSubview(inputShield_);
}

bool AddTravellerViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                               const std::string& replacement) {
    if (pf::Keyboard::shared().primaryLanguage() == pf::Keyboard::kEmojiLanguage) return false;
    if (replacement == " ") return false;
    if (replacement.empty()) return true;
    const size_t length = pf::utf16Length(field.text()) + pf::utf16Length(replacement) - range.length;
    if (field.tag == kPhoneTag && length >= 12) return false;
    if (field.tag == kCertNoTag && idMode_ && length >= 19) return false;
    return true;
}

void AddTravellerViewController::didEndEditing(pf::TextField& field) {
    if (inputShield_) inputShield_->hidden = true;
    editingField_.reset();
    TravellerModel& t = *travellerModel;
    switch (field.tag) {
        case kNameTag: t.userName = field.text(); break;
        case kCertNoTag: t.certNo = field.text(); break;
        case kLastNameTag: t.lastName = field.text(); break;
        case kFirstNameTag: t.fristName = field.text(); break;
        case kPhoneTag: t.phone = field.text(); break;
        default: break;
    }
    auto table = tableView_;
    const pf::Rect home = tableFrame_;
    pf::animate(0.3, [table, home] { table->setFrame(home); });
}

bool AddTravellerViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void AddTravellerViewController::keyboardWillShow(const pf::Notification& note) {
    auto field = editingField_.lock();
    if (!field) return;
    auto table = tableView_;
    auto cell = PCMNWE::cellByTableView(*table, *field);
    if (!cell) return;
    const double top = cell->convertRectTo(cell->bounds(), nullptr).y();
    const double keyboard = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    const double screen = pf::Keyboard::screenSize().height;
    const double over = top + 44 + keyboard - screen;
    if (over <= 0) return;
    pf::Rect moved = table->frame();
    moved = {moved.x(), moved.y() - over, moved.width(), moved.height()};
    pf::animate(0.2, [table, moved] { table->setFrame(moved); });
}

// ---- Saving ----------------------------------------------------------------------------------

void AddTravellerViewController::derivePassengerType() {
    TravellerModel& t = *travellerModel;
    std::optional<double> birth;
    if (idMode_) {
        if (!t.certNo.empty()) birth = identityBirthDate(t.certNo);
    } else {
        birth = pf::DateFormatter::parse(t.birthday, "yyyy-MM-dd");
    }
    if (!birth) return;
    const int days = pf::Calendar::current().wholeDaysBetween(*birth, pf::Clock::now());
    t.type = days < kChildDays ? TravellerModel::kChild : TravellerModel::kAdult;
}

std::optional<AddTravellerViewController::Failure> AddTravellerViewController::checkTraveller() {
    TravellerModel& t = *travellerModel;
    if (GlobalUtils::filterSqlStr(t.userName)) return Failure{"您输入非法字符集", true};
    if (t.userName.empty() || !CheckUtils::isCharOnly(t.userName)) return Failure{"请输入有效姓名"};
    if (!CheckUtils::isPermitInputString(t.userName)) return Failure{kPermittedCharacters, true};
    if (pf::utf16Length(t.userName) == 1) return Failure{"姓名的长度需大于1"};
    if (!t.phone.empty() && !isTravellerPhone(t.phone)) return Failure{"请填写正确的手机号码"};
    if (t.certType.empty()) t.certType = tentCertType;
    if (t.certNo.empty()) return Failure{"请输入证件号码"};

    const long kind = Amounts::leadingInteger(t.certType);
    if (kind == 2 || (kind >= 5 && kind <= 9)) {
        if (!CheckUtils::isPassport(t.certNo)) return Failure{"请输入正确的证件号码"};
    } else if (kind == 3 || kind == 4) {
        if (!CheckUtils::isSoldier(t.certNo)) return Failure{"请输入正确的证件号码"};
    } else if (kind == 1) {
        if (!CheckUtils::isID(t.certNo)) return Failure{"请输入正确的身份证号码"};
        if (auto birth = identityBirthDate(t.certNo)) {
            const double years = (*birth - pf::Clock::now()) / 31536000.0;
            if (years > -2 && t.type == TravellerModel::kChild) return Failure{"暂不支持婴儿添加"};
        }
    }
    for (const auto& other : modeArrM) {
        if (other && other->isSameTraveller(t)) return Failure{"该证件号的旅客已经存在", true};
    }
    if (idMode_) return std::nullopt;

    if (t.lastName.empty()) return Failure{"请输入与登记证件一致的姓"};
    if (!CheckUtils::isCharOnly(t.lastName)) return Failure{"姓氏中不能含有特殊字符"};
    if (!CheckUtils::isPermitInputString(t.lastName)) return Failure{kPermittedCharacters, true};
    if (t.fristName.empty()) return Failure{"请输入与登记证件一致的名"};
    if (!CheckUtils::isCharOnly(t.fristName)) return Failure{"名字中不能含有特殊字符"};
    if (!CheckUtils::isPermitInputString(t.fristName)) return Failure{kPermittedCharacters, true};
    if (t.sex.empty()) return Failure{"请选择旅客性别"};
    if (t.birthday.empty()) return Failure{"请选择旅客出生日期"};
    if (auto birth = pf::DateFormatter::parse(t.birthday, "yyyy-MM-dd")) {
        const double limit = pf::Calendar::current().addYears(pf::Clock::now(), -12);
        const bool child = t.type == TravellerModel::kChild, adult = t.type == TravellerModel::kAdult;
        if ((*birth <= limit && child) || (*birth > limit && adult)) return Failure{"请正确选择旅客出生日期"};
    }
    if (t.country.empty()) {
        t.country = "CN";
        t.countryName = "中国";
    }
    return std::nullopt;
}

void AddTravellerViewController::saveAction() {
    if (auto button = rightBtn_.lock(); button && !button->enabled()) return;  // a save is running
    view()->endEditing(true);
    derivePassengerType();
    if (auto failure = checkTraveller()) {
        if (failure->custom) {
            customAlert(failure->message);
        } else {
            showAlertViewWithTitle("提示", failure->message, std::vector<std::string>{}, "确定", nullptr);
        }
        return;
    }
    if (GlobalUtils::isUserLogin()) {
        save();
        return;
    }
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->addTravellerViewControllerDelegateEditTraveller(*this, travellerModel);
    tellOutcome(Contracts::TravellerOutcome::Kind::Saved);
    finish();
}

void AddTravellerViewController::tellOutcome(Contracts::TravellerOutcome::Kind kind) {
    if (onOutcome) onOutcome({kind, travellerModel});
}

void AddTravellerViewController::save() {
    auto button = rightBtn_.lock();
    if (button) button->setEnabled(false);
    TravellerModel& t = *travellerModel;
    if (t.certType == TravellerModel::kIdentityCard) {
        std::string layout = identityLayout18(t.certNo);
        if (!layout.empty() && layout[16] >= '0' && layout[16] <= '9') t.sex = (layout[16] - '0') % 2 ? "0" : "1";
    }
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    requests().add(PCMNWE::saveOrUpdateTraveler(t, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (auto b = self->rightBtn_.lock()) b->setEnabled(true);
        if (reply.accepted()) {
            if (auto d = self->delegate.lock()) {
                d->addTravellerViewControllerDelegateEditTraveller(*self, self->travellerModel);
                d->addTravellerViewControllerAddOrDeletedSuccess();
            }
            self->tellOutcome(Contracts::TravellerOutcome::Kind::Saved);
            self->finish();
        } else if (reply.refused() && !reply.handled()) {
            self->customAlert(reply.message);
        }
    }));
}

void AddTravellerViewController::deleteAction() {
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    showAlertViewWithTitle("提示", kDeleteQuestion, std::vector<std::string>{"取消"}, "确定", [weak](long index) {
        if (auto self = weak.lock(); self && index == 0) self->sendDelete();
    });
}

void AddTravellerViewController::sendDelete() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<AddTravellerViewController> weak = weakSelf(this);
    requests().add(PCMNWE::deleteTraveler(travellerModel->id, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.accepted()) {
            if (auto d = self->delegate.lock()) {
                d->addTravellerViewControllerDelegateDeleteTraveller(*self, self->travellerModel);
                d->addTravellerViewControllerAddOrDeletedSuccess();
            }
            self->tellOutcome(Contracts::TravellerOutcome::Kind::Deleted);
            self->finish();
            return;
        }
        if (const std::string text = PCMNWE::deleteRefusalText(reply); !text.empty()) {
            self->showAlertViewWithTitle("提示", text, std::vector<std::string>{}, "确定", nullptr);
        }
    }));
}

void AddTravellerViewController::selectNationality(const Nationality& nationality) {
    travellerModel->countryName = nationality.cName;
    travellerModel->country = nationality.nationality;
    if (tableView_) tableView_->reloadData();
}

void AddTravellerViewController::finish() {
    if (auto nav = navigationController()) nav->popViewController(true);
}
