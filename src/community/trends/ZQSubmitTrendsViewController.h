#pragma once
// ZQSubmitTrendsViewController: the photo post composer ("发布炫炫"): a text of at most 200
// characters (a paste is cut to what fits, "不能超过200字" shows from the 200th character) and up
// to nine photos, each pick uploaded at once ("dt/uploadPictures"); a photo is in the grid only
// with the address the service gave it. "发布" sends the text and the addresses ("dt/saveContent");
// on "1000" the composer tells its opener (setPublished: the photo feed switches to the latest
// posts at the top) and goes back to it; otherwise "炫炫发布失败,请稍后再试" shows and text and
// photos stay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
struct Notification;
class Image;
class Label;
class ScrollView;
}  // namespace pf

class PlaceholderTextView;

class ZQSubmitTrendsViewController : public BaseViewController,
                                     public pf::TextViewDelegate,
                                     public pf::CollectionViewDataSource,
                                     public pf::CollectionViewDelegate,
                                     public pf::ImagePickerControllerDelegate,
                                     public pf::NavigationControllerDelegate {
public:
    static constexpr size_t kTextLimit = 200;
    static constexpr size_t kPhotoLimit = 9;

    // Runs once the post was published, before the composer leaves.
    void setPublished(std::function<void()> published) { published_ = std::move(published); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;
    void willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool animated) override;

    std::string typeName() const override { return "ZQSubmitTrendsViewController"; }

private:
    // On a 480-point screen the bar gives the keyboard room while the text is edited.
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    bool observingKeyboard_ = false;

    // A photo of the grid and the address the service gave it.
    struct Photo {
        std::shared_ptr<pf::Image> image;
        std::string address;
    };
    static constexpr long kAppendPhoto = -1;

    void showCount(size_t count);
    void updateCommitButton();
    void refreshFrame();
    void openAlbum();
    void openCamera();
    void openLibrary();
    void deletePhoto();
    void commitImageWithDataUseBaseRequest(const std::vector<std::shared_ptr<pf::Image>>& batch);
    void commitBtnDidClicked();
    void returnToFeed();

    std::vector<Photo> photos_;
    long selectImageIndex_ = kAppendPhoto;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::View> conView_;
    std::shared_ptr<PlaceholderTextView> contentTextView_;
    std::shared_ptr<pf::Label> wordCountLabel_;
    std::shared_ptr<pf::CollectionView> collectionPhotosView_;
    std::shared_ptr<pf::Button> commitButton_;
    std::function<void()> published_;
};
