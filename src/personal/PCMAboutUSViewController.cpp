#include "personal/PCMAboutUSViewController.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+Share.h"
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "personal/SinaViewController.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/Pasteboard.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ShareTargets.h"

namespace {

constexpr const char* kIntroTitle = "澜享汇简介：";
constexpr const char* kFollowTitle = "关注我们";
constexpr const char* kWeChatOpenAddress = "weixin://";
constexpr long kWeiboTag = 1;
constexpr long kWeChatTag = 2;

using PersonalLook::step;
pf::Size screenSize() { return pf::Screen::main().bounds().size; }

}  // namespace

void PCMAboutUSViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto share = pf::Button::create();
    share->setFrame(pf::Rect(0, 0, 30, 30));
    share->setImage(pf::Image::named("shareicon"), pf::ControlState::Normal);
    share->accessibilityIdentifier = "aboutShare";
    share->addTarget(sharedSelf(this), &PCMAboutUSViewController::rightButtonClick, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(share));
    initUI();
}

void PCMAboutUSViewController::initUI() {
    const pf::Size screen = screenSize();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 60));
    tableView_->accessibilityIdentifier = "aboutTable";
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->registerClass("PCMAboutCell", [] {
        return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "PCMAboutCell");
    });
    tableView_->setTableHeaderView(tableHeader(screen.width));
    tableView_->setTableFooterView(tableFooter(screen.width));
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);

    customview_ = CustomAlertView::create(pf::Rect(0, 0, screen.width, screen.height - 64));
    customview_->setCancelButtonTitle("取消");
    customview_->setTopViewDataArrayWithArray(ShareTargets::panelIcons(), ShareTargets::panelTitles());
    customview_->setSelectCollectionItemIndexBack([](long index) { ShareTargets::shareToPanelTarget(index); });
    view()->addSubview(customview_);
}

std::shared_ptr<pf::View> PCMAboutUSViewController::tableHeader(double W) const {
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, W, 130));
    header->backgroundColor = pf::Color::white();
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named("about_icon"));
    icon->contentMode = pf::ContentMode::ScaleAspectFit;
    const pf::Size size = icon->image() ? icon->image()->size() : pf::Size{80, 80};
    icon->setFrame(pf::Rect(W / 2 - size.width / 2, 65 - size.height / 2, size.width, size.height));
    header->addSubview(icon);
    auto version = std::make_shared<pf::Label>(pf::Rect(10, 100, W - 20, 20));
    version->setTextAlignment(pf::TextAlignment::Center);
    version->setFont(pf::Font::system(12));
    version->setText("版本 V" + AppSettings::appVersion());
    header->addSubview(version);
    return header;
}

std::shared_ptr<pf::View> PCMAboutUSViewController::tableFooter(double W) const {
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, W, 50));
    footer->backgroundColor = pf::Color::clear();
    auto notice = std::make_shared<pf::Label>(pf::Rect(10, 10, W - 20, 30));
    notice->numberOfLines = 2;
    notice->setTextAlignment(pf::TextAlignment::Center);
    notice->setFont(pf::Font::system(10));
    notice->setText(AppSettings::shared().legalNotice());
    footer->addSubview(notice);
    return footer;
}

std::shared_ptr<pf::View> PCMAboutUSViewController::viewForHeaderInSection(pf::TableView&, long section) {
    const double W = screenSize().width;
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, W, 30));
    header->backgroundColor = pf::Color::rgb255(233, 236, 245);
    auto title = std::make_shared<pf::Label>(pf::Rect(15, 0, W - 30, 30));
    title->setText(section == 0 ? kIntroTitle : kFollowTitle);
    title->setTextColor(pf::Color::black());
    title->setFont(pf::Font::system(16 + step()));
    header->addSubview(title);
    return header;
}

double PCMAboutUSViewController::introductionHeight() const {
    return pf::TextMetrics::current().measure(kIntroduction, pf::Font::system(14 + step()), screenSize().width - 30).height;
}

double PCMAboutUSViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double h = introductionHeight();
    if (indexPath.section == 0) return h + 20;
    const double screenHeight = screenSize().height;
    return screenHeight < 500 ? 140 : screenHeight - 270 - h - 64;
}

std::shared_ptr<pf::TableViewCell> PCMAboutUSViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell("PCMAboutCell", indexPath);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto subviews = cell->contentView()->subviews();
    for (const auto& view : subviews) view->removeFromSuperview();
    if (indexPath.section == 1) {
        fillFollowCell(*cell);
        return cell;
    }
    auto text = std::make_shared<pf::Label>(pf::Rect(15, 10, screenSize().width - 30, introductionHeight()));
    text->numberOfLines = 0;
    text->setFont(pf::Font::system(14 + step()));
    text->setTextColor(pf::Color::rgb255(102, 102, 102));
    text->setText(kIntroduction);
    cell->contentView()->addSubview(text);
    return cell;
}

void PCMAboutUSViewController::fillFollowCell(pf::TableViewCell& cell) {
    const double W = screenSize().width;
    const struct {
        const char* image;
        long tag;
        double centreX;
    } ways[] = {{"sina_image", kWeiboTag, W / 4}, {"wechat_image", kWeChatTag, 3 * W / 4}};
    std::weak_ptr<PCMAboutUSViewController> weak = sharedSelf(this);
    for (const auto& way : ways) {
        auto image = pf::Image::named(way.image);
        const pf::Size size = image ? image->size() : pf::Size{60, 60};
        auto button = pf::Button::create();
        button->setFrame(pf::Rect(way.centreX - size.width / 2, 20, size.width, size.height));
        button->setImage(image, pf::ControlState::Normal);
        button->tag = way.tag;
        button->accessibilityIdentifier = way.image;
        button->addAction([weak, tag = way.tag](pf::Control&) {
            if (auto self = weak.lock()) self->prosperityMyWithButton(tag);
        }, pf::ControlEvents::TouchUpInside);
        cell.contentView()->addSubview(button);
        auto caption = std::make_shared<pf::Label>(pf::Rect(way.centreX - W / 6, size.height + 50 - 10, W / 3, 20));
        caption->setTextAlignment(pf::TextAlignment::Center);
        caption->setFont(pf::Font::system(12 + step()));
        caption->setText(kAccountName);
        cell.contentView()->addSubview(caption);
    }
}

// ---- Sharing

void PCMAboutUSViewController::rightButtonClick() { requestShareInfo(); }

void PCMAboutUSViewController::requestShareInfo() {
    ProgressOverlayPCM::showMessagePCM(kShareBusyText);
    std::weak_ptr<PCMAboutUSViewController> weak = sharedSelf(this);
    const PCMNWE::ShareContentQuery query{.shareType = "2", .memberId = GlobalUtils::getMemberId()};
    requests().add(PCMNWE::searchShareContent(query, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        const auto items = reply.accepted() ? reply.records<ShareDataModel>() : std::vector<std::shared_ptr<ShareDataModel>>{};
        if (items.empty()) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        auto item = items.back();
        if (item->shareIcon.empty()) return self->shareReady(*item, nullptr);
        // The picture is fetched off the main loop; the panel waits for it.
        pf::ImageLoader::shared().loadImage(item->shareIcon, {}, [weak, item](const pf::ImageLoadResult& result) {
            if (auto page = weak.lock()) page->shareReady(*item, result.image);
        });
    }));
}

void PCMAboutUSViewController::shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture) {
    ProgressOverlayPCM::hideHUDPCM();
    ShareTargets::setContents(ShareTargets::contentOf(item, picture, kDefaultShareText));
    const std::string account = AppSettings::shared().officialWeiboAccount();
    if (!account.empty()) pf::SocialShare::shared().followWeiboAccount(account);
    customview_->show();
}

// ---- Following

void PCMAboutUSViewController::prosperityMyWithButton(long tag) {
    if (tag == kWeiboTag) {
        if (auto nav = navigationController()) nav->pushViewController(std::make_shared<SinaViewController>(), true);
        return;
    }
    pf::Pasteboard::general().setString(kAccountName);
    std::weak_ptr<PCMAboutUSViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("", "公共号“澜帆旅游澜享汇”已复制。您可以在微信中直接粘贴复制", {"去微信"}, "取消", [weak](long index) {
        auto self = weak.lock();
        if (!self || index == 0) return;
        if (pf::WeChatClient::shared().isInstalled()) {
            pf::Application::shared().openURL(kWeChatOpenAddress);
        } else {
            self->showAlertViewWithTitle("温馨提示", "您还没有安装微信客户端，暂不能使用", {}, "确定", {});
        }
    });
}
