#include "messages/PCMNotificationSetViewController.h"

#include "core/DisplayHelpers.h"
#include "core/MessageSettingModel.h"
#include "core/SharedSelf.h"
#include "messages/MessengerDefaults.h"
#include "messages/MessengerPicturePicker.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/PCMNickNameViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

using Settings = PCMNotificationSetViewController;

const pf::Color kSettingsBackground = pf::Color::rgb255(235, 235, 241);

struct Row {
    const char* title;
    const char* key;       // the stored value shown ("" for the picture row)
    const char* fallback;  // shown when nothing is stored
};
const Row kRows[] = {
    {"信使头像", "", ""},
    {"栏目名称", MessengerDefaults::kTitleKey, MessengerDefaults::kDefaultTitle},
    {"信使昵称", MessengerDefaults::kSystemNickNameKey, MessengerDefaults::kDefaultSystemNickName},
    {"我的尊称", MessengerDefaults::kOneselfNickNameKey, MessengerDefaults::kDefaultOneselfNickName},
};

}  // namespace

void Settings::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    const pf::Rect screen = pf::Screen::main().bounds();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, screen.width(), screen.height() - 64},
                                                 pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kSettingsBackground;
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, screen.width(), 10});
    header->backgroundColor = kSettingsBackground;
    tableView_->setTableHeaderView(header);
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect{}));
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
}

void Settings::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    refresh();
}

void Settings::refresh() {
    std::weak_ptr<Settings> weak = sharedSelf(this);
    requests().add(PCMNWE::settingMessage([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto settings = reply.accepted() ? reply.record<MessageSettingModel>() : nullptr;
        if (!s || !settings) return;
        settings->storeInDefaults();
        s->tableView_->reloadData();
    }));
}

double Settings::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return DisplayHelpers::widthScale(indexPath.row == 0 ? 60 : 44);
}

std::shared_ptr<pf::TableViewCell> Settings::cellForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    // Rows are few and each differs: made anew for every request.
    const Row& row = kRows[std::min<size_t>(size_t(indexPath.row), 3)];
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->textLabel()->setText(row.title);
    cell->textLabel()->setFont(pf::Font::system(16));
    cell->setAccessoryView(std::make_shared<pf::ImageView>(pf::Image::named(kArrowImage)));
    if (indexPath.row == 0) {
        const double W = DisplayHelpers::screenWidth(), side = DisplayHelpers::widthScale(60) - 8;
        auto picture = std::make_shared<pf::ImageView>(pf::Rect{W - side - 35, 4, side, side});
        picture->accessibilityLabel = "信使头像图片";
        picture->clipsToBounds = true;
        picture->layer().cornerRadius = DisplayHelpers::widthScale(30) - 4;
        MessengerDefaults::showMessengerPicture(picture);
        cell->addSubview(picture);
    } else {
        cell->detailTextLabel()->setText(MessengerDefaults::storedOr(row.key, row.fallback));
        cell->detailTextLabel()->setFont(pf::Font::system(16));
        cell->detailTextLabel()->setTextColor(pf::Color::rgb255(128, 128, 128));
    }
    return cell;
}

void Settings::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        if (!picturePicker_) {
            std::weak_ptr<Settings> weak = sharedSelf(this);
            picturePicker_ = MessengerPicturePicker::create(weak, {true, kCancelBackground}, [weak](const std::string& base64) {
                if (auto s = weak.lock()) s->upload(base64);
            });
        }
        picturePicker_->choose();
        return;
    }
    if (indexPath.row < 1 || indexPath.row > 3) return;
    auto editor = std::make_shared<PCMNickNameViewController>();
    editor->setTitleName(kRows[indexPath.row].title);
    presentViewController(std::make_shared<pf::NavigationController>(editor), true);
}

void Settings::upload(const std::string& base64) {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<Settings> weak = sharedSelf(this);
    requests().add(PCMNWE::savePortrait({.PortraitUrl = base64}, [weak, base64](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            MessengerDefaults::store(MessengerDefaults::kIconImageKey, base64);
            ProgressOverlayPCM::showSuccess(kUpdatedText);
            s->tableView_->reloadData();
        } else if (reply.refused() && !reply.handled()) {
            ProgressOverlayPCM::showError(reply.message);
        }
    }));
}
