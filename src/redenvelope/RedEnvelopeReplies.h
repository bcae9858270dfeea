#pragma once
// The `data` of the envelope list and detail replies: a page object (`root` and `totalPages`), the
// list totals and the detail's envelope with its sender. Numbers read as their decimal text.
#include <memory>
#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/ServiceReply.h"
#include "core/ZqvBaseModel.h"
#include "core/ZqvNetAPIClient.h"
#include "redenvelope/RedEnvelopeModel.h"

class RedEnvelopePage : public ZqvBaseModel {
    QV_FIELDS(RedEnvelopePage,
              (RecordList<RedEnvelopeModel>, root),
              (Text, totalPages))
};

// "wechatRedPacket/RedPacketRecord": the received page (`receiveList`) or the sent one
// (`redpacketlist`), and the totals of the whole list.
class RedEnvelopeListData : public ZqvBaseModel {
    QV_FIELDS(RedEnvelopeListData,
              (Record<RedEnvelopePage>, receiveList),
              (Record<RedEnvelopePage>, redpacketlist),
              (AmountText, totalRedPckAmount),
              (Text, totalCount),
              (Text, isOptiCount))
};

// "wechatRedPacket/RedPacketDetails": the claims page, the envelope (`receivebean` for one received,
// else `redpacketbean`) and what the envelope record takes from beside it.
class RedEnvelopeDetailData : public ZqvBaseModel {
    QV_FIELDS(RedEnvelopeDetailData,
              (Record<RedEnvelopePage>, receiveList),
              (Raw, receivebean),
              (Raw, redpacketbean),
              (AmountText, residueAmount),
              (Text, getredpkttime),
              (Text, membName),
              (Text, headurl),
              (AmountText, get_amount))
};

// A page of either reply as the request's mapper makes it off the main thread: the rows of the
// page object `pageKey` (its `root`, one element at a time) and the rest of `data` (that list
// left empty).
template <class Data>
struct RedEnvelopeMappedPage {
    std::vector<std::shared_ptr<RedEnvelopeModel>> rows;
    std::shared_ptr<Data> data;

    static ZqvNetAPIClient::Mapper mapper(const std::string& pageKey) {
        return ZqvNetAPIClient::mapping<RedEnvelopeMappedPage>([pageKey](ReplyData& reply) {
            RedEnvelopeMappedPage page;
            page.rows = reply.records<RedEnvelopeModel>({pageKey, "root"});
            page.data = reply.record<Data>();
            return page;
        });
    }
};
