#include "core/ProcessValue.h"
#include "core/ServicePresenter.h"

#include "platform/foundation/Reset.h"

namespace {

ProcessValue<std::shared_ptr<ServicePresenter>> installedPresenter;

std::shared_ptr<ServicePresenter>& installed() { return *installedPresenter; }

}  // namespace

void ServicePresenter::install(std::shared_ptr<ServicePresenter> presenter) { installed() = std::move(presenter); }

std::shared_ptr<ServicePresenter> ServicePresenter::current() { return installed(); }
