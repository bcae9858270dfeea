#pragma once
// PCMFlightOrderModel: one flight order: the `data` of the "flightEngine/queryOrderDetail" reply
// and the `flightorder` part of a flight item of the order list. Amounts are yuan as decimal text;
// `waitPayAmount`, the amount still to pay, keeps only a text or a number the service sent.
//
//   flightType        "RT" round trip; any other value one way
//   flightSegments    the flights in travel order (outbound first, return last)
//   flightPassengers  one entry per passenger and segment
//   refundTicketInfo  the refund summary (PCMRefundTicketInfoModel)
//   cancelResult      the cancellation and refund results as sent; its `cancelData` holds one
//                     refund entry per passenger and segment under "<certificate number>||<n>"
//                     (n counting from 0), read with cancelEntry()
//   channelType       the ticket channel; "51BOOK" is the outside supplier channel
//
// is51Book() and customOrderStatus() are worked out from the fields on every call.
#include <memory>
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "core/orders/FlightContract.h"
#include "core/orders/FlightDelivery.h"
#include "core/orders/FlightTktNums.h"
#include "core/orders/PCMFlightPassengerModel.h"
#include "core/orders/PCMFlightSegmentModel.h"

// The refund summary of a flight order (`refundTicketInfo`): amounts in yuan.
class PCMRefundTicketInfoModel : public ZqvBaseModel {
    QV_FIELDS(PCMRefundTicketInfoModel,
              (AmountText, totalAmout),
              (AmountText, insuranceAmount),
              (AmountText, refundTicketFare),
              (AmountText, refundTotalPoint),
              (AmountText, couponAmount),
              (AmountText, refundTotalFare))
};

// One refund entry of a flight order's `cancelResult`.`cancelData`.
class PCMCancelDataModel : public ZqvBaseModel {
    QV_FIELDS(PCMCancelDataModel,
              (Text, actualRefundAmount),
              (Text, createTime),
              (Text, airportTax),
              (Text, fuelTax),
              (Text, insurePrice),
              (Text, usePoint),
              (Text, processfeeamount))
};

class PCMFlightOrderModel : public ZqvBaseModel {
    QV_FIELDS(PCMFlightOrderModel,
              (Record<PCMRefundTicketInfoModel>, refundTicketInfo),
              (Text, id),
              (Text, orderNum),
              (Text, totalTaxes),
              (Text, totalAmount),
              (AmountText, waitPayAmount),
              (Text, totalPerson),
              (Text, childrenNum),
              (Text, adultNum),
              (Text, issueTimeLimit),
              (Text, flightType),
              (Text, orderStatus),
              (Text, payStatus),
              (Text, payDate),
              (Text, memberId),
              (Text, currencyType),
              (Text, totalTicketPriceAdu),
              (Text, totalTicketPriceChd),
              (Text, totalPromotion),
              (Text, totalDelivery),
              (Text, ticketIssueTime),
              (Text, ticketCancelTime),
              (Text, ticketChannel),
              (Text, orderTime),
              (Text, status),
              (Text, payUrl),
              (Text, totalSettlementPrice),
              (Text, discountAmount),
              (Text, originalAmount),
              (Text, adtMargin),
              (Text, totalInsure),
              (Text, couponCode),
              (AmountText, couponAmount),
              (Text, backPrice),
              (Text, cashPrice),
              (Text, apiOrderId),
              (Text, apiOrderNum),
              (AmountText, points),
              (AmountText, pointsDeduction),
              (Text, createDate),
              (Text, createUser),
              (Text, updateUser),
              (Text, updateDate),
              (Text, merchantName),
              (Text, remark),
              (RecordList<PCMFlightSegmentModel>, flightSegments),
              (RecordList<PCMFlightPassengerModel>, flightPassengers),
              (Record<FlightContract>, flightContact),
              (RecordList<FlightDelivery>, flightDelivery),
              (RecordList<FlightTktNums>, flightTktNums),
              (Raw, cancelResult),
              (Int, refundAmount),
              (Text, deviceNum),
              (Text, presentPoints),
              (Text, handleStatus),
              (Text, channelType),
              (Text, mergeorderNum),
              (RecordList<FlightEmplayerFullCutModel>, couponList),
              (Text, language),
              (Text, device),
              (RecordList<PCMFlightSegmentModel>, flightSegmentInfos),
              (Text, couponType),
              (Text, subAmount),
              (Text, isRedUsed),
              (Text, redAmount),
              (Text, orderType),
              (Text, hidDiscount),
              (Text, isDelete),
              (Text, scenicName),
              (Text, ticketPrice),
              (Text, totalTicketPrice),
              (Text, hasTicket),
              (Flag, useYouHuiJuan))
public:
    // YES exactly when `channelType` is "51BOOK".
    bool is51Book() const;
    // The status text of `orderStatus` read as an integer: 1 "待支付", 2 "出票中", 3 "已出票",
    // 4 "退票中", 5 "部分退票", 6 "退票失败", 8 "已取消", 9 "已删除", 10 "申请变更", 11 "变更成功",
    // 12 "变更失败", 13 "已完成", 21 "退款中", 22 "已退款"; "无" for any other value (7, 14 to 20,
    // an empty or non-numeric text).
    std::string customOrderStatus() const;
    // The service reports the order paid: its tickets are being issued (2) or are issued (3).
    bool isPaid() const { return orderStatus == "2" || orderStatus == "3"; }
    // The staff coupon of `couponList` (a full reduction, `coupontype` "1"; the last one when there
    // are several), nullptr when it holds none.
    std::shared_ptr<FlightEmplayerFullCutModel> staffCoupon() const;
    // The cut that coupon took: its `fullsubtract` by its integer value, 0 without one.
    long staffCut() const;
    // The refund entry "<certNo>||<index>" of `cancelResult`.`cancelData`; nullptr when there is none.
    std::shared_ptr<PCMCancelDataModel> cancelEntry(const std::string& certNo, int index) const;
};
