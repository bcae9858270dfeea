#include "community/companions/PCMNWE+MateList.h"

#include "community/PCMNWE+Community.h"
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

}  // namespace

PCMNWE::Request PCMNWE::squareMates(long page, Handler handler) {
    return searchMates(std::nullopt, page, rootRecords<ZQPartenerListModel>(), std::move(handler));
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
