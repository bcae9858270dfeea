#include "hotel/detail/HotelInformationViewController.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "core/HotelModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"

namespace {

const pf::Color kInfoGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kInfoRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kInfoLine = pf::Color::rgb255(217, 217, 217);
const pf::Color kInfoBackground = pf::Color::rgb255(240, 240, 240);

int infoFontStep() { return DisplayHelpers::fontStepForScreen(); }
pf::Size infoScreen() { return pf::Screen::main().bounds().size; }
pf::Font descriptionFont() { return pf::Font::system(14 + infoFontStep()); }

std::shared_ptr<pf::View> infoLine(const pf::Rect& frame, const pf::Color& color) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = color;
    line->userInteractionEnabled = false;
    return line;
}

}  // namespace

HotelInformationViewController::HotelInformationViewController() = default;

void HotelInformationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    pf::Analytics::shared().event("discover_hotel_detail");
    setTitle(hotelModel_ ? hotelModel_->name : std::string());
    view()->backgroundColor = pf::Color::white();
    firstSix_ = true;
    initSubView();
}

void HotelInformationViewController::initSubView() {
    const pf::Size screen = infoScreen();
    descriptionCn_ = hotelModel_ ? hotelModel_->descriptionCn : std::string();
    const double measured = pf::TextMetrics::current().measure(descriptionCn_, descriptionFont(), screen.width - 40).height;
    descriptionHeight_ = std::min(std::ceil(measured), kMaxDescriptionHeight);
    auto table = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    table->accessibilityIdentifier = kTableId;
    table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    table->backgroundColor = kInfoBackground;
    auto self = sharedSelf(this);
    table->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(table);
    tableView_ = table;
    table->reloadData();
}

long HotelInformationViewController::shownFacilities() const {
    const long n = long(serviceArr_.size());
    if (n > kFirstFacilities && firstSix_) return kFirstFacilities;
    return std::min(n, kMostFacilities);
}

double HotelInformationViewController::facilitiesHeight() const {
    const long n = long(serviceArr_.size());
    if (n > kFirstFacilities && firstSix_) return 162;
    if (n > kMostFacilities) return 244;
    // The division truncates toward zero, so an empty list is one line high.
    if (n - 1 > 5) return double((n - 1) / 3) * 41 + 121;
    return double((n - 1) / 3) * 41 + 71;
}

std::shared_ptr<pf::TableViewCell> HotelInformationViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                       const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) return facilitiesCell();
    return indexPath.row == 0 ? contactCell() : descriptionCell();
}

std::shared_ptr<pf::TableViewCell> HotelInformationViewController::facilitiesCell() {
    const double w = infoScreen().width;
    const int k = infoFontStep();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto& content = cell->contentView();
    auto caption = std::make_shared<pf::Label>(pf::Rect(15, 5, w - 30, 20));
    caption->setText(kFacilitiesTitle);
    caption->setFont(pf::Font::system(15 + k));
    caption->setTextColor(kInfoGrey);
    content->addSubview(caption);

    const long count = shownFacilities();
    const double cellWidth = (w - 32) / 3;
    const pf::Font font = pf::Font::system((w == 320 ? 12 : 13) + k);
    for (long i = 0; i < count; ++i) {
        const pf::Value& facility = serviceArr_[size_t(i)];
        const long column = i % 3;
        const long line = i / 3;
        const double x = 15 + double(column) * (cellWidth + 15);
        const double y = 30 + double(line) * 41;
        auto button = std::make_shared<pf::Button>(pf::Rect(x, y, cellWidth, 40));
        button->tag = i;
        button->setImage(pf::Image::named(facility["photo"].toString()), pf::ControlState::Normal);
        button->setTitle(facility["name"].toString(), pf::ControlState::Normal);
        button->setTitleColor(kInfoGrey, pf::ControlState::Normal);
        button->titleLabel()->setFont(font);
        button->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
        button->titleEdgeInsets = pf::EdgeInsets{0, 6, 0, -6};
        content->addSubview(button);
        if (i != count - 1) content->addSubview(infoLine(pf::Rect(x + cellWidth + 7, y + 8, 1, 24), pf::Color::rgb255(208, 208, 208)));
        const double depth = 70 + 41 * double(line);
        if (i == count - 1) {
            content->addSubview(infoLine(pf::Rect(0, depth, w, 1), kInfoLine));
        } else if (column == 2) {
            content->addSubview(infoLine(pf::Rect(15, depth, w - 30, 1), kInfoLine));
        }
    }

    const long total = long(serviceArr_.size());
    if ((count == kFirstFacilities && firstSix_ && total > kFirstFacilities) || count > kFirstFacilities) {
        const double depth = 70 + 41 * double((count - 1) / 3) + 1;
        auto area = std::make_shared<pf::View>(pf::Rect((w - 100) / 2, depth, 100, 50));
        auto text = std::make_shared<pf::Label>();
        text->setText(kMoreTitle);
        text->setFont(pf::Font::system(14 + k));
        text->setTextColor(kInfoRed);
        text->sizeToFit();
        const double textWidth = text->frame().width();
        const double left = (100 - textWidth - 15 - 4) / 2;
        text->setFrame(pf::Rect(left, (50 - text->frame().height()) / 2, textWidth, text->frame().height()));
        text->userInteractionEnabled = false;
        auto arrow = std::make_shared<pf::ImageView>(pf::Image::named(firstSix_ ? "arrDown" : "arrUp"));
        arrow->setFrame(pf::Rect(text->frame().maxX() + 4, 20, 15, 10));
        arrow->userInteractionEnabled = false;
        auto toggle = std::make_shared<pf::Button>(pf::Rect(0, 0, 100, 50));
        toggle->backgroundColor = pf::Color::clear();
        toggle->accessibilityLabel = kMoreTitle;
        toggle->addTarget(sharedSelf(this), &HotelInformationViewController::changeArrowDir,
                          pf::ControlEvents::TouchUpInside);
        area->addSubview(text);
        area->addSubview(arrow);
        area->addSubview(toggle);
        content->addSubview(area);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelInformationViewController::contactCell() {
    const double w = infoScreen().width;
    const int k = infoFontStep();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->textLabel()->setText(kIntroTitle);
    cell->textLabel()->setFont(pf::Font::system(14 + k));
    cell->setAccessoryType(pf::TableViewCellAccessoryType::None);
    if (hotelModel_ && !hotelModel_->phone.empty()) {
        const pf::Font font = pf::Font::system(13 + k);
        auto picture = pf::Image::named("contactHotel");
        const pf::Size pictureSize = picture ? picture->size() : pf::Size{16, 16};
        const double textWidth = StringCommon::widthForFont(kContactTitle, font);
        const double width = pictureSize.width + 20 + textWidth;
        auto button = std::make_shared<pf::Button>(pf::Rect(w - 20 - width, 0, width, 44));
        button->setTitle(kContactTitle, pf::ControlState::Normal);
        button->setTitleColor(kInfoRed, pf::ControlState::Normal);
        button->titleLabel()->setFont(font);
        button->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
        // The picture follows the text.
        auto icon = std::make_shared<pf::ImageView>(picture);
        icon->setFrame(pf::Rect(textWidth + 4, (44 - pictureSize.height) / 2, pictureSize.width, pictureSize.height));
        icon->userInteractionEnabled = false;
        button->addSubview(icon);
        button->addTarget(sharedSelf(this), &HotelInformationViewController::hotelPhone_click,
                          pf::ControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
    }
    cell->contentView()->addSubview(infoLine(pf::Rect(0, 43, w, 1), kInfoLine));
    return cell;
}

std::shared_ptr<pf::TableViewCell> HotelInformationViewController::descriptionCell() {
    const double w = infoScreen().width;
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto text = std::make_shared<pf::Label>(pf::Rect(15, 15, w - 30, descriptionHeight_));
    text->numberOfLines = 0;
    text->setFont(descriptionFont());
    text->setTextColor(kInfoGrey);
    text->setText(descriptionCn_);
    cell->contentView()->addSubview(text);
    return cell;
}

double HotelInformationViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) return facilitiesHeight();
    return indexPath.row == 0 ? 44 : descriptionHeight_ + 30;
}

std::shared_ptr<pf::View> HotelInformationViewController::viewForHeaderInSection(pf::TableView&, long) {
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, infoScreen().width, 8));
    header->backgroundColor = kInfoBackground;
    return header;
}

std::shared_ptr<pf::View> HotelInformationViewController::viewForFooterInSection(pf::TableView&, long section) {
    if (section != 1) return nullptr;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, infoScreen().width, 10));
    footer->backgroundColor = pf::Color::clear();
    return footer;
}

void HotelInformationViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

void HotelInformationViewController::changeArrowDir() {
    firstSix_ = !firstSix_;
    if (auto table = tableView_.lock()) table->reloadData();
}

// ---- The call dialog ----

void HotelInformationViewController::hotelPhone_click() { addCoverView(); }

void HotelInformationViewController::addCoverView() {
    if (cover_.lock()) return;
    auto window = pf::Window::keyWindow();
    if (!window || !hotelModel_) return;
    const pf::Rect bounds = window->bounds();
    auto self = sharedSelf(this);
    std::weak_ptr<HotelInformationViewController> weak = self;

    auto cover = std::make_shared<pf::View>(bounds);
    cover->backgroundColor = pf::Color::rgb255(76, 76, 76);
    cover->alpha = 0.8;
    cover->accessibilityIdentifier = "hotelCallCover";
    cover->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->removeCoverView();
    }));
    window->addSubview(cover);
    cover_ = cover;

    const double boxWidth = bounds.width() - 120;
    auto box = std::make_shared<pf::View>(pf::Rect(60, (bounds.height() - 115) / 2, boxWidth, 115));
    box->backgroundColor = pf::Color::white();
    box->layer().cornerRadius = 8;
    box->clipsToBounds = true;
    const int k = infoFontStep();

    auto number = std::make_shared<pf::Button>(pf::Rect(0, 0, boxWidth, 57));
    number->setImage(pf::Image::named("telephone"), pf::ControlState::Normal);
    number->titleEdgeInsets = pf::EdgeInsets{0, 10, 0, -10};
    number->setTitle(hotelModel_->phone, pf::ControlState::Normal);
    number->setTitleColor(kInfoGrey, pf::ControlState::Normal);
    number->titleLabel()->setFont(pf::Font::system(15 + k));
    box->addSubview(number);
    box->addSubview(infoLine(pf::Rect(0, 57, boxWidth, 1), kInfoLine));

    auto cancel = std::make_shared<pf::Button>(pf::Rect(0, 58, boxWidth / 2, 57));
    cancel->setTitle("取消", pf::ControlState::Normal);
    cancel->setTitleColor(kInfoGrey, pf::ControlState::Normal);
    cancel->addTarget(self, &HotelInformationViewController::cancelClick, pf::ControlEvents::TouchUpInside);
    box->addSubview(cancel);
    box->addSubview(infoLine(pf::Rect(boxWidth / 2, 58, 1, 57), kInfoLine));
    auto call = std::make_shared<pf::Button>(pf::Rect(boxWidth / 2 + 1, 58, boxWidth / 2 - 1, 57));
    call->setTitle("拨打", pf::ControlState::Normal);
    call->setTitleColor(kInfoGrey, pf::ControlState::Normal);
    call->addTarget(self, &HotelInformationViewController::telephoneClick, pf::ControlEvents::TouchUpInside);
    box->addSubview(call);
    window->addSubview(box);
    dialog_ = box;
}

bool HotelInformationViewController::isPhone() {
    const std::string& model = pf::Device::current().model;
    return pf::contains(model, "iPhone") && !pf::contains(model, "Simulator");
}

void HotelInformationViewController::telephoneClick() {
    if (isPhone()) {
        if (hotelModel_) pf::Application::shared().openURL("tel://" + hotelModel_->phone);
        removeCoverView();
        return;
    }
    removeCoverView();
    pf::AlertView::create("", kCannotCall, {}, "我知道了")->show();
}

void HotelInformationViewController::cancelClick() { removeCoverView(); }

void HotelInformationViewController::removeCoverView() {
    if (auto box = dialog_.lock()) box->removeFromSuperview();
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    dialog_.reset();
    cover_.reset();
}
