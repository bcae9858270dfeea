#pragma once
// LotteryResultShowViewController: "抽奖规则", how a draw's winning number is worked out and the
// draw's own instructions, made with the plain initialiser. The opener gives the lucky numbers
// (LuckStr, shown in red in the result block), whether the result block is hidden
// (isHiddenOrShow: YES from the rules row of a draw in progress, the instructions then standing 90
// points higher, in the block's place) and the instructions (winText; "敬请期待" when empty). The
// whole content is one header over a list without rows; the instructions area is the text's
// height at the screen width − 60 plus 60.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

// The header: the calculation panel (`redbackView`), the result block (`winnerBookView`) and the
// instructions (`winIntroduceTfv`).
class LotterResultShowView : public pf::View {
public:
    static std::shared_ptr<LotterResultShowView> createLotterResultShowView(const pf::Rect& frame);
    explicit LotterResultShowView(const pf::Rect& frame);

    // Fonts and the panel's corners; the lucky-number value styled from the layout's text.
    void updataLabelFont();

    std::shared_ptr<pf::Label> count_label, formula_label;
    std::shared_ptr<pf::Label> number_Alabel, number_Aformula, number_Blabel, number_Bformula;
    std::shared_ptr<pf::Label> luck_label, luck_number;
    std::shared_ptr<pf::View> redbackView;
    std::shared_ptr<pf::View> winnerBookView;
    std::shared_ptr<pf::View> winIntroduceArea;
    std::shared_ptr<pf::Label> winIntroduceTfv;
    double winHeight = 60;
    double winTfvCon = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "LotterResultShowView"; }
};

class LotteryResultShowViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "抽奖规则";
    static constexpr const char* kNoInstructions = "敬请期待";

    void viewDidLoad() override;
    void setLuckStr(const std::string& text) { LuckStr_ = text; }
    void setIsHiddenOrShow(bool value) { isHiddenOrShow_ = value; }
    bool isHiddenOrShow() const { return isHiddenOrShow_; }
    void setWinText(const std::string& text) { winText_ = text; }
    std::string typeName() const override { return "LotteryResultShowViewController"; }

private:
    void setupTableView();

    std::string LuckStr_;
    bool isHiddenOrShow_ = false;
    std::string winText_;
    std::shared_ptr<pf::TableView> mainTableView_;
};
