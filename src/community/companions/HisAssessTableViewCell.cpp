#include "community/companions/HisAssessTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font hisAssessFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<HisAssessTableViewCell> HisAssessTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<HisAssessTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return std::make_shared<HisAssessTableViewCell>();
}

HisAssessTableViewCell::HisAssessTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    for (auto* label : {&yuezuLabel, &assessTimeLabel, &assessContentLabel, &goodAssessLabel}) {
        *label = std::make_shared<pf::Label>();
        (*label)->setFont(hisAssessFont(14));
        (*label)->setTextColor(pf::Color::rgb255(26, 26, 26));
        contentView()->addSubview(*label);
    }
    assessTimeLabel->setTextColor(pf::Color::lightGray());
    assessTimeLabel->setTextAlignment(pf::TextAlignment::Right);
    assessContentLabel->numberOfLines = 0;
}

void HisAssessTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double line = pf::TextMetrics::current().lineHeight(hisAssessFont(14));
    yuezuLabel->setFrame({10, 5, w / 2 - 10, line});
    goodAssessLabel->setFrame({w / 2, 5, 40, line});
    assessTimeLabel->setFrame({w / 2 + 40, 5, w / 2 - 50, line});
    const double top = 5 + line + 4;
    assessContentLabel->setFrame({10, top, w - 20, std::max(0.0, contentView()->bounds().height() - top - 5)});
}
