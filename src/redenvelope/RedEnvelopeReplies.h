#pragma once
// The `data` of the envelope list and detail replies: a page object (`root` and `totalPages`), the
// list totals and the detail's envelope with its sender. Numbers read as their decimal text.
#include "core/ZqvBaseModel.h"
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
              (Text, totalRedPckAmount),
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
              (Text, residueAmount),
              (Text, getredpkttime),
              (Text, membName),
              (Text, headurl),
              (Text, get_amount))
};
