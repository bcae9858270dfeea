#include "community/companions/MyJoinTableViewCell.h"

#include <cmath>

#include "community/companions/ZQAssessGetModel.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr const char* kJoinedAppraisalRow = "JoinedAppraisalRow";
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

// One appraisal of the inner list: its score, time and text, or, for a post without any, the
// centred "暂无评价" panel (tag 9999).
class JoinedAppraisalRow : public pf::TableViewCell {
public:
    JoinedAppraisalRow() : pf::TableViewCell(pf::TableViewCellStyle::Default, kJoinedAppraisalRow) {
        selectionStyle = pf::TableViewCellSelectionStyle::None;
        score = joinedLabel(pf::Color::rgb255(26, 26, 26));
        time = joinedLabel(pf::Color::rgb255(153, 153, 153));
        time->setTextAlignment(pf::TextAlignment::Right);
        text = joinedLabel(pf::Color::rgb255(76, 76, 76));
        text->numberOfLines = 0;
        for (const auto& v : {score, time, text}) contentView()->addSubview(v);
    }
    void show(const ZQAssessGetModel* appraisal) {
        if (auto none = contentView()->viewWithTag(MyJoinTableViewCell::kNoneTag)) none->removeFromSuperview();
        for (const auto& v : {score, time, text}) v->hidden = appraisal == nullptr;
        if (!appraisal) {
            const double w = DisplayHelpers::screenWidth();
            auto panel = std::make_shared<pf::View>(pf::Rect(0, 0, w, 40));
            panel->backgroundColor = pf::Color::white();
            panel->tag = MyJoinTableViewCell::kNoneTag;
            auto tip = joinedLabel(pf::Color::rgb255(26, 26, 26));
            tip->setFrame({10, 5, w - 20, 30});
            tip->setTextAlignment(pf::TextAlignment::Center);
            tip->setText(MyJoinTableViewCell::kNoAppraisal);
            panel->addSubview(tip);
            contentView()->addSubview(panel);
            return;
        }
        std::string word;
        pf::Color colour;
        if (scoreLook(appraisal->score, word, colour)) {
            score->setText(word);
            score->setTextColor(colour);
        }
        time->setText(appraisal->createTime);
        text->setText(appraisal->content);
    }
    void layoutSubviews() override {
        pf::TableViewCell::layoutSubviews();
        const double w = contentView()->bounds().width();
        score->setFrame({kJoinedMargin, 5, 60, joinedLine()});
        time->setFrame({w - kJoinedMargin - 160, 5, 160, joinedLine()});
        text->setFrame({kJoinedMargin, 10 + joinedLine(), w - 30, contentView()->bounds().height() - 15 - joinedLine()});
    }
    std::shared_ptr<pf::Label> score, time, text;
};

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
    hisTableview_->registerClass(kJoinedAppraisalRow, [] { return std::make_shared<JoinedAppraisalRow>(); });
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
    auto row = std::static_pointer_cast<JoinedAppraisalRow>(tableView.dequeueReusableCell(kJoinedAppraisalRow, indexPath));
    const bool none = !appraises_.isArray() || appraises_.arr().empty();
    if (none) {
        row->show(nullptr);
    } else {
        auto appraisal = ZQAssessGetModel::fromDictionary(appraises_[size_t(indexPath.row)]);
        row->show(appraisal.get());
    }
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
