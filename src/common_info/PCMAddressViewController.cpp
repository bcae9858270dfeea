#include "common_info/PCMAddressViewController.h"

#include "base/BaseNavigationController.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "common_info/PCMAddressDetailViewController.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kAddressGrey = pf::Color::rgb255(128, 128, 128);
constexpr double kAddressRowHeight = 75;

// A row of the list: "姓名" and "地址" with the recipient, the region and the street address, and
// the "默认" badge at the top right.
class AddressRowCell : public pf::TableViewCell {
public:
    AddressRowCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, PCMAddressViewController::kReuseIdentifier) {
        selectionStyle = pf::TableViewCellSelectionStyle::None;
        setAccessoryType(pf::TableViewCellAccessoryType::DisclosureIndicator);
        const int step = DisplayHelpers::fontStepForScreen();
        auto label = [&](const pf::Color& colour, int lines) {
            auto l = std::make_shared<pf::Label>();
            l->setFont(pf::Font::system(14 + step));
            l->setTextColor(colour);
            l->numberOfLines = lines;
            contentView()->addSubview(l);
            return l;
        };
        label(pf::Color::black(), 1)->setText("姓名");
        auto addressCaption = label(pf::Color::black(), 1);
        addressCaption->setText("地址");
        addressCaption->setFrame({15, 25, 40, 20});
        name = label(kAddressGrey, 1);
        area = label(kAddressGrey, 2);
        detail = label(kAddressGrey, 2);
        badge = pf::Button::create();
        badge->setBackgroundImage(pf::Image::named("default_button"), pf::ControlState::Normal);
        badge->setTitle(PCMAddressViewController::kDefaultBadge, pf::ControlState::Normal);
        badge->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        badge->titleLabel()->setFont(pf::Font::boldSystem(11 + step));
        badge->userInteractionEnabled = false;
        contentView()->addSubview(badge);
    }

    void layoutSubviews() override {
        pf::TableViewCell::layoutSubviews();
        const double w = contentView()->bounds().width();
        contentView()->subviews()[0]->setFrame({15, 5, 40, 20});
        name->setFrame({60, 5, w - 130, 20});
        area->setFrame({60, 25, w - 75, 20});
        detail->setFrame({60, 45, w - 75, 25});
        const double screen = DisplayHelpers::screenWidth();
        const double right = screen == 320 ? 65 : DisplayHelpers::widthScale(60);
        badge->setFrame({bounds().width() - right, 5, 35, 20});
    }

    std::shared_ptr<pf::Label> name, area, detail;
    std::shared_ptr<pf::Button> badge;
};

}  // namespace

void PCMAddressViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnAddressList);
    auto self = sharedSelf(this);
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto root = view();
    const pf::Rect b{0, 0, root->bounds().width(), pf::Screen::main().bounds().height() - 64};  // below the bar
    const double barHeight = DisplayHelpers::widthScale(60);

    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, b.width(), b.height() - barHeight},
                                                 pf::TableViewStyle::Plain);
    tableView_->registerClass(kReuseIdentifier, [] { return std::make_shared<AddressRowCell>(); });
    auto footerLine = std::make_shared<pf::View>(pf::Rect{0, 0, b.width(), 0.5});
    footerLine->backgroundColor = pf::Color::rgb255(220, 220, 220);
    tableView_->setTableFooterView(footerLine);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);

    auto bar = std::make_shared<pf::View>(pf::Rect{0, b.height() - barHeight, b.width(), barHeight});
    bar->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect{0, 0, b.width(), 0.5});
    line->backgroundColor = pf::Color::rgb255(220, 220, 220);
    bar->addSubview(line);
    auto add = pf::Button::create();
    add->setFrame({15, DisplayHelpers::widthScale(10), b.width() - 30, DisplayHelpers::widthScale(40)});
    add->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    add->setTitle(kAddTitle, pf::ControlState::Normal);
    add->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    add->titleLabel()->setFont(pf::Font::boldSystem(18));
    add->addTarget(self, &PCMAddressViewController::addAction, pf::ControlEvents::TouchUpInside);
    bar->addSubview(add);
    root->addSubview(bar);
}

void PCMAddressViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadAddresses();
}

void PCMAddressViewController::loadAddresses() {
    addressDataArrM_.clear();
    if (loading_) loading_->cancel();  // the newer load answers
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMAddressViewController> weak = weakSelf(this);
    loading_ = PCMNWE::searchAddressMemberid(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.failed()) {
            ViewLoading::configBlankPage(self->view(), kBlankKind, false, true, [weak] {
                if (auto s = weak.lock()) s->loadAddresses();
            });
            return;
        }
        if (reply.code.empty()) return;
        if (!reply.accepted()) {
            self->customAlert(reply.message);
            return;
        }
        if (auto addresses = reply.mappedAs<PCMNWE::Addresses>()) self->addressDataArrM_ = *addresses;
        self->tableView_->reloadData();
        ViewLoading::configBlankPage(self->view(), kBlankKind, !self->addressDataArrM_.empty(), false, nullptr);
    });
    requests().add(loading_);
}

void PCMAddressViewController::pcmADDAddress(PCMADDAddressViewController&) { loadAddresses(); }

void PCMAddressViewController::addAction() {
    auto form = std::make_shared<PCMADDAddressViewController>();
    form->delegate = std::static_pointer_cast<PCMADDAddressDelegate>(sharedSelf(this));
    presentViewController(std::make_shared<BaseNavigationController>(form), true);
}

long PCMAddressViewController::numberOfRowsInSection(pf::TableView&, long) { return long(addressDataArrM_.size()); }

double PCMAddressViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return kAddressRowHeight;
}

std::shared_ptr<pf::TableViewCell> PCMAddressViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<AddressRowCell>(tableView.dequeueReusableCell(kReuseIdentifier, indexPath));
    if (size_t(indexPath.row) >= addressDataArrM_.size()) return cell;
    const auto& address = addressDataArrM_[size_t(indexPath.row)];
    cell->name->setText(address->contractUser);
    cell->area->setText(address->area);
    cell->detail->setText(address->detailedAddress);
    cell->badge->hidden = !address->isDefaultAddress();
    return cell;
}

void PCMAddressViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (size_t(indexPath.row) >= addressDataArrM_.size()) return;
    auto detail = std::make_shared<PCMAddressDetailViewController>();
    detail->mode = addressDataArrM_[size_t(indexPath.row)];
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

void PCMAddressViewController::commitEditingStyle(pf::TableView&, pf::TableViewCellEditingStyle style,
                                                  const pf::IndexPath& indexPath) {
    if (style != pf::TableViewCellEditingStyle::Delete || size_t(indexPath.row) >= addressDataArrM_.size()) return;
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMAddressViewController> weak = weakSelf(this);
    requests().add(PCMNWE::deleteAddressMemberid(
        GlobalUtils::getMemberCode(), addressDataArrM_[size_t(indexPath.row)]->id, [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            if (reply.failed()) return;
            if (reply.accepted()) {
                ProgressOverlayPCM::showSuccess("删除成功");
                self->loadAddresses();
            } else if (!reply.code.empty()) {
                // A refusal is reported as the failure it is.
                ProgressOverlayPCM::showError(reply.message);
            }
            self->tableView_->reloadData();
        }));
}
