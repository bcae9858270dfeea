#include "core/PCMNWE+Share.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::searchShareContent(const ShareContentQuery& q, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"shareType", q.shareType}, {"memberId", q.memberId}});
    if (q.shareFunction) form.set("shareFunction", *q.shareFunction);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "share/searchShareContent", form,
                                               std::move(handler));
}
