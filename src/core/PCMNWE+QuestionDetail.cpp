#include "core/PCMNWE+QuestionDetail.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::questionById(const std::string& qtId, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (!qtId.empty()) form.set("qtId", qtId);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "qa/getQuestionsById", form,
                                               std::move(handler));
}
