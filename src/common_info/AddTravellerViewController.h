#pragma once
// AddTravellerViewController: adds, edits ("详情") or deletes a traveller. The title of an add
// is "添加常用旅客" (travelType 1 and others) or "添加入住人" (travelType 2).
//
// An identity card (identity-card mode) needs the name, the number and an optional mobile
// number (4 rows), because age and sex follow from the number; every other certificate also
// needs family name, given name, sex and date of birth (8 rows). The form edits the record it
// is given in place: a typed field is written when it ends editing, a choice when it is made.
//
// "保存" ends editing, derives the passenger type from the birth date (from the identity number
// in identity-card mode: a child under 4,380 days), then checks the entry in a fixed order (the
// first failure shows its message and nothing is sent). Logged in, the traveller is saved
// ("traveler/saveOrUpdate"; an identity card's sex comes from the number's 17th digit) and, on
// "1000", the delegate hears of it and the form pops; a refusal shows the server's message and
// "保存" works again. Logged out, the checked record goes to the delegate at once. "删除" (an
// edited traveller not opened by a booking) asks "您确定要删除该旅客信息吗？" first.
//
// Other features open it through the route Contracts::kEditTraveller, whose completion hears of
// each save and delete (beside the delegate, which a screen of this folder may set).
//
// A 15-digit identity number is dated and sexed through its 18-digit form (birth date 19yyMMdd
// from characters 7 to 12, sex from the last digit).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class ActionSheet;
class BarButtonItem;
class DatePicker;
class Label;
struct Notification;
}  // namespace pf
class AddTravellerViewController;
class TravellerModel;
struct Nationality;

// Every method is optional.
class AddTravellerViewControllerDelegate {
public:
    virtual ~AddTravellerViewControllerDelegate() = default;
    // After a save on the service, or, logged out, after the checks passed.
    virtual void addTravellerViewControllerDelegateEditTraveller(AddTravellerViewController& form,
                                                                 const std::shared_ptr<TravellerModel>& traveller) {}
    // After a delete on the service.
    virtual void addTravellerViewControllerDelegateDeleteTraveller(AddTravellerViewController& form,
                                                                   const std::shared_ptr<TravellerModel>& traveller) {}
    // After a save or delete on the service, right after the call above.
    virtual void addTravellerViewControllerAddOrDeletedSuccess() {}
};

class AddTravellerViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public pf::TextFieldDelegate {
public:
    static constexpr const char* kEditTitle = "详情";
    static constexpr const char* kAddTravellerTitle = "添加常用旅客";
    static constexpr const char* kAddGuestTitle = "添加入住人";
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kDeleteTitle = "删除";
    static constexpr const char* kIdentityNote = "注意：姓名必须是身份证真实姓名。";
    static constexpr const char* kTicketIdentityNote = "注意：购买机票，姓名必须是身份证真实姓名。";
    static constexpr const char* kPassportNote = "注意：护照有效期必须大于6个月。";
    static constexpr const char* kDeleteQuestion = "您确定要删除该旅客信息吗？";
    static constexpr const char* kPermittedCharacters = "可输入中文、字母、数字、\"-\"、\"_\"、\".\"";
    // The text fields' tags.
    enum FieldTag { kNameTag = 100, kCertNoTag = 103, kLastNameTag = 104, kFirstNameTag = 105, kPhoneTag = 109 };
    // Child under this many days; the date-of-birth picker offers nothing later than 730 days ago.
    static constexpr int kChildDays = 4380;
    static constexpr double kLatestBirthOffset = 63072000;

    AddTravellerViewController();
    ~AddTravellerViewController() override;

    // Set by the opener before the push.
    bool isEdit = false;
    bool isOrder = false;
    std::shared_ptr<TravellerModel> travellerModel;  // none: a new record
    std::string tentCertType;                        // a new traveller's certificate type ("" = "1")
    long travelType = 0;                             // 1 flight, 2 hotel
    std::vector<std::shared_ptr<TravellerModel>> modeArrM;  // the duplicate check's list
    std::weak_ptr<AddTravellerViewControllerDelegate> delegate;
    std::function<void(const Contracts::TravellerOutcome&)> onOutcome;  // the route's completion
    long travelFromDetailVcEditindex = 0;  // kept for the opener
    unsigned long travellerSourceType = 0;


    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // "保存".
    void saveAction();
    // "删除".
    void deleteAction();
    // Takes the nationality's Chinese name and code into the record.
    void selectNationality(const Nationality& nationality);

    // The form's sheet: `buttons` from index 0 and the cancel title last; the event gets the
    // tapped index. (Its alerts are the base screen's showAlertViewWithTitle.)
    void showActionSheetWithTitle(const std::string& title, const std::vector<std::string>& buttons,
                                  const std::string& cancel, ButtonEvent event);

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // pf::TextFieldDelegate.
    void didBeginEditing(pf::TextField& field) override;
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    void didEndEditing(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "AddTravellerViewController"; }

private:
    enum class Row { Name, CertType, CertNo, LastName, FirstName, Sex, Birthday, Phone };
    struct Failure {
        std::string message;
        bool custom = false;  // customAlert ("确认") rather than the form's alert ("确定")
    };

    Row rowAt(long index) const;
    void setNote(bool identity, bool ticketWording);
    void derivePassengerType();
    std::optional<Failure> checkTraveller();
    void save();
    void sendDelete();
    void chooseCertType();
    void chooseSex();
    void showBirthdayPicker();
    void hideBirthdayPicker();
    void keyboardWillShow(const pf::Notification& note);
    void finish();
    void tellOutcome(Contracts::TravellerOutcome::Kind kind);

    bool idMode_ = true;
    std::string lastCertType_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::Label> noteLabel_;
    std::weak_ptr<pf::BarButtonItem> rightBtn_;
    std::weak_ptr<pf::TextField> editingField_;
    std::shared_ptr<pf::View> inputShield_;
    std::shared_ptr<pf::View> birthdayOverlay_;
    std::shared_ptr<pf::DatePicker> birthdayPicker_;
    ButtonEvent actionSheetEvent_;
    pf::Rect tableFrame_;
    bool observingKeyboard_ = false;
};
