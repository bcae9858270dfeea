#include "personal/PCMInfoViewController.h"

#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/LoginStateFlows.h"
#include "core/SharedSelf.h"
#include "personal/LogoutQuestion.h"
#include "personal/MemberAvatar.h"
#include "personal/PCMNWE+Personal.h"
#include "personal/ProfileFieldEditor.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/DatePicker.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kPortraitCell = "PortralCell";
constexpr const char* kZeroCell = "PCMInfoViewControllerZero";
constexpr const char* kCell = "PCMInfoViewController";
using PersonalLook::kArrow;
constexpr double kPanelHeight = 260;
constexpr double kPanelDuration = 0.3;
const char* const kSingleTexts[] = {"单身", "找基友", "恋爱中", "已婚", "独身主义", "保密"};

using PersonalLook::step;

std::string orChoose(const std::string& value, const char* prompt) { return value.empty() ? prompt : value; }

// Shows an action sheet of `titles` and "取消"; `chosen` hears the 0-based choice once the sheet
// has gone, so that what it shows goes to the application's window.
void showChoices(const std::shared_ptr<pf::View>& in, const std::vector<std::string>& titles,
                 std::function<void(long choice)> chosen) {
    auto sheet = pf::ActionSheet::create("", {}, "取消", "", titles);
    sheet->onDismiss = [chosen = std::move(chosen), count = long(titles.size())](pf::ActionSheet& s, long index) {
        if (index == s.cancelButtonIndex) return;
        const long choice = index - s.firstOtherButtonIndex();
        if (choice >= 0 && choice < count) chosen(choice);
    };
    sheet->showInView(in);
}

}  // namespace

// ---- Loading

void PCMInfoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    edgesForExtendedLayout = pf::RectEdge::None;
    if (isZqv_) {
        titles_ = {{"头像", "昵称", "账号", "性别", "生日", "感情状况"}};
    } else {
        titles_ = {{"头像", "昵称", "账号", "性别", "生日", "邮箱"}, {"入会日期", "入会序位"}, {"收货地址"}};
    }
    buildTable();
    buildBirthdayPanel();
    checkTask();
}

void PCMInfoViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    tableView_->reloadData();
}

void PCMInfoViewController::buildTable() {
    tableView_ = std::make_shared<pf::TableView>(view()->bounds(), pf::TableViewStyle::Grouped);
    tableView_->accessibilityIdentifier = "profileTable";
    tableView_->registerClass(kPortraitCell, [] {
        return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kPortraitCell);
    });
    for (const char* identifier : {kZeroCell, kCell}) {
        tableView_->registerClass(identifier, [identifier] {
            return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, identifier);
        });
    }
    if (GlobalUtils::isUserLogin()) {
        const double W = DisplayHelpers::screenWidth();
        auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, W, 100));
        auto logout = pf::Button::create();
        logout->setFrame(pf::Rect(0, 25, W, 50));
        logout->backgroundColor = PersonalLook::red();
        logout->setBackgroundImage(pf::Image::named("PCMM066"), pf::ControlState::Normal);
        logout->setBackgroundImage(pf::Image::named("PCMM066"), pf::ControlState::Highlighted);
        logout->setTitle(kLogoutTitle, pf::ControlState::Normal);
        logout->setTitleShadowColor(pf::Color::white(), pf::ControlState::Normal);
        logout->addTarget(sharedSelf(this), &PCMInfoViewController::onExitAction, pf::ControlEvents::TouchUpInside);
        footer->addSubview(logout);
        tableView_->setTableFooterView(footer);
    }
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
}

void PCMInfoViewController::buildBirthdayPanel() {
    const pf::Rect bounds = view()->bounds();
    birthdayPanel_ = std::make_shared<pf::View>(pf::Rect(0, bounds.height() + kPanelHeight, bounds.width(), kPanelHeight));
    birthdayPanel_->accessibilityIdentifier = kBirthdayPanelId;
    birthdayPanel_->backgroundColor = pf::Color::rgb255(239, 239, 244);
    birthdayPanel_->hidden = true;
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    auto addButton = [&](const char* title, double x, bool confirm) {
        auto button = pf::Button::create();
        button->setFrame(pf::Rect(x, 0, 70, 44));
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(PersonalLook::red(), pf::ControlState::Normal);
        button->addAction([weak, confirm](pf::Control&) {
            auto self = weak.lock();
            if (!self) return;
            if (confirm) return self->saveBirthday();
            self->showBirthdayPanel(false);
        }, pf::ControlEvents::TouchUpInside);
        birthdayPanel_->addSubview(button);
    };
    addButton("取消", 0, false);
    addButton("确定", bounds.width() - 70, true);
    datePicker_ = std::make_shared<pf::DatePicker>(pf::Rect(0, 44, bounds.width(), 216));
    datePicker_->datePickerMode = pf::DatePickerMode::Date;
    datePicker_->locale = "zh_CN";
    datePicker_->setMinimumDate(pf::DateFormatter::parse("1890-01-01", "yyyy-MM-dd"));
    datePicker_->setMaximumDate(pf::Clock::now());
    datePicker_->setDate(pf::Clock::now());
    birthdayPanel_->addSubview(datePicker_);
    view()->addSubview(birthdayPanel_);
}

void PCMInfoViewController::showBirthdayPanel(bool shown) {
    if (shown == birthdayShown_) return;
    birthdayShown_ = shown;
    const pf::Rect bounds = view()->bounds();
    auto panel = birthdayPanel_;
    if (shown) panel->hidden = false;
    const double y = shown ? bounds.height() - kPanelHeight : bounds.height() + kPanelHeight;
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    pf::animate(kPanelDuration, [panel, y] { panel->setFrame(pf::Rect(0, y, panel->frame().width(), kPanelHeight)); },
                [weak, panel](bool) {
                    auto self = weak.lock();
                    if (self && !self->birthdayShown_) panel->hidden = true;
                });
}

// ---- The task of a complete profile

void PCMInfoViewController::checkTask() {
    const pf::Value avatar = pf::UserDefaults::standard().objectForKey(MemberAvatar::kAvatarUrlKey);
    if (GlobalUtils::getName().empty() || GlobalUtils::getSex().empty() || GlobalUtils::getBirthday().empty() ||
        GlobalUtils::getEmail().value_or("").empty() || DisplayHelpers::isEmptyValue(avatar)) {
        return;
    }
    if (isTask_.empty()) return;
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    PCMNWE::MemberInfoUpdate update{.memberId = GlobalUtils::getMemberId(),
                                    .email = GlobalUtils::getEmail().value_or(""),
                                    .name = GlobalUtils::getName(),
                                    .sex = GlobalUtils::getSex(),
                                    .birthday = GlobalUtils::getBirthday(),
                                    .isTask = isTask_};
    PCMNWE::memberInfoUpdate(update, [weak](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        GlobalUtils::saveAccountInformation(reply.body.value());
        auto self = weak.lock();
        if (!self || reply.body["result"]["remark"].toString() != "0") return;
        self->showAlertViewWithTitle("提示", kTaskDone, {}, "确认", [weak](long) {
            if (auto s = weak.lock()) s->backHome();
        });
    });
}

// ---- Table

long PCMInfoViewController::numberOfSectionsInTableView(pf::TableView&) { return long(titles_.size()); }

long PCMInfoViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return long(titles_[size_t(section)].size());
}

double PCMInfoViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return DisplayHelpers::screenWidth() / 320 * 44;
}

std::string PCMInfoViewController::detailFor(long section, long row) const {
    auto& defaults = pf::UserDefaults::standard();
    if (section == 1) {
        if (row == 1) return defaults.objectForKey("regisNumber").toString();
        const std::string created = defaults.objectForKey("createTime").toString();
        return created.substr(0, created.find(' '));
    }
    if (section == 2) return GlobalUtils::getAddr();
    switch (row) {
    case 1: return orChoose(GlobalUtils::getName(), "去填写");
    case 2: return GlobalUtils::getMobile();
    case 3: {
        const std::string sex = GlobalUtils::getSex();
        if (sex.empty()) return "去选择";
        return sex == "0" ? "男" : sex == "1" ? "女" : "";
    }
    case 4: return orChoose(GlobalUtils::getBirthday(), "去选择");
    case 5: {
        if (!isZqv_) return orChoose(GlobalUtils::getEmail().value_or(""), "去填写");
        const std::string single = GlobalUtils::getSingle();
        if (single.empty()) return "去选择";
        const long n = Amounts::leadingInteger(single);
        return single.size() == 1 && n >= 1 && n <= 6 ? kSingleTexts[n - 1] : "";
    }
    default: return "";
    }
}

std::shared_ptr<pf::TableViewCell> PCMInfoViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                             const pf::IndexPath& indexPath) {
    const long section = indexPath.section, row = indexPath.row;
    const char* identifier = section == 0 ? (row == 0 ? kPortraitCell : kZeroCell) : kCell;
    auto cell = tableView.dequeueReusableCell(identifier, indexPath);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->textLabel()->setText(titles_[size_t(section)][size_t(row)]);
    cell->textLabel()->setFont(pf::Font::system(15 + step()));
    const bool hasAction = (section == 0 && row != 2) || section == 2;
    cell->setAccessoryView(hasAction ? std::make_shared<pf::ImageView>(pf::Image::named(kArrow)) : nullptr);
    if (section == 0 && row == 0) {
        std::shared_ptr<pf::ImageView> avatar;
        for (const auto& view : cell->contentView()->subviews()) {
            if (auto image = std::dynamic_pointer_cast<pf::ImageView>(view); image && image->tag == 1) avatar = image;
        }
        if (!avatar) {
            const double width = DisplayHelpers::screenWidth(), height = width / 320 * 44;
            avatar = std::make_shared<pf::ImageView>(pf::Rect(width - 70, height / 2 - 19, 38, 38));
            avatar->tag = 1;
            avatar->accessibilityIdentifier = "profileAvatar";
            avatar->layer().cornerRadius = 19;
            avatar->layer().masksToBounds = true;
            cell->contentView()->addSubview(avatar);
        }
        MemberAvatar::show(avatar);
        return cell;
    }
    auto detail = cell->detailTextLabel();
    detail->setText(detailFor(section, row));
    detail->setFont(pf::Font::system(15 + step()));
    detail->setTextColor(pf::Color::rgb255(128, 128, 128));
    return cell;
}

void PCMInfoViewController::reloadRow(long section, long row) {
    tableView_->reloadRows({pf::IndexPath::forRow(row, section)}, pf::TableViewRowAnimation::None);
}

void PCMInfoViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const long section = indexPath.section, row = indexPath.row;
    const bool hasAction = (section == 0 && row != 2) || section == 2;
    if (!hasAction) return;
    if (!(section == 0 && row == 4)) showBirthdayPanel(false);
    if (section == 2) {
        Router::push(*this, Routes::kAddressList, {});
        return;
    }
    switch (row) {
    case 0: chooseAvatarSource(); break;
    case 1: {
        auto editor = std::make_shared<PCMNameEditViewController>();
        editor->setIsTask(isTask_);
        presentEditor(editor);
        break;
    }
    case 3: chooseSex(); break;
    case 4: showBirthdayPanel(true); break;
    case 5:
        if (isZqv_) {
            chooseSingle();
        } else {
            auto editor = std::make_shared<PCMEmailEditViewController>();
            editor->setIsTask(isTask_);
            presentEditor(editor);
        }
        break;
    default: break;
    }
}

void PCMInfoViewController::presentEditor(const std::shared_ptr<pf::ViewController>& editor) {
    presentViewController(std::make_shared<pf::NavigationController>(editor), true);
}

// ---- Avatar

void PCMInfoViewController::chooseAvatarSource() {
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    showChoices(view(), {"从相册里选择照片", "现在就拍一张"}, [weak](long choice) {
        auto self = weak.lock();
        if (!self) return;
        if (choice == 0) return self->presentPicker(pf::ImagePickerSourceType::SavedPhotosAlbum);
        if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
            self->showAlertViewWithTitle("", kNoCamera, {}, "确认", {});
            return;
        }
        self->presentPicker(pf::ImagePickerSourceType::Camera);
    });
}

void PCMInfoViewController::presentPicker(pf::ImagePickerSourceType source) {
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = true;
    auto self = sharedSelf(this);
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(self);
    picker->delegate = std::weak_ptr<pf::NavigationControllerDelegate>(self);
    picker->navigationBar()->tintColor = PersonalLook::red();
    presentViewController(picker, true);
}

void PCMInfoViewController::willShowViewController(pf::NavigationController&, pf::ViewController& vc, bool) {
    const auto& item = vc.navigationItem();
    for (const auto& bar : {item->leftBarButtonItem(), item->rightBarButtonItem()}) {
        if (!bar || (bar->title() != "取消" && bar->title() != "Cancel")) continue;
        bar->setTitle("取消");
        bar->setTintColor(pf::Color::red());
    }
}

void PCMInfoViewController::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) {
    const auto picked = info.editedImage ? info.editedImage : info.originalImage;
    std::string encoded;
    if (picked) {
        const auto square = ImageCommon::thumbnailImage({90, 90}, picked);
        std::vector<unsigned char> bytes = square ? square->pngData() : std::vector<unsigned char>{};
        if (bytes.empty() && square) bytes = square->jpegData(1.0);
        encoded = pf::base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    picker.dismissViewController(true);
    if (!encoded.empty()) uploadAvatar(encoded);
}

void PCMInfoViewController::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void PCMInfoViewController::uploadAvatar(const std::string& picture) {
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    PCMNWE::uploadHeadImg(GlobalUtils::getMemberId(), picture, isTask_, [weak, picture](const ServiceReply& reply) {
        auto self = weak.lock();
        if (reply.accepted()) {
            // The picture becomes the member's only once the service has taken it.
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString(MemberAvatar::kHeadImageKey, picture);
            if (reply.data.isString()) {
                defaults.setString(MemberAvatar::kAvatarUrlKey, reply.data.asString());
            } else {
                defaults.removeObjectForKey(MemberAvatar::kAvatarUrlKey);
            }
            defaults.synchronize();
            if (self) self->reloadRow(0, 0);
        } else if (self && !reply.failed() && !reply.code.empty()) {
            self->customAlert(reply.message);
        }
    });
}

// ---- Sex, relationship, birthday

void PCMInfoViewController::chooseSex() {
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    showChoices(view(), {"男", "女"}, [weak](long choice) {
        if (auto self = weak.lock()) self->updateProfile(choice == 0 ? "0" : "1", GlobalUtils::getBirthday(), false);
    });
}

void PCMInfoViewController::chooseSingle() {
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    showChoices(view(), std::vector<std::string>(std::begin(kSingleTexts), std::end(kSingleTexts)), [weak](long choice) {
        const std::string value = std::to_string(choice + 1);
        ProgressOverlayPCM::showMessagePCM(kBusyText);
        PCMNWE::updateSingleState(value, [weak, value](const ServiceReply& reply) {
            ProgressOverlayPCM::hideHUDPCM();
            auto self = weak.lock();
            if (reply.accepted()) {
                ProgressOverlayPCM::showSuccess(kChangedText);
                pf::Value member = GlobalUtils::readAccountInformation();
                member.set("isSingle", value);
                GlobalUtils::saveAccountInformation(member);
                if (self) self->reloadRow(0, 5);
            } else if (self && !reply.failed() && !reply.code.empty()) {
                self->customAlert(reply.message);
            }
        });
    });
}

void PCMInfoViewController::saveBirthday() {
    const std::string birthday = pf::DateFormatter::format(datePicker_->date(), "yyyy-MM-dd");
    updateProfile(GlobalUtils::getSex(), birthday, true);
    showBirthdayPanel(false);
}

void PCMInfoViewController::updateProfile(const std::string& sex, const std::string& birthday, bool allRows) {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    PCMNWE::MemberInfoUpdate update{.memberId = GlobalUtils::getMemberId(),
                                    .email = GlobalUtils::getEmail().value_or(""),
                                    .name = GlobalUtils::getName(),
                                    .sex = sex,
                                    .birthday = birthday,
                                    .isTask = isTask_};
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    PCMNWE::memberInfoUpdate(update, [weak, allRows](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto self = weak.lock();
        if (reply.accepted()) {
            ProgressOverlayPCM::showSuccess(kChangedText);
            GlobalUtils::saveAccountInformation(reply.body.value());
            if (!self) return;
            if (allRows) {
                self->tableView_->reloadData();
            } else {
                self->reloadRow(0, 3);
            }
        } else if (self && !reply.failed() && !reply.code.empty()) {
            self->customAlert(reply.message);
        }
    });
}

// ---- Logout

void PCMInfoViewController::onExitAction() {
    std::weak_ptr<PCMInfoViewController> weak = sharedSelf(this);
    LogoutQuestion::ask(*this, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // On the device only, but as thoroughly as the settings logout: nothing of this member
        // (digests included) is left for the next one.
        LoginStateFlows::sweepLoginState(self);
        if (auto nav = self->navigationController()) nav->popToRootViewController(true);
    });
}
