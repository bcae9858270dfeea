#include "lottery/LotteryHistoryView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryHistoryModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kGreyText = pf::Color::rgb255(134, 132, 135);

// The day header: the day in white over a grey band.
std::shared_ptr<pf::View> dayHeader(double width, const std::string& day) {
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, width, 40));
    header->backgroundColor = pf::Color::rgb255(248, 248, 248);
    auto band = std::make_shared<pf::View>(pf::Rect(10, 10, 90, 22));
    band->backgroundColor = pf::Color::rgb255(102, 102, 102);
    band->layer().cornerRadius = 4;
    auto title = std::make_shared<pf::Label>(pf::Rect(8, 0, 82, 22));
    title->setText(day);
    title->setTextColor(pf::Color::white());
    title->setTextAlignment(pf::TextAlignment::Left);
    title->setFont(LotteryDetailTexts::font(10));
    band->addSubview(title);
    header->addSubview(band);
    return header;
}

}  // namespace

LotteryHistoryTableViewCell::LotteryHistoryTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    backgroundColor = pf::Color::clear();
    icon = std::make_shared<pf::ImageView>(pf::Rect(10, 10, 40, 40));
    icon->layer().cornerRadius = 20;
    icon->clipsToBounds = true;
    name = std::make_shared<pf::Label>();
    address = std::make_shared<pf::Label>();
    history = std::make_shared<pf::Label>();
    for (const auto& view : std::vector<std::shared_ptr<pf::View>>{icon, name, address, history}) {
        contentView()->addSubview(view);
    }
}

void LotteryHistoryTableViewCell::setModel(const std::shared_ptr<LotteryHistoryModel>& entry) {
    model = entry;
    if (!entry) return;
    const bool narrow = DisplayHelpers::screenWidth() == 320;
    name->setText(DisplayHelpers::memberDisplayName(entry->name, entry->mobile));
    name->setTextColor(pf::Color::rgb255(66, 193, 234));
    name->setFont(LotteryDetailTexts::font(narrow ? 11 : 10));
    address->setText("(" + entry->ipAddress + ")");
    address->setTextColor(kGreyText);
    address->setFont(LotteryDetailTexts::font(narrow ? 10 : 8));
    pf::ImageLoader::shared().setImage(icon, entry->headportrait, kAvatarPlaceholder);
    const std::string line = "参与了" + entry->inputNumber + "人次 " + entry->createDate;
    pf::AttributedString styled(line);
    styled.addFont(LotteryDetailTexts::font(narrow ? 10 : 9), {0, styled.length()});
    styled.addForegroundColor(kGreyText, {0, styled.length()});
    styled.addForegroundColor(pf::Color::rgb255(213, 37, 73), {3, pf::utf16Length(entry->inputNumber)});
    const size_t time = pf::utf16Length(entry->createDate);
    styled.addForegroundColor(kGreyText, {styled.length() - time, time});
    history->setAttributedText(styled);
    setNeedsLayout();
}

void LotteryHistoryTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double nameWidth = std::min(w - 70, std::ceil(name->sizeThatFits({w, 20}).width));
    name->setFrame({60, 10, nameWidth, 18});
    address->setFrame({60 + nameWidth + 4, 10, std::max(0.0, w - 74 - nameWidth), 18});
    history->setFrame({60, 32, w - 70, 18});
}

std::string LotteryHistoryView::dayOf(const LotteryHistoryModel& entry) { return pf::substringTo(entry.createDate, 10); }

LotteryHistoryView::Groups LotteryHistoryView::groupsOf(const Entries& entries) {
    Groups groups;
    std::vector<std::string> days;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const std::string day = dayOf(*entry);
        const auto found = std::find(days.begin(), days.end(), day);
        if (found == days.end()) {
            days.push_back(day);
            groups.push_back({entry});
        } else {
            groups[size_t(found - days.begin())].push_back(entry);
        }
    }
    return groups;
}

double LotteryHistoryView::heightOf(const Entries& entries, const Groups& groups) {
    return double(entries.size()) * 60 + double(groups.size()) * 40;
}

void LotteryHistoryView::initSubViews() {
    backgroundColor = pf::Color::clear();
    tableView_ = std::make_shared<pf::TableView>(bounds());
    tableView_->scrollEnabled = false;
    tableView_->backgroundColor = pf::Color::rgb255(248, 248, 248);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "historyList";
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    addSubview(tableView_);
}

long LotteryHistoryView::numberOfRowsInSection(pf::TableView&, long section) {
    return section >= 0 && size_t(section) < dateArray_.size() ? long(dateArray_[size_t(section)].size()) : 0;
}

std::shared_ptr<pf::TableViewCell> LotteryHistoryView::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                             const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<LotteryHistoryTableViewCell>(
        tableView.dequeueReusableCell(LotteryHistoryTableViewCell::kIdentifier));
    if (!cell) cell = std::make_shared<LotteryHistoryTableViewCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->setModel(dateArray_[size_t(indexPath.section)][size_t(indexPath.row)]);
    return cell;
}

std::shared_ptr<pf::View> LotteryHistoryView::viewForHeaderInSection(pf::TableView&, long section) {
    const auto& group = dateArray_[size_t(section)];
    return dayHeader(bounds().width(), group.empty() ? std::string() : dayOf(*group.front()));
}

void LotteryHistoryView::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (auto delegate = delegate_.lock()) {
        delegate->pushToViewControllerFromLotteryHistoryView(dateArray_[size_t(indexPath.section)][size_t(indexPath.row)]);
    }
}
