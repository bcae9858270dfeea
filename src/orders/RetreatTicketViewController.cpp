#include "orders/RetreatTicketViewController.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/orders/FlightUnBookInfoModel.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "orders/FlightReturnTicketFirstDetailCon.h"
#include "orders/OrderViewKit.h"
#include "orders/PCMNWE+AfterSale.h"
#include "orders/TicketBackWarningView.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/NewFlightPriceDetail.h"
#include "widgets/ProgressOverlayPCM.h"

using OrderViewKit::rgb;
using OrderViewKit::scaled;

namespace {

enum RefundSection : long { kRoute, kPassengers, kFees, kTotal, kPayment };

constexpr const char* kRefundNotice =
    "根据航空公司不同，自您申请退票之日起3-7个工作日内完成退票。\n"
    "航空公司退票成功后，机票退款将在1-5个工作日内返还至您的原支付账户。如有任何疑问，请拨打客服电话：";

const pf::Color kGap = pf::Color::rgb255(245, 245, 245);

pf::Size imageSize(const std::string& name) {
    auto image = pf::Image::named(name);
    return image ? image->size() : pf::Size{};
}

std::string stateText(const FlightPassage& passenger) {
    const std::string state = passenger.pStatus.isString() ? passenger.pStatus.asString() : std::string();
    if (state == "4") return "退票完成";
    if (state == "5") return "退票失败";
    return "退票中";
}

}  // namespace

void RetreatTicketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    const double width = OrderViewKit::screenWidth();
    const pf::Size picture = imageSize("liucheng");
    auto top = std::make_shared<pf::View>(pf::Rect{0, 0, width, picture.height + 10});
    top->backgroundColor = kGap;
    auto process = std::make_shared<pf::ImageView>(pf::Rect{(width - picture.width) / 2, 0, picture.width, picture.height});
    process->setImage(pf::Image::named("liucheng"));
    top->addSubview(process);
    view()->addSubview(top);

    const double barHeight = scaled(45);
    const double viewHeight = OrderViewKit::screenHeight();
    auto table = std::make_shared<pf::TableView>(
        pf::Rect{0, top->frame().maxY(), width, viewHeight - top->frame().height() - 64 - barHeight},
        pf::TableViewStyle::Plain);
    table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    // The grey gap after a section is the list's own ground showing between the white headers and
    // rows: a footer view of a plain list would float at the list's bottom over the rows still
    // passing, where it hid the last line of the refund notice or the payment row.
    table->backgroundColor = kGap;
    auto self = sharedSelf(this);
    table->setDataSource(self);
    table->setDelegate(self);
    view()->addSubview(table);
    tableView_ = table;

    bottom_ = RetreatBottomView::retreatBottomView({0, viewHeight - 64 - barHeight, width, barHeight});
    bottom_->setDelegate(std::static_pointer_cast<RetreatBottomViewDelegate>(self));
    view()->addSubview(bottom_);
}

void RetreatTicketViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    passengers_.clear();
    refundable_.clear();
    selection_.clear();
    requestData();
    bottom_->returnPriceLabel->setText("￥---");
    bottom_->sureBtn->setEnabled(false);
}

void RetreatTicketViewController::requestData() {
    passengers_.clear();
    refundable_.clear();
    selection_.clear();
    std::weak_ptr<RetreatTicketViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::createUnBookInfo(orderNum_, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || reply.failed()) return;
        if (reply.accepted()) {
            auto info = reply.record<FlightUnBookInfoModel>();
            if (!info) info = std::make_shared<FlightUnBookInfoModel>();
            self->channelType_ = info->channelType;
            for (const auto& passenger : info->passengers()) {
                if (!passenger) continue;
                if (!passenger->isChild()) {
                    self->h1_ = passenger->h1;
                    self->h2_ = passenger->h2;
                }
                self->passengers_.push_back(passenger);
                // Only a refundable passenger can be chosen, and only the chosen are sent.
                if (passenger->isRefundable()) {
                    self->refundable_.push_back(passenger);
                    self->selection_.push_back(passenger);
                }
            }
            const pf::Value& segments = info->fseList;
            self->segment_ = segments.isArray() && !segments.arr().empty()
                                 ? PCMFlightSegmentModel::fromDictionary(segments.arr().front())
                                 : nullptr;
            self->feeBefore_ = "￥" + self->h1_ + "/人";
            self->feeWithin_ = "￥" + self->h2_ + "/人";
            // The sums as the service wrote them.
            self->totalAmout_ = info->totalAmout;
            self->refundTicketFare_ = info->refundTicketFare;
            self->refundTotalPoint_ = info->refundTotalPoint;
            self->couponAmount_ = info->couponAmount;
            self->refundTotalFare_ = info->refundTotalFare;
            self->payType_ = info->payType;
            self->bottom_->sureBtn->setEnabled(!self->refundable_.empty());
        }
        self->buildBreakdown();
        self->reloadTable();
    }));
}

void RetreatTicketViewController::buildBreakdown() {
    bottom_->returnPriceLabel->setText("￥" + refundTotalFare_);
    breakdownTitles_ = {"票价总额"};
    breakdownAmounts_ = {"￥" + totalAmout_};
    if (!selection_.empty() && selection_.front()->isInsure == "1") {
        breakdownTitles_.push_back("保险费用");
        breakdownAmounts_.push_back("￥" + std::to_string(Amounts::integerValue(selection_.front()->insureAmount) *
                                                          (long long)selection_.size()));
    }
    breakdownTitles_.push_back("退票费");
    breakdownAmounts_.push_back("-￥" + refundTicketFare_);
    if (refundTotalPoint_ != "0") {
        breakdownTitles_.push_back("积分金额");
        breakdownAmounts_.push_back("-￥" + refundTotalPoint_);
    }
    if (couponAmount_ != "0.0") {
        breakdownTitles_.push_back("代金券");
        breakdownAmounts_.push_back("-" + couponAmount_);
    }
    breakdownTitles_.push_back("退款总计");
    breakdownAmounts_.push_back("￥" + refundTotalFare_);
    breakdown_ = NewFlightPriceDetail::create(
        {0, 0, OrderViewKit::screenWidth(), NewFlightPriceDetail::kRowHeight * double(breakdownAmounts_.size())});
    breakdown_->setTitleArray(breakdownTitles_);
    breakdown_->setContentArray(breakdownAmounts_);
    breakdown_->reloadData();
}

void RetreatTicketViewController::reloadTable() {
    if (auto table = tableView_.lock()) table->reloadData();
}

bool RetreatTicketViewController::isSelected(const std::shared_ptr<FlightPassage>& passenger) const {
    return std::find(selection_.begin(), selection_.end(), passenger) != selection_.end();
}

std::string RetreatTicketViewController::noticeText() const {
    return kRefundNotice + AppSettings::shared().serviceTelephone();
}

long RetreatTicketViewController::numberOfSectionsInTableView(pf::TableView&) { return payType_ == "无" ? 4 : 5; }

long RetreatTicketViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section == kPassengers) return long(passengers_.size());
    return section == kFees ? 0 : 1;
}

std::shared_ptr<pf::TableViewCell> RetreatTicketViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                     const pf::IndexPath& indexPath) {
    const double width = OrderViewKit::screenWidth();
    if (indexPath.section == kRoute) {
        auto fees = RetreatOneTableCell::retreatOneTableCell();
        fees->setIsRoundTrip(false);
        fees->flightBfLabel->setText(feeBefore_);
        fees->flightAfLabel->setText(feeWithin_);
        return fees;
    }
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = cell->contentView().get();
    if (indexPath.section == kPassengers) {
        const auto& passenger = passengers_[size_t(indexPath.row)];
        auto line = std::make_shared<pf::View>(pf::Rect{10, 0, width - 20, 0.5});
        line->backgroundColor = rgb(210, 210, 210);
        content->addSubview(line);
        auto name = OrderViewKit::label(content, 14, pf::Color::black());
        name->setFrame({10, 0, 150, 44});
        name->setText(passenger->passengerName);
        if (passenger->isRefundable()) {
            const std::string box = isSelected(passenger) ? "circleBoxSelected" : "circleBoxNormal";
            const pf::Size size = imageSize(box);
            auto check = std::make_shared<pf::ImageView>(
                pf::Rect{width - 20 - size.width, (45 - size.height) / 2, size.width, size.height});
            check->setImage(pf::Image::named(box));
            content->addSubview(check);
        } else {
            auto state = OrderViewKit::label(content, 12, rgb(163, 163, 163));
            state->setFrame({width - 90, 0, 80, 44});
            state->setTextAlignment(pf::TextAlignment::Center);
            state->setText(stateText(*passenger));
        }
        cell->accessibilityIdentifier = "passenger" + std::to_string(indexPath.row);
        return cell;
    }
    if (indexPath.section == kTotal) {
        auto notice = OrderViewKit::label(content, 12, rgb(163, 163, 163), true);
        notice->numberOfLines = 0;
        notice->setText(noticeText());
        const pf::Size size = pf::TextMetrics::current().measure(noticeText(), notice->font(), width - 20);
        notice->setFrame({10, 5, width - 20, size.height});
        return cell;
    }
    // The payment account.
    std::string icon = "zhifubaopayblue", name = "支付宝支付";
    if (payType_ == "wxpay") icon = "wechatpay", name = "微信支付";
    else if (payType_ == "qbzf") icon = "es_pay", name = "钱包支付";
    else if (payType_ == "asiapay") icon.clear(), name.clear();
    const pf::Size size = icon.empty() ? pf::Size{} : imageSize(icon);
    auto image = std::make_shared<pf::ImageView>(pf::Rect{10, (45 - size.height) / 2, size.width, size.height});
    if (!icon.empty()) image->setImage(pf::Image::named(icon));
    content->addSubview(image);
    auto label = std::make_shared<pf::Label>(pf::Rect{image->frame().maxX() + 5, 0, 200, 44});
    label->setFont(pf::Font::system(12));
    label->setText(name);
    content->addSubview(label);
    return cell;
}

double RetreatTicketViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.section) {
    case kRoute: return 80;
    case kTotal:
        return pf::TextMetrics::current()
                   .measure(noticeText(), OrderViewKit::font(12, true), OrderViewKit::screenWidth() - 20)
                   .height +
               10;
    default: return 45;
    }
}

std::shared_ptr<pf::View> RetreatTicketViewController::sectionHeader(const std::string& icon,
                                                                    const std::string& title) const {
    const double height = scaled(44);
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, OrderViewKit::screenWidth(), height});
    header->backgroundColor = pf::Color::white();
    if (!icon.empty()) {
        const pf::Size size = imageSize(icon);
        auto image = std::make_shared<pf::ImageView>(pf::Rect{15, (height - size.height) / 2, size.width, size.height});
        image->setImage(pf::Image::named(icon));
        header->addSubview(image);
    }
    auto label = OrderViewKit::label(header.get(), 14, rgb(26, 26, 26), true);
    label->setFrame({40, 0, 300, height});
    label->setText(title);
    return header;
}

void RetreatTicketViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    if (y < 0) return;
    auto inset = scrollView.contentInset();
    inset.top = -std::min(y, 44.0);
    scrollView.setContentInset(inset);
}

double RetreatTicketViewController::heightForHeaderInSection(pf::TableView&, long section) {
    const bool unfolded = section == kTotal && isShowPriceDetail_ && !selection_.empty();
    return scaled(44) + (unfolded ? 44 * double(breakdownAmounts_.size()) : 0);
}

std::shared_ptr<pf::View> RetreatTicketViewController::viewForHeaderInSection(pf::TableView& table, long section) {
    const double width = OrderViewKit::screenWidth();
    std::weak_ptr<RetreatTicketViewController> weak = sharedSelf(this);
    switch (section) {
    case kRoute: {
        const std::string from = segment_ ? GlobalUtils::getCityNameWithCityCode(segment_->disparture).value_or("") : "";
        const std::string to =
            from.empty() || !segment_ ? "" : GlobalUtils::getCityNameWithCityCode(segment_->arrival).value_or("");
        return sectionHeader("jipiao", from + "--" + to);
    }
    case kPassengers: return sectionHeader("联系人3", "选择退票乘机人");
    case kFees: {
        auto header = sectionHeader("tui", "退票费明细");
        const double height = header->bounds().height();
        const pf::Size size = imageSize("jifengguize");
        auto image = std::make_shared<pf::ImageView>(
            pf::Rect{width - 20 - size.width, (height - size.height) / 2, size.width, size.height});
        image->setImage(pf::Image::named("jifengguize"));
        header->addSubview(image);
        auto rules = OrderViewKit::label(header.get(), 12, rgb(163, 163, 163));
        rules->setText("积分抵用规则");
        rules->setTextAlignment(pf::TextAlignment::Right);
        rules->setFrame({image->frame().minX() - 105, 0, 100, height});
        auto link = pf::Button::create();
        link->setFrame({width - 100, 0, 100, height});
        link->accessibilityLabel = "积分抵用规则";
        link->addAction(
            [weak](pf::Control&) {
                if (auto self = weak.lock()) self->showPointsRules();
            },
            pf::ControlEvents::TouchUpInside);
        header->addSubview(link);
        return header;
    }
    case kTotal: {
        auto header = std::make_shared<pf::View>(pf::Rect{0, 0, width, heightForHeaderInSection(table, section)});
        header->backgroundColor = pf::Color::white();
        const double line = scaled(44);
        auto total = OrderViewKit::label(header.get(), 14, pf::Color::black(), true);
        total->setFrame({10, 0, 300, line});
        pf::AttributedString text("退款总计:￥" + refundTotalFare_);
        const size_t red = pf::utf16Length("退款总计:");
        text.addForegroundColor(rgb(253, 55, 96), pf::Range{red, pf::utf16Length(text.string()) - red});
        total->setAttributedText(text);
        if (!selection_.empty()) {
            const std::string arrow = isShowPriceDetail_ ? "xshangla" : "xxiala";
            const pf::Size size = imageSize(arrow);
            auto image = std::make_shared<pf::ImageView>(
                pf::Rect{width - 20 - size.width, (line - size.height) / 2, size.width, size.height});
            image->setImage(pf::Image::named(arrow));
            header->addSubview(image);
            if (isShowPriceDetail_ && breakdown_) {
                breakdown_->setFrame({0, total->frame().maxY() - 10, width, 44 * double(breakdownAmounts_.size())});
                header->addSubview(breakdown_);
            }
        }
        auto fold = pf::Button::create();
        fold->setFrame({0, 0, width, line});
        fold->accessibilityIdentifier = "refundTotal";
        fold->addAction(
            [weak](pf::Control&) {
                auto self = weak.lock();
                if (!self) return;
                self->isShowPriceDetail_ = !self->isShowPriceDetail_;
                self->buildBreakdown();
                self->reloadTable();
            },
            pf::ControlEvents::TouchUpInside);
        header->addSubview(fold);
        return header;
    }
    default: return sectionHeader("", "退款至支付时使用的支付账户");
    }
}

// The 10-point gap after every section but the fees: room the list's grey ground shows through.
double RetreatTicketViewController::heightForFooterInSection(pf::TableView&, long section) {
    return section == kFees ? 0 : 10;
}

void RetreatTicketViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section != kPassengers || indexPath.row >= long(passengers_.size())) return;
    const auto& passenger = passengers_[size_t(indexPath.row)];
    if (!passenger->isRefundable()) return;
    if (auto it = std::find(selection_.begin(), selection_.end(), passenger); it != selection_.end()) {
        selection_.erase(it);
    } else {
        selection_.push_back(passenger);
    }
    buildBreakdown();
    reloadTable();
}

void RetreatTicketViewController::showPointsRules() {
    auto window = pf::Window::keyWindow();
    auto root = window && window->rootViewController() ? window->rootViewController()->view() : view();
    auto dimming = pf::Button::create();
    dimming->setFrame(root->bounds());
    dimming->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dimming->accessibilityLabel = "关闭";
    std::weak_ptr<pf::Button> weakDimming = dimming;
    dimming->addAction(
        [weakDimming](pf::Control&) {
            if (auto d = weakDimming.lock()) d->removeFromSuperview();
        },
        pf::ControlEvents::TouchUpInside);
    const double panelWidth = view()->bounds().width() * 4 / 5;
    auto panel = TicketBackWarningView::create({0, 0, panelWidth, 0});
    pf::Rect frame = panel->frame();
    frame.origin = {(root->bounds().width() - panelWidth) / 2, (root->bounds().height() - frame.height()) / 2};
    panel->setFrame(frame);
    panel->setBtnClickBlock([weakDimming] {
        if (auto d = weakDimming.lock()) d->removeFromSuperview();
    });
    dimming->addSubview(panel);
    root->addSubview(dimming);
    dimming_ = dimming;
}

void RetreatTicketViewController::returnMoneyBtnClick() {
    std::vector<std::shared_ptr<FlightPassage>> left;
    for (const auto& passenger : refundable_) {
        if (!isSelected(passenger)) left.push_back(passenger);
    }
    if (!left.empty() && std::all_of(left.begin(), left.end(), [](const auto& p) { return p->isChild(); })) {
        pf::AlertView::create("", "不能让儿童单独乘机", {}, "确定")->show();
        return;
    }
    if (selection_.empty()) {
        pf::AlertView::create("提示", "请您选择乘机人", {}, "确定")->show();
        return;
    }
    const std::string title = channelType_ == "51BOOK"
                                  ? std::string("确定提交申请退款?")
                                  : kAirlineNotice + AppSettings::shared().partnerAirlineAddress();
    std::weak_ptr<RetreatTicketViewController> weak = sharedSelf(this);
    showAlertViewWithTitle(title, "", {"确定"}, "取消", [weak](long index) {
        auto self = weak.lock();
        if (self && index == 1) self->submit();
    });
}

void RetreatTicketViewController::submit() {
    pf::Analytics::shared().event("submit_flight_return");
    std::vector<std::string> codes;
    for (const auto& passenger : selection_) codes.push_back(passenger->certNo);
    ProgressOverlayPCM::showMessagePCM("申请中...");
    std::weak_ptr<RetreatTicketViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::subimtUnBookInfo(orderNum_, codes, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto self = weak.lock();
        if (!self) return;
        if (reply.failed()) {
            pf::AlertView::create("提示", "申请退票失败，稍后重试", {}, "确定")->show();
            return;
        }
        if (!reply.accepted()) {
            pf::AlertView::create("", reply.message, {}, "确定")->show();
            return;
        }
        // The progress is that of the first segment's order, or of this screen's order when the
        // refund information had no segment.
        auto progress = std::make_shared<FlightReturnTicketFirstDetailCon>();
        progress->setOrderNum(self->segment_ && !self->segment_->orderNum.empty() ? self->segment_->orderNum
                                                                                  : self->orderNum_);
        if (auto nav = self->navigationController()) nav->pushViewController(progress, true);
    }));
}
