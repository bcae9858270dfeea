#pragma once
// ZQPublishQuesetionViewController: the question composer ("发布问题"): a new question, or a change
// of the member's own (setQuestionModel, setImageArrays, setIsFromEdit and
// setReloadPreConBlack, all before the view loads).
//
// The form: the title (at most 30 characters; a new question starts with the located city's tag
// "#<city>#", else shows the placeholder "精准的标题更能让小伙伴们关注哦!"), the content (at most 500
// characters, counted "n/500"), a strip of up to three photos (the add cell "tianjia" while
// fewer: the album, several at a time, or the camera; a photo can be chosen again or deleted),
// each uploaded at once ("dt/uploadPictures"), the city button (" <city>" / " 选择城市", the city
// picker; a pick rewrites the title's tag), the reward ("我要悬赏": a switch and the points, new
// questions only; an edited question shows its reward, " <n>积分", and cannot change it) and
// "发布". Over-long input is cut or refused with "标题长度不能超过30！" / "内容长度不能超过500！".
//
// On every appearance the member's payment-password state ("member/detailsSecurity", kept as the
// core keeps it) and usable points ("score/queryScore" on the points base) are asked for. "发布"
// checks, in order: a title ("请输入问题标题!"), of at least 5 characters ("标题最少要输入5个字"), a
// content ("请输入问题内容!"); with the reward on: more than 100 points ("请输入大于100的悬赏积分！"), no
// more than the usable points (else the prompt whose "去充值" opens the top-up for the shortfall),
// a payment password (else the prompt to set one), then the keypad unless payments need no
// password. Saving ("qa/saveQuestioins": `pictures`, `questions.questionTitle`,
// `questions.questionContent`, `qtId` when editing, `questions.location` when there is a city,
// `questions.xsScore` the checked whole number of points when the reward is on) empties the form
// and shows "发布成功" for a second, then tells the questions tab (its next appearance asks for the
// first page) and leaves; a refusal says the service's message ("提示"), a failure
// "网络连接异常, 请稍候再试...", and the form is kept.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "community/questions/QuestionChange.h"
#include "community/questions/QuestionForm.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
class Image;
class Label;
class Switch;
struct Notification;
}  // namespace pf

class PlaceholderTextView;
class ZQCommitNotiMaskView;

class ZQPublishQuesetionViewController : public BaseViewController,
                                         public pf::TextViewDelegate,
                                         public pf::TextFieldDelegate,
                                         public pf::CollectionViewDataSource,
                                         public pf::CollectionViewDelegate,
                                         public pf::ImagePickerControllerDelegate,
                                         public pf::NavigationControllerDelegate {
public:
    static constexpr const char* kTitle = "发布问题";
    static constexpr const char* kTitlePlaceholder = "精准的标题更能让小伙伴们关注哦!";
    static constexpr const char* kContentPlaceholder = "亲的疑问越详细, 越会增加被解答的机率呦~";
    static constexpr const char* kRewardPlaceholder = " 请输入悬赏积分";
    static constexpr const char* kAddPhotoImage = "tianjia.png";
    static constexpr const char* kCityIcon = "community_dingwei";
    static constexpr size_t kTitleLimit = QuestionForm::kTitleLimit;
    static constexpr size_t kContentLimit = QuestionForm::kContentLimit;
    static constexpr size_t kPhotoLimit = 3;
    // selectImageIndex: a new photo is appended.
    static constexpr int64_t kAppendPhoto = 1000;
    static constexpr double kNoticeSeconds = 1.0;

    // Set by the edit opener before the view loads.
    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model);
    void setImageArrays(std::vector<std::shared_ptr<pf::Image>> images) { handedImages_ = std::move(images); }
    void setIsFromEdit(bool value) { isFromEdit_ = value; }
    void setReloadPreConBlack(std::function<void()> block) { reloadPreConBlack_ = std::move(block); }
    // Whom to tell of a saved question (the questions tab that opened the composer, or the one
    // that opened the edited question's detail).
    void setQuestionChanged(QuestionChanged changed) { questionChanged_ = std::move(changed); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // The title and content fields.
    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;
    // The reward field.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;

    // The photo strip.
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    // The camera.
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;
    void willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool animated) override;

    std::string typeName() const override { return "ZQPublishQuesetionViewController"; }

private:
    // A photo of the strip: its picture and its full-size address (what is saved).
    struct Photo {
        std::shared_ptr<pf::Image> image;
        std::string address;
    };

    // Building the form.
    void setupChildView();
    // The title or content field: system font `fontBase` + step, grey (115) text, the keyboard's
    // done bar, the screen as delegate.
    std::shared_ptr<PlaceholderTextView> makeTextField(const pf::Rect& frame, double fontBase, const char* placeholder,
                                                       long tag, const char* id);
    void createTitleView();
    void createContentView();
    void createRewardView();
    void createCityButton();
    void createCommitButton();
    void setDefaultText();
    void placeContentView();
    void changeChildViewFrameWithTextView(pf::TextView& textView, const pf::Size& size);
    void titleChanged();
    void contentChanged();
    void closeKeyboard();

    // Photos.
    void choosePhoto();
    void editPhoto();
    // The sheet without title: the album, `otherTitle` running `other`, and "取消".
    void showPhotoSheet(long tag, const char* albumTitle, const char* otherTitle,
                        void (ZQPublishQuesetionViewController::*other)());
    void choosePhotoWithML();
    void takePhoto();
    void deletePhoto();
    void submitImage(const std::vector<std::shared_ptr<pf::Image>>& images);
    void loadFullSizePhotos();

    // The city.
    void chooseLocation();
    void setupLoaction(const std::string& city);
    void setupLoactionButton();

    // The reward, the checks and saving.
    void switchAction();
    void getInForMation();
    void getTotalScore();
    void commitBtnDidClicked();
    void showLotteryAlertViewWithNowNeedScore(long shortfall);
    void showSetPasswordPrompt();
    void showKeypad();
    void keypadFinished(const Contracts::PayPasswordOutcome& outcome);
    void commitImageWithString();
    void saved();
    void leave();

    // The keyboard.
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    void moveInputBarWithKeyboardHeight(double height, double duration);
    void textFieldMoveInputBarWithKeyboardHeight(double height, double duration);

    std::shared_ptr<ZqvQuestionListModel> questionModel_;
    bool isFromEdit_ = false;
    std::vector<std::shared_ptr<pf::Image>> handedImages_;
    std::vector<std::shared_ptr<Photo>> photos_;
    int64_t selectImageIndex_ = kAppendPhoto;
    std::vector<pf::LibraryPhoto> assets_;
    // The title, content and reward are read from their fields as "发布" is tapped.
    QuestionForm form_;
    std::function<void()> reloadPreConBlack_;
    QuestionChanged questionChanged_;
    std::shared_ptr<ZQCommitNotiMaskView> notiMaskView_;

    std::shared_ptr<pf::View> titleView_;
    std::shared_ptr<PlaceholderTextView> titleTextView_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::View> lineView_;
    std::shared_ptr<PlaceholderTextView> contentTextView_;
    std::shared_ptr<pf::Label> numLabel_;
    std::shared_ptr<pf::CollectionView> collectionPhotosView_;
    std::shared_ptr<pf::View> rewardView_;
    std::shared_ptr<pf::Switch> rewardSwitch_;
    std::shared_ptr<pf::Label> rewardLabel_;
    std::shared_ptr<pf::TextField> rewardTextField_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Button> cityButton_;
    std::shared_ptr<pf::Button> commitButton_;
    std::shared_ptr<pf::View> kbToolbar_;
    bool observingKeyboard_ = false;
    // The form stands lifted over the reward field's keyboard.
    bool liftedForReward_ = false;
};
