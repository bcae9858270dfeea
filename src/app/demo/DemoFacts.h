#pragma once
// The facts of the demo service's world that its answers share and the tests name (through
// DemoService, which is a Facts): the demo member, the paths several concerns answer, and the
// codes and texts of its refusals.
namespace demo {

struct Facts {
    static constexpr const char* kDemoMobile = "13800138000";
    // Upper-case MD5 of the demo password "abc123".
    static constexpr const char* kDemoPasswordDigest = "E99A18C428CB38D5F260853678922E03";
    static constexpr const char* kDemoSmsCode = "123456";
    // The demo member's id (the `memberId` its login answers).
    static constexpr const char* kDemoMemberId = "10001";
    // A member new to the platform (the demo member's password and SMS code): nothing has been
    // pushed to it yet, so its messenger feed is empty.
    static constexpr const char* kNewMemberMobile = "13900139000";
    static constexpr const char* kNewMemberId = "10002";
    static constexpr const char* kNewMemberName = "新会员";
    // Points worth 300 yuan (500 points a yuan): enough to use more than 200 yuan of them.
    static constexpr int kStartPoints = 150000;

    static constexpr const char* kLoginPath = "member/login";
    static constexpr const char* kScorePath = "score/queryScore";
    static constexpr const char* kRefusalCode = "2001";
    static constexpr const char* kRefusalText = "手机号或密码错误";
    static constexpr const char* kNoFixtureCode = "4040";
    static constexpr const char* kNoFixtureText = "演示服务没有该路径的数据: ";
    static constexpr const char* kShortCode = "1002";
    static constexpr const char* kShortText = "积分不足";
    static constexpr const char* kNoOrderCode = "1001";
    static constexpr const char* kNoOrderText = "订单不存在";
    static constexpr const char* kNoRowText = "记录不存在";
    static constexpr const char* kShortCashText = "钱包余额不足";
    static constexpr const char* kCardRefusalText = "信用卡号有误";
    // An amount that is no amount the service takes (a top-up's, a wallet debit's: sumInFen),
    // refused with kRefusalCode.
    static constexpr const char* kBadAmountText = "充值金额有误";
    static constexpr const char* kNotPayableCode = "1003";
    static constexpr const char* kPaidText = "该订单已支付";
    static constexpr const char* kNotPayableText = "该订单当前不能支付";
    // A change the state file could not keep: nothing of it was done.
    static constexpr const char* kNotKeptCode = "5000";
    static constexpr const char* kNotKeptText = "演示服务未能保存，本次操作未生效";
    // A fixture that is there and could not be read (DemoFixtures.h): the service failed. Said
    // with the path, as kNoFixtureText.
    static constexpr const char* kUnreadCode = "5000";
    static constexpr const char* kUnreadText = "演示服务未能读取该路径的数据: ";
    static constexpr const char* kSecurityPath = "member/detailsSecurity";
    static constexpr const char* kWalletPath = "wallet/getWalletMoney";
    static constexpr int kOrdersPerPage = 15;
    static constexpr const char* kOrderBookPath = "commonOrder/orderList";
    static constexpr const char* kLowestPricePath = "flightEngine/getLowestPrice";

    // The customer-service number (`serviceTelephone`) the program gives when none is configured.
    static constexpr const char* kDemoServiceTelephone = "400-820-8820";
    // The partner airline's web address (`partnerAirlineAddress`) the program gives when none is
    // configured.
    static constexpr const char* kDemoPartnerAirlineAddress = "https://www.jichuan-air.example/refund";
};

}  // namespace demo
