#pragma once
// PCMOrderListWaitPayViewController: the member's orders of one status across flights and hotels,
// made with the plain initialiser; orderStatus chooses the orders listed ("1" those awaiting
// payment) and the opener sets the title. The order centre fills in the page.
#include <string>

#include "base/BaseViewController.h"

class PCMOrderListWaitPayViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setOrderStatus(const std::string& status) { orderStatus_ = status; }
    const std::string& orderStatus() const { return orderStatus_; }
    std::string typeName() const override { return "PCMOrderListWaitPayViewController"; }

private:
    std::string orderStatus_;
};
