#pragma once
// PingJiaTableViewCell (reuse identifier "PingJiaTableViewCell"): a fellow traveller not yet
// appraised, on the appraisals screen: the member's card (AssessRowBase) with "写评价" (runs
// myassClick) and "一键好评" (runs defClick).
#include "community/companions/AssessRowBase.h"

class PingJiaTableViewCell : public AssessRowBase {
public:
    static constexpr const char* kReuseIdentifier = "PingJiaTableViewCell";
    static std::shared_ptr<PingJiaTableViewCell> cellWithTableView(pf::TableView& tableView);
    PingJiaTableViewCell();

    std::function<void()> myassClick;
    std::function<void()> defClick;

    void layoutSubviews() override;
    std::string typeName() const override { return "PingJiaTableViewCell"; }

private:
    void myassTapped();
    void defTapped();

    std::shared_ptr<pf::Button> myassessBtn_;
    std::shared_ptr<pf::Button> defaultBtn_;
};
