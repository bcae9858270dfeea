#include "personal/ZQPersonCenterViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Contracts.h"
#include "base/KTBTabBarController.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/PCMNWE+MemberHome.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "personal/MyPhotoTableViewCell.h"
#include "personal/PCMNWE+Personal.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "widgets/PersonalCenterCell.h"
#include "widgets/PhotoListView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/ViewLoading.h"
#include "widgets/ZqvCommunityNavigationView.h"

namespace {

constexpr const char* kOwnTitle = "个人主页";
constexpr const char* kOtherTitle = "TA的主页";
constexpr const char* kNoCamera = "模拟器中无法打开照相机,请在真机中使用";
constexpr const char* kUploaded = "图片上传成功";
constexpr const char* kUploadFailed = "图片上传失败";
constexpr const char* kFollow = "关注";
constexpr const char* kUnfollow = "取消关注";

pf::Size homeScreen() { return pf::Screen::main().bounds().size; }
double plainRowHeight() { return homeScreen().width * 50 / 320; }

// A count for a row's badge: "0" (no badge) when absent, empty or null.
std::string badgeCount(const std::string& count) {
    return count.empty() || count == "null" || count == "<null>" || count == "(null)" ? "0" : count;
}

// A picture w points wide, its proportions kept, drawn at the screen's scale.
std::shared_ptr<pf::Image> scaledToWidth(const std::shared_ptr<pf::Image>& image, double width) {
    if (!image) return nullptr;
    const pf::Size size = image->size();
    const double height = size.width > 0 ? width * size.height / size.width : width;
    return ImageCommon::thumbnailImage({width, height}, image);
}

}  // namespace

// ---- Medals

std::vector<std::string> ZQPersonCenterViewController::setPersonMedalListFromList(
    const std::vector<std::shared_ptr<ZQMedalMessageModel>>& medals) {
    static const char* const kLit[8] = {"ttjl_small", "sjmx_small", "tydr_small", "xed_small",
                                        "yhby_small", "wzzm_small", "hqct_small", "zjmj_small"};
    std::vector<std::string> names = PersonalCenterHeadView::lockedMedals();
    size_t i = 0;
    for (const auto& medal : medals) {
        if (!medal || medal->taskId < 1 || medal->taskId > 8) continue;
        const size_t slot = size_t(medal->taskId - 1);
        names[slot] = kLit[slot];
        if (slot != i && i < names.size()) std::swap(names[slot], names[i]);
        ++i;
    }
    return names;
}

long ZQPersonCenterViewController::albumMaximum(size_t wallPhotos) {
    const long left = long(kMostWallPhotos) - long(wallPhotos);
    return left >= 0 && left <= kMostPhotosAPick ? left : kMostPhotosAPick;
}

// ---- Loading and appearing

void ZQPersonCenterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    const pf::Size screen = homeScreen();
    const double w = screen.width;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQPersonCenterViewController> weak = self;

    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, w, screen.height), pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->showsVerticalScrollIndicator = false;
    tableView_->showsHorizontalScrollIndicator = false;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect(0, 0, w, plainRowHeight())));
    view()->addSubview(tableView_);

    personalHeaderHeight_ = PersonalCenterHeadView::headerHeight(w);
    personalHeadView_ = PersonalCenterHeadView::create({0, 0, w, personalHeaderHeight_});
    personalHeadView_->setCoverHeight(w * 2 / 3);
    personalHeadView_->delegate = std::weak_ptr<PersonalCenterHeadViewDelegate>(self);
    personalHeadView_->backButtonClick = [weak] {
        if (auto s = weak.lock()) s->goBack();
    };
    personalHeadView_->friendButtonClick = [weak](long tag) {
        if (auto s = weak.lock()) s->friendButtonClick(tag);
    };
    personalHeadView_->editButtonClick = [weak] {
        if (auto s = weak.lock()) Router::push(*s, Routes::kProfileEditor, {.isZqv = true});
    };
    personalHeadView_->backgroundImageClick = [weak] {
        auto s = weak.lock();
        if (!s || s->memberIdPresent()) return;
        s->isCellClick_ = false;
        s->choosePhoto();
    };
    personalHeadView_->editButton()->hidden = memberIdPresent();
    auto container = std::make_shared<pf::View>(pf::Rect(0, 0, w, personalHeaderHeight_));
    container->addSubview(personalHeadView_);
    tableView_->setTableHeaderView(container);

    if (!isSelfHomePage && GlobalUtils::isUserLogin()) {
        pf::Analytics::shared().event("community_other_info");
        buildBottomBar();
    }
    buildNavigationView();
    // A block the tab's owner gave already stays.
    if (!reloadData) {
        reloadData = [weak] {
            if (auto s = weak.lock()) s->loginCheck();
        };
    }
}

void ZQPersonCenterViewController::buildBottomBar() {
    const pf::Size screen = homeScreen();
    const double w = screen.width;
    const double height = plainRowHeight();
    hasBottomBar_ = true;
    tableView_->setFrame({0, 0, w, screen.height - height});
    auto bar = std::make_shared<pf::View>(pf::Rect(0, screen.height - height, w, height));
    bar->backgroundColor = pf::Color::rgb255(245, 245, 245);
    bar->accessibilityIdentifier = "bottomBar";
    attentionBtn_ = pf::Button::create();
    attentionBtn_->setFrame({0, 0, w / 2, height});
    attentionBtn_->setTitle(kFollow, pf::ControlState::Normal);
    attentionBtn_->setTitleColor(pf::Color::rgb255(237, 24, 74), pf::ControlState::Normal);
    attentionBtn_->addTarget(sharedSelf(this), &ZQPersonCenterViewController::attentionButtonClick,
                             pf::ControlEvents::TouchUpInside);
    bar->addSubview(attentionBtn_);
    auto chat = pf::Button::create();
    chat->setFrame({w / 2, 0, w / 2, height});
    chat->setTitle("聊天", pf::ControlState::Normal);
    chat->setTitleColor(pf::Color::rgb255(83, 83, 83), pf::ControlState::Normal);
    chat->addTarget(sharedSelf(this), &ZQPersonCenterViewController::chatButtonClickAndCreateChatList,
                    pf::ControlEvents::TouchUpInside);
    bar->addSubview(chat);
    auto divider = std::make_shared<pf::View>(pf::Rect((w - 1) / 2, 15, 1, height - 30));
    divider->backgroundColor = pf::Color::rgb255(203, 203, 203);
    bar->addSubview(divider);
    view()->addSubview(bar);
}

void ZQPersonCenterViewController::buildNavigationView() {
    navgationView_ = ZqvCommunityNavigationView::create({0, 0, homeScreen().width, 64}, title());
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    const auto back = [weak] {
        if (auto s = weak.lock()) s->goBack();
    };
    navgationView_->leftNavigationButtonClick = back;
    navgationView_->rightNavigationButtonClick = back;
    navgationView_->rightBackBtn()->accessibilityLabel = "返回";
    view()->addSubview(navgationView_);
    setBarSolid(false);
}

std::string ZQPersonCenterViewController::title() const { return isSelfHomePage ? kOwnTitle : kOtherTitle; }

void ZQPersonCenterViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    // As the community tab the page keeps its tab's name ("我的"); the custom bar carries its title.
    if (!tabUse()) setTitle(title());
    setBackButtons();
    loginCheck();
}

void ZQPersonCenterViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (tabUse()) return;
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void ZQPersonCenterViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (GlobalUtils::isUserLogin()) {
        ViewLoading::configWithisLogin(view(), true, {});
        return;
    }
    if (auto page = ViewLoading::blankPageView(view())) view()->bringSubviewToFront(page);
    if (navgationView_) view()->bringSubviewToFront(navgationView_);
}

void ZQPersonCenterViewController::loginCheck() {
    loadViewIfNeeded();
    if (GlobalUtils::isUserLogin()) {
        ViewLoading::configWithisLogin(view(), true, {});
        tableView_->scrollEnabled = true;
        getPersonNews();
        return;
    }
    tableView_->setContentOffset({0, 0});
    tableView_->scrollEnabled = false;
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    ViewLoading::configWithisLogin(view(), false, [weak] {
        if (auto s = weak.lock()) s->login();
    });
    view()->bringSubviewToFront(navgationView_);
}

void ZQPersonCenterViewController::login() {
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        auto s = weak.lock();
        if (!s) return;
        Router::perform(Routes::kHomePaneAppear, {}, s);
        s->tableView_->scrollEnabled = true;
        s->getPersonNews();
        ViewLoading::configWithisLogin(s->view(), true, {});
    });
}

// ---- The profile

void ZQPersonCenterViewController::getPersonNews() {
    if (headerModel_) headerModel_->qaCount = "0";
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    const bool own = !memberIdPresent();
    auto mapper = ZqvNetAPIClient::mapping<std::shared_ptr<PersonalCenterHeadModel>>(&profileOf);
    requests().add(PCMNWE::getIndexDetail(memberId, std::move(mapper), [weak, own](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->navgationView_->activityView()->stopAnimating();
        s->navgationView_->activityView()->hidden = true;
        if (reply.failed()) {
            if (s->headerModel_) {
                s->headerModel_->medalCount = "0";
                s->headerModel_->aheadPercent = "0";
            }
            s->tableView_->reloadData();
            return;
        }
        if (!reply.accepted()) return;
        // Every accepted reply is mapped.
        const auto* profile = reply.mappedAs<std::shared_ptr<PersonalCenterHeadModel>>();
        s->takeProfile(profile && *profile ? *profile : std::make_shared<PersonalCenterHeadModel>(), own);
    }));
}

void ZQPersonCenterViewController::keepAdminFlag(const PersonalCenterHeadModel& record) const {
    // Only the member's own profile says whether the member administers the community.
    const std::string member = GlobalUtils::getMemberId();
    if (member.empty()) return;
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool(member + "admin", record.isAdmin == "1");
    defaults.synchronize();
}

std::shared_ptr<PersonalCenterHeadModel> ZQPersonCenterViewController::profileOf(ReplyData& data) {
    pf::Value profile = data.take();
    if (!profile.isDict()) profile = pf::Value::makeDict();
    const pf::Value& news = profile["newMsgCount"];
    const std::string newsCount = news.isAbsent() ? std::string() : news.toString();
    auto record = PersonalCenterHeadModel::fromDictionary(std::move(profile));
    if (record) record->newsMsgCount = newsCount;
    return record;
}

void ZQPersonCenterViewController::takeProfile(const std::shared_ptr<PersonalCenterHeadModel>& record, bool own) {
    if (own) keepAdminFlag(*record);
    // The wall's entries are taken over from the profile (nothing else reads them there).
    imageArrays_ = pf::Value::makeArray();
    if (record->photoList.isArray()) {
        imageArrays_ = std::move(static_cast<pf::Value&>(record->photoList));
        record->photoList = WallPhotoList();
    }
    if (memberIdPresent()) {
        record->qaCount = "0";
        record->mateCount = "0";
        record->dtCount = "0";
    }
    headerModel_ = record;
    setFollowTitle();
    personMedalList_ = record->medalList;
    medalNames_ = setPersonMedalListFromList(personMedalList_);
    personalHeadView_->setrankLabelWithNSString(record->levelText());
    personalHeadView_->setPersonalCenterHeadModelReloadDataWithHeadModel(*record, medalNames_);
    std::string title = kOwnTitle;
    if (!isSelfHomePage) title = record->name.empty() ? kOtherTitle : pf::format("%s的主页", record->name.c_str());
    navgationView_->setTitle(title);
    if (selectedImage_ && !isCellClick_) personalHeadView_->setUserBackImage(selectedImage_);
    tableView_->reloadData();
}

void ZQPersonCenterViewController::setFollowTitle() {
    if (!attentionBtn_) return;
    const bool followed = headerModel_ && headerModel_->focusState == "1";
    attentionBtn_->setTitle(followed ? kUnfollow : kFollow, pf::ControlState::Normal);
    attentionBtn_->setTitleColor(followed ? pf::Color::gray() : pf::Color::red(), pf::ControlState::Normal);
}

// ---- Rows

ZQPersonCenterViewController::Row ZQPersonCenterViewController::rowAt(long row) const {
    const bool wall = isSelfHomePage || !imageArrays_.empty();
    const long first = wall ? 1 : 0;
    if (wall && row == 0) return Row::Photo;
    switch (row - first) {
        case 0: return Row::Partner;
        case 1: return Row::Question;
        case 2: return Row::Trend;
        case 3: return isSelfHomePage ? Row::Message : Row::None;
        default: return Row::None;
    }
}

long ZQPersonCenterViewController::numberOfRowsInSection(pf::TableView&, long) {
    if (isSelfHomePage) return 5;
    return imageArrays_.empty() ? 3 : 4;
}

double ZQPersonCenterViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (rowAt(indexPath.row) != Row::Photo) return plainRowHeight();
    const double w = homeScreen().width;
    const double title =
        std::min(30.0, pf::TextMetrics::current().measure("我的照片", pf::Font::system(16 + PersonalLook::step()), 200).height);
    return title + (w - 40) / 4 + 10 + 40;
}

std::shared_ptr<pf::TableViewCell> ZQPersonCenterViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                      const pf::IndexPath& indexPath) {
    const Row row = rowAt(indexPath.row);
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    if (row == Row::Photo) {
        auto cell = std::dynamic_pointer_cast<MyPhotoTableViewCell>(
            tableView.dequeueReusableCell(MyPhotoTableViewCell::kReuseIdentifier));
        if (!cell) cell = MyPhotoTableViewCell::create();
        isShow_ = imageArrays_.empty() && !memberIdPresent();
        cell->setIsShow(isShow_);
        cell->setDataArray(imageArrays_);
        cell->setTitle(memberIdPresent() ? "Ta的照片" : "我的照片", !memberIdPresent());
        cell->selectCollectionItemIndexBack = [weak](const std::shared_ptr<pf::CollectionView>& collectionView,
                                                     const pf::IndexPath& path, const pf::Value& items, bool isShow) {
            if (auto s = weak.lock()) s->wallItemTapped(collectionView, path, items, isShow);
        };
        cell->deleteItemIndexBack = [weak](long index) {
            if (auto s = weak.lock()) s->deleteImageWithId(index);
        };
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PersonalCenterCell>(
        tableView.dequeueReusableCell(PersonalCenterCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<PersonalCenterCell>();
    const auto setRow = [&cell](const std::string& title, const char* icon) {
        cell->name_label()->setText(title);
        cell->title_image()->setImage(pf::Image::named(icon));
        cell->accessibilityIdentifier = title;
    };
    const std::string own = isSelfHomePage ? "我的" : "Ta的";
    const PersonalCenterHeadModel empty;
    const PersonalCenterHeadModel& record = headerModel_ ? *headerModel_ : empty;
    switch (row) {
        case Row::Partner:
            setRow(own + "约伴", "personal_icon_arrangefriend");
            cell->setNumberLabelTextWithNSString(badgeCount(record.mateCount));
            break;
        case Row::Question:
            setRow(own + "问答", "personal_icon_question");
            cell->setNumberLabelTextWithNSString(badgeCount(record.qaCount));
            break;
        case Row::Trend:
            setRow(own + "炫炫", "personal_icon_trends");
            cell->setNumberLabelTextWithNSString(badgeCount(record.dtCount));
            break;
        default:
            setRow("我的消息", "personal_icon_news");
            cell->setNumberLabelTextWithNSString(badgeCount(record.newsMsgCount));
            break;
    }
    return cell;
}

void ZQPersonCenterViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    openRow(rowAt(indexPath.row));
}

void ZQPersonCenterViewController::pushThroughTabBar(const std::shared_ptr<pf::ViewController>& screen) {
    if (!screen) return;
    if (auto tab = weakLastVC.lock()) {
        tab->pushViewController(screen);
    } else if (auto nav = navigationController()) {
        nav->pushViewController(screen, true);
    }
}

void ZQPersonCenterViewController::openRow(Row row) {
    std::optional<std::string> name;
    if (headerModel_) name = headerModel_->name;
    switch (row) {
        case Row::Partner:
            pushThroughTabBar(Router::screen(Routes::kMemberPartners,
                                             {.isMyPartner = isSelfHomePage, .memberId = memberId, .name = name}));
            break;
        case Row::Question:
            pushThroughTabBar(Router::screen(Routes::kMemberQuestions,
                                             {.isMyCommunity = isSelfHomePage, .memberId = memberId, .name = name}));
            break;
        case Row::Trend: {
            if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
            Router::push(*this, Routes::kMemberTrends,
                         {.memberId = memberId,
                          .headerImageURL = headerModel_ ? headerModel_->frontPhotoUrl : std::string(),
                          .name = name,
                          .headImgUrl = headerModel_ ? headerModel_->headImgUrl : std::string()});
            break;
        }
        case Row::Message: Router::push(*this, Routes::kPersonalNews); break;
        default: break;
    }
}

// ---- Header

void ZQPersonCenterViewController::collectionViewDidSelectItemAtIndex(long) {
    Router::push(*this, Routes::kMedalWall,
                 {.memberId = memberId,
                  .isFromPersonalCenter = true,
                  .name = headerModel_ ? headerModel_->name : std::string(),
                  .medalCount = headerModel_ ? headerModel_->medalCount : std::string(),
                  .medals = personMedalList_});
}

void ZQPersonCenterViewController::friendButtonClick(long tag) {
    if (tag == 1000 || tag == 1003 || tag == 1004) {
        if (memberIdPresent()) return;
        const PersonalCenterHeadModel empty;
        const PersonalCenterHeadModel& record = headerModel_ ? *headerModel_ : empty;
        Router::push(*this, Routes::kIntegralEquity,
                     {.level = record.levelText(),
                      .totalScore = DisplayHelpers::zeroIfNullText(pf::Value(record.totalScore)),
                      .shortScore = DisplayHelpers::zeroIfNullText(pf::Value(record.upgradeScore))});
        return;
    }
    Router::push(*this, Routes::kFollowsAndFans,
                 {.isShow = tag == PersonalCenterHeadView::kFollowsTag, .memberId = memberIdPresent() ? memberId : ""});
}

// ---- Scrolling and back

void ZQPersonCenterViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (!personalHeadView_) return;
    const pf::Size screen = homeScreen();
    const double w = screen.width;
    const double y = scrollView.contentOffset().y;
    if (y < 0) {
        personalHeadView_->setCoverHeight(w * 2 / 3 + std::fabs(y));
        personalHeadView_->setFrame({0, y, w, personalHeaderHeight_ + std::fabs(y)});
        if (!isRequest_ && GlobalUtils::isUserLogin()) {
            navgationView_->activityView()->hidden = false;
            navgationView_->activityView()->startAnimating();
            getPersonNews();
        }
        isRequest_ = true;
    } else {
        isRequest_ = false;
        personalHeadView_->setCoverHeight(w * 2 / 3);
        personalHeadView_->setFrame({0, 0, w, personalHeaderHeight_});
    }
    setBarSolid(y > w * 2 / 3 - 64 - 45 || scrollView.contentSize().height <= screen.height - 64);
}

void ZQPersonCenterViewController::setBarSolid(bool solid) {
    if (!navgationView_) return;
    navgationView_->backgroundColor = solid ? pf::Color::white() : pf::Color::clear();
    navgationView_->setTitleColor(solid ? pf::Color::black() : pf::Color::white());
    navgationView_->rightBackBtn()->setImage(pf::Image::named(solid ? "home_arrow_right" : "rightNavArrow"),
                                             pf::ControlState::Normal);
    navgationView_->leftBackBtn()->setImage(pf::Image::named(solid ? "home_arrow_left" : "leftNavArrow"),
                                            pf::ControlState::Normal);
    navgationView_->navgationLineView()->hidden = !solid;
}

void ZQPersonCenterViewController::setBackButtons() {
    const bool rightSide = tabUse();
    for (const auto& pair : {std::make_pair(navgationView_->leftBackBtn(), navgationView_->rightBackBtn()),
                             std::make_pair(personalHeadView_->leftBackBtn(), personalHeadView_->rightBackBtn())}) {
        pair.first->hidden = rightSide;
        pair.second->hidden = !rightSide;
    }
}

void ZQPersonCenterViewController::goBack() {
    if (tabUse()) {
        if (auto tab = weakLastVC.lock()) tab->gestureTap();
        return;
    }
    if (auto nav = navigationController()) nav->popViewController(true);
}

void ZQPersonCenterViewController::backHome() { goBack(); }

// ---- Follow and chat

void ZQPersonCenterViewController::attentionButtonClick() {
    pf::Analytics::shared().event("submit_follow");
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    auto done = [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (reply.accepted()) {
            s->getPersonNews();
        } else if (!reply.code.empty()) {
            s->customAlert(reply.message);
        }
    };
    const bool followed = headerModel_ && headerModel_->focusState == "1";
    requests().add(followed ? PCMNWE::deleteFocus(memberId, std::move(done)) : PCMNWE::focusOther(memberId, std::move(done)));
}

void ZQPersonCenterViewController::chatButtonClickAndCreateChatList() {
    Routes::PrivateChat chat;
    if (memberIdPresent()) {
        chat.otherPersonId = memberId;
        chat.otherName = headerModel_ ? headerModel_->name : std::string();
    }
    pushThroughTabBar(Router::screen(Routes::kPrivateChat, chat));
}

// ---- Pictures

void ZQPersonCenterViewController::wallItemTapped(const std::shared_ptr<pf::CollectionView>& collectionView,
                                                  const pf::IndexPath& indexPath, const pf::Value& items, bool isShow) {
    isShow_ = isShow;
    if (isShow) {
        if (memberIdPresent()) return;
        isCellClick_ = true;
        choosePhoto();
        return;
    }
    PhotoListView::photoListView()->clickCollectionViewCellAction()(collectionView, indexPath, items);
}

void ZQPersonCenterViewController::choosePhoto() {
    auto sheet = pf::ActionSheet::create("", {}, "取消", "", {"从相册里选择照片", "现在就拍一张"});
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    sheet->onDismiss = [weak](pf::ActionSheet& sheet, long index) {
        auto s = weak.lock();
        if (!s || index == sheet.cancelButtonIndex) return;
        const long choice = index - sheet.firstOtherButtonIndex();
        if (choice == 0) s->LocalPhoto();
        if (choice == 1) s->takePhoto();
    };
    sheet->showInView(view());
}

void ZQPersonCenterViewController::LocalPhoto() {
    if (isCellClick_) {
        choosePhotoWithML();
        return;
    }
    presentPicker(pf::ImagePickerSourceType::SavedPhotosAlbum);
}

void ZQPersonCenterViewController::takePhoto() {
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        showAlertViewWithTitle("", kNoCamera, "确认", {}, nullptr);
        return;
    }
    presentPicker(pf::ImagePickerSourceType::Camera);
}

void ZQPersonCenterViewController::presentPicker(pf::ImagePickerSourceType source) {
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = false;
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(sharedSelf(this));
    picker->navigationBar()->tintColor = PersonalLook::red();
    presentViewController(picker, true);
}

void ZQPersonCenterViewController::choosePhotoWithML() {
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    auto picker = pf::MultiPhotoPicker::create(albumMaximum(imageArrays_.size()),
                                               [weak](const std::vector<pf::LibraryPhoto>& assets) {
                                                   auto s = weak.lock();
                                                   if (!s || assets.empty()) return;
                                                   const double w = homeScreen().width * 0.6;
                                                   s->commitArrays_.clear();
                                                   for (const auto& asset : assets) {
                                                       auto scaled = scaledToWidth(asset.image, w);
                                                       if (scaled) s->commitArrays_.insert(s->commitArrays_.begin(), scaled);
                                                   }
                                                   s->commitImageWithDataUseBaseRequest();
                                                   s->isShow_ = false;
                                               });
    presentViewController(picker, true);
}

void ZQPersonCenterViewController::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker,
                                                                 const pf::PickedMedia& info) {
    picker.dismissViewController(true);
    if (!info.originalImage) return;
    selectedImage_ = scaledToWidth(info.originalImage, homeScreen().width * 0.8);
    if (isCellClick_) {
        // A full wall takes no more photos.
        if (imageArrays_.size() >= kMostWallPhotos) return;
        commitArrays_ = {selectedImage_};
        isShow_ = false;
        commitImageWithDataUseBaseRequest();
        return;
    }
    personalHeadView_->setUserBackImage(selectedImage_);
    commitBackImageWithImage(selectedImage_);
}

void ZQPersonCenterViewController::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void ZQPersonCenterViewController::commitImageWithDataUseBaseRequest() {
    ProgressOverlayPCM::showMessagePCM(ZqvNetAPIClient::kUploadBusyText);
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::uploadPhotoes(commitArrays_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!reply.accepted()) {
            ProgressOverlayPCM::hideHUDPCMWithText(kUploadFailed, false);
            return;
        }
        if (s) {
            s->imageArrays_ = pf::Value::makeArray();
            s->commitArrays_.clear();
            s->getPersonNews();
        }
        ProgressOverlayPCM::hideHUDPCMWithText(kUploaded, true);
    }));
}

void ZQPersonCenterViewController::commitBackImageWithImage(const std::shared_ptr<pf::Image>& image) {
    const std::vector<unsigned char> jpeg = image ? image->jpegData(0.5) : std::vector<unsigned char>{};
    const std::string imgStr = pf::base64Encode(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::uploadBackgroundImg(imgStr, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            // A picture the service did not take is not the member's cover: the reload shows the
            // stored one.
            s->selectedImage_ = nullptr;
            ProgressOverlayPCM::showError(kUploadFailed);
        }
        s->getPersonNews();
    }));
}

void ZQPersonCenterViewController::deleteImageWithId(long index) {
    if (index < 0 || size_t(index) >= imageArrays_.size()) return;
    const pf::Value entry = imageArrays_.arr()[size_t(index)];
    if (!entry.isDict()) return;
    const std::string photoId = entry["photoId"].toString();
    std::weak_ptr<ZQPersonCenterViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::deletePhotoes(photoId, [weak, photoId](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (!reply.accepted()) {
            // The photo stays on the service, so it comes back to the wall.
            s->tableView_->reloadData();
            return;
        }
        auto& entries = s->imageArrays_.arr();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const pf::Value& e) { return e.isDict() && e["photoId"].toString() == photoId; }),
                      entries.end());
    }));
}
