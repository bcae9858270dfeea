#pragma once
// The requests the community's three parts share (see core/PCMNWE.h): the pictures of the
// question and photo-post composers, and the report screen's report.
#include <memory>
#include <string>
#include <vector>

#include "core/PCMNWE.h"

namespace pf {
class Image;
}

namespace PCMNWE {

// "dt/uploadPictures": the pictures as one multipart upload (parts "files", no fields); `data` is
// the list of their addresses, in order (uploadedAddresses).
Request uploadPictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler);
// The addresses a picture upload's reply lists in `data`, in order; none when `data` is no list.
std::vector<std::string> uploadedAddresses(const ServiceReply& reply);

// What a report is about, sent as its `type` text: "问答-问题", "问答-回答", "约伴", "动态".
enum class ReportKind { Question, Answer, Mate, Trend };
// A report as "report/createReport" sends it: {`memberId`, `content` (the reasons joined with
// "、"), `type` (by kind), `targetId` (left out when empty)}.
struct Report {
    std::string memberId;
    std::string content;
    ReportKind kind = ReportKind::Question;
    std::string targetId;
};
Request createReport(const Report& report, Handler handler);

}  // namespace PCMNWE
