#pragma once
// PCMNWE: the requests of the points red envelopes, on the main base.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "constant/queryConstant" with `code` (the envelopes' default wish: "appMarkedWords"). `data`:
// `value`.
Request queryConstant(const std::string& code, Handler handler);

// "wechatRedPacket/SendingRedEnvelope": one envelope paid in points. `data`: a list whose first
// element is the share content (ShareDataModel).
struct RedEnvelopeSend {
    std::string memberId{};
    std::string redptAmount{};  // the total in points, a whole number
    std::string redptCount{};   // the number of envelopes
    std::string type{};         // "1" normal, "0" lucky
    std::string redptType = "0";
    std::string remark{};       // the wish
};
Request sendingRedEnvelope(const RedEnvelopeSend& envelope, Handler handler);

// "wechatRedPacket/RedPacketRecord": one page (ten) of the member's envelopes, received
// (`Redpt_type` "1") or sent ("0"), pages counted from 0.
Request redPacketRecord(const std::string& memberId, const std::string& redptType, long pageIndex,
                        ZqvNetAPIClient::Mapper mapper, Handler handler);

// "wechatRedPacket/RedPacketDetails": one envelope and a page (ten) of its claims; `type` "1" for an
// envelope received, "0" for one sent.
Request redPacketDetails(const std::string& redptNumber, const std::string& memberId, const std::string& type,
                         long pageIndex, ZqvNetAPIClient::Mapper mapper, Handler handler);

// "wechatRedPacket/TranspondRedPck": the share content of an envelope sent again. `data` as the
// send's.
Request transpondRedPck(const std::string& redPacketNum, const std::string& memberId, Handler handler);

}  // namespace PCMNWE
