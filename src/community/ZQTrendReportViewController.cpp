#include "community/ZQTrendReportViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/PCMNWE+Community.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

const std::vector<std::string> kReasons{"涉黄暴力", "垃圾广告", "敏感信息", "虚假诈骗", "其它"};
constexpr size_t kMostReasons = 3;
pf::Font reportFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

void ZQTrendReportViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    view()->backgroundColor = pf::Color::rgb255(247, 247, 247);
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double w = screen.width;
    const auto& metrics = pf::TextMetrics::current();
    const std::string promptText = "举报该问题的原因是以下哪几方面(最多可选3个):";
    auto prompt = std::make_shared<pf::Label>();
    prompt->setFont(reportFont(14));
    prompt->numberOfLines = 0;
    prompt->setTextColor(pf::Color::rgb255(26, 26, 26));
    prompt->setText(promptText);
    prompt->setFrame({15, 15, w - 30, metrics.measure(promptText, prompt->font(), w - 30).height + 5});
    view()->addSubview(prompt);
    const double top = prompt->frame().maxY() + 10;
    containView_ = std::make_shared<pf::View>(pf::Rect(0, top, w, screen.height - 180 - top));
    view()->addSubview(containView_);
    buttonSize_ = {metrics.measure(kReasons.front(), reportFont(14), w - 20).width + 30, w * 30 / 320};
    auto self = sharedSelf(this);
    for (size_t i = 0; i < kReasons.size(); ++i) {
        auto button = pf::Button::create();
        button->setTitle(kReasons[i], pf::ControlState::Normal);
        button->titleLabel()->setFont(reportFont(14));
        button->setTitleColor(pf::Color::lightGray(), pf::ControlState::Normal);
        button->setTitleColor(pf::Color::white(), pf::ControlState::Selected);
        button->setBackgroundImage(ImageCommon::imageWithColor(pf::Color::white()), pf::ControlState::Normal);
        button->setBackgroundImage(ImageCommon::imageWithColor(pf::Color::rgb255(253, 55, 96)), pf::ControlState::Selected);
        button->adjustsImageWhenHighlighted = false;
        button->clipsToBounds = true;
        button->layer().cornerRadius = 3;
        button->layer().borderWidth = 0.5;
        button->layer().borderColor = pf::Color::lightGray();
        button->tag = long(i);
        std::weak_ptr<ZQTrendReportViewController> weak = self;
        std::weak_ptr<pf::Button> weakButton = button;
        button->addAction([weak, weakButton](pf::Control&) {
            auto s = weak.lock();
            auto b = weakButton.lock();
            if (s && b) s->btnClick(*b);
        }, pf::ControlEvents::TouchUpInside);
        containView_->addSubview(button);
        btnArray_.push_back(button);
    }
    commitButton_ = std::make_shared<pf::Button>(pf::Rect(10, screen.height - 180, w - 20, 44));
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    commitButton_->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    commitButton_->setTitle("提交", pf::ControlState::Normal);
    commitButton_->titleLabel()->setFont(reportFont(17));
    commitButton_->clipsToBounds = true;
    commitButton_->layer().cornerRadius = 3;
    commitButton_->addTarget(self, &ZQTrendReportViewController::commitBtnDidClicked, pf::ControlEvents::TouchUpInside);
    view()->addSubview(commitButton_);
}

void ZQTrendReportViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const double w = pf::Screen::main().bounds().width();
    const double bw = buttonSize_.width;
    const double bh = buttonSize_.height;
    for (size_t i = 0; i < btnArray_.size(); ++i) {
        btnArray_[i]->setFrame({20 + double(i % 3) * (bw + (w - 40 - 3 * bw) / 2), double(i / 3) * (bh + 20), bw, bh});
    }
}

void ZQTrendReportViewController::btnClick(pf::Button& button) {
    size_t selected = 0;
    for (const auto& b : btnArray_) selected += b->isSelected() ? 1 : 0;
    if (button.isSelected()) {
        button.setSelected(false);
    } else if (selected < kMostReasons) {
        button.setSelected(true);
    }
}

void ZQTrendReportViewController::commitBtnDidClicked() {
    std::string content;
    for (const auto& b : btnArray_) {
        if (!b->isSelected()) continue;
        content += (content.empty() ? "" : "、") + b->titleForState(pf::ControlState::Normal);
    }
    if (content.empty()) {
        customAlert("请选择举报内容!");
        return;
    }
    if (GlobalUtils::isUserLogin()) {
        postTrendReportDataWithContent(content);
        return;
    }
    std::weak_ptr<ZQTrendReportViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, content](const Contracts::LoggedIn&) {
        if (auto s = weak.lock(); s && GlobalUtils::isUserLogin()) s->postTrendReportDataWithContent(content);
    });
}

void ZQTrendReportViewController::postTrendReportDataWithContent(const std::string& content) {
    commitButton_->setEnabled(false);
    std::weak_ptr<ZQTrendReportViewController> weak = sharedSelf(this);
    const PCMNWE::Report report{
        .memberId = GlobalUtils::getMemberId(), .content = content, .kind = type_, .targetId = matId_};
    requests().add(PCMNWE::createReport(report, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->commitButton_->setEnabled(true);
        if (!reply.accepted()) return;
        auto alert = pf::AlertView::create("提示", "提交成功，我们会尽快审核", {}, "确定");
        alert->show();
        if (auto nav = s->navigationController()) nav->popViewController(true);
    }));
}
