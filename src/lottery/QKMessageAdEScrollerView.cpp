#include "lottery/QKMessageAdEScrollerView.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDrawModel.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

// A name this long or longer, holding a wide character, is shortened.
constexpr size_t kLongName = 9;
constexpr size_t kKept = 3;

bool isWide(char16_t unit) { return unit >= 0x0800 && (unit < 0xD800 || unit > 0xDFFF); }

// newStrWithStr:andIndex: the first and the last `kept` units around "**".
std::string shortened(const std::u16string& units, size_t kept) {
    return pf::fromUtf16(units.substr(0, kept)) + "**" + pf::fromUtf16(units.substr(units.size() - kept));
}

}  // namespace

QKMessageAdEScrollerView::QKMessageAdEScrollerView(const pf::Rect& frame,
                                                   const std::vector<std::shared_ptr<LotteryDrawModel>>& rows)
    : pf::View(frame), titleArray_(rows) {
    if (!rows.empty()) titleArray_.push_back(rows.front());
    const pf::Rect b = bounds();
    scrollView_ = std::make_shared<pf::ScrollView>(b);
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->setContentSize({b.width(), b.height() * double(titleArray_.size())});
    for (size_t i = 0; i < titleArray_.size(); ++i) {
        const LotteryDrawModel& row = *titleArray_[i];
        auto label = std::make_shared<pf::Label>(pf::Rect(0, b.height() * double(i), b.width(), b.height()));
        label->tag = long(i);
        label->setFont(pf::Font::system(12));
        label->setLineBreakMode(pf::LineBreakMode::Clip);
        const std::string text = lineText(row);
        pf::AttributedString styled(text);
        styled.addFont(pf::Font::system(12), {0, styled.length()});
        styled.addForegroundColor(pf::Color::rgb255(128, 128, 128), {0, styled.length()});
        const pf::Range winner = pf::rangeOf(text, winnerText(row));
        if (winner.found()) styled.addForegroundColor(pf::Color::rgb255(253, 55, 96), winner);
        label->setAttributedText(styled);
        label->userInteractionEnabled = true;
        const long tag = long(i);
        label->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([this, tag](pf::GestureRecognizer&) {
            labelClick(tag);
        }));
        scrollView_->addSubview(label);
    }
    scrollView_->setContentOffset({0, 0});
    addSubview(scrollView_);
    scrollView_->scrollEnabled = false;
}

QKMessageAdEScrollerView::~QKMessageAdEScrollerView() { stopTimer(); }

std::string QKMessageAdEScrollerView::checkTheTypsOfString(const std::string& name) {
    if (name.empty()) return name;
    const std::u16string units = pf::toUtf16(name);
    bool wide = false;
    for (char16_t unit : units) wide = wide || isWide(unit);
    return wide && units.size() >= kLongName ? shortened(units, kKept) : name;
}

std::string QKMessageAdEScrollerView::winnerText(const LotteryDrawModel& row) {
    if (!row.name.empty()) return checkTheTypsOfString(row.name);
    if (!row.mobile.empty()) return DisplayHelpers::maskedMobile(row.mobile);
    return " ";
}

std::string QKMessageAdEScrollerView::lineText(const LotteryDrawModel& row) {
    return "恭喜" + winnerText(row) + row.createDate + "抽中了" + row.gameName;
}

void QKMessageAdEScrollerView::didMoveToWindow() {
    pf::View::didMoveToWindow();
    if (!window()) {
        stopTimer();
        return;
    }
    if (timer_) return;
    // The run loop holds the timer; the ticker reaches it weakly and ends it when it leaves.
    timer_ = pf::Timer::scheduled(kStepInterval, true, sharedSelf(this), &QKMessageAdEScrollerView::timerFired);
}

void QKMessageAdEScrollerView::timerFired(pf::Timer&) { showNextImage(); }

void QKMessageAdEScrollerView::showNextImage() {
    const double height = bounds().height();
    stepHeight_ = long(std::trunc(double(stepHeight_) + height));
    const double last = double(titleArray_.size()) - 1;
    if (scrollView_->contentOffset().y < last * scrollView_->bounds().height()) {
        scrollView_->setContentOffset({0, double(stepHeight_)}, true);
    } else {
        // The repeated first line shows: back to the top, where the same line stands.
        scrollView_->setContentOffset({0, 0});
        stepHeight_ = 0;
    }
}

void QKMessageAdEScrollerView::labelClick(long tag) {
    const long index = tag == long(titleArray_.size()) - 1 ? 0 : tag;
    if (auto delegate = delegate_.lock()) delegate->enterToDetails(index);
}

void QKMessageAdEScrollerView::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
