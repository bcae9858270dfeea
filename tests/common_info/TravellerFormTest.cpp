// The traveller form as a member uses it: its rows by certificate type, its checks in order,
// saving and deleting on the service, and the hand-over without a member.
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "platform/controllers/ShownAlert.h"
#include "common_info/AddTravellerViewController.h"
#include "core/booking/TravellerModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/DatePicker.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"

using namespace commoninfo_test;

namespace {
using TForm = AddTravellerViewController;

constexpr const char* kNamePlaceholder = "请输入与证件一致的姓名";
constexpr const char* kNumberPlaceholder = "请输入证件号码";
constexpr const char* kPhonePlaceholder = "手机号码(选填)";
constexpr const char* kLastPlaceholder = "请输入与证件一致的姓";
constexpr const char* kFirstPlaceholder = "请输入与证件一致的名";

struct FormAnswers : AddTravellerViewControllerDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<TravellerModel> edited, deleted;
    void addTravellerViewControllerDelegateEditTraveller(TForm&, const std::shared_ptr<TravellerModel>& t) override {
        calls.push_back("edit");
        edited = t;
    }
    void addTravellerViewControllerDelegateDeleteTraveller(TForm&, const std::shared_ptr<TravellerModel>& t) override {
        calls.push_back("delete");
        deleted = t;
    }
    void addTravellerViewControllerAddOrDeletedSuccess() override { calls.push_back("success"); }
};

class TravellerForm : public CommonInfoTest {
protected:
    std::shared_ptr<FormAnswers> answers = std::make_shared<FormAnswers>();

    std::shared_ptr<TForm> open(std::function<void(TForm&)> configure = {}) {
        auto form = std::make_shared<TForm>();
        form->delegate = answers;
        if (configure) configure(*form);
        push(form);
        return form;
    }
    void chooseCertificate(const std::string& name) {
        tapAndWait("证件类型", 0.5);
        press(name);
    }
    void save(double seconds = 1) { tapAndWait(TForm::kSaveTitle, seconds); }
    static std::string dayText(int yearsBack, int daysBack) {
        auto cal = pf::Calendar::current();
        double date = cal.addDays(cal.addYears(pf::Clock::now(), -yearsBack), -daysBack);
        return pf::DateFormatter::format(date, "yyyy-MM-dd");
    }
    static std::string idOfAge(int yearsBack, int monthsBack = 0) {
        auto cal = pf::Calendar::current();
        double date = cal.addMonths(cal.addYears(pf::Clock::now(), -yearsBack), -monthsBack);
        return pf::DateFormatter::format(date, "yyyyMMdd");
    }
};

TEST_F(TravellerForm, ChecksStopAtTheFirstFailureWithItsOwnMessageAndSendNothing) {
    const std::string owned = identityNumber("19900307", "451");
    struct Entry {
        std::string label = {};
        std::string name = {};         // pasted in one change
        std::string certificate = {};  // chosen in the sheet ("" keeps 身份证)
        std::string number = {}, phone = {}, last = {}, first = {}, sex = {}, birthday = {};
        std::string message = {}, title = "提示", button = "确定";
        bool owning = false;  // the comparison list holds `owned` as an identity card
    };
    const std::vector<Entry> entries = {
        {.label = "one character", .name = "李", .number = owned, .message = "姓名的长度需大于1"},
        {.label = "a blank", .name = "张 伟", .number = owned, .message = "您输入非法字符集", .button = "确认"},
        {.label = "or inside a word", .name = "Jordan", .message = "请输入证件号码"},
        {.label = "a digit", .name = "李1", .number = owned, .message = "请输入有效姓名"},
        {.label = "ten digits", .name = "张伟", .number = owned, .phone = "1380013800", .message = "请填写正确的手机号码"},
        {.label = "a 170 number", .name = "张伟", .number = owned, .phone = "17001234567",
         .message = "请填写正确的手机号码"},
        {.label = "no number", .name = "张伟", .message = "请输入证件号码"},
        {.label = "bad identity", .name = "张伟", .number = "110101199003074510", .message = "请输入正确的身份证号码"},
        {.label = "infant", .name = "张伟", .number = identityNumber(idOfAge(1, 6)), .message = "暂不支持婴儿添加"},
        {.label = "owned", .name = "张伟", .number = owned, .message = "该证件号的旅客已经存在", .button = "确认",
         .owning = true},
        {.label = "owned as identity, added as passport", .name = "张伟", .certificate = "护照", .number = owned,
         .message = "请输入与登记证件一致的姓", .owning = true},
        {.label = "short passport", .name = "张伟", .certificate = "护照", .number = "ABCDE",
         .message = "请输入正确的证件号码"},
        {.label = "short soldier card", .name = "张伟", .certificate = "军人证", .number = "1234",
         .message = "请输入正确的证件号码"},
        {.label = "family name with a digit", .name = "张伟", .certificate = "护照", .number = "E1234567",
         .last = "Z1", .message = "姓氏中不能含有特殊字符"},
        {.label = "no given name", .name = "张伟", .certificate = "护照", .number = "E1234567", .last = "ZHANG",
         .message = "请输入与登记证件一致的名"},
        {.label = "no sex", .name = "张伟", .certificate = "护照", .number = "E1234567", .last = "ZHANG",
         .first = "WEI", .message = "请选择旅客性别"},
        {.label = "no birthday", .name = "张伟", .certificate = "护照", .number = "E1234567", .last = "ZHANG",
         .first = "WEI", .sex = "男", .message = "请选择旅客出生日期"},
        {.label = "twelve years less two days", .name = "张伟", .certificate = "护照", .number = "E1234567",
         .last = "ZHANG", .first = "WEI", .sex = "女", .birthday = dayText(12, -2), .message = "请正确选择旅客出生日期"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.label);
        auto form = open([&](TForm& f) {
            f.travelType = 2;
            if (e.owning) {
                auto known = std::make_shared<TravellerModel>();
                known->certType = "1";
                known->certNo = owned;
                f.modeArrM = {known};
            }
        });
        ASSERT_TRUE(paste(kNamePlaceholder, e.name));
        if (!e.certificate.empty()) chooseCertificate(e.certificate);
        if (!e.number.empty()) {
            ASSERT_TRUE(typeIn(kNumberPlaceholder, e.number));
        }
        if (!e.phone.empty()) {
            ASSERT_TRUE(typeIn(kPhonePlaceholder, e.phone));
        }
        if (!e.last.empty()) {
            ASSERT_TRUE(typeIn(kLastPlaceholder, e.last));
        }
        if (!e.first.empty()) {
            ASSERT_TRUE(typeIn(kFirstPlaceholder, e.first));
        }
        if (!e.sex.empty()) {
            tapAndWait("性别", 0.5);
            press(e.sex);
        }
        form->travellerModel->birthday = e.birthday;  // the date picker has its own test
        save();
        Front alert = frontAlert();
        EXPECT_EQ(alert.message, e.message);
        EXPECT_EQ(alert.title, e.title);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{e.button});
        EXPECT_EQ(service.requestCount(), 0u);
        if (alert.shown) press(e.button);
        nav->popViewController(false);
        d.pump(0.5);
    }
}

TEST_F(TravellerForm, ChoosingAnotherCertificateEmptiesTheNumberAndShowsItsRows) {
    auto form = open([](TForm& f) { f.tentCertType = "1"; });
    EXPECT_TRUE(d.sees(TForm::kAddTravellerTitle));
    EXPECT_EQ(rowCount(), 4);
    EXPECT_TRUE(d.sees(TForm::kIdentityNote));
    EXPECT_FALSE(d.sees("删除"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "110101199003074514"));

    chooseCertificate("护照");
    EXPECT_EQ(rowCount(), 8);
    EXPECT_TRUE(d.sees(TForm::kPassportNote));
    EXPECT_EQ(fieldText(kNumberPlaceholder), "");
    EXPECT_TRUE(d.sees("护照"));
    EXPECT_TRUE(d.sees(kLastPlaceholder));

    chooseCertificate("身份证");
    EXPECT_EQ(rowCount(), 4);
    EXPECT_TRUE(d.sees(TForm::kTicketIdentityNote));
    // Cancelling the sheet changes nothing.
    chooseCertificate("取消");
    EXPECT_TRUE(d.sees("身份证"));
    EXPECT_EQ(rowCount(), 4);
}

// An edited traveller's certificate type and sex read as numbers by their integer value (the
// leading decimal integer after blanks and a sign): type 1 is the identity card's four rows, any
// other the eight; sex 0 shows "男", 1 "女", another number nothing; and the number is checked by
// the type so read.
TEST_F(TravellerForm, AnEditedTravellersTypeAndSexReadByTheirIntegerValue) {
    const struct {
        const char *certType, *sex;
        long rows;
        const char* sexShown;  // "" neither
        const char* refusal;   // of the number "E1" on saving
    } cases[] = {
        {" 1", "", 4, "", "请输入正确的身份证号码"},  {"1号", "", 4, "", "请输入正确的身份证号码"},
        {"+1", "", 4, "", "请输入正确的身份证号码"},  {"1e3", "", 4, "", "请输入正确的身份证号码"},
        {" 2", " 1", 8, "女", "请输入正确的证件号码"}, {"2号", "0.9", 8, "男", "请输入正确的证件号码"},
        {"+3", "+1", 8, "女", "请输入正确的证件号码"}, {"2", "x", 8, "男", "请输入正确的证件号码"},
        {"2", "2", 8, "", "请输入正确的证件号码"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.certType) + " sex " + c.sex);
        auto traveller = std::make_shared<TravellerModel>();
        traveller->id = "T1";
        traveller->userName = "张伟";
        traveller->certType = c.certType;
        traveller->certNo = "E1";
        traveller->sex = c.sex;
        traveller->lastName = "ZHANG";
        traveller->fristName = "WEI";
        traveller->birthday = "1990-01-01";
        open([traveller](TForm& f) { f.travellerModel = traveller; });
        EXPECT_EQ(rowCount(), c.rows);
        EXPECT_EQ(d.sees("女"), std::string(c.sexShown) == "女");
        EXPECT_EQ(d.sees("男"), std::string(c.sexShown) == "男");
        save();
        EXPECT_EQ(frontAlert().message, c.refusal);
        EXPECT_EQ(service.requestCount("traveler/saveOrUpdate"), 0u);
        while (pf::ShownAlert::front()) press(pf::ShownAlert::front()->buttonTitles().front());
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(TravellerForm, FieldsRefuseEmojiSingleBlanksAndTooLongEntries) {
    auto form = open();
    ASSERT_TRUE(typeIn(kPhonePlaceholder, "1380013800012"));
    EXPECT_EQ(fieldText(kPhonePlaceholder), "13800138000");
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "1101011990030745149"));
    EXPECT_EQ(fieldText(kNumberPlaceholder), "110101199003074514");
    ASSERT_TRUE(typeIn(kNamePlaceholder, "张 伟"));  // the single blank is refused
    EXPECT_EQ(fieldText(kNamePlaceholder), "张伟");
    pf::Keyboard::shared().setPrimaryLanguage(pf::Keyboard::kEmojiLanguage);
    ASSERT_TRUE(d.typeInto(kNamePlaceholder, "三"));
    ASSERT_NE(d.findAs<pf::TextField>(kNamePlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(kNamePlaceholder)->text(), "张伟");
}

TEST_F(TravellerForm, AChildsIdentityNumberSavesTheDerivedTypeAndSexOnceEvenForTwoQuickTaps) {
    service.reply("traveler/saveOrUpdate", okReply());
    service.delay("traveler/saveOrUpdate", 1);
    auto form = open();
    ASSERT_TRUE(paste(kNamePlaceholder, "张小明"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, identityNumber(idOfAge(5), "124")));
    ASSERT_TRUE(d.tap(TForm::kSaveTitle));
    d.tap(TForm::kSaveTitle);  // while the first save runs
    d.pump(2);
    ASSERT_EQ(service.requestCount("traveler/saveOrUpdate"), 1u);
    auto request = *service.lastRequest("traveler/saveOrUpdate");
    EXPECT_EQ(request.fields["type"].asString(), "2");
    EXPECT_EQ(request.fields["sex"].asString(), "1");
    EXPECT_EQ(request.fields["certType"].asString(), "1");
    EXPECT_EQ(request.fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(answers->calls, (std::vector<std::string>{"edit", "success"}));
    EXPECT_EQ(answers->edited, form->travellerModel);
    EXPECT_EQ(top(), booking);
}

TEST_F(TravellerForm, AFifteenDigitNumberIsDatedAndSexedThroughItsLongForm) {
    service.reply("traveler/saveOrUpdate", okReply());
    auto form = open();
    ASSERT_TRUE(paste(kNamePlaceholder, "张伟"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "110101900307452"));  // born 1990-03-07, even last digit
    save();
    auto request = service.lastRequest("traveler/saveOrUpdate");
    ASSERT_TRUE(request) << frontAlert().message;
    EXPECT_EQ(request->fields["type"].asString(), "1");
    EXPECT_EQ(request->fields["sex"].asString(), "1");
}

TEST_F(TravellerForm, ARefusedSaveShowsTheServersMessageAndLetsTheMemberSaveAgain) {
    service.reply("traveler/saveOrUpdate", refusedReply("旅客已存在"));
    auto form = open();
    ASSERT_TRUE(paste(kNamePlaceholder, "张伟"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "110101199003074514"));
    save();
    Front alert = frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "旅客已存在");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确认"});
    press("确认");
    EXPECT_TRUE(form->navigationItem()->rightBarButtonItem()->enabled());
    EXPECT_TRUE(answers->calls.empty());
    save();
    EXPECT_EQ(service.requestCount("traveler/saveOrUpdate"), 2u);
    EXPECT_EQ(top(), form);
}

TEST_F(TravellerForm, WithoutAMemberTheCheckedTravellerGoesBackUnsentWithoutDerivedSex) {
    harness::logOut();
    auto form = open([](TForm& f) { f.isOrder = true; });
    ASSERT_TRUE(paste(kNamePlaceholder, "张伟"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "110101199003074514"));
    save();
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_EQ(answers->calls, std::vector<std::string>{"edit"});
    EXPECT_EQ(answers->edited->id, "");
    EXPECT_EQ(answers->edited->sex, "");
    EXPECT_EQ(answers->edited->certType, "1");
    EXPECT_EQ(answers->edited->country, "");  // identity cards pass before the nationality is set
    EXPECT_EQ(top(), booking);
}

TEST_F(TravellerForm, AnotherCertificateTakesSexAndBirthdayFromItsChoicesAndTheNationality) {
    service.reply("traveler/saveOrUpdate", okReply());
    auto form = open([](TForm& f) { f.tentCertType = "2"; });
    EXPECT_EQ(rowCount(), 8);
    EXPECT_TRUE(d.sees("护照"));
    EXPECT_TRUE(d.sees(TForm::kPassportNote));
    ASSERT_TRUE(paste(kNamePlaceholder, "ZHANGWEI"));
    ASSERT_TRUE(typeIn(kNumberPlaceholder, "E12345678"));
    ASSERT_TRUE(typeIn(kLastPlaceholder, "ZHANG"));
    ASSERT_TRUE(typeIn(kFirstPlaceholder, "WEI"));
    tapAndWait("性别", 0.5);
    press("女");
    EXPECT_TRUE(d.sees("女"));
    tapAndWait("出生日期", 0.5);
    std::shared_ptr<pf::DatePicker> picker;
    std::function<void(const std::shared_ptr<pf::View>&)> findPicker = [&](const std::shared_ptr<pf::View>& v) {
        if (auto p = std::dynamic_pointer_cast<pf::DatePicker>(v)) picker = p;
        for (const auto& s : v->subviews()) findPicker(s);
    };
    findPicker(pf::Window::keyWindow());
    ASSERT_TRUE(picker);
    // Nothing later than 730 days ago can be picked.
    auto cal = pf::Calendar::current();
    EXPECT_LE(picker->pickDate(pf::Clock::now()), pf::Clock::now() - 730 * 86400.0 + 1);
    picker->pickDate(cal.addYears(pf::Clock::now(), -30));
    tapAndWait("确定", 0.5);
    EXPECT_EQ(form->travellerModel->birthday, "1996-01-15");
    EXPECT_TRUE(d.sees("1996-01-15"));
    save();
    auto request = service.lastRequest("traveler/saveOrUpdate");
    ASSERT_TRUE(request) << frontAlert().message;
    EXPECT_EQ(request->fields["certType"].asString(), "2");
    EXPECT_EQ(request->fields["sex"].asString(), "1");
    EXPECT_EQ(request->fields["birthday"].asString(), "1996-01-15");
    EXPECT_EQ(request->fields["type"].asString(), "1");
    EXPECT_EQ(request->fields["country"].asString(), "CN");
    EXPECT_EQ(request->fields["countryName"].asString(), "中国");
    EXPECT_EQ(request->fields["lastName"].asString(), "ZHANG");
    EXPECT_EQ(request->fields["fristName"].asString(), "WEI");
}

TEST_F(TravellerForm, DeletingAsksFirstAndShowsOnlyATopLevelMessageOfARefusal) {
    auto traveller = TravellerModel::fromDictionary(
        json(R"({"id":"T5","userName":"张伟","certType":"1","certNo":"110101199003074514"})"));
    auto form = open([&](TForm& f) {
        f.isEdit = true;
        f.travellerModel = traveller;
    });
    EXPECT_TRUE(d.sees(TForm::kEditTitle));
    EXPECT_TRUE(d.sees("110101199003074514"));

    service.replySequence("traveler/deleteTraveler",
                          {merged(refusedReply("失败"), R"({"message":"该旅客有未完成的订单"})"), refusedReply("失败"),
                           okReply()});
    tapAndWait(TForm::kDeleteTitle, 0.5);
    Front ask = frontAlert();
    EXPECT_EQ(ask.message, "您确定要删除该旅客信息吗？");
    EXPECT_EQ(ask.buttons, (std::vector<std::string>{"确定", "取消"}));
    press("取消");
    EXPECT_EQ(service.requestCount(), 0u);

    tapAndWait(TForm::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    ASSERT_EQ(service.requestCount("traveler/deleteTraveler"), 1u);
    EXPECT_EQ(ownFields(*service.lastRequest("traveler/deleteTraveler")), std::set<std::string>{"id"});
    EXPECT_EQ(service.lastRequest("traveler/deleteTraveler")->fields["id"].asString(), "T5");
    Front refusal = frontAlert();
    EXPECT_EQ(refusal.message, "该旅客有未完成的订单");
    EXPECT_EQ(refusal.buttons, std::vector<std::string>{"确定"});
    press("确定");

    tapAndWait(TForm::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    EXPECT_FALSE(frontAlert().shown);  // a refusal without a top-level message shows nothing
    EXPECT_EQ(top(), form);

    tapAndWait(TForm::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    EXPECT_EQ(answers->calls, (std::vector<std::string>{"delete", "success"}));
    EXPECT_EQ(answers->deleted, traveller);
    EXPECT_EQ(top(), booking);
}

TEST_F(TravellerForm, ABookingsOwnPassengerHasNoDeleteButton) {
    auto traveller = TravellerModel::fromDictionary(json(R"({"id":"T5","userName":"张伟","certType":"2"})"));
    auto form = open([&](TForm& f) {
        f.isEdit = true;
        f.isOrder = true;
        f.travellerModel = traveller;
    });
    EXPECT_TRUE(d.sees(TForm::kEditTitle));
    EXPECT_FALSE(d.sees(TForm::kDeleteTitle));
    EXPECT_EQ(rowCount(), 8);
}

}  // namespace
