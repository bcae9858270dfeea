#include "account/CLLockView.h"

#include <algorithm>
#include <cmath>

#include "account/CLLockItemView.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Touch.h"

namespace {

// The part of the segment a + t (b - a), t in [0, 1], inside the circle (centre, radius), as a
// parameter interval; empty when the segment misses it.
std::pair<double, double> insideCircle(pf::Point a, pf::Point b, pf::Point centre, double radius) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double fx = a.x - centre.x, fy = a.y - centre.y;
    const double qa = dx * dx + dy * dy;
    const double qb = 2 * (fx * dx + fy * dy);
    const double qc = fx * fx + fy * fy - radius * radius;
    const double disc = qb * qb - 4 * qa * qc;
    if (qa <= 0 || disc <= 0) return {1, 0};
    const double root = std::sqrt(disc);
    return {std::max(0.0, (-qb - root) / (2 * qa)), std::min(1.0, (-qb + root) / (2 * qa))};
}

}  // namespace

CLLockView::CLLockView() {
    backgroundColor = pf::Color::clear();
    for (int i = 0; i < 9; ++i) {
        auto item = std::make_shared<CLLockItemView>();
        item->tag = i;
        items_.push_back(item);
        addSubview(item);
    }
}

void CLLockView::layoutSubviews() {
    double w = bounds().size.width;
    double side = (w - 4 * kGap) / 3;
    for (int i = 0; i < 9; ++i) {
        int c = i % 3, r = i / 3;
        items_[size_t(i)]->setFrame({(c + 1) * kGap + c * side, (r + 1) * kGap + r * side, side, side});
    }
}

std::vector<std::pair<pf::Point, pf::Point>> CLLockView::drawnLinePieces() const {
    std::vector<std::pair<pf::Point, pf::Point>> pieces;
    for (size_t i = 1; i < selected_.size(); ++i) {
        const pf::Point a = selected_[i - 1]->center(), b = selected_[i]->center();
        // What is left of [0, 1] once every selected dot's circle is taken out.
        std::vector<std::pair<double, double>> kept{{0.0, 1.0}};
        for (const auto& item : selected_) {
            auto [from, to] = insideCircle(a, b, item->center(), item->frame().width() / 2);
            if (from >= to) continue;
            std::vector<std::pair<double, double>> next;
            for (auto [s, e] : kept) {
                if (from > s) next.push_back({s, std::min(e, from)});
                if (to < e) next.push_back({std::max(s, to), e});
            }
            kept.clear();
            for (auto piece : next) {
                if (piece.second > piece.first) kept.push_back(piece);
            }
        }
        for (auto [s, e] : kept) {
            pieces.push_back({{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s},
                              {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e}});
        }
    }
    return pieces;
}

void CLLockView::draw(pf::DrawContext& ctx) const {
    // The joins lie at the dots' centres, inside the circles left out; the ends are round.
    for (const auto& [from, to] : drawnLinePieces()) ctx.drawLine(from, to, pf::Color::rgb255(237, 59, 72), 1);
}

void CLLockView::track(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (touches.empty()) return;
    pf::Point p = touches.front()->locationIn(this);
    for (const auto& item : items_) {
        if (!item->frame().contains(p)) continue;
        if (item->selected) return;
        selected_.push_back(item);
        pwdM_ += std::to_string(item->tag);
        updateDirection();
        item->selected = true;
        setNeedsDisplay();
        return;
    }
}

void CLLockView::updateDirection() {
    if (selected_.size() < 2) return;
    pf::Point cur = selected_.back()->frame().origin;
    auto& previous = selected_[selected_.size() - 2];
    pf::Point prev = previous->frame().origin;
    // Frames come from one formula, so equal rows and columns compare exactly.
    int dx = cur.x > prev.x ? 1 : (cur.x < prev.x ? -1 : 0);
    int dy = cur.y > prev.y ? 1 : (cur.y < prev.y ? -1 : 0);
    int direct = 0;
    if (dx == 0 && dy < 0) direct = 1;
    else if (dx > 0 && dy < 0) direct = 2;
    else if (dx > 0 && dy == 0) direct = 3;
    else if (dx > 0 && dy > 0) direct = 4;
    else if (dx == 0 && dy > 0) direct = 5;
    else if (dx < 0 && dy > 0) direct = 6;
    else if (dx < 0 && dy == 0) direct = 7;
    else if (dx < 0 && dy < 0) direct = 8;
    previous->setDirect(direct);
}

void CLLockView::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    track(touches);
    switch (type_) {
        case 0:
            if (!firstRightPWD_.empty()) {
                if (setPWConfirmlock) setPWConfirmlock();
            } else if (setPWBeginBlock) {
                setPWBeginBlock();
            }
            break;
        case 1:
            if (verifyPWBeginBlock) verifyPWBeginBlock();
            break;
        default:
            break;
    }
}

void CLLockView::touchesMoved(const std::vector<std::shared_ptr<pf::Touch>>& touches) { track(touches); }

void CLLockView::touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>&) { gestureEnded(); }

void CLLockView::touchesCancelled(const std::vector<std::shared_ptr<pf::Touch>>&) { gestureEnded(); }

void CLLockView::gestureEnded() {
    // The blocks may replace the screen; keep the grid alive through the check.
    auto keep = shared_from_this();
    std::string pattern = pwdM_;
    if (!pattern.empty()) checkPattern(pattern);
    for (const auto& item : items_) {
        item->selected = false;
        item->setDirect(0);
    }
    selected_.clear();
    pwdM_.clear();
    setNeedsDisplay();
}

void CLLockView::checkPattern(const std::string& pattern) {
    if (pattern.size() < kMinItemCount) {
        if (setPWSErrorLengthTooShortBlock) setPWSErrorLengthTooShortBlock(pattern.size());
        return;
    }
    switch (type_) {
        case 0:
            newPatternRule(pattern);
            break;
        case 1:
            if (verifyPwdBlock) verifyPwdBlock(pattern);
            break;
        case 2:
            if (!modifyOldRight_) {
                modifyOldRight_ = verifyPwdBlock ? verifyPwdBlock(pattern) : false;
                momentPwd_ = pattern;
            } else {
                newPatternRule(pattern);
            }
            break;
        default:
            break;
    }
}

void CLLockView::newPatternRule(const std::string& pattern) {
    if (firstRightPWD_.empty()) {
        firstRightPWD_ = pattern;
        std::string first = firstRightPWD_;
        if (setPWFirstRightBlock) setPWFirstRightBlock(first);
        // A new pattern equal to the old one just accepted starts over.
        if (type_ == 2 && first == momentPwd_) firstRightPWD_.clear();
    } else if (firstRightPWD_ == pattern) {
        std::string first = firstRightPWD_;
        if (setPWTwiceSameBlock) setPWTwiceSameBlock(first);
    } else {
        std::string first = firstRightPWD_;
        if (setPWSErrorTwiceDiffBlock) setPWSErrorTwiceDiffBlock(first, pattern);
    }
}
