#include "community/companions/AddJoinerMessageController.h"

#include "community/companions/PCMNWE+MateApply.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr long kNameTag = 1001;
constexpr long kPhoneTag = 1002;
constexpr long kLikeTag = 1003;
constexpr size_t kNameLimit = 6;
constexpr size_t kPhoneLimit = 11;
constexpr size_t kLikeLimit = 30;

pf::Font joinerFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }

// The label column and the row height: the size of "备注信息 :" in the form's font.
pf::Size joinerLabelSize() {
    return pf::TextMetrics::current().measure("备注信息 :", joinerFont(), DisplayHelpers::screenWidth() - 20);
}

void cutTo(pf::TextField& field, size_t limit) {
    if (pf::utf16Length(field.text()) > limit) field.setText(pf::substringTo(field.text(), limit));
}

void showJoinerAlert(const std::string& message) { pf::AlertView::create("提示", message, {}, "确定")->show(); }

}  // namespace

std::shared_ptr<AddJoinerMessageController> AddJoinerMessageController::create() {
    return std::make_shared<AddJoinerMessageController>();
}

void AddJoinerMessageController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("apply_meet");
    auto self = sharedSelf(this);
    pf::NotificationCenter::defaultCenter().addObserver(self, pf::TextField::kTextDidEndEditingNotification,
                                                        &AddJoinerMessageController::tfdTextChange);
    std::weak_ptr<AddJoinerMessageController> weak = self;
    const double w = DisplayHelpers::screenWidth();
    kbToolbar_ = KeyboardDoneBar::make(w, [weak] {
        if (auto s = weak.lock()) s->closeKeyboard();
    });
    view()->backgroundColor = pf::Color::rgb255(242, 242, 242);

    auto card = std::make_shared<pf::View>(pf::Rect(10, 10, w - 20, 0));
    card->backgroundColor = pf::Color::white();
    card->layer().cornerRadius = 10;
    card->clipsToBounds = true;
    view()->addSubview(card);
    const double rowHeight = joinerLabelSize().height;
    nametext_ = addRow(card, 15, "姓      名:", "请输入参与者姓名", kNameTag);
    phonetext_ = addRow(card, 15 + rowHeight + 30, "电话号码:", "请输入参与者电话号码", kPhoneTag);
    phonetext_->setText(GlobalUtils::getMobile());
    phonetext_->keyboardType = pf::KeyboardType::NumberPad;
    phonetext_->addTarget(self, &AddJoinerMessageController::textfieldContentChange, pf::ControlEvents::EditingChanged);
    liketext_ = addRow(card, 15 + 2 * (rowHeight + 30), "自我推荐:", "会拍照，拎包入住等", kLikeTag);
    // The separators lie 15 below the first two labels.
    for (int row = 1; row <= 2; ++row) {
        const double labelBottom = 15 + row * rowHeight + (row - 1) * 30;
        auto separator = std::make_shared<pf::View>(pf::Rect(5, labelBottom + 15, w - 30, 0.5));
        separator->backgroundColor = pf::Color::rgb255(202, 202, 202);
        card->addSubview(separator);
    }
    const pf::Rect c = card->frame();
    card->setFrame({c.minX(), c.minY(), c.width(), 15 + 3 * rowHeight + 2 * 30 + 15});

    auto submit = std::make_shared<pf::Button>(pf::Rect(20, card->frame().maxY() + 20, w - 40, 44));
    submit->setTitle("确定报名", pf::ControlState::Normal);
    submit->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    submit->backgroundColor = pf::Color::rgb255(253, 55, 96);
    submit->layer().cornerRadius = 10;
    submit->clipsToBounds = true;
    submit->addTarget(self, &AddJoinerMessageController::commonBtnClick, pf::ControlEvents::TouchUpInside);
    view()->addSubview(submit);
}

std::shared_ptr<pf::TextField> AddJoinerMessageController::addRow(const std::shared_ptr<pf::View>& card, double y,
                                                                 const std::string& title, const std::string& placeholder,
                                                                 long tag) {
    const pf::Size size = joinerLabelSize();
    auto label = std::make_shared<pf::Label>(pf::Rect(10, y, size.width, size.height));
    label->setText(title);
    label->setFont(joinerFont());
    label->setTextColor(pf::Color::black());
    label->backgroundColor = pf::Color::white();
    card->addSubview(label);
    const double w = DisplayHelpers::screenWidth();
    auto field = std::make_shared<pf::TextField>(pf::Rect(size.width + 10, y, w - 30 - label->frame().maxX(), size.height));
    field->setFont(joinerFont());
    field->setPlaceholder(placeholder);
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->inputAccessoryView = kbToolbar_;
    field->tag = tag;
    card->addSubview(field);
    return field;
}

void AddJoinerMessageController::textfieldContentChange() {
    // Eleven characters at most: a longer text keeps its first eleven.
    cutTo(*phonetext_, kPhoneLimit);
}

void AddJoinerMessageController::tfdTextChange(const pf::Notification& note) {
    if (note.object == nametext_) cutTo(*nametext_, kNameLimit);
    if (note.object == liketext_) cutTo(*liketext_, kLikeLimit);
}

void AddJoinerMessageController::closeKeyboard() { view()->endEditing(true); }

void AddJoinerMessageController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) { closeKeyboard(); }

void AddJoinerMessageController::commonBtnClick() {
    if (nametext_->text().empty() || phonetext_->text().empty()) {
        showJoinerAlert("请确定信息是否填写完整！");
        return;
    }
    if (!CheckUtils::isValidatePhone(phonetext_->text())) {
        showJoinerAlert("请输入正确的手机号码！");
        return;
    }
    closeKeyboard();
    postSignUpRequest();
}

void AddJoinerMessageController::postSignUpRequest() {
    ProgressOverlayPCM::showMessagePCM("提交中...");
    std::weak_ptr<AddJoinerMessageController> weak = sharedSelf(this);
    // Outside the screen's requests on purpose: the service keeps an application it accepted, so
    // the opener's completion runs even when the member has gone back meanwhile.
    PCMNWE::applyMate(GlobalUtils::getMemberId(), mateId_, nametext_->text(), phonetext_->text(), liketext_->text(),
                      [weak, done = changeTitleAndSaveBlack_](const ServiceReply& reply) {
                          auto s = weak.lock();
                          if (reply.accepted()) {
                              ProgressOverlayPCM::hideHUDPCMWithText("报名成功！", true);
                              if (done) done();
                              if (!s) return;
                              if (auto nav = s->navigationController()) nav->popViewController(true);
                              return;
                          }
                          ProgressOverlayPCM::hideHUDPCM();
                          if (!s || reply.handled()) return;
                          ProgressOverlayPCM::showErrorToView(reply.failed() ? std::string("提交失败") : reply.message,
                                                              s->view());
                      });
}
