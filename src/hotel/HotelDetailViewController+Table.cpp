// The hotel detail's table, room pop-up, photo viewer and the screens its header opens.
#include <cstdio>

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelMapViewController.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelInformationViewController.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr const char* kDatesCellIdentifier = "dateCell";
constexpr const char* kShowAllCellIdentifier = "lookMoreCell";
constexpr const char* kSpacerCellIdentifier = "spacerCell";
constexpr long kFirstRoomSection = 2;

pf::Size tableScreen() { return pf::Screen::main().bounds().size; }
int tableFontStep() { return DisplayHelpers::fontStepForScreen(); }

// "今天", "明天" or "MM月dd日" of a day.
std::string checkInDay(double date) {
    const auto calendar = pf::Calendar::current();
    if (calendar.isToday(date)) return "今天";
    if (calendar.isTomorrow(date)) return "明天";
    return pf::DateFormatter::format(date, "MM月dd日");
}

std::shared_ptr<pf::View> detailLine(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    line->userInteractionEnabled = false;
    return line;
}

}  // namespace

// ---- Sections and rows ----

std::shared_ptr<HotelDetailRoomModel> HotelDetailViewController::roomOfSection(long section) const {
    const RoomList& rooms = shownList();
    const long index = section - kFirstRoomSection;
    if (index < 0 || size_t(index) >= rooms.size()) return nullptr;
    return rooms[size_t(index)];
}

long HotelDetailViewController::numberOfSectionsInTableView(pf::TableView&) {
    const RoomList& rooms = shownList();
    if (rooms.empty()) return 1;
    return kFirstRoomSection + long(rooms.size());
}

long HotelDetailViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section == 0) return isShowDate_ ? 3 : 2;
    if (section == 1) return 1;
    auto room = roomOfSection(section);
    if (!room || !room->isOpen) return 0;
    const long plans = long(room->pricePolicyList.size());
    if (room->openAll) return plans;
    return std::min(plans, kFirstPlans + 1);
}

double HotelDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) return indexPath.row == 0 ? HotelDetailTopTableViewCell::kHeight : kDatesRowHeight;
    if (indexPath.section == 1) return kSpacerHeight;
    auto room = roomOfSection(indexPath.section);
    if (room && !room->openAll && indexPath.row == kFirstPlans) return kShowAllHeight;
    return HotelRoomTypeCell::rowHeight();
}

double HotelDetailViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section < kFirstRoomSection ? 0 : HotelRoomListSectionView::kHeight;
}

std::shared_ptr<pf::View> HotelDetailViewController::viewForHeaderInSection(pf::TableView& table, long section) {
    if (section < kFirstRoomSection) return std::make_shared<pf::View>();
    auto header = std::dynamic_pointer_cast<HotelRoomListSectionView>(
        table.dequeueReusableHeaderFooterView(HotelRoomListSectionView::kReuseIdentifier));
    if (!header) header = HotelRoomListSectionView::hotelRoomListSectionView();
    header->delegate = std::static_pointer_cast<HotelRoomListSectionViewDelegate>(sharedSelf(this));
    header->section = section;
    header->setRoomModel(roomOfSection(section));
    return header;
}

std::shared_ptr<pf::TableViewCell> HotelDetailViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                  const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        if (indexPath.row == 0) {
            auto cell = std::dynamic_pointer_cast<HotelDetailTopTableViewCell>(
                table.dequeueReusableCell(HotelDetailTopTableViewCell::kReuseIdentifier));
            if (!cell) cell = HotelDetailTopTableViewCell::create();
            cell->delegate = std::static_pointer_cast<hotelDetailDelegate>(sharedSelf(this));
            cell->setCellData(hotelModel_);
            cell->setAddress(hotelModel_ ? hotelModel_->address : std::string());
            topCell_ = cell;
            setState();
            return cell;
        }
        if (indexPath.row == 1) return filterCell(table);
        return datesCell(table);
    }
    if (indexPath.section == 1) {
        auto cell = table.dequeueReusableCell(kSpacerCellIdentifier);
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kSpacerCellIdentifier);
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            cell->backgroundColor = pf::Color::rgb255(246, 246, 246);
            cell->contentView()->backgroundColor = pf::Color::rgb255(246, 246, 246);
        }
        return cell;
    }
    auto room = roomOfSection(indexPath.section);
    if (room && !room->openAll && indexPath.row == kFirstPlans) return showAllCell(table);
    return planCell(table, indexPath);
}

std::string HotelDetailViewController::nightsText() const {
    const auto in = GlobalUtils::dateWithFormatString(idate_);
    long nights = HotelHelpers::nightsBetween(idate_, odate_);
    if (nights == 0) nights = 1;
    char text[96];
    std::snprintf(text, sizeof text, "%s\n入住%li晚", in ? checkInDay(*in).c_str() : "", nights);
    return text;
}

std::shared_ptr<pf::TableViewCell> HotelDetailViewController::filterCell(pf::TableView& table) {
    auto cell = std::dynamic_pointer_cast<SelectionHotelDetialTableViewCell>(
        table.dequeueReusableCell(SelectionHotelDetialTableViewCell::kReuseIdentifier));
    if (!cell) cell = SelectionHotelDetialTableViewCell::selectionHotelDetialTableViewCell();
    const bool flags[4] = {selectPreOrder_, selectPrePay_, havebreakfast_, nobreakfast_};
    for (const auto& button : cell->selectButtons()) {
        if (button->tag >= 0 && button->tag < 4) cell->setSelectionBtnBackground(*button, flags[button->tag]);
    }
    cell->smallArrow()->setImage(pf::Image::named(isShowDate_ ? "三角上" : "三角"));
    cell->delegte = std::static_pointer_cast<SelectionHotelDetialTableViewCellDelegate>(sharedSelf(this));
    cell->numOfNight()->setText(nightsText());
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailViewController::datesCell(pf::TableView& table) {
    const double w = tableScreen().width;
    const int k = tableFontStep();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kDatesCellIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto in = GlobalUtils::dateWithFormatString(idate_);
    const auto out = GlobalUtils::dateWithFormatString(odate_);
    const auto calendar = pf::Calendar::current();
    std::string suffix;
    if (in && calendar.isToday(*in)) suffix = "(今天)";
    if (in && calendar.isTomorrow(*in)) suffix = "(明天)";
    long nights = HotelHelpers::nightsBetween(idate_, odate_);
    if (nights == 0) nights = 1;

    auto box = std::make_shared<pf::View>(pf::Rect(0, 0, w, kDatesRowHeight));
    box->backgroundColor = pf::Color::rgb255(242, 242, 242);
    auto picture = std::make_shared<pf::ImageView>(pf::Image::named("riqi"));
    const pf::Size size = picture->image() ? picture->image()->size() : pf::Size{16, 16};
    picture->setFrame(pf::Rect(10, (kDatesRowHeight - size.height) / 2, size.width, size.height));
    picture->userInteractionEnabled = false;
    box->addSubview(picture);

    auto self = sharedSelf(this);
    auto half = [&](const pf::Rect& frame, const std::string& title) {
        auto button = std::make_shared<pf::Button>(frame);
        button->backgroundColor = pf::Color::clear();
        button->setTitle(title, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(14 + k));
        button->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
        button->addTarget(self, &HotelDetailViewController::inTime_click, pf::ControlEvents::TouchUpInside);
        box->addSubview(button);
    };
    const double left = picture->frame().maxX();
    half(pf::Rect(left, 0, w / 2 - left, kDatesRowHeight),
         (in ? pf::DateFormatter::format(*in, "MM月dd日") : std::string()) + "入住" + suffix);
    char checkOut[96];
    std::snprintf(checkOut, sizeof checkOut, "%s离店(%li晚)",
                  out ? pf::DateFormatter::format(*out, "MM月dd日").c_str() : "", nights);
    half(pf::Rect(w / 2 - 10, 0, w / 2, kDatesRowHeight), checkOut);
    box->addSubview(detailLine(pf::Rect(0, 43, w, 1)));
    auto arrow = std::make_shared<pf::ImageView>(pf::Image::named("me_home_grey_arrow"));
    arrow->setFrame(pf::Rect(w - 20, 14, 10, 16));
    arrow->userInteractionEnabled = false;
    box->addSubview(arrow);
    cell->contentView()->addSubview(box);
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailViewController::planCell(pf::TableView& table,
                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<HotelRoomTypeCell>(table.dequeueReusableCell(HotelRoomTypeCell::kReuseIdentifier));
    if (!cell) cell = HotelRoomTypeCell::hotelRoomTypeCell();
    auto room = roomOfSection(indexPath.section);
    std::shared_ptr<HotelPolicyModel> plan;
    if (room && indexPath.row >= 0 && size_t(indexPath.row) < room->pricePolicyList.size()) {
        plan = room->pricePolicyList[size_t(indexPath.row)];
    }
    cell->delegate = std::static_pointer_cast<HotelRoomTypeCellDelegate>(sharedSelf(this));
    cell->setRoomModel(room);
    cell->setHotelPolicyModel(plan);
    double leading = HotelRoomTypeCell::kSeparatorLeading;
    if (room && size_t(indexPath.row) + 1 == room->pricePolicyList.size()) leading = 0;
    if (room && !room->openAll && indexPath.row == kFirstPlans - 1) leading = tableScreen().width;
    cell->setSeparatedLineLeading(leading);
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelDetailViewController::showAllCell(pf::TableView& table) {
    auto cell = table.dequeueReusableCell(kShowAllCellIdentifier);
    if (cell) return cell;
    const double w = tableScreen().width;
    cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kShowAllCellIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::white();
    auto text = std::make_shared<pf::Label>();
    text->setText(kShowAll);
    text->setFont(pf::Font::system(13 + tableFontStep()));
    text->setTextColor(pf::Color::rgb255(102, 102, 102));
    text->sizeToFit();
    auto arrow = std::make_shared<pf::ImageView>(pf::Image::named("xxiala"));
    const pf::Size arrowSize = arrow->image() ? arrow->image()->size() : pf::Size{10, 6};
    const double total = text->frame().width() + 5 + arrowSize.width;
    const double x = (w - total) / 2;
    text->setFrame(pf::Rect(x, (kShowAllHeight - text->frame().height()) / 2, text->frame().width(), text->frame().height()));
    arrow->setFrame(pf::Rect(text->frame().maxX() + 5, (kShowAllHeight - arrowSize.height) / 2, arrowSize.width,
                             arrowSize.height));
    text->userInteractionEnabled = false;
    arrow->userInteractionEnabled = false;
    cell->contentView()->addSubview(text);
    cell->contentView()->addSubview(arrow);
    cell->contentView()->addSubview(detailLine(pf::Rect(0, kShowAllHeight - 1, w, 1)));
    return cell;
}

// ---- Folding and taps ----

void HotelDetailViewController::reloadSectionsData(long section) {
    auto room = roomOfSection(section);
    if (!room) return;
    room->isOpen = !room->isOpen;
    reloadTable();
}

void HotelDetailViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section < kFirstRoomSection) return;
    auto room = roomOfSection(indexPath.section);
    if (!room) return;
    if (room->isOpen && !room->openAll && indexPath.row == kFirstPlans) {
        room->openAll = true;
        reloadTable();
        return;
    }
    if (indexPath.row < 0 || size_t(indexPath.row) >= room->pricePolicyList.size()) return;
    showRoomDetail(room, room->pricePolicyList[size_t(indexPath.row)]);
}

// ---- The room pop-up ----

void HotelDetailViewController::showRoomDetail(const std::shared_ptr<HotelDetailRoomModel>& room,
                                               const std::shared_ptr<HotelPolicyModel>& policy) {
    reomveCoverFromSuperView();
    auto window = pf::Window::keyWindow();
    if (!window || !room) return;
    std::weak_ptr<HotelDetailViewController> weak = sharedSelf(this);
    auto cover = std::make_shared<pf::View>(window->bounds());
    cover->alpha = 0.8;
    cover->backgroundColor = pf::Color::rgb255(76, 76, 76);
    cover->accessibilityIdentifier = kRoomCoverId;
    cover->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->reomveCoverFromSuperView();
    }));
    window->addSubview(cover);
    cover_ = cover;

    auto card = HotelRoomDetailView::create(HotelRoomDetailView::cardFrame(window->bounds().size));
    card->setHaveFooterView(true);
    card->delegate = std::static_pointer_cast<HotelRoomDetailViewDelegate>(sharedSelf(this));
    card->setIdate(idate_);
    card->setOdate(odate_);
    card->setRow(2);
    card->setRoomModel(room);
    card->setPolicyModel(policy);
    card->setHotelModel(hotelModel_);
    card->makeRoomDetailPage();
    card->label()->setText(HotelRoomDetailView::titleOfRoom(*room));
    card->layer().cornerRadius = 8;
    card->clipsToBounds = true;
    window->addSubview(card);
    roomDetailView_ = card;
}

void HotelDetailViewController::notificationRemoveCoverView() {
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    cover_.reset();
}

void HotelDetailViewController::reomveCoverFromSuperView() {
    notificationRemoveCoverView();
    if (auto card = roomDetailView_.lock()) card->removeFromSuperview();
    roomDetailView_.reset();
}

// ---- The header's links ----

void HotelDetailViewController::hotelDetailTopTableViewCellPhotoList(const std::vector<std::string>& photoList) {
    if (!photoList.empty()) createPhotoList(photoList);
}

void HotelDetailViewController::hotelDetailTopTableViewCellInformation() {
    auto nav = navigationController();
    if (!nav) return;
    auto information = std::make_shared<HotelInformationViewController>();
    information->setHotelModel(hotelModel_);
    information->setServiceArr(haveServices_);
    nav->pushViewController(information, true);
}

void HotelDetailViewController::hotelDetailTopTableViewCellMap() {
    auto nav = navigationController();
    if (!nav || !hotelModel_) return;
    auto map = std::make_shared<HotelMapViewController>();
    map->setHotelList({hotelModel_});
    map->setIsFromHotelDetailViewController(true);
    nav->pushViewController(map, true);
}

// ---- The photo viewer ----

void HotelDetailViewController::createPhotoList(const std::vector<std::string>& photoList) {
    auto window = pf::Window::keyWindow();
    if (!window) return;
    const pf::Size screen = tableScreen();
    const double w = screen.width;
    const double h = screen.height;
    const int k = tableFontStep();
    std::weak_ptr<HotelDetailViewController> weak = sharedSelf(this);

    auto cover = std::make_shared<pf::View>(pf::Rect(0, 0, w, h));
    cover->accessibilityIdentifier = kPhotoViewerId;
    cover->backgroundColor = pf::Color::black();
    cover->accessibilityIdentifier = "hotelPhotoViewer";
    cover->accessibilityLabel = "关闭";  // a tap anywhere closes the photos
    cover->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->removeCoverView();
    }));

    auto scroll = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, w, h));
    scroll->pagingEnabled = true;
    const std::shared_ptr<pf::TableViewDelegate> scrollDelegate = sharedSelf(this);
    scroll->setDelegate(scrollDelegate);
    for (size_t i = 0; i < photoList.size(); ++i) {
        auto image = std::make_shared<pf::ImageView>(pf::Rect(double(i) * w, 0, w, h));
        image->contentMode = pf::ContentMode::ScaleAspectFit;
        pf::ImageLoader::shared().setImage(image, photoList[i], "default_image_big_banner");
        scroll->addSubview(image);
    }
    scroll->setContentSize(pf::Size{w * double(photoList.size()), h});
    cover->addSubview(scroll);

    auto counter = std::make_shared<pf::Label>(pf::Rect(0, 20, w, 30));
    counter->setTextColor(pf::Color::white());
    counter->setTextAlignment(pf::TextAlignment::Center);
    counter->setFont(pf::Font::system(15 + k));
    char text[48];
    std::snprintf(text, sizeof text, "%i/%li", 1, long(photoList.size()));
    counter->setText(text);
    counter->userInteractionEnabled = false;
    cover->addSubview(counter);

    auto captions = std::make_shared<pf::View>(pf::Rect(0, h - 90, w, 90));
    captions->backgroundColor = pf::Color::clear();
    captions->userInteractionEnabled = false;
    std::vector<std::shared_ptr<pf::Label>> lines;
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_shared<pf::Label>(pf::Rect(10, 30 * double(i), w - 20, 30));
        line->setTextColor(pf::Color::white());
        line->setFont(pf::Font::system(14 + k));
        captions->addSubview(line);
        lines.push_back(line);
    }
    const pf::Value images = hotelModel_ ? hotelModel_->hotelImageList : pf::Value();
    lines[0]->setText(images[size_t(0)]["imageName"].toString());
    cover->addSubview(captions);

    window->addSubview(cover);
    coverView_ = cover;
    photoScroll_ = scroll;
    titleLabel_ = counter;
    roomType_ = lines[0];
    nameLabel_ = lines[1];
    timeLabel_ = lines[2];
}

void HotelDetailViewController::removeCoverView() {
    if (auto cover = coverView_.lock()) cover->removeFromSuperview();
    coverView_.reset();
}

void HotelDetailViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    auto counter = titleLabel_.lock();
    auto scroll = photoScroll_.lock();
    if (!counter || scroll.get() != &scrollView || !hotelModel_) return;
    const pf::Value& images = hotelModel_->hotelImageList;
    if (DisplayHelpers::isEmptyValue(images)) return;
    const double w = tableScreen().width;
    const long page = std::max(0L, long(scrollView.contentOffset().x / w));
    char text[48];
    std::snprintf(text, sizeof text, "%li/%li", page + 1, long(images.size()));
    counter->setText(text);
    if (auto caption = roomType_.lock()) caption->setText(images[size_t(page)]["imageName"].toString());
}
