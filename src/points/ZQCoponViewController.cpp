#include "points/ZQCoponViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "points/PCMInstructionsViewController.h"
#include "points/PCMNWE+Points.h"
#include "points/ZQCouponCells.h"
#include "points/ZQCouponModel.h"
#include "widgets/ViewLoading.h"

void ZQCoponViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64), pf::TableViewStyle::Plain);
    tableView_->accessibilityIdentifier = kListId;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = pf::Color::rgb255(241, 242, 243);
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect()));
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);

    auto info = std::make_shared<pf::Button>(pf::Rect(0, 0, 20, 20));
    info->setImage(pf::Image::named("coponinfo"), pf::ControlState::Normal);
    info->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    info->accessibilityIdentifier = kInfoId;
    info->addTarget(self, &ZQCoponViewController::info_click, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(info));
}

void ZQCoponViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    requestDetail();
}

void ZQCoponViewController::requestDetail() {
    couponList_.clear();
    tableView_->reloadData();
    ViewLoading::configBlankPage(view(), kNoCouponPage, true, false, {});
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQCoponViewController> weak = sharedSelf(this);
    // The vouchers are made and ordered off the main thread: usable first, then used, then expired,
    // the service's order within each.
    auto mapper = ZqvNetAPIClient::mapping<Coupons>([](ReplyData& data) {
        auto coupons = data.records<ZQCouponModel>({"root"});
        auto rank = [](const std::shared_ptr<ZQCouponModel>& c) { return c->isuse == "2" ? 0 : c->isuse == "1" ? 1 : 2; };
        std::stable_sort(coupons.begin(), coupons.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        return coupons;
    });
    requests().add(PCMNWE::couponList(GlobalUtils::getMemberId(), std::move(mapper), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) {
            ViewLoading::configBlankPage(s->view(), kNoCouponPage, false, true, [weak] {
                if (auto again = weak.lock()) again->requestDetail();
            });
            return;
        }
        if (!reply.accepted()) return;
        // Every accepted reply is mapped.
        const Coupons* coupons = reply.mappedAs<Coupons>();
        s->couponList_ = coupons ? *coupons : Coupons();
        s->tableView_->reloadData();
    }));
}

void ZQCoponViewController::bindCoponWithCode(const std::string& code) {
    std::string bare = code;
    bare.erase(std::remove(bare.begin(), bare.end(), ' '), bare.end());
    if (bare.empty()) {
        showAlertViewWithTitle("提示", "请输入代金券码", {}, "确定", nullptr);
        return;
    }
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQCoponViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::bindCoupon(GlobalUtils::getMemberId(), code, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            s->requestDetail();
            s->showAlertViewWithTitle("提示", "绑定成功", {}, "确定", nullptr);
            if (s->textField_) s->textField_->setText("");
            return;
        }
        ViewLoading::endLoading(s->view());
        std::string message = "绑定失败，请输入正确的代金券码";
        if (reply.failed()) {
            message = "绑定失败，请稍后再试";
        } else if (reply.code == "1026") {
            message = "绑定失败，代金券已绑定";
        } else if (reply.code == "1028") {
            message = "绑定失败，代金券已过期";
        }
        s->showAlertViewWithTitle("提示", message, {}, "确定", nullptr);
    }));
}

void ZQCoponViewController::info_click() {
    if (auto nav = navigationController()) nav->pushViewController(std::make_shared<PCMInstructionsViewController>(), true);
}

long ZQCoponViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 0 ? 1 : long(couponList_.size());
}

double ZQCoponViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.section == 0 ? ZQCoponAddCell::kHeight : pf::Screen::main().bounds().size.width / 3;
}

std::shared_ptr<pf::TableViewCell> ZQCoponViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                               const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        if (!addCell_) {
            addCell_ = std::make_shared<ZQCoponAddCell>();
            textField_ = addCell_->textField();
            std::weak_ptr<ZQCoponViewController> weak = sharedSelf(this);
            addCell_->addBtnClick = [weak](const std::string& code) {
                if (auto s = weak.lock()) s->bindCoponWithCode(code);
            };
        }
        return addCell_;
    }
    auto cell = std::dynamic_pointer_cast<ZQCouponCell>(tableView.dequeueReusableCell(ZQCouponCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<ZQCouponCell>();
    cell->setCouponModel(couponList_[size_t(indexPath.row)]);
    return cell;
}

void ZQCoponViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (indexPath.section != 1 || indexPath.row >= long(couponList_.size())) return;
    const auto& batch = couponList_[size_t(indexPath.row)]->ezyCouponRuleCanalEntity;
    const std::string type = batch && batch->ezyCoupon ? batch->ezyCoupon->couponType : std::string();
    std::shared_ptr<pf::ViewController> next;
    if (type == "1") next = Router::screen(Routes::kFlightSearch, {});
    if (type == "2") next = Router::screen(Routes::kHotelSearch, {});
    if (!next) return;
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(false, false);
        nav->pushViewController(next, true);
    }
}

void ZQCoponViewController::scrollViewWillBeginDragging(pf::ScrollView&) { view()->endEditing(true); }
