#pragma once
// PersonCenterChatViewController: the conversation between the member and one other member
// (`otherPersonId`, titled `otherName`, else "聊天"). Bubbles oldest at the top (text with faces,
// or pictures); the newest page asked again every 15 seconds; older pages on a pull; text, album
// pictures and camera photos sent; a message deleted after a long press; an avatar opens that
// member's home page, a picture the chat's picture viewer. The input bar (ChatTextView) lies at
// the foot.
//
// Pages ("chat/viewMessages", 10 a page, newest first; page 0 the newest): a page's messages are
// taken oldest first; page 0's go after the rows, an older page's before them. The first message
// taken from a page shows its time, a later one when it is more than 300 seconds after the one
// taken before it (times "yyyy-MM-dd HH:mm:ss", whole seconds). The rows are then one per
// `messageId` (the later row of two stays) in ascending order (digit strings by their value).
// Page 0 with rows scrolls to the bottom when its newest row is new, and arms the poll the first
// time (and again after a failure page). A pull stops the poll and asks the next older page; its
// reply or failure stops the pull indicator and arms the poll again. A page-0 failure shows the
// error page "重新加载" (which asks page 0 again), stops the poll and moves the bar out of sight;
// the next page reply brings list and bar back.
//
// Sending: a non-empty text (blanks count) posts "chat/sendMessage", an album picture or a camera
// photo "chat/sendImage" (JPEG of at most 0.5 MB, Base64); "1000" asks page 0 again. A send that
// is refused or fails puts its text back into an empty bar. Deleting: a long press on a bubble
// offers "删除" / "取消"; "删除" stops the poll and posts "chat/deleteMessage", "1000" removes the row;
// whatever the reply the poll runs again. The poll stops while the screen is covered or closed
// and runs again when it appears with rows.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"

namespace pf {
class GestureRecognizer;
class Image;
class Timer;
}  // namespace pf
class ChatTextView;
class NotificationDataFrameModel;
struct ServiceReply;

class PersonCenterChatViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public pf::ImagePickerControllerDelegate {
public:
    static constexpr const char* kDefaultTitle = "聊天";
    static constexpr const char* kTextReuseIdentifier = "PCMNotificationCenterViewController";
    static constexpr const char* kPictureReuseIdentifier = "NotificationIconCell";
    static constexpr const char* kDeleteTitle = "删除";
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kNoCameraText = "模拟器中无法打开照相机,请在真机中使用";
    static constexpr const char* kAnalyticsEvent = "chat_home";
    static constexpr long kLabelTag = 1000;
    static constexpr long kPictureTag = 1001;
    static constexpr long kEmptyPageKind = 14;
    static constexpr double kBarHeight = 50;
    static constexpr double kTopBars = 64;
    static constexpr double kPollInterval = 15.0;
    static constexpr double kPictureMegabytes = 0.5;

    PersonCenterChatViewController();
    ~PersonCenterChatViewController() override;

    void setOtherPersonId(const std::string& value) { otherPersonId_ = value; }
    void setOtherName(const std::string& value) { otherName_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The list, made on first use.
    std::shared_ptr<pf::TableView> tableView();

    // Page 0 (the newest) and the next older page.
    void resquestinitPageData();
    void resquestMorePageData();
    void sendMessageData(const std::string& text);
    void sendChatImage(const std::shared_ptr<pf::Image>& image);
    void deleteMessageData(const pf::IndexPath& indexPath);
    // The bar's panel buttons: the album, the camera.
    void pictureButtonAction();
    void photographButtonAction();
    // A tap on the list outside a bubble closes keyboard and panels.
    void touchesTableView();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // pf::ImagePickerControllerDelegate: a picture taken or picked is sent.
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& media) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;

    std::string typeName() const override { return "PersonCenterChatViewController"; }

private:
    void requestPage(long page);
    void pageReplied(long page, const ServiceReply& reply);
    void mergePage(long page, const ServiceReply& reply);
    void pageZeroFailed();
    void layOut(bool barInSight);
    void armPoll();
    void stopPoll(bool forget);
    void poll(pf::Timer&);
    void stopPullIndicator();
    void restoreText(const std::string& text);
    static void sayNotSent(const ServiceReply& reply);
    void bindGestures(const std::shared_ptr<pf::TableViewCell>& cell, const pf::IndexPath& indexPath, bool picture);
    void changeIcon(pf::GestureRecognizer& gesture);
    void changePicture(pf::GestureRecognizer& gesture);
    void changeDelete(pf::GestureRecognizer& gesture);

    std::string otherPersonId_;
    std::string otherName_;
    std::shared_ptr<pf::TableView> tableView_;
    std::vector<std::shared_ptr<NotificationDataFrameModel>> dataTableArray_;
    std::shared_ptr<ChatTextView> chatTextView_;
    long pageNo_ = 0;
    std::shared_ptr<pf::Timer> timer_;
    bool isOpen_ = false;
    bool isAppear_ = false;
    std::string previousTime_;
    std::string messageId_;
    pf::Value imageArrays_ = pf::Value::makeArray();
    pf::Value pathArrays_ = pf::Value::makeArray();
    pf::IndexPath indexPath_;
};
