#include "flight/order/FlightOffersRows.h"

#include <algorithm>

#include "base/BaseViewController.h"
#include "core/Amounts.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/order/FlightCouponRulesPopup.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightOrderStyle.h"
#include "flight/order/TRUseAccountBalance.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace FlightOrderStyle;

FlightOffersRows::FlightOffersRows(FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                                   std::weak_ptr<FlightOffersRowsDelegate> delegate)
    : pricing_(pricing), delegate_(std::move(delegate)),
      rules_(std::make_shared<FlightCouponRulesPopup>(std::move(screen))) {}

void FlightOffersRows::registerIn(pf::TableView& table) {
    table.registerClass(TRUseAccountBalance::kIdentifier, [] { return TRUseAccountBalance::create(); });
    table.registerClass(FligtRedPacketCell::kIdentifier, [] { return FligtRedPacketCell::create(); });
}

void FlightOffersRows::refreshAndReload() {
    if (auto d = delegate_.lock()) {
        d->refreshPrice();
        d->reloadTable();
    }
}

// ---- Header

std::shared_ptr<pf::View> FlightOffersRows::header() {
    const int s = step();
    const double sw = screenWidth();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, sw, kHeaderHeight});
    header->backgroundColor = kPageGrey;
    auto bandView = std::make_shared<pf::View>(pf::Rect{0, 10, sw, 45});
    bandView->backgroundColor = pf::Color::white();
    auto iconImage = pf::Image::named("youhui");
    const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, 22.5 - is.height / 2, is.width, is.height});
    icon->setImage(iconImage);
    auto title = std::make_shared<pf::Label>(pf::Rect{40, 0, 150, 45});
    title->setText("优惠权益");
    title->setFont(pf::Font::system(14 + s));
    title->setTextColor(kDarkGrey);
    bandView->addSubview(icon);
    bandView->addSubview(title);
    header->addSubview(bandView);
    auto arrow = std::make_shared<pf::ImageView>(pf::Rect{w(291), 10 + 22.5 - w(19) / 2, w(19), w(19)});
    arrow->setImage(pf::Image::named(unfolded_ ? "xshangla" : "xxiala"));
    header->addSubview(arrow);
    auto fold = pf::Button::create();
    fold->setFrame({sw - 100, 10, 100, 44});
    fold->accessibilityIdentifier = "offersFold";
    fold->addTarget(shared_from_this(), &FlightOffersRows::foldTapped, pf::ControlEvents::TouchUpInside);
    header->addSubview(fold);
    return header;
}

void FlightOffersRows::foldTapped() {
    unfolded_ = !unfolded_;
    if (auto d = delegate_.lock()) d->reloadTable();
}

// ---- Row counts

long FlightOffersRows::pointsRowCount() const {
    if (!unfolded_) return 0;
    return pricing_.shouldRemainSwitchOn() ? 2 : 1;
}

long FlightOffersRows::couponRowCount() const {
    if (!unfolded_) return 0;
    if (!pricing_.shouldRedPacketSwichOn()) return 1;
    const auto& coupons = pricing_.redPecket();
    return coupons.empty() ? 2 : long(coupons.size()) + 1;
}

long FlightOffersRows::staffRowCount() const { return pricing_.emplayerFullCutModel() ? 1 : 0; }

// ---- Points

void FlightOffersRows::setPointsLabelText(const std::string& text) {
    if (auto label = pointsLabel_.lock()) label->setText(text);
}

std::shared_ptr<pf::TableViewCell> FlightOffersRows::switchRow(pf::TableView& table, const SwitchRow& kind) {
    const double sw = screenWidth();
    const double h = rowHeight();
    auto cell = table.dequeueReusableCell(kind.identifier);
    if (cell) return cell;
    cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kind.identifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    content->addSubview(rowBackground("订单详情021", {10, 0, sw - 20, h}));
    auto label = std::make_shared<pf::Label>(pf::Rect{10, 0, sw - 90, h});
    label->tag = kind.labelTag;
    label->setFont(pf::Font::system(13 + step()));
    label->setTextColor(kDarkGrey);
    label->setText(kind.caption);
    content->addSubview(label);
    content->addSubview(rowLine(10, kind.lineBelow ? h - 0.5 : 0, sw - 20));
    auto sw2 = rowSwitch(kind.switchTag, h);
    sw2->accessibilityIdentifier = kind.switchId;
    sw2->addTarget(shared_from_this(), kind.switched, pf::ControlEvents::TouchUpInside);
    content->addSubview(sw2);
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightOffersRows::pointsSwitchCell(pf::TableView& table) {
    const int s = step();
    auto cell = switchRow(table, {"travelCard", kPointsLabelTag, kPointsSwitchTag, "pointsSwitch", "可用积分", true,
                                  &FlightOffersRows::pointsSwitched});
    if (auto sw2 = std::dynamic_pointer_cast<pf::Switch>(cell->contentView()->viewWithTag(kPointsSwitchTag))) {
        sw2->setOn(pricing_.shouldRemainSwitchOn());
    }
    const long balance = pricing_.orignalVIPScore();
    const long yuan = balance / FlightOrderPricing::kPointsPerYuan;
    pf::AttributedString text(pf::format("可用积分(%li) 可抵￥%li元", balance, yuan));
    const size_t d = pf::utf16Length(std::to_string(yuan));
    const size_t n = text.length();
    text.addForegroundColor(kMidGrey, {n - (d + 4), d + 4});
    text.addFont(pf::Font::system(11 + s), {n - (d + 4), d + 4});
    text.addForegroundColor(kRed, {n - (d + 2), d + 1});
    if (auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kPointsLabelTag))) {
        label->setAttributedText(text);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightOffersRows::pointsCell(pf::TableView& table, long row) {
    if (row == 0) return pointsSwitchCell(table);
    if (pricing_.orignalVIPScore() < 1) return noUseCell(table, kNoPoints, false);
    auto cell = std::static_pointer_cast<TRUseAccountBalance>(table.dequeueReusableCell(TRUseAccountBalance::kIdentifier));
    cell->MoneyTextField()->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(shared_from_this()));
    cell->MoneyTextField()->tag = kPointsFieldTag;
    pointsLabel_ = cell->discountLabel();
    if (Amounts::integerValue(pricing_.usedVIPScore()) < 1) {
        cell->discountLabel()->setText("");
    } else {
        pf::AttributedString text(pricing_.scoreToMoney());
        if (text.length() > 6) {
            text.addForegroundColor(kRed, {5, text.length() - 6});
            text.addFont(pf::Font::system(11 + step()), {5, text.length() - 6});
        }
        cell->discountLabel()->setAttributedText(text);
    }
    cell->MoneyTextField()->setPlaceholder(kPointsPlaceholder);
    cell->MoneyTextField()->setText(pricing_.vipScore());
    return cell;
}

void FlightOffersRows::pointsSwitched(pf::Switch& sender) {
    pricing_.setPointsSwitch(sender.isOn());
    setPointsLabelText(pricing_.shouldRemainSwitchOn() ? pricing_.scoreToMoney() : std::string());
    refreshAndReload();
}

bool FlightOffersRows::shouldChangeCharactersInRange(pf::TextField& field, pf::Range, const std::string& replacement) {
    if (field.tag != kPointsFieldTag) return false;
    if (replacement == " ") return false;
    return std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool FlightOffersRows::shouldReturn(pf::TextField& field) { return applyPoints(field); }

bool FlightOffersRows::shouldEndEditing(pf::TextField& field) { return applyPoints(field); }

bool FlightOffersRows::applyPoints(pf::TextField& field) {
    if (field.tag != kPointsFieldTag) return false;
    if (inPointsEntry_) return true;
    inPointsEntry_ = true;
    pricing_.enterPoints(field.text());
    setPointsLabelText(pricing_.scoreToMoney());
    auto keep = field.self();
    field.resignFirstResponder();
    inPointsEntry_ = false;
    return true;
}

void FlightOffersRows::didEndEditing(pf::TextField& field) {
    if (field.tag != kPointsFieldTag) return;
    field.setText(" " + pricing_.usedVIPScore());
    if (auto d = delegate_.lock()) {
        d->reloadTable();
        d->refreshPrice();
    }
}

// ---- Coupons

std::shared_ptr<pf::TableViewCell> FlightOffersRows::noUseCell(pf::TableView& table, const std::string& text,
                                                               bool coupon) {
    auto cell = table.dequeueReusableCell("noUse");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "noUse");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->contentView()->addSubview(rowBackground("订单详情021", {10, 0, screenWidth() - 20, rowHeight()}));
        cell->contentView()->addSubview(rowLine(10, 0, screenWidth() - 20));
    }
    cell->textLabel()->setFont(pf::Font::system(14 + step()));
    cell->textLabel()->setTextColor(coupon ? kDarkGrey : pf::Color::black());
    cell->textLabel()->setText(text);
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightOffersRows::couponCell(pf::TableView& table, long row) {
    const int s = step();
    if (row == 0) {
        auto cell = switchRow(table, {"redPack", kCouponCountTag, kCouponSwitchTag, "couponSwitch", "", false,
                                      &FlightOffersRows::couponsSwitched});
        if (auto label = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kCouponCountTag))) {
            label->setText(pf::format("可用优惠券(%ld张)", long(pricing_.redPecket().size())));
        }
        return cell;
    }
    const auto& coupons = pricing_.redPecket();
    if (coupons.empty() || size_t(row - 1) >= coupons.size()) return noUseCell(table, kNoCoupon, true);
    auto cell = std::static_pointer_cast<FligtRedPacketCell>(table.dequeueReusableCell(FligtRedPacketCell::kIdentifier));
    cell->endTime()->setFont(pf::Font::system(12 + s));
    cell->title()->setFont(pf::Font::system(12 + s));
    cell->index = row - 1;
    cell->setDataDic(coupons[size_t(row - 1)]);
    const auto& ticks = pricing_.redPacketStatesArray();
    const bool chosen = size_t(row - 1) < ticks.size() && ticks[size_t(row - 1)];
    cell->useBtn()->setSelected(chosen);
    cell->delegate = std::static_pointer_cast<FligtRedPacketCellDelegate>(shared_from_this());
    return cell;
}

void FlightOffersRows::couponsSwitched(pf::Switch& sender) {
    pricing_.setRedPacketSwitch(sender.isOn());
    refreshAndReload();
    if (auto d = delegate_.lock()) d->couponsSwitched();
}

void FlightOffersRows::useRedPacketForPrice(long price, long, long index) {
    if (index < 0) return;
    if (const auto minimum = pricing_.useRedPacketForPrice(price, size_t(index))) {
        if (auto d = delegate_.lock()) d->reloadTable();  // the row's tick goes
        // A coupon worth nothing names no sum: it is simply not taken.
        if (!minimum->empty()) {
            pf::AlertView::create("警告", "此优惠券必须消费满" + *minimum + "元才能使用", {}, "确定")->show();
        }
        return;
    }
    refreshAndReload();
}

void FlightOffersRows::deuseRedPacketForPrice(long, long, long index) {
    if (index < 0) return;
    pricing_.deuseRedPacketForPrice(size_t(index));
    refreshAndReload();
}

void FlightOffersRows::showUseInfoAboutType(int type) { rules_->show(type); }

// ---- Staff benefit

std::shared_ptr<pf::TableViewCell> FlightOffersRows::staffCell(pf::TableView& table) {
    const int s = step();
    const double sw = screenWidth();
    const double h = rowHeight();
    auto cell = table.dequeueReusableCell("isEmployeeMember");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "isEmployeeMember");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        content->addSubview(rowLine(10, 0, sw - 20));
        const double lh = pf::Font::system(14 + s).size * 1.2;
        auto left = std::make_shared<pf::Label>(pf::Rect{10, (h - lh) / 2, sw * 2 / 3, lh});
        left->tag = kStaffLeftTag;
        left->setFont(pf::Font::system(14 + s));
        left->setTextColor(kDarkGrey);
        left->backgroundColor = pf::Color::white();
        auto right = std::make_shared<pf::Label>(pf::Rect{sw * 2 / 3, (h - lh) / 2, sw / 3 - 10, lh});
        right->tag = kStaffRightTag;
        right->setTextAlignment(pf::TextAlignment::Right);
        right->setFont(pf::Font::system(14 + s));
        right->setTextColor(kBlue);
        right->backgroundColor = pf::Color::white();
        content->addSubview(left);
        content->addSubview(right);
    }
    const auto& rule = pricing_.emplayerFullCutModel();
    if (!rule) return cell;
    // The threshold and the cut as the service wrote them ("1000.505", "300元", "0015"), each counted
    // by the digits it starts with; a cut that is none shows as the 0 it takes.
    const std::string amount = rule->couponamount;
    std::string cut = rule->fullsubtract;
    if (cut.empty()) cut = "0";
    pf::AttributedString text("员工特权:满 " + amount + " 减 " + cut);
    const size_t lc = pf::utf16Length(cut);
    text.addForegroundColor(kBlue, {text.length() - lc, lc});
    if (auto left = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kStaffLeftTag))) {
        left->setAttributedText(text);
    }
    if (auto right = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(kStaffRightTag))) {
        right->setText("-￥" + cut);
    }
    return cell;
}
