#include "points/IntegralHelpViews.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "points/IntegralHelpModels.h"

namespace {

const pf::Color kHelpGrey = pf::Color::hex(0xefeff4);
const pf::Color kHelpBlue = pf::Color::rgb255(66, 193, 234);
constexpr const char* kExplanation[] = {
    "1.经验积分获取的越多，你的等级越高。",
    "2.经验积分为您每天在澜享汇社区中，通过各种操作行为所获取的，经验积分等同于现有澜享汇积分，你也可以至钱包-积分账户查看积分变化。",
    "3.获得的经验积分进入澜享汇积分账户后，你可以用该积分进行任何消费操作，列入玩游戏、参加小积分大抽奖、购买机票或酒店产品等。",
};

double helpW() { return pf::Screen::main().bounds().size.width; }
pf::Font helpFont(double size, bool bold = false) {
    const double points = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(points) : pf::Font::system(points);
}

std::string explanation() {
    std::string text;
    for (const char* line : kExplanation) text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

// A shipped list: its elements as records, in file order; none when it is missing or unreadable.
template <class Record>
std::vector<std::shared_ptr<Record>> readList(const char* resource) {
    std::vector<std::shared_ptr<Record>> rows;
    auto path = pf::Sandbox::pathForResource(resource);
    auto text = path ? pf::FileManager::readFile(*path) : std::nullopt;
    auto list = text ? pf::Value::parseJson(*text) : std::nullopt;
    if (!list || !list->isArray()) return rows;
    for (const auto& element : list->arr()) {
        if (element.isDict()) rows.push_back(Record::fromDictionary(element));
    }
    return rows;
}

// The inner table's column header: a white band holding a grey strip with the titles.
std::shared_ptr<pf::View> columnHeader(double bandHeight, const std::vector<std::pair<const char*, pf::Rect>>& titles) {
    const double w = helpW();
    auto band = std::make_shared<pf::View>(pf::Rect(0, 0, w - 24, bandHeight));
    band->backgroundColor = pf::Color::white();
    auto strip = std::make_shared<pf::View>(pf::Rect(10, 10, w - 44, 40));
    strip->backgroundColor = kHelpGrey;
    band->addSubview(strip);
    for (const auto& [title, frame] : titles) {
        auto label = std::make_shared<pf::Label>(frame);
        label->setText(title);
        label->setFont(helpFont(14));
        label->setTextColor(pf::Color::black());
        label->setTextAlignment(pf::TextAlignment::Center);
        strip->addSubview(label);
    }
    return band;
}

std::shared_ptr<pf::TableView> innerTable(double height, const char* id) {
    auto table = std::make_shared<pf::TableView>(pf::Rect(0, 0, helpW() - 24, height), pf::TableViewStyle::Plain);
    table->backgroundColor = pf::Color::clear();
    table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    table->scrollEnabled = false;
    table->accessibilityIdentifier = id;
    return table;
}

// A row of three centred columns.
std::shared_ptr<pf::TableViewCell> columnsRow(double height, const std::vector<pf::Rect>& frames,
                                             const std::vector<pf::AttributedString>& texts, const pf::Font& font,
                                             const std::vector<pf::Color>& colors) {
    auto cell = std::make_shared<pf::TableViewCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::white();
    for (size_t i = 0; i < frames.size(); ++i) {
        auto label = std::make_shared<pf::Label>(pf::Rect(frames[i].origin.x + 10, 0, frames[i].size.width, height));
        label->setFont(font);
        label->setTextColor(colors[i]);
        label->setTextAlignment(pf::TextAlignment::Center);
        label->numberOfLines = 0;
        label->setAttributedText(texts[i]);
        cell->contentView()->addSubview(label);
    }
    return cell;
}

}  // namespace

// ---- The header ----

std::shared_ptr<IntegralHelpHeaderView> IntegralHelpHeaderView::integralHelpHeaderView() {
    return std::make_shared<IntegralHelpHeaderView>();
}

IntegralHelpHeaderView::IntegralHelpHeaderView() : pf::View(pf::Rect(0, 0, helpW() - 24, 200)) {
    backgroundColor = kHelpGrey;
    bgImageView_ = std::make_shared<pf::ImageView>(pf::Rect());
    bgImageView_->setImage(pf::Image::named("integralHelp_header_bg"));
    addSubview(bgImageView_);
    titleLabel_ = std::make_shared<pf::Label>(pf::Rect(0, 0, 200, 20));
    titleLabel_->setText("你当前的等级为");
    titleLabel_->setTextColor(pf::Color::white());
    titleLabel_->setFont(pf::Font::boldSystem(20));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    bgImageView_->addSubview(titleLabel_);
    levelButton_ = std::make_shared<pf::Button>(pf::Rect());
    levelButton_->setBackgroundImage(pf::Image::named("integralHelp_level_bg"), pf::ControlState::Normal);
    levelButton_->titleLabel()->setFont(pf::Font::boldSystem(14));
    levelButton_->setTitleColor(pf::Color::rgb255(255, 255, 0), pf::ControlState::Normal);
    levelButton_->accessibilityIdentifier = kLevelId;
    levelButton_->sizeToFit();
    bgImageView_->addSubview(levelButton_);
    auto label = [this](double size, const pf::Color& color) {
        auto l = std::make_shared<pf::Label>(pf::Rect());
        l->setFont(helpFont(size));
        l->setTextColor(color);
        addSubview(l);
        return l;
    };
    const pf::Color ink = pf::Color::rgb255(51, 51, 51);
    totalScoreLabel_ = label(15, ink);
    shortScoreLabel_ = label(15, ink);
    tipLabel_ = label(15, pf::Color::black());
    tipLabel_->setText("经验积分说明");
    descriptionLabel_ = label(15, pf::Color::rgb255(102, 102, 102));
    descriptionLabel_->numberOfLines = 0;
    line1_ = std::make_shared<pf::View>(pf::Rect());
    line2_ = std::make_shared<pf::View>(pf::Rect());
    for (const auto& line : {line1_, line2_}) {
        line->backgroundColor = pf::Color::rgb255(221, 221, 221);
        addSubview(line);
    }
}

double IntegralHelpHeaderView::getHeight() {
    pf::AttributedString text(explanation());
    text.addFont(helpFont(15), {0, text.length()});
    descriptionLabel_->setAttributedText(text);
    const double w = helpW();
    const double t = pf::TextMetrics::current().measure(text, helpFont(15), w - 44).height;
    return (w - 20) * 8 / 15 + 127 + t;
}

void IntegralHelpHeaderView::setDataWithLevel(const std::string& level, const std::string* totalScore,
                                              const std::string* shortScore) {
    levelButton_->setTitle(level, pf::ControlState::Normal);
    const bool scores = totalScore && shortScore;
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{totalScoreLabel_, shortScoreLabel_, tipLabel_,
                                                                         descriptionLabel_, line1_, line2_}) {
        v->hidden = !scores;
    }
    if (!scores) return;
    totalScoreLabel_->setText("已获取" + *totalScore + "经验积分");
    pf::AttributedString needed("距升下一级还差 " + *shortScore + " 经验积分");
    const size_t at = pf::utf16Length("距升下一级还差 ");
    needed.addFont(helpFont(19, true), {at, pf::utf16Length(*shortScore)});
    needed.addForegroundColor(kHelpBlue, {at, pf::utf16Length(*shortScore)});
    shortScoreLabel_->setAttributedText(needed);
}

void IntegralHelpHeaderView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().size.width;
    const double bgHeight = (helpW() - 20) * 8 / 15;
    bgImageView_->setFrame(pf::Rect(0, 0, w, bgHeight));
    titleLabel_->setFrame(pf::Rect((w - 200) / 2, bgHeight * 0.3, 200, 20));
    const double titleBottom = titleLabel_->frame().maxY();
    pf::Size badge = levelButton_->frame().size;
    if (badge.width < 60) badge = pf::Size(60, 28);
    levelButton_->setFrame(pf::Rect((w - badge.width) / 2,
                                    titleBottom + (bgHeight - titleBottom) / 2 - 10 - badge.height / 2, badge.width,
                                    badge.height));
    totalScoreLabel_->setFrame(pf::Rect(10, bgHeight + 10, w - 20, 22));
    shortScoreLabel_->setFrame(pf::Rect(10, bgHeight + 36, w - 20, 26));
    line1_->setFrame(pf::Rect(10, bgHeight + 70, w - 20, 1));
    tipLabel_->setFrame(pf::Rect(10, bgHeight + 80, w - 20, 22));
    const double textHeight = pf::TextMetrics::current().measure(descriptionLabel_->attributedText(), helpFont(15), w - 20).height;
    descriptionLabel_->setFrame(pf::Rect(10, bgHeight + 106, w - 20, textHeight));
    line2_->setFrame(pf::Rect(10, descriptionLabel_->frame().maxY() + 10, w - 20, 1));
}

// ---- The actions ----

void IntegralEmptySecondsTableViewCell::initTableView() {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::clear();
    secondTableView_ = innerTable(kHeight, kInnerId);
    auto self = sharedSelf(this);
    secondTableView_->setDataSource(self);
    secondTableView_->setDelegate(self);
    contentView()->addSubview(secondTableView_);
    const double u = (helpW() - 24) / 320;
    const double strip = helpW() - 44;
    secondTableView_->setTableHeaderView(columnHeader(50, {{"操作", pf::Rect(0, 10, 70 * u + 10, 20)},
                                                           {"积分", pf::Rect(70 * u + 10, 10, strip - 70 * u - 150 * u, 20)},
                                                           {"备注", pf::Rect(strip - 150 * u, 10, 150 * u, 20)}}));
    dataArray_ = readList<IntegralScoreModel>(kResource);
    secondTableView_->reloadData();
}

double IntegralEmptySecondsTableViewCell::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.row == 4 ? 65 : 50;
}

std::shared_ptr<pf::TableViewCell> IntegralEmptySecondsTableViewCell::cellForRowAtIndexPath(pf::TableView&,
                                                                                           const pf::IndexPath& indexPath) {
    const auto& row = dataArray_[size_t(indexPath.row)];
    const double u = (helpW() - 24) / 320;
    const double strip = helpW() - 44;
    const double height = indexPath.row == 4 ? 65 : 50;
    const pf::Color ink = pf::Color::rgb255(102, 102, 102);
    return columnsRow(height,
                      {pf::Rect(0, 0, 70 * u + 10, 0), pf::Rect(70 * u + 10, 0, strip - 70 * u - 150 * u, 0),
                       pf::Rect(strip - 150 * u, 0, 150 * u, 0)},
                      {row->operator_, row->score, row->beizhu}, helpFont(13), {ink, pf::Color::hex(0xFD3760), ink});
}

// ---- The levels ----

void IntegralEmptyFirstTableViewCell::initTableView() {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::clear();
    firstTableView_ = innerTable(kHeight, kInnerId);
    auto self = sharedSelf(this);
    firstTableView_->setDataSource(self);
    firstTableView_->setDelegate(self);
    contentView()->addSubview(firstTableView_);
    const double u = (helpW() - 24) / 320;
    const double strip = helpW() - 44;
    firstTableView_->setTableHeaderView(columnHeader(40, {{"等级", pf::Rect(0, 10, 40 * u, 20)},
                                                          {"权益", pf::Rect(40 * u, 10, strip - 40 * u - 80 * u, 20)},
                                                          {"需要经验值", pf::Rect(strip - 80 * u, 10, 80 * u, 20)}}));
    dataArray_ = readList<IntegraEmptyModel>(kResource);
    firstTableView_->reloadData();
}

pf::AttributedString IntegralEmptyFirstTableViewCell::checkNumWithString(const std::string& text) {
    static constexpr const char* kAmounts[] = {"+5", "+50", "500", "+10", "+100", "+20",
                                               "+120", "+180", "+8", "+80", "+370", "+170"};
    pf::AttributedString out(text);
    std::optional<pf::Range> found;
    for (const char* amount : kAmounts) {
        const size_t at = text.find(amount);
        if (at != std::string::npos) found = pf::Range{pf::utf16Length(text.substr(0, at)), pf::utf16Length(amount)};
    }
    if (found) {
        out.addFont(helpFont(13), *found);
        out.addForegroundColor(kHelpBlue, *found);
    }
    return out;
}

std::shared_ptr<pf::TableViewCell> IntegralEmptyFirstTableViewCell::cellForRowAtIndexPath(pf::TableView&,
                                                                                         const pf::IndexPath& indexPath) {
    const auto& row = dataArray_[size_t(indexPath.row)];
    const double u = (helpW() - 24) / 320;
    const double strip = helpW() - 44;
    const pf::Color ink = pf::Color::hex(0x666666);
    return columnsRow(50,
                      {pf::Rect(0, 0, 40 * u, 0), pf::Rect(40 * u, 0, strip - 40 * u - 80 * u, 0),
                       pf::Rect(strip - 80 * u, 0, 80 * u, 0)},
                      {row->rank, checkNumWithString(row->equlity), row->needExperience}, helpFont(13), {ink, ink, ink});
}

// The footer of both help tables: the saw-tooth edge, as wide as the table.
std::shared_ptr<pf::View> integralHelpFooter() {
    const double w = pf::Screen::main().bounds().size.width;
    auto image = pf::Image::named("integralHelp_ sawtooth");
    const double ratio = image && image->size().width > 0 ? image->size().height / image->size().width : 0;
    auto footer = std::make_shared<pf::ImageView>(pf::Rect(0, 0, w - 20, (w - 24) * ratio));
    footer->setImage(image);
    return footer;
}
