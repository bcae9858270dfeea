#include "community/companions/PostAssessViewController.h"

#include "community/companions/PCMNWE+MateApply.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr size_t kAssessLimit = 80;

struct ScoreButton {
    long tag;
    long score;
    const char* title;
    const char* normal;
    const char* selected;
};
constexpr ScoreButton kScoreButtons[] = {
    {10, 1, "好评", "haoping", "goodassess"},
    {11, 0, "中评", "zhongping", "sosoassess"},
    {12, -1, "差评", "chaping", "badassess"},
};

pf::Font assessFormFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<PostAssessViewController> PostAssessViewController::create() {
    return std::make_shared<PostAssessViewController>();
}

void PostAssessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("submit_meet_comment");
    view()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    setTitle("评价");
    const double w = DisplayHelpers::screenWidth();
    head_height_ = w == 320 ? 90 : w / 320 * 85;
    // The header box with the three score buttons side by side.
    auto top_containView = std::make_shared<pf::View>(pf::Rect(10, 10, w - 20, head_height_ - 20));
    top_containView->backgroundColor = pf::Color::white();
    top_containView->layer().cornerRadius = 5;
    top_containView->clipsToBounds = true;
    view()->addSubview(top_containView);
    auto self = sharedSelf(this);
    const double slot = (w - 20) / 3;
    const double side = 34;
    for (size_t i = 0; i < std::size(kScoreButtons); ++i) {
        const ScoreButton& s = kScoreButtons[i];
        auto button = std::make_shared<pf::Button>(
            pf::Rect(slot * double(i) + (slot - side) / 2, (head_height_ - 20 - side) / 2, side, side));
        button->tag = s.tag;
        button->layer().cornerRadius = 17;
        button->clipsToBounds = true;
        button->setImage(pf::Image::named(s.normal), pf::ControlState::Normal);
        button->setImage(pf::Image::named(s.selected), pf::ControlState::Selected);
        button->accessibilityLabel = s.title;
        button->addTarget(self, &PostAssessViewController::iconImageClick, pf::ControlEvents::TouchUpInside);
        top_containView->addSubview(button);
        iconImage_.push_back(button);
    }
    iconImageClick(*iconImage_.front());
    setupTextView();
    setAllowLength(0);
}

void PostAssessViewController::iconImageClick(pf::Button& button) {
    for (const auto& b : iconImage_) b->setSelected(false);
    button.setSelected(true);
    for (const ScoreButton& s : kScoreButtons) {
        if (s.tag == button.tag) score_ = s.score;
    }
}

void PostAssessViewController::setupTextView() {
    const double w = DisplayHelpers::screenWidth();
    const double boxWidth = w - 20;
    auto box = std::make_shared<pf::View>(
        pf::Rect(10, w == 320 ? 90 : w / 320 * 85 + 20, boxWidth, DisplayHelpers::widthScale(150)));
    box->backgroundColor = pf::Color::white();
    box->layer().cornerRadius = 5;
    box->clipsToBounds = true;
    view()->addSubview(box);

    descTextView_ = PlaceholderTextView::create(pf::Rect(10, 0, boxWidth - 20, DisplayHelpers::widthScale(125)));
    descTextView_->setFont(assessFormFont(15));
    descTextView_->setTextColor(pf::Color::rgb255(153, 153, 153));
    descTextView_->setPlaceholder("请输入评价内容");
    descTextView_->setPlaceholderColor(pf::Color::rgb255(153, 153, 153));
    descTextView_->returnKeyType = pf::ReturnKeyType::Done;
    descTextView_->autocapitalizationType = pf::AutocapitalizationType::None;
    descTextView_->backgroundColor = pf::Color::clear();
    descTextView_->setDelegate(std::static_pointer_cast<pf::TextViewDelegate>(sharedSelf(this)));
    box->addSubview(descTextView_);

    tipLabel_ = std::make_shared<pf::Label>(pf::Rect(10, descTextView_->frame().maxY(), w - 60, 20));
    tipLabel_->setTextAlignment(pf::TextAlignment::Right);
    tipLabel_->setFont(assessFormFont(14));
    tipLabel_->setTextColor(pf::Color::black());
    tipLabel_->backgroundColor = pf::Color::clear();
    box->addSubview(tipLabel_);

    auto strip = std::make_shared<pf::View>(pf::Rect(10, box->frame().maxY() + 10, boxWidth, DisplayHelpers::widthScale(65)));
    strip->backgroundColor = pf::Color::clear();
    view()->addSubview(strip);
    auto submit = std::make_shared<pf::Button>(
        pf::Rect(0, DisplayHelpers::widthScale(12.5), boxWidth, DisplayHelpers::widthScale(40)));
    submit->setTitle("提交", pf::ControlState::Normal);
    submit->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    submit->titleLabel()->setFont(assessFormFont(15));
    submit->backgroundColor = pf::Color::rgb255(253, 55, 96);
    submit->layer().cornerRadius = 5;
    submit->clipsToBounds = true;
    submit->addTarget(sharedSelf(this), &PostAssessViewController::postbtnClick, pf::ControlEvents::TouchUpInside);
    strip->addSubview(submit);
}

void PostAssessViewController::setAllowLength(long length) {
    tipLabel_->setAttributedText(pf::AttributedString(pf::format("%ld/%d", length, int(kAssessLimit))));
}

bool PostAssessViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range, const std::string& replacement) {
    // A line break closes the keyboard; the change itself is taken.
    if (replacement == "\n") view.resignFirstResponder();
    return true;
}

void PostAssessViewController::didChange(pf::TextView&) {
    const std::string text = descTextView_->text();
    if (text.empty()) descTextView_->setPlaceholder("请输入评价内容");
    const size_t length = pf::utf16Length(text);
    if (length > kAssessLimit) {
        descTextView_->setText(pf::substringTo(text, kAssessLimit));
        setAllowLength(long(kAssessLimit));
        return;
    }
    setAllowLength(long(length));
}

void PostAssessViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) { view()->endEditing(true); }

void PostAssessViewController::postbtnClick() {
    view()->endEditing(true);
    if (descTextView_->text().empty()) {
        pf::AlertView::create("提示", "请输入评价内容", {}, "确定")->show();
        return;
    }
    PostAssessData();
}

void PostAssessViewController::PostAssessData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<PostAssessViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::createAppraise(GlobalUtils::getMemberId(), mateid_, bMemberId_, score_,
                                          descTextView_->text(), [weak](const ServiceReply& reply) {
                                              auto s = weak.lock();
                                              if (!s) return;
                                              ViewLoading::endLoading(s->view());
                                              if (reply.failed()) {
                                                  ProgressOverlayPCM::showError("提交失败");
                                                  return;
                                              }
                                              if (!reply.accepted()) return;
                                              ProgressOverlayPCM::showSuccess("提交成功");
                                              if (auto nav = s->navigationController()) nav->popViewController(true);
                                          }));
}
