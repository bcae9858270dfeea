#include "common_info/PCMAddressDetailViewController.h"

#include "common_info/PCMNWE+CommonInfo.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

void PCMAddressDetailViewController::viewDidLoad() {
    AddressEntryViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto save = pf::Button::create();
    save->setFrame({0, 0, 50, 30});
    save->backgroundColor = pf::Color::white();
    save->layer().cornerRadius = 4;
    save->setTitle(kSaveTitle, pf::ControlState::Normal);
    save->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    save->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    save->addTarget(sharedSelf(this), &PCMAddressDetailViewController::saveAction, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(save));
}

void PCMAddressDetailViewController::saveAction() {
    if (!checkedForSave()) return;
    std::weak_ptr<PCMAddressDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::saveOrUpdateAddressMemberid(
        GlobalUtils::getMemberId(), record(), [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self || reply.failed() || reply.code.empty()) return;
            if (!reply.accepted()) {
                self->customAlert(reply.message);
                return;
            }
            ProgressOverlayPCM::showSuccess("保存成功");
            if (auto nav = self->navigationController()) nav->popViewController(true);
        }));
}

void PCMAddressDetailViewController::deleteAction() {
    auto ask = pf::AlertView::create("提示", kDeleteQuestion, {}, "确认", {"取消"});
    ask->tag = kDeleteAlertTag;
    std::weak_ptr<PCMAddressDetailViewController> weak = weakSelf(this);
    ask->onClick = [weak](pf::AlertView& alert, long index) {
        auto self = weak.lock();
        if (self && alert.tag == kDeleteAlertTag && index == alert.cancelButtonIndex) self->sendDelete();
    };
    ask->show();
}

void PCMAddressDetailViewController::sendDelete() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMAddressDetailViewController> weak = weakSelf(this);
    requests().add(PCMNWE::deleteAddressMemberid(
        GlobalUtils::getMemberCode(), record().id, [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            if (reply.failed() || reply.code.empty()) return;
            if (!reply.accepted()) {
                self->customAlert(reply.message);
                return;
            }
            self->customAlert("删除成功");
            if (auto nav = self->navigationController()) nav->popViewController(true);
        }));
}
