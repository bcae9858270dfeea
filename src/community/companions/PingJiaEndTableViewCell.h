#pragma once
// PingJiaEndTableViewCell (reuse identifier "PingJiaEndTableViewCell"): an appraisal given or
// received, on the appraisals screen: the member's card (AssessRowBase) with the score title
// (goodAssessLabel) and the appraisal text (goodAssessContent).
#include "community/companions/AssessRowBase.h"

class PingJiaEndTableViewCell : public AssessRowBase {
public:
    static constexpr const char* kReuseIdentifier = "PingJiaEndTableViewCell";
    static std::shared_ptr<PingJiaEndTableViewCell> cellWithTableView(pf::TableView& tableView);
    PingJiaEndTableViewCell();

    std::shared_ptr<pf::Label> goodAssessLabel;
    std::shared_ptr<pf::Label> goodAssessContent;

    void layoutSubviews() override;
    std::string typeName() const override { return "PingJiaEndTableViewCell"; }
};
