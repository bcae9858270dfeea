#include "core/ServicePresenter.h"

#include "platform/foundation/Reset.h"

namespace {

std::shared_ptr<ServicePresenter>& installed() {
    static std::shared_ptr<ServicePresenter> presenter = [] {
        pf::registerReset([] { installed().reset(); });
        return std::shared_ptr<ServicePresenter>();
    }();
    return presenter;
}

}  // namespace

void ServicePresenter::install(std::shared_ptr<ServicePresenter> presenter) { installed() = std::move(presenter); }

std::shared_ptr<ServicePresenter> ServicePresenter::current() { return installed(); }
