#include "hotel/detail/HotelRoomDetailView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/StringCommon.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelHelpers.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelRoomInfoTableViewCell.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kCardRed = pf::Color::rgb255(255, 55, 96);
const pf::Color kCardLightGrey = pf::Color::rgb255(153, 153, 153);
constexpr const char* kPhotoCellIdentifier = "cellImage";
constexpr const char* kFacilityCellIdentifier = "moreEquiment";

int cardFontStep() { return DisplayHelpers::fontStepForScreen(); }

}  // namespace

HotelRoomDetailView::HotelRoomDetailView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    pf::Analytics::shared().event("discover_hotel_homedetail");
    pf::Analytics::shared().event("discover_hotel_hometype");
    label_ = std::make_shared<pf::Label>();
    infoCell_ = HotelRoomInfoTableViewCell::hotelRoomInfoTableViewCell();
}

HotelRoomDetailView::~HotelRoomDetailView() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

std::shared_ptr<HotelRoomDetailView> HotelRoomDetailView::create(const pf::Rect& frame) {
    auto card = std::make_shared<HotelRoomDetailView>(frame);
    card->accessibilityIdentifier = kCardId;
    std::weak_ptr<HotelRoomDetailView> weak = card;
    pf::NotificationCenter::defaultCenter().addObserver(
        card.get(), HotelRoomInfoTableViewCell::kChangeRow,
        [weak](const pf::Notification& n) {
            if (auto c = weak.lock()) c->changeRow(long(n.userInfo.toInt()));
        },
        card->infoCell_.get());
    return card;
}

pf::Rect HotelRoomDetailView::cardFrame(pf::Size size) {
    const double h = size.height;
    return pf::Rect(20, h * 80 / 667, size.width - 40, h - h * 160 / 667);
}

std::string HotelRoomDetailView::titleOfRoom(const HotelDetailRoomModel& room) {
    return room.roomTypeCodeDescription.empty() ? room.roomName : room.roomTypeCodeDescription;
}

double HotelRoomDetailView::calculatorHeight(const std::vector<std::string>& facilities) {
    const pf::Font font = pf::Font::system(13 + cardFontStep());
    const pf::Size caption = pf::TextMetrics::current().measure(kCaption, font);
    captionWidth_ = caption.width;
    facilityHeights_.clear();
    double tallest = caption.height;
    for (const auto& text : facilities) {
        const double height =
            pf::TextMetrics::current().measure(text, font, bounds().width() - captionWidth_ - 10).height;
        facilityHeights_.push_back(height);
        tallest = std::max(tallest, height);
    }
    return tallest;
}

std::string HotelRoomDetailView::notesText() const {
    if (!policyModel || !policyModel->isPrepay()) return "";
    const bool byId = !hotelModel || hotelModel->hotelCode.empty();
    return std::string(byId ? kShortRefundNote : kRefundNote) + AppSettings::shared().serviceTelephone();
}

std::shared_ptr<pf::View> HotelRoomDetailView::makeNotesFooter(double width) const {
    const std::string text = notesText();
    const pf::Font font = pf::Font::system(13 + cardFontStep());
    const double textHeight = std::ceil(pf::TextMetrics::current().measure(text, font, width - 55).height);
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, width, textHeight + 30));
    footer->backgroundColor = pf::Color::white();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, 0, width, 10));
    strip->backgroundColor = pf::Color::rgb255(236, 235, 231);
    footer->addSubview(strip);
    auto tip = std::make_shared<pf::ImageView>(pf::Image::named("orderTip"));
    tip->setFrame(pf::Rect(10, 20, 20, 20));
    footer->addSubview(tip);
    auto notes = std::make_shared<pf::Label>(pf::Rect(45, 20, width - 55, textHeight));
    notes->numberOfLines = 0;
    notes->setFont(font);
    notes->setTextColor(kCardLightGrey);
    notes->setText(text);
    footer->addSubview(notes);
    return footer;
}

void HotelRoomDetailView::makeRoomDetailPage() {
    auto self = std::static_pointer_cast<HotelRoomDetailView>(shared_from_this());
    const int k = cardFontStep();
    const double w = bounds().width();
    const double h = bounds().height();
    const double barHeight = w * 44 / 320;
    if (!tableView_) {
        tableView_ = std::make_shared<pf::TableView>(
            pf::Rect(0, kTopBarHeight, w, h - kTopBarHeight - (haveFooterView ? barHeight : 0)));
        tableView_->backgroundColor = pf::Color::white();
        tableView_->separatorColor = pf::Color::clear();
        tableView_->scrollEnabled = true;
        tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
        tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    }

    // The hotel's in-room facilities as one text.
    facilities_.clear();
    std::vector<std::string> names;
    if (hotelModel) {
        for (const auto& entry : hotelModel->est2List.arr()) names.push_back(entry["name"].toString());
    }
    if (!names.empty()) facilities_.push_back(pf::join(names, ","));
    threeCellHeight_ = calculatorHeight(facilities_);

    // Top bar: the title and the close button.
    topBar_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, kTopBarHeight));
    topBar_->backgroundColor = pf::Color::white();
    label_->setFrame(pf::Rect(10, 0, w - 90, kTopBarHeight));
    label_->setTextColor(pf::Color::black());
    label_->setFont(pf::Font::system(14 + k));
    topBar_->addSubview(label_);
    auto close = std::make_shared<pf::Button>(pf::Rect(w - 40, 5, 30, 30));
    close->setImage(pf::Image::named("homeDetilClose"), pf::ControlState::Normal);
    close->accessibilityLabel = kCloseLabel;
    close->addTarget(self, &HotelRoomDetailView::removeTheView, pf::ControlEvents::TouchUpInside);
    topBar_->addSubview(close);
    addSubview(topBar_);

    // Bottom bar: the price and the book button.
    if (haveFooterView) {
        bottomBar_ = std::make_shared<pf::View>(pf::Rect(0, h - barHeight, w, barHeight));
        bottomBar_->backgroundColor = pf::Color::rgb255(237, 239, 240);
        const std::string price = "￥" + (policyModel ? policyModel->shownPrice() : std::string("0"));
        pf::TextAttributes digits;
        digits.font = pf::Font::system(25 + k);
        digits.foregroundColor = kCardRed;
        pf::AttributedString shown(price, digits);
        pf::TextAttributes sign;
        sign.font = pf::Font::system(18 + k);
        shown.addAttributes(sign, pf::Range{0, 1});
        priceLabel_ = std::make_shared<pf::Label>(pf::Rect(10, 0, w / 2, barHeight));
        priceLabel_->setAttributedText(shown);
        bottomBar_->addSubview(priceLabel_);

        auto book = std::make_shared<pf::Button>(pf::Rect(w - w / 4 - 10, 5, w / 4, barHeight - 10));
        book->backgroundColor = kCardRed;
        book->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        book->setTitleColor(pf::Color::white(), pf::ControlState::Disabled);
        book->titleLabel()->setFont(pf::Font::system(15 + k));
        book->layer().cornerRadius = 4;
        const std::string kind = policyModel ? policyModel->guaranteeType : "";
        std::string title = "预订";
        if (kind == "1") title = "担保";
        if (kind == "2" || kind == "3") title = "预付";
        const bool bookable = policyModel && Amounts::leadingInteger(policyModel->bookingFlag) == 0;
        if (!bookable) {
            title = kSoldOut;
            book->backgroundColor = pf::Color::rgb255(214, 214, 214);
        }
        book->setTitle(title, pf::ControlState::Normal);
        book->setEnabled(bookable);
        book->addTarget(self, &HotelRoomDetailView::orderwjd, pf::ControlEvents::TouchUpInside);
        bottomBar_->addSubview(book);
        orderBtn_ = book;
    }

    // Notes of a prepaid plan.
    if (policyModel && policyModel->isPrepay()) tableView_->setTableFooterView(makeNotesFooter(w));

    addSubview(tableView_);
    if (bottomBar_) addSubview(bottomBar_);
    tableView_->reloadData();
}

std::shared_ptr<pf::TableViewCell> HotelRoomDetailView::cellForRowAtIndexPath(pf::TableView& table,
                                                                            const pf::IndexPath& indexPath) {
    const double w = bounds().width();
    const int k = cardFontStep();
    if (indexPath.row == 0) {
        auto cell = table.dequeueReusableCell(kPhotoCellIdentifier);
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kPhotoCellIdentifier);
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            auto photo = std::make_shared<pf::ImageView>(pf::Rect(0, 0, w, w * 180 / 240));
            photo->tag = 1;
            cell->contentView()->addSubview(photo);
        }
        if (auto photo = std::dynamic_pointer_cast<pf::ImageView>(cell->contentView()->viewWithTag(1))) {
            pf::ImageLoader::shared().setImage(photo, roomModel ? roomModel->photo : std::string(), "default_img_banner");
        }
        return cell;
    }
    if (indexPath.row == 1) {
        infoCell_->setRoomModel(roomModel);
        infoCell_->setPolicyModel(policyModel);
        return infoCell_;
    }
    // The facilities row, made afresh.
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kFacilityCellIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    if (indexPath.row != 2) return cell;
    const pf::Font font = pf::Font::system(13 + k);
    auto box = std::make_shared<pf::View>(pf::Rect(0, 0, w, threeCellHeight_));
    auto caption = std::make_shared<pf::Label>();
    caption->setFont(font);
    caption->setTextColor(kCardLightGrey);
    caption->setText(kCaption);
    caption->sizeToFit();
    caption->setFrame(pf::Rect(10, 0, caption->frame().width(), caption->frame().height()));
    box->addSubview(caption);
    auto text = std::make_shared<pf::Label>(pf::Rect(caption->frame().maxX(), 0, w - caption->frame().maxX() - 10,
                                                     facilityHeights_.empty() ? 0 : facilityHeights_.front()));
    text->numberOfLines = 0;
    text->setFont(font);
    text->setTextColor(kCardLightGrey);
    text->setText(facilities_.empty() ? std::string() : facilities_.front());
    box->addSubview(text);
    cell->contentView()->addSubview(box);
    return cell;
}

double HotelRoomDetailView::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = bounds().width();
    switch (indexPath.row) {
        case 0: return w * 180 / 240;
        case 1: return kInfoRowHeight;
        case 2: return threeCellHeight_ + 20;
        default: return 0;
    }
}

void HotelRoomDetailView::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

void HotelRoomDetailView::changeRow(long rows) {
    row = rows;
    if (tableView_) tableView_->reloadData();
}

void HotelRoomDetailView::removeTheView() {
    if (auto d = delegate.lock()) d->notificationRemoveCoverView();
    removeFromSuperview();
}

void HotelRoomDetailView::orderwjd() {
    if (!roomModel || !policyModel) return;
    const int64_t allowance = roomModel->welfareAllowance();
    const bool welfare = policyModel->isWelfare();
    if (welfare && allowance < 1) {
        pf::AlertView::create("", kUsedUp, {}, "确定")->show();
        return;
    }
    const long nights = HotelHelpers::nightsBetween(idate, odate);
    if (welfare && allowance < nights) {
        char message[160];
        std::snprintf(message, sizeof message, kNightsLimit, long(allowance));
        pf::AlertView::create("", message, {}, "确定")->show();
        return;
    }
    auto keep = shared_from_this();  // the card stays alive until it has removed itself
    if (auto d = delegate.lock()) {
        d->hotelRoomDetailView_ClickOrderWithRoom(roomModel, policyModel, hotelModel);
        d->notificationRemoveCoverView();
    }
    removeFromSuperview();
}
