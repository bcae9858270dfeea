#pragma once
// ZQPersonCenterViewController: a member's public home page, and, as the own page
// (isSelfHomePage), the fourth community tab "我的". Everything on it comes from one request,
// "snsindex/getIndexDetail" ({otherMemberId} for another member): the header
// (PersonalCenterHeadView), the photo wall (MyPhotoTableViewCell) and the rows (PersonalCenterCell).
//
// Rows: the own page has five, "我的照片" (the wall, always), "我的约伴", "我的问答", "我的炫炫",
// "我的消息"; another member's page has "Ta的照片" (only when the member has photos), "Ta的约伴",
// "Ta的问答", "Ta的炫炫". With a member id (another member, or the own page opened with one) the
// wall reads "Ta的照片" without its edit button, the cover cannot be changed, the experience
// counters do nothing and the companions, questions and trends badges are hidden.
//
// Another member's page opened while someone is logged in has the bottom bar "关注" / "取消关注"
// ("fans/focusOther" / "fans/deleteFocus" under "加载中...", then a reload) and "聊天". A custom
// bar ("个人主页", "TA的主页" or "%@的主页") lies over the list, clear over the cover and solid once
// the cover has scrolled away; pulling the list down stretches the cover and reloads once a pull.
// Nobody logged in: the please-log-in page, the list locked at its top; a login from it loads the
// page in place.
//
// Pictures (own page, no member id): the add tile and the edit button of the wall, the album of
// several photos (at most 9, and no more than 18 in all: a full wall lets nothing be picked) and
// the camera (a photo only while the wall holds fewer than 18), uploaded as one
// "photowall/uploadPhotoes"; a photo leaves the wall once "photowall/deletePhotoes" answers
// "1000"; a tap on the cover changes it ("photowall/uploadBackgroundImg"), a refused picture is
// dropped with "图片上传失败".
//
// The administrator flag (the boolean user default "<member id>admin") is taken only from the
// member's own profile (a load without a member id): YES for `isAdmin` "1", NO otherwise.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/PersonalCenterHeadModel.h"
#include "personal/PersonalCenterHeadView.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"

class KTBTabBarController;
class ReplyData;
class ZqvCommunityNavigationView;

namespace pf {
class Button;
class Image;
}  // namespace pf

class ZQPersonCenterViewController : public BaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public PersonalCenterHeadViewDelegate,
                                     public pf::ImagePickerControllerDelegate {
public:
    static constexpr const char* kListId = "personalHomeList";
    static constexpr size_t kMostWallPhotos = 18;
    static constexpr long kMostPhotosAPick = 9;

    bool isSelfHomePage = false;
    bool isFromPCM = false;
    std::string memberId;
    // Run by the community tab bar's owner on every selection of the tab, when set.
    std::function<void()> reloadData;
    // The community tab bar holding the page as its tab (a parent link).
    std::weak_ptr<KTBTabBarController> weakLastVC;

    // The eight medal pictures of the medals owned, lit ones first (setPersonMedalListFromList:).
    static std::vector<std::string> setPersonMedalListFromList(const std::vector<std::shared_ptr<ZQMedalMessageModel>>& medals);
    // The most photos one album pick may add to a wall of n photos.
    static long albumMaximum(size_t wallPhotos);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void backHome() override;

    // getPersonNews: loads the profile and refreshes the page.
    void getPersonNews();

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    void collectionViewDidSelectItemAtIndex(long index) override;

    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;

    std::string typeName() const override { return "ZQPersonCenterViewController"; }

private:
    enum class Row { Photo, Partner, Question, Trend, Message, None };

    bool memberIdPresent() const { return !memberId.empty(); }
    bool tabUse() const { return !isFromPCM && isSelfHomePage; }
    Row rowAt(long row) const;
    std::string title() const;

    void buildBottomBar();
    void buildNavigationView();
    void loginCheck();
    void login();
    void setBackButtons();
    void setBarSolid(bool solid);
    // The profile of an accepted reply, made by the request's mapper off the main thread (the
    // record takes the reply's values over).
    static std::shared_ptr<PersonalCenterHeadModel> profileOf(ReplyData& data);
    void takeProfile(const std::shared_ptr<PersonalCenterHeadModel>& record, bool own);
    void keepAdminFlag(const PersonalCenterHeadModel& record) const;
    void setFollowTitle();
    void goBack();
    void pushThroughTabBar(const std::shared_ptr<pf::ViewController>& screen);

    void attentionButtonClick();
    void chatButtonClickAndCreateChatList();
    void friendButtonClick(long tag);
    void openRow(Row row);

    void choosePhoto();
    void LocalPhoto();
    void takePhoto();
    void choosePhotoWithML();
    void presentPicker(pf::ImagePickerSourceType source);
    void commitImageWithDataUseBaseRequest();
    void commitBackImageWithImage(const std::shared_ptr<pf::Image>& image);
    void deleteImageWithId(long index);
    void wallItemTapped(const std::shared_ptr<pf::CollectionView>& collectionView, const pf::IndexPath& indexPath,
                        const pf::Value& items, bool isShow);

    std::shared_ptr<PersonalCenterHeadModel> headerModel_;
    pf::Value imageArrays_ = pf::Value::makeArray();
    std::vector<std::shared_ptr<pf::Image>> commitArrays_;
    std::shared_ptr<pf::Image> selectedImage_;
    bool isCellClick_ = false;
    bool isShow_ = false;
    bool isRequest_ = false;
    std::vector<std::shared_ptr<ZQMedalMessageModel>> personMedalList_;
    std::vector<std::string> medalNames_;
    double personalHeaderHeight_ = 0;
    bool hasBottomBar_ = false;

    std::shared_ptr<PersonalCenterHeadView> personalHeadView_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<ZqvCommunityNavigationView> navgationView_;
    std::shared_ptr<pf::Button> attentionBtn_;
};
