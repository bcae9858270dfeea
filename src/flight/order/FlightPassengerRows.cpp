#include "flight/order/FlightPassengerRows.h"

#include "base/BaseViewController.h"
#include "base/Router.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/booking/TravellerModel.h"
#include "flight/order/FlightInfoPage.h"
#include "flight/order/FlightOrderStyle.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace FlightOrderStyle;

FlightPassengerRows::FlightPassengerRows(std::weak_ptr<BaseViewController> screen,
                                         std::weak_ptr<FlightPassengerRowsDelegate> delegate)
    : screen_(std::move(screen)), delegate_(std::move(delegate)) {}

void FlightPassengerRows::add(std::shared_ptr<TravellerModel> traveller) {
    passengers_.push_back(std::move(traveller));
    changed();
}

void FlightPassengerRows::changed() {
    adults_.clear();
    children_.clear();
    for (const auto& p : passengers_) (p->type == TravellerModel::kAdult ? adults_ : children_).push_back(p);
    if (auto d = delegate_.lock()) d->passengersChanged();
}

double FlightPassengerRows::headerHeight() { return w(45); }

double FlightPassengerRows::rowHeight() { return w(55); }

std::shared_ptr<pf::TableViewCell> FlightPassengerRows::headerCell(pf::TableView& table) {
    const int s = step();
    const double sw = screenWidth();
    const double band = headerHeight();
    auto cell = table.dequeueReusableCell(kHeaderIdentifier);
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kHeaderIdentifier);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        content->addSubview(rowBackground("订单详情019", {10, 0, sw - 20, 50}));
        auto title = std::make_shared<pf::Label>();
        title->setText("乘机人");
        title->setFont(pf::Font::system(14 + s));
        title->setTextColor(pf::Color::black());
        const pf::Size ts = title->sizeThatFits({1e9, 1e9});
        title->setFrame({40, (band - ts.height) / 2, ts.width, ts.height});
        auto iconImage = pf::Image::named("联系人3");
        const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
        auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, band / 2 - is.height / 2, is.width, is.height});
        icon->setImage(iconImage);
        auto count = std::make_shared<pf::Label>(pf::Rect{title->frame().maxX() + 5, 0, 130, band});
        count->tag = kCountTag;
        count->setFont(pf::Font::system(12 + s));
        count->setTextColor(pf::Color::lightGray());
        auto self = shared_from_this();
        auto info = pf::Button::create();
        info->setImage(pf::Image::named("in"), pf::ControlState::Normal);
        info->accessibilityLabel = "乘机人说明";
        info->setFrame({count->frame().maxX() + 2, band / 2 - 10, 20, 20});
        info->addTarget(self, &FlightPassengerRows::showInfo, pf::ControlEvents::TouchUpInside);
        auto choose = pf::Button::create();
        choose->setTitle("选择乘机人", pf::ControlState::Normal);
        choose->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        choose->titleLabel()->setFont(pf::Font::system(12 + s));
        choose->backgroundColor = pf::Color::rgb255(249, 27, 78);
        choose->layer().cornerRadius = 2;
        choose->setFrame({sw - 90, (band - 30) / 2, 80, 30});
        choose->addTarget(self, &FlightPassengerRows::choose, pf::ControlEvents::TouchUpInside);
        for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
                 icon, title, count, info, choose, rowLine(10, band - 0.5, sw - 20)}) {
            content->addSubview(v);
        }
    }
    auto count = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kCountTag));
    auto d = delegate_.lock();
    const bool children = d && d->passengerRowsChildrenBookable();
    const std::string a = pf::format("成人%zu人,", adults_.size());
    const std::string b = children ? pf::format("儿童%zu人", children_.size()) : std::string("儿童不可预订");
    pf::AttributedString text(a + b);
    const size_t la = pf::utf16Length(a);
    const size_t lb = pf::utf16Length(b);
    text.addForegroundColor(pf::Color::red(), {2, la - 4});
    if (children) text.addForegroundColor(pf::Color::red(), {la + 2, lb - 3});
    if (count) count->setAttributedText(text);
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightPassengerRows::passengerCell(pf::TableView& table, size_t index) {
    auto cell = TRFlightPassengerCell::flightPassengerTable(table, TRFlightPassengerCell::kContactIdentifier, 1);
    cell->passengerDelegate = std::static_pointer_cast<TRFlightPassengerCellDelegate>(shared_from_this());
    cell->indexRow = long(index) + 1;
    const auto& passenger = passengers_[index];
    cell->nameLabel()->setText(passenger->userName);
    cell->phoneOrId()->setText(GlobalUtils::certNameWithCertType(passenger->certType) + ":");
    cell->phoneOrIdLabel()->setText(passenger->certNo);
    if (!cell->contentView()->viewWithTag(kBackgroundTag + 1)) {
        auto line = rowLine(10, rowHeight() - 0.5, screenWidth() - 20);
        line->tag = kBackgroundTag + 1;
        cell->contentView()->addSubview(line);
    }
    return cell;
}

void FlightPassengerRows::showInfo() {
    if (auto screen = screen_.lock()) FlightInfoPage::push(*screen, "乘机人说明", "adult_teen");
}

void FlightPassengerRows::choose() {
    auto screen = screen_.lock();
    if (!screen) return;
    std::weak_ptr<FlightPassengerRows> weak = shared_from_this();
    if (GlobalUtils::isUserLogin()) {
        Contracts::PickTravellers pick;
        auto d = delegate_.lock();
        pick.canSelectChild = d && d->passengerRowsChildrenBookable();
        pick.travelType = 1;
        pick.source = "1";
        pick.travellerSourceType = 1;
        pick.selected = adults_;
        pick.selected.insert(pick.selected.end(), children_.begin(), children_.end());
        Router::perform(Contracts::kPickTravellers, pick, screen, [weak](const Travellers& travellers) {
            if (auto self = weak.lock()) self->chosen(travellers);
        });
        return;
    }
    Contracts::EditTraveller add;
    add.tentCertType = "1";
    add.isOrder = true;
    Router::perform(Contracts::kEditTraveller, add, screen, [weak](const Contracts::TravellerOutcome& outcome) {
        if (auto self = weak.lock()) self->edited(outcome, std::nullopt);
    });
}

void FlightPassengerRows::flightDetailTravelerCellWithIndex(long index, long type) {
    if (type == 0) askRemoval(index - 1);
    if (type == 1 && index >= 1 && size_t(index - 1) < passengers_.size()) edit(size_t(index - 1));
}

void FlightPassengerRows::edit(size_t index) {
    auto screen = screen_.lock();
    if (!screen) return;
    Contracts::EditTraveller edit;
    edit.isEdit = true;
    edit.isOrder = true;
    edit.travelType = 1;
    edit.traveller = passengers_[index];
    std::weak_ptr<FlightPassengerRows> weak = shared_from_this();
    Router::perform(Contracts::kEditTraveller, edit, screen, [weak, index](const Contracts::TravellerOutcome& outcome) {
        if (auto self = weak.lock()) self->edited(outcome, index);
    });
}

void FlightPassengerRows::askRemoval(long index) {
    auto screen = screen_.lock();
    if (!screen) return;
    std::weak_ptr<FlightPassengerRows> weak = shared_from_this();
    screen->showAlertViewWithTitle("提示", kRemoveQuestion, {"确认"}, "取消", [weak, index](long button) {
        auto self = weak.lock();
        if (!self || button != 1 || index < 0 || size_t(index) >= self->passengers_.size()) return;
        self->passengers_.erase(self->passengers_.begin() + index);
        self->changed();
    });
}

void FlightPassengerRows::chosen(const Travellers& travellers) {
    passengers_ = travellers;
    changed();
}

void FlightPassengerRows::edited(const Contracts::TravellerOutcome& outcome, std::optional<size_t> index) {
    // Opened from the order the form offers no delete: only a save changes the passengers.
    if (outcome.kind != Contracts::TravellerOutcome::Kind::Saved || !outcome.traveller) return;
    if (index) {
        if (*index < passengers_.size()) passengers_[*index] = outcome.traveller;
    } else {
        passengers_.push_back(outcome.traveller);
    }
    changed();
}
