#include "core/PCMNWE+Tasks.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::completeTask(const std::string& taskType, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "task/completeTask",
                                               pf::Value::makeDict({{"taskType", taskType}}), std::move(handler));
}
