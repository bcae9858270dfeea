#pragma once
// RedEnvelopeFormViewController: the form that wraps points into a red envelope, in its two
// kinds: normal (NormalRedEnvelopeViewController, "普通红包": the amount typed is one envelope's,
// every envelope holds the same) and lucky (RiskyRedEnvelopeViewController, "拼手气红包": the
// amount typed is the total, shared out at random by the service).
//
// The member types the number of envelopes (digits only, at most 100), the amount in yuan (two
// decimals at most) or in points (one yuan is 500 points; typing into one unit empties the other)
// and a wish. The limits are kept while typing (200 yuan or 100000 points an envelope, 2000 yuan
// or 1000000 points in all) and the total line shows the total in both units, computed exactly
// from the typed digits. The send button checks the minimum total (1000 points), the balance (the
// prompt whose "立即充值" opens the top-up for the shortfall), the payment password (the prompt to
// set one, or the keypad unless payments go without it), then posts the envelope; an accepted
// envelope clears the form and raises the "红包已包好" sheet, whose WeChat share, once confirmed,
// returns to the red-envelope home.
//
// Appearing hides the navigation bar (the form's own top bar has the back control) and asks for
// the payment-password details, the balance and the default wish (the lucky form asks for the
// balance first); the form stays under the loading view until a balance is accepted. The balance
// is asked for again whenever the application returns to the foreground.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/TextField.h"

struct ServiceReply;
class ProgressOverlay;
class ShareDataModel;
namespace pf {
class Button;
class Label;
class ScrollView;
class View;
}  // namespace pf

class RedEnvelopeFormViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    enum class Kind { Normal, Lucky };

    static constexpr const char* kDefaultWish = "恭喜发财，大吉大利！";
    static constexpr const char* kWishCode = "appMarkedWords";
    // Accessibility ids of the fields.
    static constexpr const char* kCountId = "redEnvelopeCount";
    static constexpr const char* kYuanId = "redEnvelopeYuan";
    static constexpr const char* kScoreId = "redEnvelopeScore";
    static constexpr const char* kWishId = "redEnvelopeWish";
    static constexpr const char* kSendId = "redEnvelopeSend";
    static constexpr const char* kTotalId = "redEnvelopeTotal";

    explicit RedEnvelopeFormViewController(Kind kind);
    ~RedEnvelopeFormViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // pf::TextFieldDelegate: the input filter.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;

    // The balance again (the foreground and the error page's reload).
    void getTotalScore();

private:
    struct Limits {
        int64_t single = 0;  // one envelope, in the unit's whole numbers
        int64_t total = 0;
        std::string singleWarn;
        std::string totalWarn;
    };

    void buildForm();
    std::shared_ptr<pf::TextField> addRow(double& y, const std::string& caption, const std::string& placeholder,
                                          const std::string& id, std::shared_ptr<pf::Label>* tip,
                                          std::shared_ptr<pf::Label>* unit, const std::string& unitText);
    void observe();
    void getInForMation();
    void getWishWords();
    void balanceReplied(const ServiceReply& reply);

    bool yuanActive() const;
    Limits limits() const;
    void setScoreTextField(const std::shared_ptr<pf::TextField>& field);
    void greyUnits();
    bool filterNormal(pf::TextField& field, const std::string& candidate);
    bool filterLucky(pf::TextField& field, const std::string& candidate);
    void updateScoreLabelWithAmount(const std::string& total, bool isMoney);

    void sureButtonAction();
    void askPassword();
    void passwordOutcome(int kind);
    void showShortage(int64_t shortfall);
    void sendRedEnvelope();
    void sendReplied(const ServiceReply& reply);
    void shareToWeChat(const ShareDataModel& content);
    // While the keyboard is up, what it and its "完成" bar cover of the form is the form's bottom
    // inset (the send button scrolls clear of them); a points or wish field they would cover moves
    // up to 10 points above them. When the keyboard hides the inset goes and the form returns to
    // its start.
    void keyboardWillShow(const pf::Value& userInfo);
    void keyboardWillHide();

    Kind kind_;
    std::shared_ptr<pf::View> topBar_;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::View> bgView_;
    std::shared_ptr<pf::TextField> countTextField_;
    std::shared_ptr<pf::TextField> amountTextField_yuan_;
    std::shared_ptr<pf::TextField> amountTextField_score_;
    std::shared_ptr<pf::TextField> desckTextField_;
    std::shared_ptr<pf::TextField> scoreTextField_;  // the active amount field
    std::shared_ptr<pf::Label> amountTipLabel_yuan_, amountUnitLabel_yuan_;
    std::shared_ptr<pf::Label> amountTipLabel_score_, amountUnitLabel_score_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Button> sureButton_;
    std::shared_ptr<ProgressOverlay> hud_;
    std::optional<std::string> totalScore_;  // the usable points, once a balance is accepted
    int64_t totalScoreWillShare_ = 0;
    std::string redEnvelopeMark_ = kDefaultWish;
    bool readyToShare_ = false;
    bool observing_ = false;
};
