// A guarantee booking: the card type and number on the payment screen, the service's card
// check, the guarantee form's checks and the booking it sends; and the two pickers.
#include "HotelPayFixture.h"

#include "hotel/HotelDetailRoomModel.h"
#include "core/HotelModel.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/payment/BankTypeViewController.h"
#include "hotel/payment/CSTimerPickView.h"
#include "hotel/payment/CreditPayTableViewCell.h"
#include "hotel/payment/CreditPayViewController.h"
#include "hotel/payment/HotelInfoHeaderView.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "support/ViewTree.h"

using namespace hotelpaytest;

namespace {

constexpr const char* kCardTypes =
    R"({"result":{"code":"1000","msg":""},"data":[{"cardName":"招商银行","biggerLogo":"http://127.0.0.1:1/cmb.png"},
                                                {"cardName":"工商银行","biggerLogo":""}]})";

class HotelGuarantee : public HotelPayTest {
protected:
    void SetUp() override {
        HotelPayTest::SetUp();
        service.reply("hotelOfHte/getCardTypeList", json(kCardTypes));
        service.reply("hotelOfHte/checkCardNo", json(R"({"result":{"code":"1000","msg":""}})"));
    }
    // The booking the form hands over, not sent yet: 1800 in all, 1650 in cash.
    static HotelOrderRequest booking() {
        HotelOrderRequest order;
        order.hotel = HotelModel::fromDictionary(
            json(R"({"name":"澜庭酒店","hotelCode":"BJ001","cityName":"北京","city":"PEK","hotelId":"H9"})"));
        order.room = HotelDetailRoomModel::fromDictionary(json(R"({"roomTypeId":"SK"})"));
        order.checkIn = "2026-02-10";
        order.checkOut = "2026-02-13";
        order.memberId = "M1";
        order.amounts.totalAmount = "1800";
        order.amounts.payAmount = "1650";
        return order;
    }
    // The payment screen of a guarantee booking, as the booking form pushes it.
    void openGuarantee() {
        Routes::HotelPay stay = anOrder();
        stay.orderNum = "";
        screen = HotelNewPayViewController::fromParameters(stay);
        screen->setIsCreditOrder(true);
        const HotelOrderRequest order = booking();
        screen->setOrder(order);
        screen->setHotelModel(order.hotel);
        screen->setRoomModel(order.room);
        openAlone(screen);
    }
    // The card-type picker, opened from the card row, and the type chosen in it.
    void chooseCardType(const std::string& name, const std::string& shown = "请选择信用卡类型") {
        ASSERT_TRUE(d.tap(shown)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(topAs<BankTypeViewController>());
        ASSERT_TRUE(d.tap(name)) << d.lastError();
        d.pump(1);
    }
    std::shared_ptr<pf::TextField> numberField() const {
        return d.findAs<pf::TextField>(CreditPayTableViewCell::kNumberPlaceholder);
    }
    std::shared_ptr<pf::Button> payButton() const {
        return d.findAs<pf::Button>(HotelNewPayViewController::kPayButtonId);
    }
    // Types into the card-number field, one character at a time as a person does.
    void typeNumber(const std::string& digits) {
        ASSERT_TRUE(d.typeInto(CreditPayTableViewCell::kNumberPlaceholder, digits)) << d.lastError();
    }
    std::shared_ptr<CreditPayViewController> openForm() {
        openGuarantee();
        chooseCardType("招商银行");
        typeNumber("6225880012345678");
        EXPECT_TRUE(d.tap("下一步")) << d.lastError();
        d.pump(1);
        return topAs<CreditPayViewController>();
    }
};

}  // namespace

TEST_F(HotelGuarantee, GuaranteeShowsTheCardRowAndNoBreakdown) {
    openGuarantee();
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/getCardTypeList")), json(R"({"payType":"0"})"));
    EXPECT_TRUE(d.sees("担保支付只能使用信用卡支付"));
    EXPECT_TRUE(d.sees("下一步"));
    EXPECT_FALSE(d.sees("详情"));
    EXPECT_FALSE(d.sees("支付宝支付"));
    ASSERT_TRUE(d.tap("应付总额: ￥1650"));
    d.pump(0);
    EXPECT_FALSE(d.sees(HotelInfoHeaderView::kTitle)) << "the room and price rows do nothing";
    ASSERT_TRUE(d.tap("  02月10日入住, 02月13日离店, 预订2间房"));
    d.pump(0);
    EXPECT_FALSE(d.sees(HotelInfoHeaderView::kTitle));
}

TEST_F(HotelGuarantee, CardTypePickerMarksTheChoiceAndHandsItBack) {
    openGuarantee();
    ASSERT_TRUE(d.tap("请选择信用卡类型"));
    d.pump(1);
    ASSERT_TRUE(topAs<BankTypeViewController>());
    EXPECT_TRUE(d.sees("选择发卡银行"));
    EXPECT_FALSE(d.sees(BankTypeViewController::kCheckImage)) << "no row is marked before a choice";
    ASSERT_TRUE(d.tap("工商银行"));
    d.pump(1);
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(d.sees("工商银行")) << "the card row shows the type chosen";
    EXPECT_FALSE(d.sees("请选择信用卡类型"));
    ASSERT_TRUE(d.tap("工商银行"));
    d.pump(1);
    ASSERT_TRUE(topAs<BankTypeViewController>());
    // The type chosen is marked, in its colour, and only it.
    auto marks = d.findAll(BankTypeViewController::kCheckImage);
    ASSERT_EQ(marks.size(), 1u) << d.describe();
    auto chosen = d.findAs<pf::Label>("工商银行");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->textColor(), pf::Color::rgb255(66, 193, 234));
    const pf::Rect mark = marks[0]->convertRectTo(marks[0]->bounds(), nullptr);
    const pf::Rect row = chosen->convertRectTo(chosen->bounds(), nullptr);
    EXPECT_TRUE(mark.midY() > row.minY() && mark.midY() < row.maxY()) << "on the row of 工商银行";
    ASSERT_NE(d.findAs<pf::Label>("招商银行"), nullptr);
    EXPECT_NE(d.findAs<pf::Label>("招商银行")->textColor(), pf::Color::rgb255(66, 193, 234));
}

TEST_F(HotelGuarantee, CardNumberGroupsByFourAndStopsAtSixteenDigits) {
    openGuarantee();
    auto field = [this] { return harness::found(numberField(), "the card number") ? numberField()->text() : std::string(); };
    typeNumber("6");
    EXPECT_EQ(field(), " 6");
    typeNumber("225");
    EXPECT_EQ(field(), " 6225");
    typeNumber("8");
    EXPECT_EQ(field(), " 6225 8");
    typeNumber("80012345678");
    EXPECT_EQ(field(), " 6225 8800 1234 5678");
    typeNumber("9");
    EXPECT_EQ(field(), " 6225 8800 1234 5678") << "a seventeenth digit is refused";
    auto f = numberField();
    ASSERT_TRUE(f->deleteBackward());
    ASSERT_TRUE(f->deleteBackward());
    EXPECT_EQ(field(), " 6225 8800 1234 56");
    EXPECT_FALSE(f->pasteText("1234")) << "a paste that does not fit is refused whole";
    EXPECT_FALSE(f->pasteText(" ")) << "a lone space is refused";
    pf::Keyboard::shared().setPrimaryLanguage(pf::Keyboard::kEmojiLanguage);
    EXPECT_FALSE(f->pasteText("7"));
    pf::Keyboard::shared().setPrimaryLanguage(pf::Keyboard::kDefaultLanguage);
}

TEST_F(HotelGuarantee, NextChecksTypeAndNumberThenTheService) {
    openGuarantee();
    ASSERT_TRUE(d.tap("下一步"));
    d.pump(0);
    EXPECT_EQ(alertMessage(), "请选择信用卡类型");
    EXPECT_EQ(alert()->alertTitle(), "");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    chooseCardType("招商银行");
    typeNumber("622588001234567");
    ASSERT_TRUE(d.tap("下一步"));
    d.pump(0);
    EXPECT_EQ(alertMessage(), "信用卡号有误请重新输入");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(service.requestCount("hotelOfHte/checkCardNo"), 0u);

    // Refused by the service, then accepted; the button is off while the check runs.
    service.reply("hotelOfHte/checkCardNo", json(R"({"result":{"code":"2001","msg":"卡号无效"}})"));
    service.delay("hotelOfHte/checkCardNo", 2);
    typeNumber("8");
    ASSERT_TRUE(d.tap("下一步"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("加载中..."));
    ASSERT_NE(payButton(), nullptr);
    EXPECT_FALSE(payButton()->isEnabled());
    d.pump(2);
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/checkCardNo")),
              json(R"({"rfo.creditCardInfo.cardtype":"招商银行","rfo.creditCardInfo.cardNumber":"6225880012345678"})"));
    EXPECT_EQ(alertMessage(), "信用卡号有误请重新输入");
    ASSERT_NE(payButton(), nullptr);
    EXPECT_TRUE(payButton()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    service.reply("hotelOfHte/checkCardNo", json(R"({"result":{"code":"1000","msg":""}})"));
    service.delay("hotelOfHte/checkCardNo", 0);
    ASSERT_TRUE(d.tap("下一步"));
    d.pump(1);
    ASSERT_TRUE(topAs<CreditPayViewController>());
    EXPECT_TRUE(d.sees("招商银行"));
    EXPECT_TRUE(d.sees(" 6225 8800 1234 5678"));
    screen->navigationController()->popToViewController(screen, false);
    d.pump(1);
    ASSERT_NE(payButton(), nullptr);
    EXPECT_TRUE(payButton()->isEnabled());
}

// ---- The guarantee form ----

class GuaranteeForm : public HotelGuarantee {
protected:
    std::shared_ptr<CreditPayViewController> form;
    void SetUp() override {
        HotelGuarantee::SetUp();
        form = openForm();
        ASSERT_TRUE(form);
    }
    // The field of row n, found by its placeholder.
    std::shared_ptr<pf::TextField> row(long n) const {
        static const char* const placeholders[] = {"请输入持卡人姓名", "身份证/护照/军官证证件号", "请输入证件号",
                                                   "请选择卡正面有效期", "背面3位CVV II码", "请输入银行预留手机号"};
        return d.findAs<pf::TextField>(placeholders[n]);
    }
    std::shared_ptr<pf::PickerView> expiryWheel() const { return d.findAs<pf::PickerView>(CSTimerPickView::kWheelId); }
    // A row's title: the certificate type (1) opens its sheet, the expiry (3) its picker.
    void tapRow(const std::string& title) {
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(0);
    }
    void fill(long n, const std::string& text) {
        ASSERT_NE(row(n), nullptr);
        row(n)->setText("");
        ASSERT_TRUE(row(n)->becomeFirstResponder()) << n;
        d.type(text);
        d.pump(0);
    }
    void chooseCertificate(const std::string& name) {
        tapRow("证件类型");
        ASSERT_NO_FATAL_FAILURE(press(name, 1));
    }
    // Everything valid: 张伟, 身份证 with a good number, 2031-04, 123, a mobile number.
    void fillValid() {
        fill(0, "张伟");
        chooseCertificate("身份证");
        fill(2, "11010519491231002X");
        tapRow("有效期");
        auto wheel = expiryWheel();
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(wheel->pickRow(5, 0));
        ASSERT_TRUE(wheel->pickRow(3, 1));
        ASSERT_TRUE(d.tap("确定"));
        d.pump(1);
        fill(4, "123");
        fill(5, "13912345678");
        d.window()->endEditing(true);
        d.pump(0);
    }
    std::string check() {
        EXPECT_TRUE(d.tap("确认支付")) << d.lastError();
        d.pump(0);
        std::string message = alertMessage();
        if (alert()) press("确定", 1);
        // The certificate row, entered after its alert, raises its sheet: leave it.
        if (alert() && alert()->alertKind() == pf::AlertKind::ActionSheet) press("取消", 1);
        return message;
    }
};

TEST_F(GuaranteeForm, ChecksInOrderAndEntersTheFailingRow) {
    EXPECT_TRUE(d.sees("招商银行"));
    EXPECT_EQ(check(), "请输入有效姓名");
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->isEditing()) << "the alert enters the row that failed";
    struct Case {
        long row;
        const char* text;
        const char* message;
    };
    const Case names[] = {
        {0, "Gordon", "请选择证件类型"},  // "or" inside a word is not the word "or"
        {0, "Li or", "您输入非法字符集"},
        {0, "Li3", "请输入有效姓名"},
        {0, "L", "姓名的长度需大于1"},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(row(c.row), nullptr);
        row(c.row)->setText(c.text);
        EXPECT_EQ(check(), c.message);
    }
    fillValid();
    const Case later[] = {
        {2, "110105194912310021", "请输入正确的身份证号码"},
        {4, "12", "请填写正确的VCC II码"},
        {5, "1391234567", "请填写正确的手机号码"},
        {5, "17012345678", "请填写正确的手机号码"},
    };
    for (const auto& c : later) {
        SCOPED_TRACE(c.text);
        fillValid();
        ASSERT_NE(row(c.row), nullptr);
        row(c.row)->setText(c.text);
        EXPECT_EQ(check(), c.message);
        EXPECT_TRUE(row(c.row)->isEditing());
    }
    fillValid();
    ASSERT_NE(row(3), nullptr);
    row(3)->setText("");
    EXPECT_EQ(check(), "请选择卡正面有效期");
    EXPECT_TRUE(expiryWheel()) << "row 3 opens the picker";
    EXPECT_EQ(service.requestCount("hotelOfHte/saveOrder"), 0u);
}

TEST_F(GuaranteeForm, PasteAndLimitsFollowTheCertificateType) {
    ASSERT_NE(row(0), nullptr);
    ASSERT_TRUE(row(0)->becomeFirstResponder());
    EXPECT_FALSE(row(0)->pasteText(" "));
    EXPECT_TRUE(row(0)->pasteText("Li Lei"));
    EXPECT_EQ(check(), "您输入非法字符集");
    chooseCertificate("身份证");
    fill(2, "1101051949123100211");
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->text(), "110105194912310021") << "18 characters at most for 身份证";
    chooseCertificate("护照");
    fill(2, "E12345678901234567890");
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->text(), "E12345678901234567890") << "护照 lifts the limit";
    fill(4, "1234");
    ASSERT_NE(row(4), nullptr);
    EXPECT_EQ(row(4)->text(), "123");
    fill(5, "139123456789");
    ASSERT_NE(row(5), nullptr);
    EXPECT_EQ(row(5)->text(), "13912345678");
}

TEST_F(GuaranteeForm, TheExpiryPickerConfirmedUntouchedGivesThisYearAndJanuary) {
    fill(0, "张伟");
    tapRow("有效期");
    auto wheel = expiryWheel();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->numberOfRowsInComponent(0), 20);
    EXPECT_EQ(wheel->titleForRow(0, 0), "2026");
    EXPECT_EQ(wheel->titleForRow(11, 1), "12");
    ASSERT_TRUE(d.tap("确定"));
    d.pump(1);
    ASSERT_NE(row(3), nullptr);
    EXPECT_EQ(row(3)->text(), "2026-01");
    ASSERT_NE(row(4), nullptr);
    EXPECT_TRUE(row(4)->isEditing()) << "the form moves on to the security code";
    EXPECT_FALSE(expiryWheel()) << "the sheet went away";
}

TEST_F(GuaranteeForm, TheGuaranteeSendsTheBookingWithTheCardAndOpensTheBookedPage) {
    service.reply("hotelOfHte/saveOrder", json(R"({"result":{"code":"1000","msg":""},"data":{"serialId":"778899"}})"));
    service.delay("hotelOfHte/saveOrder", 1);
    fillValid();
    ASSERT_NE(row(3), nullptr);
    EXPECT_EQ(row(3)->text(), "2031-04");
    ASSERT_TRUE(d.tap("确认支付"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("担保中..."));
    d.pump(1);
    // The booking's own fields, then the card.
    Value expected = Value::makeDict();
    for (const auto& [key, value] : booking().fields()) expected.set(key, value);
    const Value card = json(R"({
        "rfo.creditCardInfo.cardNumber":"6225880012345678","rfo.creditCardInfo.cardtype":"招商银行",
        "rfo.creditCardInfo.valiCode":"123","rfo.creditCardInfo.masterName":"张伟",
        "rfo.creditCardInfo.masterMobileNumber":"13912345678","rfo.creditCardInfo.periodDate":"2031-04-01",
        "rfo.creditCardInfo.certificatesType":"身份证","rfo.creditCardInfo.certificatesNumber":"11010519491231002X"})");
    for (const auto& [key, value] : card.dict()) expected.set(key, value);
    EXPECT_EQ(expected["booking.hotelCode"].asString(), "BJ001");
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/saveOrder")), expected);
    ASSERT_EQ(successPages.size(), 1u);
    const Value& page = successPages[0];
    const std::pair<const char*, const char*> handed[] = {
        {"orderNum", "TH778899"}, {"productName", "澜庭酒店"}, {"cityName", "北京"}, {"cityCode", "PEK"},
        {"totalPrice", "1800"}, {"payAmount", "1650"}, {"roomTypeId", "SK"}};
    for (const auto& [key, value] : handed) EXPECT_EQ(page[key].asString(), value) << key;
    EXPECT_EQ(page["orderSourceType"].toInt(), 2);
    EXPECT_EQ(page["reserveType"].toInt(), 0) << "a booking";
    EXPECT_EQ(page["hotelModel"]["hotelId"].asString(), "H9");
}

TEST_F(GuaranteeForm, GuaranteeReplies) {
    struct Case {
        const char* name;
        Value reply;  // nil: the request fails
        const char* alert;  // nullptr: the success page
    };
    const Case cases[] = {
        {"a list", json(R"({"result":{"code":"1000","msg":""},"data":[{"serialId":"1"}]})"), nullptr},
        {"1010", json(R"({"result":{"code":"1010","msg":"房量不足"}})"), "房量不足"},
        {"another code", json(R"({"result":{"code":"2001","msg":"x"}})"), "担保失败, 请稍后再试"},
        {"no data", json(R"({"result":{"code":"1000","msg":""}})"), "担保失败"},
        {"failure", Value(), "担保失败, 请稍后再试"},
    };
    fillValid();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply.isNil()) {
            service.drop("hotelOfHte/saveOrder");
        } else {
            service.reply("hotelOfHte/saveOrder", c.reply);
        }
        ASSERT_TRUE(d.tap("确认支付"));
        d.pump(1);
        if (c.alert) {
            EXPECT_EQ(alertMessage(), c.alert);
            ASSERT_NO_FATAL_FAILURE(press("确认", 1));
            EXPECT_EQ(top(), form);
        } else {
            ASSERT_FALSE(successPages.empty());
            EXPECT_EQ(successPages.back()["orderNum"].asString(), "TH1");
            form->navigationController()->popViewController(false);
            d.pump(1);
        }
    }
}

TEST_F(GuaranteeForm, AfterAFailedCheckTheChoosersNoLongerMoveOn) {
    EXPECT_EQ(check(), "请输入有效姓名");
    fill(0, "张伟");
    chooseCertificate("护照");
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->text(), "护照");
    ASSERT_NE(row(2), nullptr);
    EXPECT_FALSE(row(2)->isEditing()) << "no jump after a failed check";
    EXPECT_EQ(check(), "请输入证件号");
    chooseCertificate("身份证");
    ASSERT_NE(row(2), nullptr);
    EXPECT_FALSE(row(2)->isEditing());
}

// ---- The list picker ----

TEST(CSTimerPickViewList, ThreeChoicesRepeatAHundredTimes) {
    pf::ScreenDriver d;
    struct Catch : CSTimerPickViewDelegate {
        std::string got;
        void sureBtnClickedCatchTime(const std::string& time) override { got = time; }
    };
    auto delegate = std::make_shared<Catch>();
    auto sheet = CSTimerPickView::initWithPickerViewForTime({"18:00", "19:00", "20:00"}, delegate);
    d.showScreen(std::make_shared<pf::ViewController>());
    sheet->showInView();
    d.pump(0);
    auto wheel = hoteltest::partOf<pf::PickerView>(sheet);  // the sheet's wheel
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->numberOfRowsInComponent(0), 300);
    EXPECT_EQ(wheel->titleForRow(299, 0), "20:00");
    ASSERT_TRUE(wheel->pickRow(299, 0));
    ASSERT_TRUE(d.tap("确定"));
    d.pump(1);
    EXPECT_EQ(delegate->got, "20:00");
    EXPECT_EQ(sheet->window(), nullptr);

    // A confirm whose delegate is gone only hides the sheet.
    auto orphan = CSTimerPickView::initWithPickerViewForTime({"18:00"}, std::make_shared<Catch>());
    orphan->showInView();
    d.pump(0);
    ASSERT_TRUE(d.tap("确定"));
    d.pump(1);
    EXPECT_EQ(orphan->window(), nullptr);
}
