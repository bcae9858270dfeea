#include "wallet/PCMOnlineFeedbackHeaderView.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "widgets/PlaceholderTextView.h"

namespace {

const pf::Color kTitleGrey = pf::Color::white(43.0 / 255);
const pf::Color kInputGrey = pf::Color::white(153.0 / 255);
const pf::Color kLineGrey = pf::Color::white(217.0 / 255);
const pf::Color kCounterRed = pf::Color::rgb255(255, 0, 79);
constexpr double kDescTop = 10;
constexpr double kDescHeight = 185;
constexpr double kUserInfoTop = 205;
constexpr double kButtonGap = 20;
constexpr const char* kCounterHead = "还可以输入";
constexpr const char* kCounterTail = "字";

int formStep() { return DisplayHelpers::screenFontStep(); }

std::shared_ptr<pf::View> line(const pf::Rect& frame) {
    auto view = std::make_shared<pf::View>(frame);
    view->backgroundColor = kLineGrey;
    return view;
}

std::shared_ptr<pf::Label> titleLabel(const pf::Rect& frame, const std::string& text, double size) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setFont(pf::Font::system(size + formStep()));
    label->setTextColor(kTitleGrey);
    label->setText(text);
    return label;
}

std::shared_ptr<pf::TextField> inputField(const pf::Rect& frame, long tag, const std::string& placeholder,
                                          pf::KeyboardType keyboard) {
    auto field = std::make_shared<pf::TextField>(frame);
    field->setFont(pf::Font::system(13 + formStep()));
    field->setTextColor(kInputGrey);
    field->backgroundColor = pf::Color::clear();
    field->tag = tag;
    field->autocapitalizationType = pf::AutocapitalizationType::None;
    field->keyboardType = keyboard;
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->borderStyle = pf::TextBorderStyle::None;
    field->setPlaceholder(placeholder);
    return field;
}

}  // namespace

std::shared_ptr<PCMOnlineFeedbackHeaderView> PCMOnlineFeedbackHeaderView::createOnlineFeedbackHeaderView() {
    auto form = std::make_shared<PCMOnlineFeedbackHeaderView>();
    std::weak_ptr<PCMOnlineFeedbackHeaderView> weak = form;
    form->commitButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->commitButtonDidClicked();
        },
        pf::ControlEvents::TouchUpInside);
    return form;
}

double PCMOnlineFeedbackHeaderView::headerViewHeight() {
    return DisplayHelpers::widthScale(122) + 195 + 30 + DisplayHelpers::widthScale(40) + 8;
}

PCMOnlineFeedbackHeaderView::PCMOnlineFeedbackHeaderView()
    : pf::View(pf::Rect(0, 0, DisplayHelpers::screenWidth(), headerViewHeight())) {
    const double W = DisplayHelpers::screenWidth();
    backgroundColor = pf::Color::white(243.0 / 255);

    auto descView = std::make_shared<pf::View>(pf::Rect(10, kDescTop, W - 20, kDescHeight));
    descView->backgroundColor = pf::Color::white();
    descView->layer().cornerRadius = 3;
    descView->clipsToBounds = true;
    addSubview(descView);
    setupTextView(*descView);

    auto userInfoView = std::make_shared<pf::View>(pf::Rect(10, kUserInfoTop, W - 20, DisplayHelpers::widthScale(122)));
    userInfoView->backgroundColor = pf::Color::white();
    userInfoView->layer().cornerRadius = 3;
    userInfoView->clipsToBounds = true;
    addSubview(userInfoView);
    setupUserInfo(*userInfoView);

    commitButton_ = std::make_shared<pf::Button>(
        pf::Rect(10, userInfoView->frame().maxY() + kButtonGap, W - 20, DisplayHelpers::widthScale(40)));
    commitButton_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    commitButton_->setTitle(kCommitTitle, pf::ControlState::Normal);
    commitButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    commitButton_->titleLabel()->setFont(pf::Font::system(16 + formStep()));
    commitButton_->layer().cornerRadius = 5;
    commitButton_->clipsToBounds = true;
    addSubview(commitButton_);
}

void PCMOnlineFeedbackHeaderView::setupTextView(pf::View& descView) {
    const double W = DisplayHelpers::screenWidth();
    descTitleLabel_ = titleLabel(pf::Rect(10, 0, W - 40, 40), kDescTitle, 14);
    descView.addSubview(descTitleLabel_);
    descTextView_ = PlaceholderTextView::create(pf::Rect(10, 40, W - 50, 99));
    descTextView_->setFont(pf::Font::system(13 + formStep()));
    descTextView_->setTextColor(kInputGrey);
    descTextView_->setPlaceholderColor(kInputGrey);
    descTextView_->setPlaceholder(kDescPlaceholder);
    descTextView_->returnKeyType = pf::ReturnKeyType::Default;
    descTextView_->autocapitalizationType = pf::AutocapitalizationType::None;
    descTextView_->backgroundColor = pf::Color::clear();
    descView.addSubview(descTextView_);
    tipLabel_ = std::make_shared<pf::Label>(pf::Rect(10, descTextView_->frame().maxY(), W - 50, 21));
    tipLabel_->backgroundColor = pf::Color::clear();
    tipLabel_->setTextAlignment(pf::TextAlignment::Right);
    tipLabel_->setFont(pf::Font::system(12 + formStep()));
    tipLabel_->setTextColor(kCounterRed);
    descView.addSubview(tipLabel_);
}

void PCMOnlineFeedbackHeaderView::setupUserInfo(pf::View& userInfoView) {
    const double W = DisplayHelpers::screenWidth();
    const double row = DisplayHelpers::widthScale(40);
    userInfoView.addSubview(titleLabel(pf::Rect(10, 0, W - 40, row), "联系方式（选填）", 14));
    userInfoView.addSubview(line(pf::Rect(0, row, W - 20, 1)));
    userInfoView.addSubview(titleLabel(pf::Rect(10, row + 1, 70, row), "手机号码", 13));
    phoneField_ = inputField(pf::Rect(85, row + 1, W - 115, row), kPhoneTag, kPhonePlaceholder, pf::KeyboardType::NumberPad);
    userInfoView.addSubview(phoneField_);
    userInfoView.addSubview(line(pf::Rect(10, 2 * row + 1, W - 40, 1)));
    userInfoView.addSubview(titleLabel(pf::Rect(10, 2 * row + 2, 70, row), "电子邮箱", 13));
    emailField_ = inputField(pf::Rect(85, 2 * row + 2, W - 115, row), kEmailTag, kEmailPlaceholder,
                             pf::KeyboardType::EmailAddress);
    userInfoView.addSubview(emailField_);
    userInfoView.addSubview(line(pf::Rect(80, row + 1, 1, 2 * row + 1)));
}

void PCMOnlineFeedbackHeaderView::setAllowLength(const std::string& allowLength) {
    allowLength_ = allowLength;
    pf::AttributedString counter(kCounterHead + allowLength + kCounterTail);
    const pf::Font font = pf::Font::system(12 + formStep());
    const size_t head = pf::utf16Length(kCounterHead);
    counter.addForegroundColor(pf::Color::black(), {0, head});
    counter.addFont(font, {0, head});
    counter.addForegroundColor(pf::Color::black(), {counter.length() - 1, 1});
    counter.addFont(font, {counter.length() - 1, 1});
    tipLabel_->setAttributedText(counter);
}

void PCMOnlineFeedbackHeaderView::commitButtonDidClicked() {
    if (auto d = delegate.lock()) d->onlineFeedbackHeaderViewDidClickedCommitButton(*this);
}
