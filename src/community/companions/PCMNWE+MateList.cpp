#include "community/companions/PCMNWE+MateList.h"

#include <optional>

#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

namespace {

template <class Record>
ZqvNetAPIClient::Mapper rootRecords() {
    return ZqvNetAPIClient::mapping<std::vector<std::shared_ptr<Record>>>(
        [](ReplyData& data) { return Record::arrayOfModelsFromDictionaries(data.value()["root"]); });
}

template <class Record>
PCMNWE::Request postMemberList(const char* path, const std::string& memberId, long page, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + path,
        pf::Value::makeDict({{"toPage", pf::format("%ld", page)}, {"pageSize", "10"}, {"memberId", memberId}}),
        rootRecords<Record>(), std::move(handler));
}

// "tripmate/searchMate": the keyword when one is given, the page, 10 a page.
PCMNWE::Request postSearchMate(const std::optional<std::string>& keyword, long page, PCMNWE::Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    if (keyword) fields.set("keyword", *keyword);
    fields.set("toPage", pf::format("%ld", page));
    fields.set("pageSize", "10");
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "tripmate/searchMate", fields,
                                               rootRecords<ZQPartenerListModel>(), std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::squareMates(long page, Handler handler) { return postSearchMate(std::nullopt, page, std::move(handler)); }

PCMNWE::Request PCMNWE::searchMates(const std::string& keyword, long page, Handler handler) {
    return postSearchMate(keyword, page, std::move(handler));
}

PCMNWE::Request PCMNWE::listMyMate(const std::string& memberId, long page, Handler handler) {
    return postMemberList<ZQPartenerListModel>("tripmate/listMyMate", memberId, page, std::move(handler));
}

PCMNWE::Request PCMNWE::listApplyMate(const std::string& memberId, long page, Handler handler) {
    return postMemberList<ZQPartenerListModel>("tripmate/listApplyMate", memberId, page, std::move(handler));
}

PCMNWE::Request PCMNWE::listFavMate(const std::string& memberId, long page, Handler handler) {
    return postMemberList<ZQPartenerListModel>("tripmate/listFavMate", memberId, page, std::move(handler));
}

PCMNWE::Request PCMNWE::listHisProcessingMate(const std::string& memberId, long page, Handler handler) {
    return postMemberList<ZQPartenerListModel>("tripmate/listHisProcessingMate", memberId, page, std::move(handler));
}

PCMNWE::Request PCMNWE::listHisCompleteMate(const std::string& memberId, long page, Handler handler) {
    return postMemberList<ZQHisMateEndModel>("tripmate/listHisCompleteMate", memberId, page, std::move(handler));
}
