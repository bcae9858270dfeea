#include "community/PCMNWE+Community.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::uploadPictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler) {
    return ZqvNetAPIClient::postImagesRequestWithUrl(AppSettings::shared().mainBase() + "dt/uploadPictures", pf::Value(),
                                                     images, "files", std::move(handler));
}

std::vector<std::string> PCMNWE::uploadedAddresses(const ServiceReply& reply) {
    std::vector<std::string> addresses;
    if (!reply.data.isArray()) return addresses;
    for (const auto& address : reply.data.arr()) addresses.push_back(address.toString());
    return addresses;
}

namespace {

const char* reportTypeText(PCMNWE::ReportKind kind) {
    switch (kind) {
        case PCMNWE::ReportKind::Question: return "问答-问题";
        case PCMNWE::ReportKind::Answer: return "问答-回答";
        case PCMNWE::ReportKind::Mate: return "约伴";
        case PCMNWE::ReportKind::Trend: return "动态";
    }
    return "";
}

}  // namespace

PCMNWE::Request PCMNWE::createReport(const Report& report, Handler handler) {
    pf::Value fields = pf::Value::makeDict(
        {{"memberId", report.memberId}, {"content", report.content}, {"type", reportTypeText(report.kind)}});
    if (!report.targetId.empty()) fields.set("targetId", report.targetId);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "report/createReport", fields,
                                               std::move(handler));
}
