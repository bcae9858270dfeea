#pragma once
// CLLockView: the 3 × 3 touch grid of the gesture lock.
//
// A pattern is the digits of the dots in the order they were touched (index = row × 3 + column,
// row by row from the top left), no dot twice. Touches began and moved select the dot under the
// finger; a touch ended or cancelled checks the pattern (when at least one dot was touched) and
// clears the selection. What a check means depends on the mode (`type`: 0 set, 1 verify,
// 2 modify) and is reported through the event blocks, which the lock screen installs.
//
// Drawing: while dots are selected, the line through their centres in order, red (237, 59, 72),
// 1 point wide with round ends and joins, left out inside the selected dots' circles (the
// ellipses of their frames), under the dots, which draw themselves (CLLockItemView).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/View.h"

class CLLockItemView;

class CLLockView : public pf::View {
public:
    static constexpr size_t kMinItemCount = 1;
    static constexpr double kGap = 36;

    CLLockView();

    int type() const { return type_; }
    void setType(int type) { type_ = type; }

    // Event blocks (each may be empty).
    std::function<void()> setPWBeginBlock;
    std::function<void()> setPWConfirmlock;
    std::function<void(size_t count)> setPWSErrorLengthTooShortBlock;
    std::function<void(const std::string& first, const std::string& second)> setPWSErrorTwiceDiffBlock;
    std::function<void(const std::string& first)> setPWFirstRightBlock;
    std::function<void(const std::string& pattern)> setPWTwiceSameBlock;
    std::function<void()> verifyPWBeginBlock;
    std::function<bool(const std::string& pattern)> verifyPwdBlock;

    // Drops the first entry of a new pattern: the next gesture is a first entry again.
    void resetPwd() { firstRightPWD_.clear(); }

    // Checks a finished pattern as a gesture end does.
    void checkPattern(const std::string& pattern);

    // The pieces of the line through the centres of the selected dots, in order, that are drawn:
    // each segment without what lies inside a selected dot's circle.
    std::vector<std::pair<pf::Point, pf::Point>> drawnLinePieces() const;
    void draw(pf::DrawContext& ctx) const override;

    void layoutSubviews() override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    std::string typeName() const override { return "CLLockView"; }

private:
    void track(const std::vector<std::shared_ptr<pf::Touch>>& touches);
    void gestureEnded();
    void newPatternRule(const std::string& pattern);
    void updateDirection();

    int type_ = 0;
    std::vector<std::shared_ptr<CLLockItemView>> items_;
    std::vector<std::shared_ptr<CLLockItemView>> selected_;
    std::string pwdM_;
    std::string firstRightPWD_;
    bool modifyOldRight_ = false;
    std::string momentPwd_;
};
