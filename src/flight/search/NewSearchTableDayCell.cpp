#include "flight/search/NewSearchTableDayCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kDateCaptionGrey = pf::Color::rgb255(153, 153, 153);
const pf::Color kDateLineGrey = pf::Color::rgb255(219, 219, 219);

double dateRowLineHeight(double size) { return 1.2 * size; }

}  // namespace

std::shared_ptr<NewSearchTableDayCell> NewSearchTableDayCell::newSearchTalbeDayCellWithTabel(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<NewSearchTableDayCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return reused;
    }
    return create();
}

std::shared_ptr<NewSearchTableDayCell> NewSearchTableDayCell::create() {
    auto cell = std::make_shared<NewSearchTableDayCell>();
    cell->wire();
    return cell;
}

NewSearchTableDayCell::NewSearchTableDayCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const int step = DisplayHelpers::fontStepForScreen();
    auto content = contentView();
    auto label = [&](double size, const pf::Color& color) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size + step));
        l->setTextColor(color);
        content->addSubview(l);
        return l;
    };
    chufa_day = label(15, kDateCaptionGrey);
    chufa_day->setText(kDepartCaption);
    leftDate = label(21, pf::Color::black());
    week_day = label(15, kDateCaptionGrey);
    return_day = label(15, kDateCaptionGrey);
    return_day->setText(kReturnCaption);
    returnDate = label(21, pf::Color::black());
    right_week_day = label(15, kDateCaptionGrey);
    rightIcon = std::make_shared<pf::ImageView>();
    rightIcon->setImage(pf::Image::named(kReturnIcon));
    content->addSubview(rightIcon);
    returnLine = std::make_shared<pf::View>();
    returnLine->backgroundColor = kDateLineGrey;
    content->addSubview(returnLine);
    leftLine = std::make_shared<pf::View>();
    leftLine->backgroundColor = kDateLineGrey;
    content->addSubview(leftLine);
    orginButton_ = pf::Button::create();
    orginButton_->accessibilityLabel = kDepartCaption;
    content->addSubview(orginButton_);
    backBtn = pf::Button::create();
    backBtn->accessibilityLabel = kReturnCaption;
    content->addSubview(backBtn);
}

void NewSearchTableDayCell::wire() {
    auto self = sharedSelf(this);
    orginButton_->addTarget(self, &NewSearchTableDayCell::orginBtn, pf::ControlEvents::TouchUpInside);
    backBtn->addTarget(self, &NewSearchTableDayCell::returnBtn, pf::ControlEvents::TouchUpInside);
}

void NewSearchTableDayCell::setRoundTrip(bool roundTrip) {
    roundTrip_ = roundTrip;
    auto state = TRFlightSingleton::shareInstance();
    leftDate->setText(state->departYear() + "-" + (state->departMonth() + "-" + state->departDay()));
    week_day->setText(state->departWeek());
    returnDate->setText(state->returnYear() + "-" + (state->returnMonth() + "-" + state->returnDay()));
    right_week_day->setText(state->returnWeek());
    for (pf::View* v : {static_cast<pf::View*>(return_day.get()), static_cast<pf::View*>(right_week_day.get()),
                        static_cast<pf::View*>(returnDate.get()), static_cast<pf::View*>(rightIcon.get()),
                        returnLine.get(), static_cast<pf::View*>(backBtn.get())}) {
        v->hidden = !roundTrip;
    }
    const double screen = DisplayHelpers::screenWidth();
    left_line_width = roundTrip ? (screen - 25) / 2 - 20 : screen - 20;
    setNeedsLayout();
}

void NewSearchTableDayCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const int step = DisplayHelpers::fontStepForScreen();
    const double captionH = dateRowLineHeight(15 + step), dateH = dateRowLineHeight(21 + step);
    const double half = (w - 25) / 2;
    const double dateY = 8 + captionH + 4;
    chufa_day->setFrame({10, 8, half - 10, captionH});
    const double leftDateWidth = leftDate->sizeThatFits({0, 0}).width;
    leftDate->setFrame({10, dateY, leftDateWidth, dateH});
    week_day->setFrame({10 + leftDateWidth + 6, dateY + dateH - captionH, 60, captionH});
    const double right = w / 2 + 12;
    return_day->setFrame({right, 8, half - 10, captionH});
    const double returnDateWidth = returnDate->sizeThatFits({0, 0}).width;
    returnDate->setFrame({right, dateY, returnDateWidth, dateH});
    right_week_day->setFrame({right + returnDateWidth + 6, dateY + dateH - captionH, 60, captionH});
    rightIcon->setFrame({w / 2 - 8, (h - 16) / 2, 16, 16});
    returnLine->setFrame({w / 2, 10, 0.5, h - 20});
    leftLine->setFrame({10, h - 6, left_line_width, 0.5});
    orginButton_->setFrame({0, 0, roundTrip_ ? w / 2 : w, h});
    backBtn->setFrame({w / 2, 0, w / 2, h});
}

void NewSearchTableDayCell::orginBtn(pf::Button& button) {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newSearchTableDayCellLeftDateClick(*this, button);
}

void NewSearchTableDayCell::returnBtn(pf::Button& button) {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newSearchTableDayCellRetrunDateClick(*this, button);
}
