#include "community/companions/PingJiaEndTableViewCell.h"

#include "community/companions/AssessText.h"
#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"

std::shared_ptr<PingJiaEndTableViewCell> PingJiaEndTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<PingJiaEndTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    auto cell = std::make_shared<PingJiaEndTableViewCell>();
    cell->wireIcon(cell);
    return cell;
}

PingJiaEndTableViewCell::PingJiaEndTableViewCell() : AssessRowBase(kReuseIdentifier) {
    goodAssessLabel = std::make_shared<pf::Label>();
    goodAssessLabel->setFont(AssessText::font(15));
    goodAssessLabel->setTextColor(pf::Color::rgb255(253, 55, 96));
    contentView()->addSubview(goodAssessLabel);
    goodAssessContent = std::make_shared<pf::Label>();
    goodAssessContent->setFont(AssessText::font(14));
    goodAssessContent->setTextColor(pf::Color::rgb255(26, 26, 26));
    goodAssessContent->numberOfLines = 0;
    contentView()->addSubview(goodAssessContent);
}

void PingJiaEndTableViewCell::layoutSubviews() {
    AssessRowBase::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double top = contentBottom() + 6;
    const double line = AssessText::height("好评", 15, w);
    goodAssessLabel->setFrame({15, top, w - 30, line});
    goodAssessContent->setFrame({15, top + line + 4, w - 30,
                                 AssessText::height(goodAssessContent->text(), 14, w - 30)});
}
