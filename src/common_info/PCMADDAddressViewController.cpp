#include "common_info/PCMADDAddressViewController.h"

#include "common_info/PCMNWE+CommonInfo.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlayPCM.h"

void PCMADDAddressViewController::viewDidLoad() {
    AddressEntryViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto close = pf::Button::create();
    close->setFrame({0, 0, 15, 15});
    close->setImage(pf::Image::named(kCloseImage), pf::ControlState::Normal);
    close->addTarget(sharedSelf(this), &PCMADDAddressViewController::closeAction, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(close));
}

void PCMADDAddressViewController::closeAction() { dismissViewController(true); }

void PCMADDAddressViewController::saveAction() {
    if (!checkedForSave()) return;
    ProgressOverlayPCM::showMessagePCM("加载中...");
    // The service's own delivery fields stay empty for a new address.
    PCMInvoiceAddressModel address = record();
    address.id = "";
    address.deliveryType = address.deliveryValue = address.type = "";
    std::weak_ptr<PCMADDAddressViewController> weak = weakSelf(this);
    requests().add(PCMNWE::saveOrUpdateAddressMemberid(
        GlobalUtils::getMemberId(), address, [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ProgressOverlayPCM::hideHUDPCM();
            if (reply.failed() || reply.code.empty()) return;
            if (!reply.accepted()) {
                self->customAlert(reply.message);
                return;
            }
            ProgressOverlayPCM::showSuccess("保存成功");
            if (auto d = self->delegate.lock()) d->pcmADDAddress(*self);
            self->dismissViewController(true);
        }));
}
