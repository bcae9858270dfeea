#pragma once
// InitiateMateViewController: the companion post composer ("发布约伴"), pushed (made with no
// parameters) by the companions square for a logged-in member.
//
// The form is a table of nine sections, each a grey title row and one input row: the type (ten
// fixed ones or "其它" with a type of the member's own of at most 6 characters), the departure
// city (the city picker, by route), the meeting place (optional), the date and time, the head
// count (two digits), up to four conditions, the description (200 characters), the fee rule
// and up to six photos. Photos are uploaded as they are picked ("tripmate/uploadPictures"); a
// photo stays in the row only with the address the service gave it, and a photo picked to
// replace another takes its place only when its upload is accepted. Publishing is refused while
// an upload is in flight.
//
// "发布约伴" checks the form in order (each failure an alert "提示" / text / "确定") and posts
// "tripmate/createMate" under "正在发布..."; on "1000" the notice "发布成功" shows, is dismissed
// 1.0 s later, and then the composer tells its opener (setPublished: the companions square asks for
// its first page again) and pops.
//
// Date and time: the date starts as the device's today and the time as "00:00"; the reference
// time ("snsindex/getCurTime", else the device's time when the request fails) narrows the hours
// offered today to those six hours after it (seven from minute 45) and shows the first of them
// with minute 00; from 18:00 (17:45) the post moves to tomorrow once, with every hour. Another
// day from the calendar (by route) offers 06–23 and "06:00". The time panel's two columns take
// effect at once; "取消" and "确认" only close it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/FillOutAdressCell.h"
#include "community/companions/MateForm.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
class Image;
struct Notification;
}  // namespace pf

class MateTripTypeCell;
class SelectTimeCell;
class TravelExplainCell;
class ZQCommitNotiMaskView;

class InitiateMateViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public pf::TextFieldDelegate,
                                   public pf::TextViewDelegate,
                                   public FillOutAdressCellDelegate,
                                   public pf::ImagePickerControllerDelegate,
                                   public pf::PickerViewDataSource,
                                   public pf::PickerViewDelegate {
public:
    static constexpr const char* kTitle = "发布约伴";
    static constexpr double kNoticeSeconds = 1.0;
    static constexpr double kPanelHeight = 300;
    static constexpr double kPanelSeconds = 0.5;

    // Runs once a post was published, before the composer leaves.
    void setPublished(std::function<void()> published) { published_ = std::move(published); }

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The form.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    // The fields that move the form on a 3.5-inch screen, and the description's limit.
    void didBeginEditing(pf::TextField& field) override;
    using pf::TextViewDelegate::didBeginEditing;
    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;

    // The departure city's row.
    void orginCityBtnClick() override;

    // The platform image picker (replacing a photo, the camera).
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;

    // The time panel's columns: the hours and the minutes offered.
    long numberOfComponentsInPickerView(pf::PickerView& pickerView) override;
    long numberOfRowsInComponent(pf::PickerView& pickerView, long component) override;
    std::string titleForRow(pf::PickerView& pickerView, long row, long component) override;
    void didSelectRow(pf::PickerView& pickerView, long row, long component) override;

    std::string typeName() const override { return "InitiateMateViewController"; }

private:
    // The rows of the form, one function a kind.
    std::shared_ptr<pf::TableViewCell> titleRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> typeRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> fromCityRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> meetingPlaceRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> timeRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> headCountRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> conditionsRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> descriptionRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> feeRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> photosRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    void moveFormFor(pf::TextField& field, long tag);

    // Publishing.
    void readFields();
    void submitButtonClick();
    void showErrorMessageAlert(const std::string& text);
    void published();
    void returnToSquare();

    // Photos.
    void photoTapped(long index);
    void openAlbum();
    void openCamera();
    void openLibrary();
    void deletePhoto();
    void upLoadImages(const std::vector<std::shared_ptr<pf::Image>>& batch);
    void reloadPhotos();

    // Date and time.
    void requestSysDate();
    void openCalendar();
    void dateChosen(double date);
    void setupSelectedPeopleCountView();
    void openTimePanel();
    void numberButtonClick();
    void reloadTime();

    // The keyboard.
    void keyBoardWillShow(const pf::Notification& note);
    void keyBoardWillHide(const pf::Notification& note);
    void closeKeyboard();

    void showCount(size_t length);

    // The form's state (the texts of the own type, the meeting place, the head count and the
    // description are read from their fields as "发布约伴" is tapped), and the photos shown,
    // position by position with the form's addresses.
    MateForm form_;
    std::vector<std::shared_ptr<pf::Image>> imagesArray_;
    long selectImageIndex_ = -1;

    // The time panel.
    std::shared_ptr<pf::View> numberView_;
    std::shared_ptr<pf::PickerView> timePicker_;
    double personOffsetY_ = 0;

    // Views.
    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<pf::Button> submit_Button_;
    std::shared_ptr<pf::View> kbToolbar_;
    std::shared_ptr<MateTripTypeCell> tripTypeCell_;
    std::shared_ptr<FillOutAdressCell> togetherCell_;
    std::shared_ptr<SelectTimeCell> myTimeCell_;
    std::shared_ptr<TravelExplainCell> travelExplainCell_;
    std::shared_ptr<pf::TextField> matePersonTfd_;
    std::shared_ptr<ZQCommitNotiMaskView> notiMaskView_;
    std::function<void()> published_;
    bool hiddenKeyBoard_ = true;
    bool observingKeyboard_ = false;
    double temKeyChange_ = 0;
};
