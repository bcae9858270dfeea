#include "redenvelope/PCMNWE+RedEnvelope.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postMain(const char* path, pf::Value form, PCMNWE::Handler handler,
                         ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::queryConstant(const std::string& code, Handler handler) {
    return postMain("constant/queryConstant", pf::Value::makeDict({{"code", code}}), std::move(handler));
}

PCMNWE::Request PCMNWE::sendingRedEnvelope(const RedEnvelopeSend& envelope, Handler handler) {
    return postMain("wechatRedPacket/SendingRedEnvelope",
                    pf::Value::makeDict({{"memberId", envelope.memberId},
                                         {"redpt_amount", envelope.redptAmount},
                                         {"redpt_count", envelope.redptCount},
                                         {"type", envelope.type},
                                         {"redpt_type", envelope.redptType},
                                         {"remark", envelope.remark}}),
                    std::move(handler));
}

PCMNWE::Request PCMNWE::redPacketRecord(const std::string& memberId, const std::string& redptType, long pageIndex,
                                        ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postMain("wechatRedPacket/RedPacketRecord",
                    pf::Value::makeDict({{"memberId", memberId},
                                         {"Redpt_type", redptType},
                                         {"limit", "10"},
                                         {"pageIndex", std::to_string(pageIndex)}}),
                    std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::redPacketDetails(const std::string& redptNumber, const std::string& memberId,
                                         const std::string& type, long pageIndex, ZqvNetAPIClient::Mapper mapper,
                                         Handler handler) {
    return postMain("wechatRedPacket/RedPacketDetails",
                    pf::Value::makeDict({{"redpt_number", redptNumber},
                                         {"memberId", memberId},
                                         {"type", type},
                                         {"limit", "10"},
                                         {"pageIndex", std::to_string(pageIndex)}}),
                    std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::transpondRedPck(const std::string& redPacketNum, const std::string& memberId,
                                        Handler handler) {
    return postMain("wechatRedPacket/TranspondRedPck",
                    pf::Value::makeDict({{"redPacketNum", redPacketNum}, {"memberId", memberId}}),
                    std::move(handler));
}
