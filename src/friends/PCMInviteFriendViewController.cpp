#include "friends/PCMInviteFriendViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+MemberInfo.h"
#include "core/PCMNWE+Share.h"
#include "core/PCMNWE+Tasks.h"
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextUtil.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/Pasteboard.h"
#include "platform/vendor/SocialShare.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kShareType = "0";
constexpr const char* kSlogan = "好友注册即赚积分、好友消费狂赚积分";
constexpr const char* kRulesHead = "邀请规则:\n1.一年内好友在澜享汇上消费又送您消费额同等积分。";
constexpr const char* kRulesBody =
    "\n\t①从您的好友注册当日,往后365天为一年。\n\t②消费额同等积分是指您的好友消费金额获得的单倍积分。"
    "\n\t③如果您的好友自行跟您解除好友绑定关系，您将无法再获得他/她的消费额积分。";
constexpr const char* kRulesTail = "\n2.此活动最终解释权归澜享汇所有。";
constexpr size_t kRulesTitleLength = 5;  // "邀请规则:"
const ShareTargets::LinkChannels kChannels{.wechat = "&channel=4", .qq = "&channel=5", .weibo = "&channel=6"};

int headerStep() { return DisplayHelpers::fontStepForScreen(); }

// `text` in `font` and `colour`, `kern` points between characters.
pf::AttributedString spaced(const std::string& text, const pf::Font& font, const pf::Color& colour, double kern) {
    pf::AttributedString styled = pf::styledText(text, font, colour);
    pf::TextAttributes spacing;
    spacing.kern = kern;
    styled.addAttributes(spacing, {0, styled.length()});
    return styled;
}

}  // namespace

std::string PCMInviteFriendViewController::backgroundPicture(pf::Size mode) {
    if (mode.width == 640 && mode.height == 1136) return "friend_back5";
    if (mode.width == 750 && mode.height == 1334) return "friend_back6";
    if (mode.width == 1242 && mode.height == 2208) return "friend_back6p";
    return "firend_back4";
}

void PCMInviteFriendViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto self = sharedSelf(this);
    std::weak_ptr<PCMInviteFriendViewController> weak = self;
    const pf::Size screen = pf::Screen::main().bounds().size;

    imageview_ = std::make_shared<pf::ImageView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    const std::string background = backgroundPicture(pf::Screen::main().currentModeSize());
    imageview_->setImage(pf::Image::named(background));
    imageview_->accessibilityIdentifier = background;
    view()->addSubview(imageview_);
    inviteTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64),
                                                       pf::TableViewStyle::Plain);
    inviteTableView_->backgroundColor = pf::Color::clear();
    inviteTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    inviteTableView_->setDataSource(self);
    view()->addSubview(inviteTableView_);

    sharePanel_ = CustomAlertView::create({0, 0, screen.width, screen.height - 64});
    sharePanel_->setCancelButtonTitle("取消");
    sharePanel_->setTopViewDataArrayWithArray(ShareTargets::panelIcons(), ShareTargets::panelTitles());
    sharePanel_->setSelectCollectionItemIndexBack([weak](long index) {
        ShareTargets::shareToPanelTarget(index, [weak](int code) {
            if (auto s = weak.lock()) s->shareFinished(code);
        });
    });
    view()->addSubview(sharePanel_);

    setTitle(kTitle);
    inviteTableView_->setTableHeaderView(makeTableHeader());
}

std::shared_ptr<pf::View> PCMInviteFriendViewController::makeTableHeader() {
    const double w = pf::Screen::main().bounds().width();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, w, 0));
    header->backgroundColor = pf::Color::clear();
    std::weak_ptr<PCMInviteFriendViewController> weak = sharedSelf(this);

    auto picture = std::make_shared<pf::ImageView>(pf::Image::named(kCodePicture));
    picture->setFrame({0, 0, w, w * 2 / 3});
    picture->userInteractionEnabled = true;
    picture->accessibilityIdentifier = kCodePicture;
    picture->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->copybtnClick();
    }));
    header->addSubview(picture);

    shareCodeLabel_ = std::make_shared<pf::Label>(pf::Rect(40, w / 4, w - 80, w * 40 / 320));
    shareCodeLabel_->setText(GlobalUtils::getInvitationCode());
    shareCodeLabel_->setFont(pf::Font::boldSystem(17 + headerStep()));
    shareCodeLabel_->setTextAlignment(pf::TextAlignment::Center);
    shareCodeLabel_->setTextColor(pf::Color::white());
    shareCodeLabel_->accessibilityIdentifier = kCodeLabelId;
    shareCodeLabel_->userInteractionEnabled = false;
    header->addSubview(shareCodeLabel_);

    auto slogan = std::make_shared<pf::Label>(pf::Rect(20, picture->frame().maxY() + 5, w - 40, w * 20 / 320));
    slogan->setAttributedText(spaced(kSlogan, pf::Font::system(14 + headerStep()), pf::Color::hex(0x646464), 1.5));
    slogan->setTextAlignment(pf::TextAlignment::Center);
    header->addSubview(slogan);

    auto share = pf::Button::create();
    share->setFrame({20, slogan->frame().maxY() + 20, w - 40, w * 40 / 320});
    share->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    share->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    share->setTitle(kShareButton, pf::ControlState::Normal);
    share->addAction([weak](pf::Control&) {
        if (auto s = weak.lock()) s->requestShareInfo();
    }, pf::ControlEvents::TouchUpInside);
    header->addSubview(share);

    const std::string rulesText = std::string(kRulesHead) + kRulesBody + kRulesTail;
    const pf::Color rulesColour = pf::Color::hex(0x626262);
    pf::AttributedString rules = spaced(rulesText, pf::Font::system(14 + headerStep()), rulesColour, 1.5);
    rules.addFont(pf::Font::boldSystem(15 + headerStep()), {0, kRulesTitleLength});
    rules.addFont(pf::Font::system(13 + headerStep()),
                  {pf::utf16Length(kRulesHead), pf::utf16Length(kRulesBody)});
    const pf::AttributedString measured = spaced(rulesText, pf::Font::system(15 + headerStep()), rulesColour, 0.5);
    const double rulesHeight = pf::TextMetrics::current().measure(measured, pf::Font::system(15 + headerStep()), w - 30).height;
    auto rulesLabel = std::make_shared<pf::Label>(pf::Rect(15, share->frame().maxY() + 10, w - 30, rulesHeight));
    rulesLabel->setAttributedText(rules);
    rulesLabel->numberOfLines = 0;
    header->addSubview(rulesLabel);

    header->setFrame({0, 0, w, rulesLabel->frame().maxY() + 10});
    return header;
}

void PCMInviteFriendViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (pushFormDiscover_) requestUserInfoData();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

long PCMInviteFriendViewController::numberOfRowsInSection(pf::TableView&, long) { return 0; }

std::shared_ptr<pf::TableViewCell> PCMInviteFriendViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                       const pf::IndexPath&) {
    return std::make_shared<pf::TableViewCell>();
}

void PCMInviteFriendViewController::requestUserInfoData() {
    std::weak_ptr<PCMInviteFriendViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryUserCommonInfo([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        const pf::Value member = reply.data["dataMember"];
        if (!member.isDict() || member.dict().empty()) return;
        GlobalUtils::saveAccountInformation(member);
        s->shareCodeLabel_->setText(GlobalUtils::getInvitationCode());
    }));
}

void PCMInviteFriendViewController::copybtnClick() {
    const std::string code = shareCodeLabel_->text();
    // Without a code there is nothing to copy, and no copy is announced.
    if (code.empty()) return;
    pf::Pasteboard::general().setString(code);
    pf::AlertView::create("提示", kCopiedMessage, {}, "确定")->show();
}

void PCMInviteFriendViewController::requestShareInfo() {
    ProgressOverlayPCM::showMessagePCM(kShareBusyText);
    std::weak_ptr<PCMInviteFriendViewController> weak = sharedSelf(this);
    const PCMNWE::ShareContentQuery query{
        .shareType = kShareType, .shareFunction = kShareFunction, .memberId = GlobalUtils::getMemberId()};
    requests().add(PCMNWE::searchShareContent(query, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        const auto items = reply.records<ShareDataModel>();
        // An empty list shares the defaults.
        auto item = items.empty() ? std::make_shared<ShareDataModel>() : items.back();
        if (item->shareIcon.empty()) return s->shareReady(*item, nullptr);
        // The picture is fetched off the main loop; the panel waits for it.
        pf::ImageLoader::shared().loadImage(item->shareIcon, {}, [weak, item](const pf::ImageLoadResult& result) {
            if (auto page = weak.lock()) page->shareReady(*item, result.image);
        });
    }));
}

void PCMInviteFriendViewController::shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture) {
    pf::ShareContent content = ShareTargets::contentOf(item, picture, kDefaultShareText);
    // A task's invitation names the task in its link (the download page stays as it is).
    if (!item.shareLink.empty() && !isTask_.empty()) content.url += "&isTask=" + isTask_;
    ProgressOverlayPCM::hideHUDPCM();
    ShareTargets::setContents(content, kChannels);
    pf::SocialShare::shared().followWeiboAccount(kOfficialWeiboUid);
    sharePanel_->show();
}

void PCMInviteFriendViewController::shareFinished(int responseCode) {
    if (responseCode != pf::SocialShare::kSuccess) return;
    if (!isTask_.empty()) {
        // The service credits the task whatever becomes of this screen: the claim is not the
        // screen's request and is not given up when the screen goes back to the game page.
        PCMNWE::completeTask(isTask_, [](const ServiceReply&) {});
    }
    if (isFromGameWebController_) Router::popToReturnPoint(*this, {Routes::kReturnGamePage});
}
