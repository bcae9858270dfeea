#pragma once
// MessengerWizard: the four small cards with which the member personalises the messenger, laid
// over a message centre (the host screen). Each is opened by a messenger message of its push type,
// saves one value with "portrait/saveportrait" (`mumberId`, the value, `isTask` the step's code)
// and closes; a save the service accepts refreshes the host's feed.
//
//   step  code    subtitle (no name yet / with it)                      widget       value field
//   1     "GHTX"  "亲爱的阁下~请赐予我头像吧" / "亲爱的%@~请赐予我头像吧"     picture      `PortraitUrl`
//   2     "XSMC"  "亲爱的阁下~请给我起个名字吧" / "亲爱的%@~请给我起个名字吧"   text field   `systemNickName`
//   3     "HYNC"  "阁下~该怎么叫您呢" / "阁下~%@该怎么叫您呢"                  text field   `oneselfNickName`
//   4     "LMMC"  "亲爱的阁下~请给我们的家起个名字吧"                           text field   `messageTitle`
// Steps 1 and 2 name the member's form of address, step 3 the messenger's nickname (the values last
// read from "portrait/settingMessage", `identity`); a field is prefilled with its value when known.
//
// The card: a dim layer over the host's view (grey 100/255 at 50 %; a tap closes the wizard) holding
// the card picture "back_news" at (20, 60, W - 40, its proportional height), whose lower three
// quarters hold "欢迎回来", the subtitle, the widget and "确认". While the keyboard shows, the card
// rises to y -70 on screens lower than 500 points and to 10 below 600; it returns to 60 when the
// keyboard hides (the host forwards the keyboard notifications).
//
// "确认": steps 2 and 3 refuse an empty text ("信使昵称不能为空", "我的尊称不能为空") and one that is
// not only letters, digits, Chinese characters, ".", "_" and "-" (the permitted-characters alert),
// the card staying; step 4 sends any text; step 1 sends the known picture address, or, when none was
// known on opening (or a picture was just uploaded), only refreshes the feed. A refused save shows
// the service's message as an error; a failure only hides the busy overlay. A picture picked on
// step 1 (MessengerPicturePicker) is uploaded at once with `isTask` "GHTX": accepted, it is kept
// as `iconImage`, shown in the card and "保存成功" is shown.
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "platform/ui/TextField.h"

namespace PCMNWE {
struct PortraitSave;
}

class BaseViewController;
class MessageSettingModel;
class MessengerPicturePicker;
namespace pf {
class Button;
class ImageView;
class Label;
class View;
}  // namespace pf

class MessengerWizard : public pf::TextFieldDelegate, public std::enable_shared_from_this<MessengerWizard> {
public:
    static constexpr const char* kCardImage = "back_news";
    static constexpr const char* kTitle = "欢迎回来";
    static constexpr const char* kConfirmTitle = "确认";
    static constexpr const char* kHint = "点击更换";
    static constexpr const char* kBusyText = "加载中...";
    static constexpr const char* kSavedText = "保存成功";
    static constexpr const char* kPictureMissing = "信使头像不能为空";
    static constexpr const char* kPermittedCharacters = "可输入中文、字母、数字、\"-\"、\"_\"、\".\"";
    static constexpr double kCardTop = 60;

    // What the host last read from "portrait/settingMessage".
    struct Identity {
        std::string systemString;       // the messenger's nickname
        std::string oneselfString;      // the member's form of address
        std::string portraitUrlString;  // the messenger's picture address
        // Takes the settings' names and picture that are not empty.
        void take(const MessageSettingModel& settings);
    };

    // `refresh` reloads the host's identity and feed (after a save, or a step 1 with nothing to send).
    static std::shared_ptr<MessengerWizard> create(std::weak_ptr<BaseViewController> host, std::function<void()> refresh);

    Identity identity;

    // A fresh card of step 1 to 4.
    void firstStep();
    void secondStep();
    void thirdStep();
    void fourthStep();
    void showStep(int step);
    // "确认", closing, the picture choice.
    void dealNextBtn();
    void dealRightBtn();
    void dealIcon();
    // The keyboard will show / hide.
    void keyboardWillShow();
    void keyboardWillHide();

    bool isShown() const { return dimLayer_ != nullptr; }
    const std::shared_ptr<pf::View>& card() const { return card_; }

    // pf::TextFieldDelegate: the return key ends editing.
    bool shouldReturn(pf::TextField& field) override;

private:
    MessengerWizard(std::weak_ptr<BaseViewController> host, std::function<void()> refresh);
    void createInit(int step);
    void addPicture(pf::View& main, double s);
    void addField(pf::View& main, const char* placeholder, double s);
    void save(const PCMNWE::PortraitSave& fields);
    void requestPortal(const std::string& base64);

    std::weak_ptr<BaseViewController> host_;
    std::function<void()> refresh_;
    RequestScope requests_;
    std::shared_ptr<MessengerPicturePicker> picturePicker_;
    int step_ = 0;
    bool picturePresent_ = false;
    std::shared_ptr<pf::Button> dimLayer_;
    std::shared_ptr<pf::View> card_;
    std::shared_ptr<pf::Label> subtitle_;
    std::shared_ptr<pf::Button> pictureButton_;
    std::shared_ptr<pf::ImageView> pictureView_;
    std::shared_ptr<pf::TextField> textField_;
};
