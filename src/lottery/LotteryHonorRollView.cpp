#include "lottery/LotteryHonorRollView.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryHistoryModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kFigureRed = pf::Color::rgb255(253, 55, 96);

// "<prefix><figure><suffix>" with the figure in red, in `font`.
pf::AttributedString figureLine(const std::string& prefix, const std::string& figure, const std::string& suffix,
                                const pf::Font& font) {
    pf::AttributedString line(prefix + figure + suffix);
    const pf::Range range{pf::utf16Length(prefix), pf::utf16Length(figure)};
    line.addForegroundColor(kFigureRed, range);
    line.addFont(font, range);
    return line;
}

}  // namespace

LotteryHonorRollViewTableViewCell::LotteryHonorRollViewTableViewCell(pf::TableViewCellStyle style,
                                                                     std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    RonollImageView = std::make_shared<pf::ImageView>(pf::Rect(10, 15, 40, 30));
    userIconImageview = std::make_shared<pf::ImageView>(pf::Rect(58, 10, 40, 40));
    userIconImageview->layer().cornerRadius = 20;
    userIconImageview->clipsToBounds = true;
    userNameLabel = std::make_shared<pf::Label>();
    joinLabel = std::make_shared<pf::Label>();
    bonusLabel = std::make_shared<pf::Label>();
    for (const auto& label : {userNameLabel, joinLabel, bonusLabel}) {
        label->setFont(LotteryDetailTexts::font(12));
        label->setTextColor(pf::Color::rgb255(102, 102, 102));
    }
    bonusLabel->setTextAlignment(pf::TextAlignment::Right);
    for (const auto& view : std::vector<std::shared_ptr<pf::View>>{RonollImageView, userIconImageview, userNameLabel,
                                                                   joinLabel, bonusLabel}) {
        contentView()->addSubview(view);
    }
}

void LotteryHonorRollViewTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    userNameLabel->setFrame({106, 8, w - 200, 22});
    joinLabel->setFrame({106, 30, w - 200, 22});
    bonusLabel->setFrame({w - 100, 19, 90, 22});
}

const std::vector<std::string>& LotteryHonorRollView::titles() {
    static const std::vector<std::string> names{"状元", "榜眼", "探花", "举人", "秀才"};
    return names;
}

const std::vector<std::string>& LotteryHonorRollView::ronollImgsArr() {
    static const std::vector<std::string> names{"zhuangyuan", "bangyan", "tanhua", "juren", "xiucai"};
    return names;
}

const std::vector<std::string>& LotteryHonorRollView::replaceRonollImgsArr() {
    static const std::vector<std::string> names{"rp_zhuangyuan", "rp_bangyan", "rp_tanhua", "rp_juren", "rp_xiucai"};
    return names;
}

std::string LotteryHonorRollView::checkTheTypsOfString(const std::string& name) {
    if (name.empty()) return name;
    const auto points = pf::codePoints(name);
    bool wide = false;
    bool narrow = false;
    for (const auto& c : points) {
        if (c.length == 3) wide = true;
        if (c.length == 1) narrow = true;
    }
    const auto cut = [&](size_t keep) { return name.substr(0, points[keep].offset) + "..."; };
    if (wide && !narrow) return points.size() >= 9 ? cut(8) : name;
    if (wide && narrow) return points.size() >= 15 ? cut(14) : name;
    return name;
}

std::shared_ptr<LotteryDrawModel> LotteryHonorRollView::entryAt(const std::vector<std::shared_ptr<LotteryDrawModel>>& list,
                                                                long place) {
    if (place < 0 || size_t(place) >= list.size()) return nullptr;
    const auto& entry = list[size_t(place)];
    if (!entry || Amounts::leadingInteger(entry->gameDetailsPersonStrtus) != place) return nullptr;
    return entry;
}

void LotteryHonorRollView::initSubViews() {
    backgroundColor = pf::Color::clear();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, bounds().width(), 300));
    tableView_->scrollEnabled = false;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = pf::Color::rgb255(248, 248, 248);
    tableView_->accessibilityIdentifier = "honorRollList";
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    addSubview(tableView_);
}

std::shared_ptr<pf::TableViewCell> LotteryHonorRollView::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                               const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<LotteryHonorRollViewTableViewCell>(
        tableView.dequeueReusableCell(LotteryHonorRollViewTableViewCell::kIdentifier));
    if (!cell) cell = std::make_shared<LotteryHonorRollViewTableViewCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const size_t place = size_t(indexPath.row);
    cell->accessibilityIdentifier = "honorPlace" + std::to_string(place);
    cell->RonollImageView->setImage(pf::Image::named(ronollImgsArr()[place]));
    const std::string& emptyPicture = replaceRonollImgsArr()[place];
    const auto entry = entryAt(dataArray_, indexPath.row);
    if (!entry) {
        cell->userIconImageview->setImage(pf::Image::named(emptyPicture));
        cell->userNameLabel->setText(kEmptyName);
        cell->userNameLabel->setTextColor(pf::Color::black());
        cell->joinLabel->setAttributedText(figureLine("参与", "0", "人次", LotteryDetailTexts::boldFont(10)));
        cell->bonusLabel->setAttributedText(figureLine("", "0", " 积分", LotteryDetailTexts::boldFont(11)));
        return cell;
    }
    pf::ImageLoader::shared().setImage(cell->userIconImageview, entry->headportrait, emptyPicture);
    std::string name;
    if (!entry->name.empty()) {
        name = checkTheTypsOfString(entry->name);
    } else if (!entry->mobile.empty()) {
        name = DisplayHelpers::maskedMobile(entry->mobile);
    } else {
        name = kEmptyName;
    }
    cell->userNameLabel->setText(name);
    cell->userNameLabel->setTextColor(pf::Color::rgb255(102, 102, 102));
    const std::string count = entry->inputNumber.empty() ? "0" : entry->inputNumber;
    cell->joinLabel->setAttributedText(figureLine("参与", count, "人次", LotteryDetailTexts::font(10)));
    const std::string points = entry->rewardScore.empty() ? "0" : entry->rewardScore;
    cell->bonusLabel->setAttributedText(figureLine("", points, " 积分", LotteryDetailTexts::boldFont(11)));
    return cell;
}

void LotteryHonorRollView::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    const auto entry = entryAt(dataArray_, indexPath.row);
    auto delegate = delegate_.lock();
    if (!entry || !delegate) return;
    auto member = std::make_shared<LotteryHistoryModel>();
    member->name = entry->name;
    member->mobile = entry->mobile;
    member->memberId = entry->memberId;
    member->headportrait = entry->headportrait;
    delegate->pushToViewControllerFromLotteryHonorRollView(member);
}
