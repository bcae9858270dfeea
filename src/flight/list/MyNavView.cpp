#include "flight/list/MyNavView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/CSOneButton.h"

namespace {

const pf::Color kNavViewRed = pf::Color::rgb255(253, 55, 96);

std::shared_ptr<pf::Label> navViewLabel(double size, pf::TextAlignment alignment) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size));
    label->setTextColor(pf::Color::white());
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

std::shared_ptr<MyNavView> MyNavView::myNavTopView() {
    auto view = std::make_shared<MyNavView>();
    view->awakeFromNib();
    return view;
}

MyNavView::MyNavView() : pf::View(pf::Rect{0, 0, DisplayHelpers::screenWidth(), 125}) {
    topViewContent = std::make_shared<pf::View>();
    botemViewContent = std::make_shared<pf::View>();
    addSubview(botemViewContent);
    addSubview(topViewContent);

    backButton_ = pf::Button::create();
    backButton_->setImage(pf::Image::named("special_navbar_back"), pf::ControlState::Normal);
    backButton_->accessibilityLabel = kBackLabel;
    topViewContent->addSubview(backButton_);
    startCity = navViewLabel(17, pf::TextAlignment::Right);
    arriveCity = navViewLabel(17, pf::TextAlignment::Left);
    routeArrow_ = navViewLabel(17, pf::TextAlignment::Center);
    routeArrow_->setText("→");
    topViewContent->addSubview(startCity);
    topViewContent->addSubview(routeArrow_);
    topViewContent->addSubview(arriveCity);
    csonebutton = CSOneButton::create({});
    csonebutton->hidden = true;
    topViewContent->addSubview(csonebutton);
    leftFlightView = std::make_shared<pf::View>();
    leftFlightView->backgroundColor = pf::Color::rgb255(230, 40, 80);
    returnFlightLabel = navViewLabel(12, pf::TextAlignment::Center);
    leftFlightView->addSubview(returnFlightLabel);
    topViewContent->addSubview(leftFlightView);

    beforeButton_ = pf::Button::create();
    beforeButton_->setTitle(kBeforeTitle, pf::ControlState::Normal);
    beforeButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    beforeButton_->titleLabel()->setFont(pf::Font::system(12));
    laterButton_ = pf::Button::create();
    laterButton_->setTitle(kLaterTitle, pf::ControlState::Normal);
    laterButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    laterButton_->titleLabel()->setFont(pf::Font::system(12));
    beforePrice = navViewLabel(12, pf::TextAlignment::Center);
    laterPrice = navViewLabel(12, pf::TextAlignment::Center);
    calanderView = std::make_shared<pf::View>();
    calanderView->backgroundColor = pf::Color::white();
    calanderLabel = navViewLabel(13, pf::TextAlignment::Center);
    calanderLabel->setTextColor(pf::Color::black());
    beforePrice->accessibilityIdentifier = kBeforePriceId;
    laterPrice->accessibilityIdentifier = kLaterPriceId;
    calanderLabel->accessibilityIdentifier = kDateId;
    returnFlightLabel->accessibilityIdentifier = kReturnFlightId;
    calanderView->addSubview(calanderLabel);
    calendarButton_ = pf::Button::create();
    calendarButton_->accessibilityIdentifier = kCalendarId;
    calanderView->addSubview(calendarButton_);
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{beforePrice, laterPrice, calanderView,
                                                                          beforeButton_, laterButton_}) {
        botemViewContent->addSubview(v);
    }
}

void MyNavView::awakeFromNib() {
    auto self = sharedSelf(this);
    backButton_->addTarget(self, &MyNavView::backBtn, pf::ControlEvents::TouchUpInside);
    beforeButton_->addTarget(self, &MyNavView::beforeBtn, pf::ControlEvents::TouchUpInside);
    laterButton_->addTarget(self, &MyNavView::laterBtn, pf::ControlEvents::TouchUpInside);
    calendarButton_->addTarget(self, &MyNavView::CalanderClick, pf::ControlEvents::TouchUpInside);

    const double w = DisplayHelpers::screenWidth();
    center_view_width = w * 0.5;
    calanderView->layer().cornerRadius = 6;
    calanderView->clipsToBounds = true;
    right_width = w / 6 - 10;
    topViewContent->backgroundColor = kNavViewRed;
    botemViewContent->backgroundColor = kNavViewRed;
    calanderLabel->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    backgroundColor = pf::Color::clear();
}

void MyNavView::setIsRound(bool round) {
    isRound_ = round;
    leftFlightView->hidden = !round;
    if (!round) top_view_height -= 20;
    setNeedsLayout();
}

void MyNavView::layoutSubviews() {
    const double w = bounds().width();
    const double h = bounds().height();
    topViewContent->setFrame({0, 0, w, top_view_height});
    botemViewContent->setFrame({0, top_view_height, w, h - top_view_height});
    const double routeH = 44;
    backButton_->setFrame({0, 0, 44, routeH});
    startCity->setFrame({44, 0, w / 2 - 59, routeH});
    routeArrow_->setFrame({w / 2 - 15, 0, 30, routeH});
    arriveCity->setFrame({w / 2 + 15, 0, w / 2 - 59, routeH});
    leftFlightView->setFrame({0, routeH, w, top_view_height - routeH});
    returnFlightLabel->setFrame(leftFlightView->bounds());

    const double stripH = h - top_view_height;
    const double boxH = std::max(0.0, stripH - 10);
    const double centerX = (w - center_view_width) / 2;
    calanderView->setFrame({centerX, 5, center_view_width, boxH});
    calanderLabel->setFrame(calanderView->bounds());
    calendarButton_->setFrame(calanderView->bounds());
    const double leftX = centerX - 5 - right_width;
    const double rightX = centerX + center_view_width + 5;
    beforeButton_->setFrame({leftX, 2, right_width, stripH / 2 - 2});
    beforePrice->setFrame({leftX, stripH / 2, right_width, stripH / 2 - 2});
    laterButton_->setFrame({rightX, 2, right_width, stripH / 2 - 2});
    laterPrice->setFrame({rightX, stripH / 2, right_width, stripH / 2 - 2});
}

void MyNavView::backBtn() {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->myNavViewCLickBackBtn();
}

void MyNavView::beforeBtn() {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->myNavViewClickBeforeBtn();
}

void MyNavView::laterBtn() {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->myNavViewCLickLaterBtn();
}

void MyNavView::CalanderClick() {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->calanderClick();
}
