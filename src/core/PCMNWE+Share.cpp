#include "core/PCMNWE+Share.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::searchShareContent(const ShareContentQuery& query, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"shareType", query.shareType}});
    if (!query.shareFunction.empty()) form.set("shareFunction", query.shareFunction);
    form.set("memberId", query.memberId);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "share/searchShareContent", form,
                                               std::move(handler));
}
