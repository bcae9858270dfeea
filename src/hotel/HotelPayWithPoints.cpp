#include "hotel/HotelPayWithPoints.h"

#include <cstdio>

#include "core/booking/TravellerModel.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "hotel/PointsPayTableViewCell.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

HotelPayWithPoints::HotelPayWithPoints(const pf::Rect& frame) : pf::View(frame) {
    const int k = DisplayHelpers::fontStepForScreen();
    whiteBackground_ = std::make_shared<pf::View>();
    whiteBackground_->backgroundColor = pf::Color::white();
    whiteBackground_->layer().cornerRadius = 5;
    whiteBackground_->clipsToBounds = true;
    addSubview(whiteBackground_);
    auto label = [this, k](double size, pf::Color colour) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size + k));
        l->setTextColor(colour);
        whiteBackground_->addSubview(l);
        return l;
    };
    hotelName_ = label(15, pf::Color::black());
    inDate_ = label(13, pf::Color::rgb255(102, 102, 102));
    outDate_ = label(13, pf::Color::rgb255(102, 102, 102));
    nights_ = label(14, pf::Color::rgb255(102, 102, 102));
    payTips_ = label(10, pf::Color::rgb255(153, 153, 153));
    payTips_->numberOfLines = 0;
    truePayPoints_ = label(14, pf::Color::rgb255(200, 200, 200));
    myTableView_ = std::make_shared<pf::TableView>(pf::Rect(), pf::TableViewStyle::Plain);
    myTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    whiteBackground_->addSubview(myTableView_);
    pointPayBtn_ = std::make_shared<pf::Button>();
    pointPayBtn_->setTitle(kPayTitle, pf::ControlState::Normal);
    pointPayBtn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    pointPayBtn_->titleLabel()->setFont(pf::Font::system(15 + k));
    pointPayBtn_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    pointPayBtn_->layer().cornerRadius = 5;
    pointPayBtn_->clipsToBounds = true;
    whiteBackground_->addSubview(pointPayBtn_);
    closeBtn_ = std::make_shared<pf::Button>();
    closeBtn_->setTitle("×", pf::ControlState::Normal);
    closeBtn_->setTitleColor(pf::Color::rgb255(153, 153, 153), pf::ControlState::Normal);
    closeBtn_->accessibilityLabel = kCloseLabel;
    whiteBackground_->addSubview(closeBtn_);
}

std::shared_ptr<HotelPayWithPoints> HotelPayWithPoints::hotelPayWithPoints(const pf::Rect& frame) {
    auto sheet = std::make_shared<HotelPayWithPoints>(frame);
    sheet->wire();
    return sheet;
}

void HotelPayWithPoints::wire() {
    auto self = std::static_pointer_cast<HotelPayWithPoints>(shared_from_this());
    myTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    myTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    std::weak_ptr<HotelPayWithPoints> weak = self;
    pointPayBtn_->addTarget(weak, &HotelPayWithPoints::pointsPayClick, pf::ControlEvents::TouchUpInside);
    closeBtn_->addTarget(weak, &HotelPayWithPoints::closeClick, pf::ControlEvents::TouchUpInside);
}

void HotelPayWithPoints::setModel(const std::shared_ptr<PointsPayModel>& model) {
    model_ = model;
    if (!model) return;
    hotelName_->setText(model->hotelName);
    inDate_->setText(model->inDate());
    outDate_->setText(model->outDate());
    payTips_->setText(model->payTips);
    char nights[48];
    std::snprintf(nights, sizeof nights, "共%ld晚", model->nights);
    nights_->setText(nights);
    truePayPoints_->setAttributedText(model->truePayPointsString());
    myTableView_->reloadData();
}

void HotelPayWithPoints::setCheckInPersonArray(const std::vector<std::shared_ptr<TravellerModel>>& guests) {
    guests_ = guests;
    myTableView_->reloadData();
}

void HotelPayWithPoints::showHotelPayPointsViewInView(const std::shared_ptr<pf::View>& view) {
    if (!view) return;
    auto cover = std::make_shared<pf::View>(view->frame());
    cover->backgroundColor = pf::Color::black().withAlpha(0);
    cover->accessibilityIdentifier = "hotelPayWithPointsCover";
    view->addSubview(cover);
    coverView_ = cover;
    cover->addSubview(self());
    setTransform(pf::AffineTransform::scale(0, 0));
    auto sheet = self();
    pf::animate(kAnimation, [sheet, cover] {
        sheet->setTransform(pf::AffineTransform::identity());
        cover->backgroundColor = pf::Color::black().withAlpha(0.45);
    });
}

void HotelPayWithPoints::hiddenHotelPayPointView() {
    if (hiding_) return;
    hiding_ = true;
    auto sheet = self();
    auto cover = coverView_.lock();
    pf::animate(
        kAnimation,
        [sheet, cover] {
            sheet->setTransform(pf::AffineTransform::scale(0.0001, 0.0001));
            if (cover) cover->alpha = 0;
        },
        [sheet, cover](bool) {
            if (cover) {
                cover->removeFromSuperview();
            } else {
                sheet->removeFromSuperview();
            }
        });
}

void HotelPayWithPoints::closeClick() { hiddenHotelPayPointView(); }

void HotelPayWithPoints::pointsPayClick() {
    if (pointsPayClickBlock) {
        auto block = pointsPayClickBlock;
        block();
    }
}

long HotelPayWithPoints::numberOfSectionsInTableView(pf::TableView&) { return guests_.empty() ? 1 : 2; }

long HotelPayWithPoints::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 0 ? 1 : long(guests_.size());
}

std::shared_ptr<pf::TableViewCell> HotelPayWithPoints::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                             const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PointsPayTableViewCell>(
        tableView.dequeueReusableCell(PointsPayTableViewCell::kIdentifier));
    if (!cell) cell = std::make_shared<PointsPayTableViewCell>();
    char text[160];
    if (indexPath.section == 0) {
        const long nights = model_ ? model_->nights : 0;
        cell->title()->setText("费用明细");
        cell->name()->setText(model_ ? model_->roomType() : "");
        std::snprintf(text, sizeof text, "入住%ld晚", nights);
        cell->certifityAndNum()->setText(text);
        std::snprintf(text, sizeof text, "%ld间", model_ ? model_->rooms : 0);
        cell->rooms()->setText(text);
        std::snprintf(text, sizeof text, "¥%s*%ld晚", model_ ? model_->price().c_str() : "", nights);
        cell->priceAndNum()->setText(text);
        cell->rooms()->hidden = false;
        cell->priceAndNum()->hidden = false;
        return cell;
    }
    const size_t i = size_t(indexPath.row);
    cell->title()->setText("入住人");
    if (i < guests_.size() && guests_[i]) {
        cell->name()->setText(guests_[i]->userName);
        cell->certifityAndNum()->setText(GlobalUtils::hotelCertNameWithCertType(guests_[i]->certType) + ":" + guests_[i]->certNo);
    }
    cell->rooms()->hidden = true;
    cell->priceAndNum()->hidden = true;
    return cell;
}

void HotelPayWithPoints::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    const double h = bounds().height();
    const double cardWidth = w - 40;
    const double cardHeight = std::min(h - 120, 440.0);
    whiteBackground_->setFrame(pf::Rect(20, (h - cardHeight) / 2, cardWidth, cardHeight));
    closeBtn_->setFrame(pf::Rect(cardWidth - 40, 0, 40, 40));
    hotelName_->setFrame(pf::Rect(15, 10, cardWidth - 60, 24));
    inDate_->setFrame(pf::Rect(15, 38, (cardWidth - 30) / 3, 20));
    outDate_->setFrame(pf::Rect(15 + (cardWidth - 30) / 3, 38, (cardWidth - 30) / 3, 20));
    nights_->setFrame(pf::Rect(15 + 2 * (cardWidth - 30) / 3, 38, (cardWidth - 30) / 3, 20));
    truePayPoints_->setFrame(pf::Rect(15, 62, cardWidth - 30, 22));
    const double buttonTop = cardHeight - 55;
    pointPayBtn_->setFrame(pf::Rect(15, buttonTop, cardWidth - 30, 40));
    const double tipsHeight = 60;
    payTips_->setFrame(pf::Rect(15, buttonTop - 5 - tipsHeight, cardWidth - 30, tipsHeight));
    myTableView_->setFrame(pf::Rect(0, 90, cardWidth, payTips_->frame().y() - 95));
}
