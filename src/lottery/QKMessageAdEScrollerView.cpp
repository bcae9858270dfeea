#include "lottery/QKMessageAdEScrollerView.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryWinners.h"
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

QKMessageAdEScrollerView::QKMessageAdEScrollerView(const pf::Rect& frame, std::shared_ptr<const LotteryWinners> rows)
    : pf::View(frame), rows_(std::move(rows)), lines_(rows_ && !rows_->empty() ? rows_->size() + 1 : 0) {
    const pf::Rect b = bounds();
    scrollView_ = std::make_shared<pf::ScrollView>(b);
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->setContentSize({b.width(), b.height() * double(lines_)});
    for (size_t i = 0; i < std::min(kLabels, lines_); ++i) {
        auto label = std::make_shared<pf::Label>(pf::Rect(0, 0, b.width(), b.height()));
        label->tag = -1;
        label->hidden = true;
        label->setFont(pf::Font::system(12));
        label->setLineBreakMode(pf::LineBreakMode::Clip);
        label->userInteractionEnabled = true;
        // A label shows one line after another: a tap tells the line it shows now.
        label->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>(
            [this, shown = label.get()](pf::GestureRecognizer&) { labelClick(shown->tag); }));
        scrollView_->addSubview(label);
        labels_[i] = std::move(label);
    }
    scrollView_->setContentOffset({0, 0});
    showLines(0, 0);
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

void QKMessageAdEScrollerView::showLines(double from, double to) {
    if (lines_ == 0) return;
    const double height = bounds().height();
    if (height <= 0) {
        showLine(0);
        return;
    }
    const double top = std::max(0.0, std::min(from, to)), bottom = std::max(from, to) + height;
    const size_t first = size_t(std::floor(top / height));
    // The lines that reach into [top, bottom), no more than the labels.
    const size_t end = std::min({lines_, size_t(std::ceil(bottom / height)), first + kLabels});
    for (size_t line = first; line < end; ++line) showLine(line);
}

void QKMessageAdEScrollerView::showLine(size_t line) {
    pf::Label& label = *labels_[line % kLabels];
    if (label.tag == long(line) && !label.hidden) return;
    const pf::Rect b = bounds();
    label.setFrame(pf::Rect(0, b.height() * double(line), b.width(), b.height()));
    label.tag = long(line);
    label.hidden = false;
    // The repeated line is the first row's.
    const auto row = rows_->row(line + 1 == lines_ ? 0 : line);
    const std::string text = lineText(*row);
    pf::AttributedString styled(text);
    styled.addFont(pf::Font::system(12), {0, styled.length()});
    styled.addForegroundColor(pf::Color::rgb255(128, 128, 128), {0, styled.length()});
    const pf::Range winner = pf::rangeOf(text, winnerText(*row));
    if (winner.found()) styled.addForegroundColor(pf::Color::rgb255(253, 55, 96), winner);
    label.setAttributedText(styled);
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
    const double last = double(lines_) - 1;
    const double from = scrollView_->contentOffset().y;
    if (from < last * scrollView_->bounds().height()) {
        // The line coming into view is made as the strip starts to move.
        showLines(from, double(stepHeight_));
        scrollView_->setContentOffset({0, double(stepHeight_)}, true);
    } else {
        // The repeated first line shows: back to the top, where the same line stands.
        scrollView_->setContentOffset({0, 0});
        stepHeight_ = 0;
        showLines(0, 0);
    }
}

void QKMessageAdEScrollerView::labelClick(long tag) {
    if (tag < 0) return;
    const long index = tag == long(lines_) - 1 ? 0 : tag;
    if (auto delegate = delegate_.lock()) delegate->enterToDetails(index);
}

void QKMessageAdEScrollerView::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
