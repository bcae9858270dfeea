#include "lottery/LotteryTopListTableViewController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryHonorRollView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

const pf::Color kGrey = pf::Color::rgb255(129, 129, 129);
constexpr const char* kPlaceIdentifier = "LotteryTopListCell";
constexpr const char* kRemarkIdentifier = "beizhuCell";
constexpr int kRemarkTag = 1111;

const std::vector<std::string>& icons() {
    static const std::vector<std::string> names{"zhuangyuan2", "bangyan2", "tanhua2", "juren2", "xiucai2"};
    return names;
}

pf::AttributedString spaced(const std::string& text, const pf::Font& font) {
    pf::TextAttributes attributes;
    attributes.font = font;
    attributes.kern = 1.5;
    return pf::AttributedString(text, attributes);
}

// A rules text's height wrapped at `width` (at most `limit`), letter spacing 1.5.
double measured(const std::string& text, double width, double limit, const pf::Font& font) {
    const pf::Size size = pf::TextMetrics::current().measure(spaced(text, font), font, width);
    return std::min(size.height, limit);
}

// A rules row: the place's icon, its title and its rule.
class LotteryTopListCell : public pf::TableViewCell {
public:
    explicit LotteryTopListCell(std::string identifier) : pf::TableViewCell(pf::TableViewCellStyle::Default, std::move(identifier)) {
        title_image = std::make_shared<pf::ImageView>(pf::Rect(15, 15, 40, 40));
        title_label = std::make_shared<pf::Label>();
        body_label = std::make_shared<pf::Label>();
        body_label->numberOfLines = 0;
        line_view = std::make_shared<pf::View>();
        line_view->backgroundColor = pf::Color::rgb255(230, 230, 230);
        for (const auto& view : std::vector<std::shared_ptr<pf::View>>{title_image, title_label, body_label, line_view}) {
            contentView()->addSubview(view);
        }
    }
    void layoutSubviews() override {
        pf::TableViewCell::layoutSubviews();
        const auto bounds = contentView()->bounds();
        const double titleHeight = LotteryDetailTexts::font(15).size * 1.2;
        title_label->setFrame({70, 10, bounds.width() - 90, titleHeight});
        // The rule runs to 15 from the right: the row is as high as the rule wrapped 150 narrower in a
        // smaller font, which the rule in its own font fills only at this width.
        body_label->setFrame({70, 15 + titleHeight, bounds.width() - 85, bounds.height() - titleHeight - 25});
        line_view->setFrame({0, bounds.height() - 1, bounds.width(), 1});
    }
    std::string typeName() const override { return "LotteryTopListCell"; }

    std::shared_ptr<pf::ImageView> title_image;
    std::shared_ptr<pf::Label> title_label;
    std::shared_ptr<pf::Label> body_label;
    std::shared_ptr<pf::View> line_view;
};

}  // namespace

const std::vector<std::string>& LotteryTopListTableViewController::textArray() {
    static const std::vector<std::string> texts{
        "当前投入活动中最多的用户可竞得状元上榜特权，本轮结束将获得本期所有用户总投入积分的5‰奖励。",
        "当前投入活动中取得第二名的用户可获得榜眼上榜特权，本轮结束将获得本期所有用户总投入积分的4‰奖励。",
        "当前投入活动中取得第三名的用户可获得探花上榜特权，本轮结束将获得本期所有用户总投入积分的3‰奖励。",
        "当前投入活动中取得第四名的用户可获得举人上榜特权，本轮结束将获得本期所有用户总投入积分的2‰奖励。",
        "当前投入活动中取得第五名的用户可获得秀才上榜特权，本轮结束将获得本期所有用户总投入积分的1‰奖励。",
    };
    return texts;
}

void LotteryTopListTableViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = pf::Color::white();
    setNavigationBarBackground("navBgRed");
    auto backButton = pf::Button::create();
    backButton->setFrame(pf::Rect(0, 0, 20, 20));
    backButton->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    backButton->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Selected);
    backButton->accessibilityIdentifier = "leftNavArrow";
    backButton->addTarget(sharedSelf(this), &LotteryTopListTableViewController::back, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(backButton));
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, 200, 20));
    title->setText(kTitle);
    title->setFont(LotteryDetailTexts::boldFont(17));
    title->setTextColor(pf::Color::white());
    title->setTextAlignment(pf::TextAlignment::Center);
    title->backgroundColor = pf::Color::clear();
    navigationItem()->setTitleView(title);

    const auto screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "topListTable";
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(tableView_);
}

void LotteryTopListTableViewController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    setNavigationBarBackground("navBgRed");
}

void LotteryTopListTableViewController::viewWillDisappear(bool animated) {
    pf::ViewController::viewWillDisappear(animated);
    setNavigationBarBackground("navBg");
}

void LotteryTopListTableViewController::setNavigationBarBackground(const char* image) {
    if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage(pf::Image::named(image));
}

void LotteryTopListTableViewController::back() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

double LotteryTopListTableViewController::width() const { return pf::Screen::main().bounds().width(); }

std::shared_ptr<pf::TableViewCell> LotteryTopListTableViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                           const pf::IndexPath& indexPath) {
    if (indexPath.row == 5) {
        auto cell = tableView.dequeueReusableCell(kRemarkIdentifier);
        if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kRemarkIdentifier);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kRemarkTag));
        if (!label) {
            label = std::make_shared<pf::Label>();
            label->tag = kRemarkTag;
            label->numberOfLines = 0;
            cell->contentView()->addSubview(label);
        }
        const pf::Font font = LotteryDetailTexts::font(12);
        const double h = measured(kRemark, width() - 20, 60, font);
        label->setFrame({15, 6, width() - 30, h + 10});
        label->setFont(font);
        label->setTextColor(pf::Color::rgb255(26, 26, 26));
        label->setTextAlignment(pf::TextAlignment::Left);
        label->setText(kRemark);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<LotteryTopListCell>(tableView.dequeueReusableCell(kPlaceIdentifier));
    if (!cell) cell = std::make_shared<LotteryTopListCell>(kPlaceIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const size_t place = size_t(indexPath.row);
    cell->title_image->setImage(pf::Image::named(icons()[place]));
    const std::string number = std::to_string(place + 1);
    pf::AttributedString title(number + " " + LotteryHonorRollView::titles()[place]);
    title.addFont(LotteryDetailTexts::font(15), {0, title.length()});
    title.addForegroundColor(kGrey, {0, title.length()});
    title.addForegroundColor(pf::Color::rgb255(249, 27, 78), {0, number.size()});
    cell->title_label->setAttributedText(title);
    pf::AttributedString body = spaced(textArray()[place], LotteryDetailTexts::font(13));
    body.addForegroundColor(kGrey, {0, body.length()});
    cell->body_label->setAttributedText(body);
    return cell;
}

double LotteryTopListTableViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const pf::Font small = LotteryDetailTexts::font(12);
    if (indexPath.row == 5) return measured(kRemark, width() - 20, 60, small) + 20;
    const double text = measured(textArray()[size_t(indexPath.row)], width() - 150, 1000, small);
    const pf::Font titleFont = LotteryDetailTexts::font(15);
    const double line = std::min(pf::TextMetrics::current().measure("1 状元", titleFont, width() - 90).height, 30.0);
    const bool shortScreen = pf::Screen::main().bounds().height() == 480;
    return text + line + (shortScreen && indexPath.row >= 1 ? 20 : 35);
}

void LotteryTopListTableViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
}
