#include "community/companions/MateDetailAnswerCell.h"

#include "community/companions/ZQCommentMessageModel.h"
#include "platform/lists/TableView.h"

std::shared_ptr<MateDetailAnswerCell> MateDetailAnswerCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<MateDetailAnswerCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<MateDetailAnswerCell> MateDetailAnswerCell::create() { return std::make_shared<MateDetailAnswerCell>(); }

MateDetailAnswerCell::MateDetailAnswerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {}

void MateDetailAnswerCell::setComment(const ZQCommentMessageModel& comment, const std::string&) {
    memberId = comment.memberId;
}

void MateDetailAnswerCell::gotoUserDetailMessage() {
    if (selectTitlecClickBack_ && !memberId.empty()) selectTitlecClickBack_(memberId);
}

void MateDetailAnswerCell::layoutSubviews() { pf::TableViewCell::layoutSubviews(); }
