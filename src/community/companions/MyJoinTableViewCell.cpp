#include "community/companions/MyJoinTableViewCell.h"

#include <cmath>

#include "community/companions/HisAssessTableViewCell.h"
#include "community/companions/ZQAssessGetModel.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kJoinedMargin = 10;

pf::Font joinedFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }
double joinedLine() { return pf::TextMetrics::current().lineHeight(joinedFont()); }

std::shared_ptr<pf::Label> joinedLabel(const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(joinedFont());
    label->setTextColor(colour);
    return label;
}

// An appraisal's score as its word and colour; nothing for another score.
bool scoreLook(int64_t score, std::string& word, pf::Color& colour) {
    switch (score) {
    case 1: word = "好评"; colour = pf::Color::rgb255(255, 55, 96); return true;
    case 0: word = "中评"; colour = pf::Color::rgb255(56, 180, 229); return true;
    case -1: word = "差评"; colour = pf::Color::rgb255(254, 196, 49); return true;
    default: return false;
    }
}

// The panel standing in for an empty appraisal list: "暂无评价" centred on a white W × 40 view.
std::shared_ptr<pf::View> addNoneViewWtihTipString(const std::string& tip) {
    const double w = DisplayHelpers::screenWidth();
    auto panel = std::make_shared<pf::View>(pf::Rect(0, 0, w, 40));
    panel->backgroundColor = pf::Color::white();
    panel->tag = MyJoinTableViewCell::kNoneTag;
    auto label = joinedLabel(pf::Color::rgb255(26, 26, 26));
    label->setFrame({10, 5, w - 20, 30});
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(tip);
    panel->addSubview(label);
    return panel;
}

}  // namespace

std::shared_ptr<MyJoinTableViewCell> MyJoinTableViewCell::create() {
    auto cell = std::make_shared<MyJoinTableViewCell>();
    cell->hisTableview_->setDataSource(cell);
    cell->hisTableview_->setDelegate(cell);
    return cell;
}

void MyJoinTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return MyJoinTableViewCell::create(); });
}

MyJoinTableViewCell::MyJoinTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    const pf::Color dark = pf::Color::rgb255(26, 26, 26);
    faqirenLabel_ = joinedLabel(dark);
    bookingLabel_ = joinedLabel(dark);
    startLabel_ = joinedLabel(dark);
    hisTableview_ = std::make_shared<pf::TableView>(pf::Rect{}, pf::TableViewStyle::Plain);
    hisTableview_->backgroundColor = pf::Color::white();
    hisTableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    hisTableview_->userInteractionEnabled = false;
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{faqirenLabel_, bookingLabel_, startLabel_, hisTableview_}) {
        contentView()->addSubview(v);
    }
}

void MyJoinTableViewCell::setDataModel(std::shared_ptr<ZQHisMateEndModel> model) {
    dataModel_ = std::move(model);
    if (!dataModel_) return;
    faqirenLabel_->setText(dataModel_->createrLine());
    if (const std::string partners = dataModel_->partnersText(); !partners.empty()) {
        bookingLabel_->setText("参与者：" + partners);
    }
    startLabel_->setText("约伴时间：" + dataModel_->startTime);
    appraises_ = dataModel_->appraises;
    hisTableview_->reloadData();
    setNeedsLayout();
}

double MyJoinTableViewCell::returnHeightWithTextNSString(const std::string& text) {
    return pf::TextMetrics::current().measure(text, joinedFont(), DisplayHelpers::screenWidth() - 30).height;
}

long MyJoinTableViewCell::numberOfRowsInSection(pf::TableView&, long) {
    const size_t count = appraises_.isArray() ? appraises_.arr().size() : 0;
    return count == 0 ? 1 : long(count);
}

std::shared_ptr<pf::TableViewCell> MyJoinTableViewCell::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                            const pf::IndexPath& indexPath) {
    auto row = HisAssessTableViewCell::cellWithTableView(tableView);
    row->selectionStyle = pf::TableViewCellSelectionStyle::None;
    // A reused row may carry the empty panel.
    if (auto none = row->contentView()->viewWithTag(kNoneTag)) none->removeFromSuperview();
    const bool none = !appraises_.isArray() || appraises_.arr().empty();
    for (const auto& label : {row->goodAssessLabel, row->assessTimeLabel, row->assessContentLabel, row->yuezuLabel}) {
        label->hidden = none;
    }
    if (none) {
        row->contentView()->addSubview(addNoneViewWtihTipString(kNoAppraisal));
        return row;
    }
    auto appraisal = ZQAssessGetModel::fromDictionary(appraises_[size_t(indexPath.row)]);
    std::string word;
    pf::Color colour;
    if (scoreLook(appraisal->score, word, colour)) {
        row->goodAssessLabel->setText(word);
        row->goodAssessLabel->setTextColor(colour);
    }
    row->assessTimeLabel->setText(appraisal->createTime);
    row->assessContentLabel->setText(appraisal->content);
    return row;
}

double MyJoinTableViewCell::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (!appraises_.isArray() || appraises_.arr().empty()) return 50;
    const std::string content = appraises_[size_t(indexPath.row)]["content"].toString();
    return std::floor(returnHeightWithTextNSString(content)) + 30 + joinedLine();
}

void MyJoinTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double line = joinedLine();
    faqirenLabel_->setFrame({kJoinedMargin, 8, b.width() - 2 * kJoinedMargin, line});
    bookingLabel_->setFrame({kJoinedMargin, 8 + line + 4, b.width() - 2 * kJoinedMargin, line});
    startLabel_->setFrame({kJoinedMargin, 8 + 2 * (line + 4), b.width() - 2 * kJoinedMargin, line});
    const double listTop = 8 + 3 * (line + 4);
    hisTableview_->setFrame({0, listTop, b.width(), std::max(0.0, b.height() - listTop)});
}
