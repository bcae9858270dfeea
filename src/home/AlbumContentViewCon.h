#pragma once
// AlbumContentViewCon: the home background picker "设置背景", pushed (not animated) by the home
// pane's skin tile and by the message centre (with the task code `isTask`). Its back item pops it,
// not animated; the right bar item is the delete / confirm pair (AlbumTitleSwitchBtnView:
// "background_deleteBtn", "background_completeBtn").
//
// The grid shows the add tile, the built-in pictures ("BgSystemArrayAtLocal": the add tile, the
// start-up picture when one is stored, "home_background"), the downloaded service pictures
// ("BgNetWorkArrayAtLocal", newest first) and the member's own photos ("BgMySelfArrayAtLocal",
// newest first); the picture in use is shown selected. On a first visit the built-in list is made
// with "home_background" in use. The service's list ("backgroundImg/searchBackgroundImgs") takes
// the place of the downloaded pictures in the grid, each entry the downloaded record when there
// is one; a service picture not on the device carries the download badge and downloads when
// tapped. A refused or failed list leaves the grid as it is, without a message.
//
// The add tile offers "从相册里选择照片" (the saved photos) and "现在就拍一张" (the camera). A
// library photo already among the own photos is refused with "图片已经存在收藏列表！"; a camera
// photo is known by its date-time, and one whose date-time is missing or already taken by an own
// photo gets that text with a counter ("-2", "-3", …; the counter alone without a date-time), so
// that no two photos share a record or cached pictures.
//
// Confirm: a picture on the device other than the one in use becomes the one in use,
// "changeHomeBgFromLocal" is posted, "你已更换背景成功" shows and "IsHaveSelectBG" is stored YES;
// then, in every case, the screen pops. Delete: the built-in pictures are refused with
// "系统图片不能删除"; a downloaded or own picture goes after "确认删除此背景吗？" / "确定"
// (a downloaded one stays in the grid with its badge); when it was in use, index 1 of the
// built-in list (the start-up picture, else "home_background") is used instead.
//
// The list operations also serve the start-up (getHomeBgimageWithUrl), on an instance never shown.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "home/AlbumTitleSwitchBtnView.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"

class RYPhotoModel;
class RYPhotoCollectionViewCell;

class AlbumContentViewCon : public BaseViewController,
                            public pf::CollectionViewDataSource,
                            public pf::CollectionViewDelegateFlowLayout,
                            public pf::ActionSheetDelegate,
                            public pf::ImagePickerControllerDelegate,
                            public pf::NavigationControllerDelegate,
                            public AlbumTitleSwitchBtnViewDelegate {
public:
    using PhotoList = std::vector<std::shared_ptr<RYPhotoModel>>;

    static constexpr const char* kTitle = "设置背景";
    static constexpr const char* kHaveSelectBgKey = "IsHaveSelectBG";
    static constexpr const char* kAddCellIdentifier = "collectionCellPlaus";
    static constexpr const char* kDeleteImage = "background_deleteBtn";
    static constexpr const char* kConfirmImage = "background_completeBtn";
    static constexpr const char* kLibraryTitle = "从相册里选择照片";
    static constexpr const char* kCameraTitle = "现在就拍一张";
    static constexpr const char* kAlreadyThere = "图片已经存在收藏列表！";
    static constexpr const char* kBuiltInRefusal = "系统图片不能删除";
    static constexpr const char* kDeleteQuestion = "确认删除此背景吗？";
    static constexpr const char* kChanged = "你已更换背景成功";
    static constexpr const char* kPickerCancelImage = "quxiao";

    // Set by the message centre before the screen is shown.
    std::string isTask;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backHome() override;

    // ---- The lists (also without the screen) ----
    void loadAllLocalPhotoData();
    static bool readIsHaveSelectBg();
    PhotoList& photoSystemData() { return photoSystemData_; }
    // Makes the record the picture in use and puts it at index 1 of the built-in list (archived);
    // the grid and the home pane are the caller's to tell.
    void insertImageAsCurrentImage(const std::shared_ptr<RYPhotoModel>& record);
    // Writes a changed record back into its list (archived) and into the grid's list.
    void changeCurrentCacheAndSave(const std::shared_ptr<RYPhotoModel>& record);

    // The start-up picture of "common/startup" (`bgImgUrl`): kept as the built-in list's index 1
    // (a type 0 record named after the address's last path component without extension) once
    // downloaded; it becomes the picture in use (and the home pane is told) when the member has
    // chosen none or the former start-up picture was in use. The same name again, or a failed
    // download, changes nothing.
    static void getHomeBgimageWithUrl(const std::string& url);

    // ---- Buttons ----
    void enterDeleteMode();
    void enterSureMode();
    void albumTitleSwitchWithLeftBtn(AlbumTitleSwitchBtnView& view, pf::Button& leftBtn) override;
    void albumTitleSwitchWithRightBtn(AlbumTitleSwitchBtnView& view, pf::Button& rightBtn) override;

    // ---- Grid ----
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    // ---- The add tile's sheet and the photo picker ----
    void clickedButtonAtIndex(pf::ActionSheet& sheet, long index) override;
    using BaseViewController::clickedButtonAtIndex;
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;
    void willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool animated) override;

    std::string typeName() const override { return "AlbumContentViewCon"; }

private:
    void buildGrid();
    void requestServiceList();
    void mergeServiceList(const PhotoList& offered);
    void presentPicker(pf::ImagePickerSourceType source);
    void addOwnPhoto(const pf::PickedMedia& info);
    void deletePicture(const std::shared_ptr<RYPhotoModel>& record);
    PhotoList& listOfType(uint64_t type);
    static std::string archiveOfType(uint64_t type);
    std::string cameraPhotoName(const pf::Value& metadata) const;

    PhotoList photoSystemData_;
    PhotoList photoNetWorkLocalData_;
    PhotoList photoServerData_;
    PhotoList photoMySelfData_;
    PhotoList photoAllData_;
    std::shared_ptr<pf::CollectionView> collection_;
    std::weak_ptr<RYPhotoCollectionViewCell> oldSelectCell_, currentSelectCell_;
    std::shared_ptr<RYPhotoModel> previousBgViewModel_;
};
