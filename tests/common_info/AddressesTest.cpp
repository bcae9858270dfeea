// Delivery addresses: the list, the form of a new address with its region picker and checks, the
// detail that edits and deletes one, and the region list the application ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "CommonInfoFixture.h"
#include "base/BaseNavigationController.h"
#include "base/screens/CommonInfoScreens.h"
#include "common_info/CommonInfoRoutes.h"
#include "common_info/PCMADDAddressViewController.h"
#include "common_info/PCMAddressDetailViewController.h"
#include "common_info/PCMAddressViewController.h"
#include "core/BuildPaths.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "platform/ui/Keyboard.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/draw/Snapshot.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Switch.h"
#include "support/ViewTree.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace commoninfo_test;

namespace {
using List = PCMAddressViewController;
using Form = PCMADDAddressViewController;
using Detail = PCMAddressDetailViewController;
using Entry = AddressEntryViewController;

const char* const kListPath = "deliveryAddress/list";
const char* const kSavePath = "deliveryAddress/save";
const char* const kDeletePath = "deliveryAddress/delete";

// The region list of these tests: provinces by integer key ("10" after "2").
const char* const kAreaFixture = R"({
  "0": {"北京市": {"0": {"北京市": ["北京市", "东城区"]}}},
  "10": {"台湾省": {"0": {"台湾省": ["台湾省"]}}},
  "2": {"广东省": {"0": {"广州市": ["天河区", "越秀区"]}, "1": {"东莞市": ["东莞市"]}}}
})";

const char* const kAddresses = R"([
    {"id":"A1","contractUser":"张三","contractMobile":"13800138000","area":"广东省广州市天河区",
     "detailedAddress":"体育西路1号","postcode":"510000","is_default":"1","memberId":"M100",
     "invoiceType":"IT","invoiceTitle":"抬头","deliveryType":"D","deliveryValue":"V","type":"T"},
    {"id":"A2","contractUser":"李四","contractMobile":"13900139000","area":"北京市",
     "detailedAddress":"长安街2号","postcode":"","is_default":"0"},
    {"id":"A3","contractUser":"王五","contractMobile":"15000150000","area":"广东省东莞市",
     "detailedAddress":"莞城3号"}])";

struct AddressFormAnswers : PCMADDAddressDelegate {
    int saved = 0;
    void pcmADDAddress(PCMADDAddressViewController&) override { ++saved; }
};

class Addresses : public CommonInfoTest {
protected:
    Addresses() = default;
    explicit Addresses(const pf::ScreenDriver::Options& options) : CommonInfoTest(options) {}
    std::shared_ptr<AddressFormAnswers> answers = std::make_shared<AddressFormAnswers>();

    void SetUp() override {
        CommonInfoTest::SetUp();
        CommonInfoRoutes::registerRoutes();
        // The bundle's resources with the tests' own region list.
        namespace fs = std::filesystem;
        const fs::path bundle = fs::path(pf::Sandbox::tmpPath()) / "address-bundle";
        fs::remove_all(bundle);
        fs::create_directories(bundle);
        for (const auto& entry : fs::directory_iterator(BuildPaths::resourcesDir())) {
            if (entry.path().filename() != "area.json") fs::create_symlink(entry.path(), bundle / entry.path().filename());
        }
        std::ofstream(bundle / "area.json") << kAreaFixture;
        pf::Sandbox::setBundlePath(bundle.string());
    }

    std::shared_ptr<List> openList(const pf::Value& reply) {
        service.reply(kListPath, reply);
        auto list = std::dynamic_pointer_cast<List>(Router::screen(Routes::kAddressList, {}));
        push(list);
        return list;
    }
    std::shared_ptr<Form> presentForm() {
        auto form = std::make_shared<Form>();
        form->delegate = answers;
        opener->presentViewController(std::make_shared<BaseNavigationController>(form), true);
        d.pump(1);
        return form;
    }
    std::shared_ptr<Detail> openDetail(const std::shared_ptr<PCMInvoiceAddressModel>& address) {
        auto detail = std::make_shared<Detail>();
        detail->mode = address;
        push(detail);
        return detail;
    }
    static std::shared_ptr<PCMInvoiceAddressModel> address(size_t index) {
        return PCMInvoiceAddressModel::fromDictionary(json(kAddresses)[index]);
    }

    std::string field(const std::string& id) const {
        auto f = d.findAs<pf::TextField>(id);
        return f ? f->text() : "(no field)";
    }
    bool switchOn() const {
        auto s = d.findAs<pf::Switch>("默认收货地址开关");
        return s && s->isOn();
    }
    // Chooses the region by the rows of its three columns and confirms.
    void pickRegion(long province, long city, long district) {
        ASSERT_TRUE(d.tap("地区")) << d.lastError();
        d.pump(0.5);
        auto picker = d.findAs<pf::PickerView>(Entry::kPickerId);
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->pickRow(province, 0));
        ASSERT_TRUE(picker->pickRow(city, 1));
        ASSERT_TRUE(picker->pickRow(district, 2));
        ASSERT_TRUE(d.tap(Entry::kConfirmTitle)) << d.lastError();
        d.pump(0.5);
    }
    // A valid new address: 张三, 13800138000, 广东省广州市天河区, 体育西路1号, no postcode.
    void fillValid() {
        typeIn("收件人", "张三");
        typeIn("手机号码", "13800138000");
        pickRegion(1, 0, 0);
        typeIn("详细地址", "体育西路1号");
    }
    void expectAlert(const std::string& message) {
        Front alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"确认"});
        if (alert.shown) press("确认");
    }
};

TEST_F(Addresses, TheRegionTextLeavesOutNamesThatRepeat) {
    struct Case {
        long province, city, district;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, "广东省广州市天河区"},  // three names
        {0, 0, 0, "北京市"},            // province = city = district
        {0, 0, 1, "北京市北京市东城区"},  // only the province repeats
        {1, 1, 0, "广东省东莞市"},        // city = district
        {2, 0, 0, "台湾省"},            // key "10" after "2"
    };
    presentForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pickRegion(c.province, c.city, c.district);
        EXPECT_EQ(field("地区"), c.text);
    }
}

TEST_F(Addresses, TheFormRefusesWithTheFirstFailedCheckAndPostsNothing) {
    struct Case {
        std::string fieldId, text, message;
    };
    const std::vector<Case> cases = {
        {"", "", "请输入收件人姓名"},
        {"收件人", "张<三", "您输入了非法字符集"},
        {"收件人", "张_三!", "可输入中文、字母、数字、\"-\"、\"_\"、\".\""},
        {"手机号码", "12345678901", "请输入有效的手机号码"},
        {"地区", "", "请选择地区"},
        {"详细地址", "朝阳路#1", "可输入中文、字母、数字、\"-\"、\"_\"、\".\""},
        {"邮政编码", "10001", "请输入有效的邮政编码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldId + " " + c.text);
        auto form = presentForm();
        if (!c.fieldId.empty()) {
            if (c.fieldId != "收件人") typeIn("收件人", "张三");
            if (c.fieldId != "手机号码") typeIn("手机号码", "13800138000");
            if (c.fieldId != "地区") pickRegion(1, 0, 0);
            if (c.fieldId != "详细地址") typeIn("详细地址", "体育西路1号");
            if (c.fieldId != "地区") typeIn(c.fieldId, c.text);
        }
        tapAndWait(Form::kSaveTitle, 0.5);
        expectAlert(c.message);
        EXPECT_EQ(service.requestCount(), 0u);
        form->dismissViewController(false);
        d.pump(0.5);
    }
}

TEST_F(Addresses, TheMobileAndPostcodeRowsStopAtTheirLengths) {
    presentForm();
    typeIn("手机号码", "138001380001");
    EXPECT_EQ(field("手机号码"), "13800138000");
    typeIn("邮政编码", "1000011");
    EXPECT_EQ(field("邮政编码"), "100001");
}

TEST_F(Addresses, ASavedAddressSendsTheTenKeysTellsTheListAndCloses) {
    auto form = presentForm();
    fillValid();
    ASSERT_TRUE(d.tap("默认收货地址开关")) << d.lastError();
    service.reply(kSavePath, okReply());
    service.delay(kSavePath, 1);
    tapAndWait(Form::kSaveTitle, 0.2);
    EXPECT_TRUE(d.sees("加载中..."));
    d.pump(1.5);
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(callerFields(*save), json(R"({
        "deliveryAddress.memberId":"M100", "deliveryAddress.id":"", "deliveryAddress.invoiceType":"",
        "deliveryAddress.invoiceTitle":"", "deliveryAddress.contractMobile":"13800138000",
        "deliveryAddress.contractUser":"张三", "deliveryAddress.area":"广东省广州市天河区",
        "deliveryAddress.detailedAddress":"体育西路1号", "deliveryAddress.postcode":"",
        "deliveryAddress.is_default":"1"})"));
    EXPECT_TRUE(d.sees("保存成功"));
    EXPECT_EQ(answers->saved, 1);
    EXPECT_FALSE(d.sees(Form::kTitle)) << "dismissed";
}

TEST_F(Addresses, ARefusedOrFailedSaveKeepsEveryEntry) {
    presentForm();
    fillValid();
    typeIn("邮政编码", "510000");
    service.reply(kSavePath, refusedReply("地址过多"));
    tapAndWait(Form::kSaveTitle, 1);
    expectAlert("地址过多");
    EXPECT_EQ(service.lastRequest(kSavePath)->fields["deliveryAddress.is_default"].asString(), "0");

    service.drop(kSavePath);
    tapAndWait(Form::kSaveTitle, 1);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay()) << "the overlay goes";
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_EQ(answers->saved, 0);
    EXPECT_TRUE(d.sees(Form::kTitle));
    for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
             {"收件人", "张三"}, {"手机号码", "13800138000"}, {"地区", "广东省广州市天河区"},
             {"详细地址", "体育西路1号"}, {"邮政编码", "510000"}}) {
        EXPECT_EQ(field(id), text);
    }
}

TEST_F(Addresses, TheCloseButtonSavesNothingAndTellsNobody) {
    presentForm();
    fillValid();
    ASSERT_TRUE(d.tap(Form::kCloseImage)) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(d.sees(Form::kTitle));
    EXPECT_EQ(service.requestCount(), 0u);
    EXPECT_EQ(answers->saved, 0);
}

TEST_F(Addresses, TheDetailShowsTheRecordAndSavesItUnderItsId) {
    auto home = address(0);
    openDetail(home);
    EXPECT_TRUE(d.sees(Detail::kTitle));
    EXPECT_EQ(field("收件人"), "张三");
    EXPECT_EQ(field("手机号码"), "13800138000");
    EXPECT_EQ(field("地区"), "广东省广州市天河区");
    EXPECT_EQ(field("详细地址"), "体育西路1号");
    EXPECT_EQ(field("邮政编码"), "510000");
    EXPECT_TRUE(switchOn());

    service.reply(kSavePath, okReply());
    tapAndWait(Detail::kSaveTitle, 1);
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(callerFields(*save), json(R"({
        "deliveryAddress.memberId":"M100", "deliveryAddress.id":"A1", "deliveryAddress.invoiceType":"IT",
        "deliveryAddress.invoiceTitle":"抬头", "deliveryAddress.contractMobile":"13800138000",
        "deliveryAddress.contractUser":"张三", "deliveryAddress.area":"广东省广州市天河区",
        "deliveryAddress.detailedAddress":"体育西路1号", "deliveryAddress.postcode":"510000",
        "deliveryAddress.is_default":"1"})"));
    EXPECT_TRUE(d.sees("保存成功"));
    EXPECT_EQ(top(), opener);

    openDetail(address(1));
    EXPECT_FALSE(switchOn()) << "is_default 0";
    ASSERT_TRUE(d.back());
    d.pump(1);
    openDetail(address(2));
    EXPECT_FALSE(switchOn()) << "no is_default";
}

TEST_F(Addresses, TheDetailAsksBeforeItDeletes) {
    openDetail(address(1));
    tapAndWait(Detail::kDeleteTitle, 0.5);
    Front ask = frontAlert();
    EXPECT_EQ(ask.title, "提示");
    EXPECT_EQ(ask.message, "是否删除该收货地址");
    EXPECT_EQ(ask.buttons, (std::vector<std::string>{"确认", "取消"}));
    press("取消");
    EXPECT_EQ(service.requestCount(), 0u);

    service.reply(kDeletePath, refusedReply("该地址正在使用"));
    tapAndWait(Detail::kDeleteTitle, 0.5);
    press("确认");
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeletePath)), json(R"({"deliveryAddress.id":"A2"})"));
    expectAlert("该地址正在使用");
    EXPECT_TRUE(topAs<Detail>());

    service.reply(kDeletePath, okReply());
    tapAndWait(Detail::kDeleteTitle, 0.5);
    press("确认");
    d.pump(1);
    expectAlert("删除成功");
    EXPECT_EQ(top(), opener);
}

TEST_F(Addresses, AnIllegalFragmentInTheDetailAlertsAtEveryKeystrokeAndBlocksTheSave) {
    openDetail(address(1));
    ASSERT_TRUE(d.clear("收件人")) << d.lastError();
    ASSERT_TRUE(d.typeInto("收件人", "李"));
    EXPECT_FALSE(frontAlert().shown);
    ASSERT_TRUE(d.type("&"));
    expectAlert("您输入了非法字符集");
    ASSERT_TRUE(d.type("四"));
    expectAlert("您输入了非法字符集");
    ASSERT_NE(d.findAs<pf::TextField>("收件人"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("收件人")->text(), "李&四") << "the letters stay";
    if (auto w = pf::Window::keyWindow()) w->endEditing(true);
    tapAndWait(Detail::kSaveTitle, 0.5);
    expectAlert("您输入了非法字符集");
    EXPECT_EQ(service.requestCount(), 0u);
}

// Keys typed on while the text holds a fragment each refuse it, but the alert showing is not shown
// again over itself: one "确认" leaves none, and the next key shows it again.
TEST_F(Addresses, KeysTypedOnAnIllegalFragmentShowOneAlertAtATime) {
    const struct {
        const char* field;
        const char* typed;
    } cases[] = {
        {"收件人", "李&四五六七八九十"},
        {"手机号码", "+8613800138000"},  // kept to eleven, every key checked
        {"详细地址", "长安街<2号院3栋4单元"},
        {"邮政编码", "10%0001234"},
    };
    openDetail(address(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(d.clear(c.field)) << d.lastError();
        ASSERT_TRUE(d.typeInto(c.field, c.typed)) << d.lastError();
        EXPECT_EQ(harness::alertsShowing("您输入了非法字符集"), 1u) << d.describe();
        EXPECT_EQ(pf::ShownAlert::visible().size(), 1u);
        press("确认");
        EXPECT_TRUE(pf::ShownAlert::visible().empty()) << "one press leaves no alert behind";
        ASSERT_TRUE(d.type("1"));
        EXPECT_EQ(harness::alertsShowing("您输入了非法字符集"), 1u) << "shown again once the first has gone";
        press("确认");
        if (auto w = pf::Window::keyWindow()) w->endEditing(true);
        d.pump(0);
    }
    EXPECT_EQ(service.requestCount(), 0u);
}

class AddressesOnASmallScreen : public Addresses {
protected:
    AddressesOnASmallScreen() : Addresses({.device = pf::DeviceProfile::Screen320x480}) {}
    // Where the field of a row stands in the window.
    pf::Rect shown(const std::string& id) {
        auto f = d.findAs<pf::TextField>(id);
        return f ? f->convertRectTo(f->bounds(), nullptr) : pf::Rect{};
    }
};

// On a 480-point screen the keyboard would cover the lower rows: the form and the detail move
// the edited row up to the keyboard's edge and back when the keyboard goes; a row the keyboard
// leaves clear moves nothing. The detail keeps the platform's capitalisation, the form none.
TEST_F(AddressesOnASmallScreen, TheEditedRowMovesAboveTheKeyboardAndBack) {
    const double keyboardTop = 480 - pf::Keyboard::heightForScreenWidth(320);
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail ? "detail" : "form");
        if (detail) {
            openDetail(address(0));
        } else {
            presentForm();
        }
        const pf::Rect postcode = shown("邮政编码"), user = shown("收件人");
        ASSERT_GT(postcode.maxY(), keyboardTop);
        ASSERT_TRUE(d.tap("收件人")) << d.lastError();
        d.pump(0.5);
        EXPECT_EQ(shown("收件人"), user) << "a row the keyboard leaves clear moves nothing";
        ASSERT_TRUE(d.tap("邮政编码")) << d.lastError();
        d.pump(0.5);
        EXPECT_NEAR(shown("邮政编码").maxY(), keyboardTop, 1) << d.describe();
        ASSERT_NE(d.findAs<pf::TextField>("邮政编码"), nullptr);
        EXPECT_EQ(d.findAs<pf::TextField>("邮政编码")->autocapitalizationType,
                  detail ? pf::TextField().autocapitalizationType : pf::AutocapitalizationType::None);
        d.window()->endEditing(true);
        d.pump(0.5);
        EXPECT_EQ(shown("邮政编码"), postcode);
        if (detail) {
            nav->popViewController(false);
        } else {
            opener->dismissViewController(false);
        }
        d.pump(1);
    }
}

using PickerCase = std::tuple<pf::DeviceProfile, bool>;  // the screen, the detail (else the form)

pf::ScreenDriver::Options onScreen(pf::DeviceProfile device) {
    pf::ScreenDriver::Options options;
    options.device = device;
    return options;
}

std::string pickerCaseName(const ::testing::TestParamInfo<PickerCase>& info) {
    static const char* const kNames[] = {"320x480", "320x568", "375x667", "414x736"};
    return std::string(std::get<1>(info.param) ? "detail_" : "form_") + kNames[int(std::get<0>(info.param))];
}

class AddressRegionPicker : public Addresses, public ::testing::WithParamInterface<PickerCase> {
protected:
    AddressRegionPicker() : Addresses(onScreen(std::get<0>(GetParam()))) {}
    static pf::Rect shown(const std::shared_ptr<pf::View>& view) { return view->convertRectTo(view->bounds(), nullptr); }
};

// The picker (216 points) and its strip (30) rise over the foot of the table, over the button under
// the rows (wholly on the 480-point screen, its title in part on the 667-point one): while they are
// up the table takes them as its bottom inset, so that the button scrolls clear of the strip and no
// text lies cut under it. The inset goes with the picker, whichever way it closes ("取消", "确认",
// or a drag of the table), and the table stands at its start again.
TEST_P(AddressRegionPicker, WhileUpThePickerIsTheTablesBottomInset) {
    const bool detail = std::get<1>(GetParam());
    if (detail) {
        openDetail(address(0));
    } else {
        presentForm();
    }
    const std::string footer = detail ? "删除" : "保存";
    for (const std::string closer : {"取消", "确认", "drag"}) {
        SCOPED_TRACE(closer);
        ASSERT_TRUE(d.tap("地区")) << d.lastError();
        d.pump(0.5);
        auto button = d.find(footer);
        auto cancel = d.find(Entry::kCancelTitle);
        ASSERT_TRUE(button && cancel) << d.describe();
        auto table = harness::firstOf<pf::TableView>(d.window());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->contentInset().bottom, 246);
        const pf::Bitmap picture = pf::drawScreen();
        EXPECT_TRUE(picture.coveredTexts.empty()) << picture.coveredTexts.front();
        const double room = table->maximumContentOffset().y - table->contentOffset().y;
        EXPECT_LE(shown(button).maxY() - room, shown(cancel->superview()).minY()) << "the button scrolls clear of the strip";

        if (closer == "drag") {
            ASSERT_TRUE(d.dragList(0, -60, footer)) << d.lastError();
        } else {
            ASSERT_TRUE(d.tap(closer)) << d.lastError();
        }
        d.pump(0.5);
        EXPECT_EQ(table->contentInset().bottom, 0);
        EXPECT_EQ(table->contentOffset().y, 0);
        EXPECT_EQ(d.coverOf(button), nullptr) << d.describe();
        EXPECT_GE(shown(button).minY(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AddressRegionPicker,
                         ::testing::Combine(::testing::Values(pf::DeviceProfile::Screen320x480,
                                                              pf::DeviceProfile::Screen375x667,
                                                              pf::DeviceProfile::Screen414x736),
                                            ::testing::Bool()),
                         pickerCaseName);

TEST_F(Addresses, TheListShowsEachAddressWithTheDefaultBadgeOnlyWhereItIsOne) {
    openList(okReply(kAddresses));
    EXPECT_TRUE(d.sees(List::kTitle));
    auto request = service.lastRequest(kListPath);
    ASSERT_TRUE(request);
    EXPECT_TRUE(ownFields(*request).empty());
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(rowText(0), "姓名 地址 张三 广东省广州市天河区 体育西路1号 默认");
    EXPECT_EQ(rowText(1), "姓名 地址 李四 北京市 长安街2号");
    EXPECT_EQ(rowText(2), "姓名 地址 王五 广东省东莞市 莞城3号");

    tapAndWait("李四");
    ASSERT_TRUE(topAs<Detail>());
    EXPECT_EQ(field("收件人"), "李四");
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), 2u) << "asked again on every showing";
}

TEST_F(Addresses, AnEmptyRefusedOrFailedListTellsTheMember) {
    openList(okReply("[]"));
    EXPECT_TRUE(d.sees("暂无收货地址"));
    EXPECT_EQ(rowCount(), 0);
    tapAndWait(List::kAddTitle);
    EXPECT_TRUE(d.sees(Form::kTitle)) << "新增地址 stays usable";
    ASSERT_TRUE(d.tap(Form::kCloseImage));
    d.pump(1);

    service.reply(kListPath, refusedReply("请重新登录"));
    push(std::make_shared<List>());
    expectAlert("请重新登录");

    service.drop(kListPath);
    push(std::make_shared<List>());
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kListPath, okReply(kAddresses));
    const size_t asked = service.requestCount(kListPath);
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), asked + 1);
    EXPECT_EQ(rowCount(), 3);
}

TEST_F(Addresses, ASwipeDeletesOnlyWhenTheServiceAgrees) {
    openList(okReply(kAddresses));
    service.reply(kDeletePath, refusedReply("默认地址不能删除"));
    ASSERT_TRUE(list()->swipeToDelete(pf::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list()->confirmDelete());
    d.pump(0.5);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeletePath)), json(R"({"deliveryAddress.id":"A1"})"));
    EXPECT_TRUE(d.sees("默认地址不能删除"));
    EXPECT_TRUE(d.sees(ProgressOverlayPCM::kErrorIcon)) << "a refusal is no success";
    EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon));
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(service.requestCount(kListPath), 1u);
    d.pump(2);

    service.reply(kDeletePath, okReply());
    service.reply(kListPath, okReply(R"([{"id":"A2","contractUser":"李四","area":"北京市","detailedAddress":"长安街2号"}])"));
    ASSERT_TRUE(list()->swipeToDelete(pf::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(list()->confirmDelete());
    d.pump(0.5);
    EXPECT_EQ(service.lastRequest(kDeletePath)->fields["deliveryAddress.id"].asString(), "A2");
    EXPECT_TRUE(d.sees("删除成功"));
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(Addresses, ANewAddressSavedInTheFormShowsInTheList) {
    openList(okReply("[]"));
    tapAndWait(List::kAddTitle);
    fillValid();
    service.reply(kSavePath, okReply());
    service.reply(kListPath, okReply(R"([{"id":"A9","contractUser":"张三","area":"广东省广州市天河区",
                                          "detailedAddress":"体育西路1号","is_default":"0"}])"));
    tapAndWait(Form::kSaveTitle, 1.5);
    EXPECT_TRUE(topAs<List>());
    EXPECT_GE(service.requestCount(kListPath), 2u);
    EXPECT_FALSE(d.sees("暂无收货地址"));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(d.sees("体育西路1号"));
}

// The region list the application ships.
TEST(AddressRegionList, TheShippedListHoldsEveryProvinceInCodeOrder) {
    auto text = pf::FileManager::readFile(BuildPaths::resourcesDir() + "/area.json");
    ASSERT_TRUE(text);
    auto area = pf::Value::parseJson(*text);
    ASSERT_TRUE(area && area->isDict());
    // Keys "0", "1", … without gaps; each value one name.
    auto numbered = [](const pf::Value& dict, const std::string& where) {
        std::vector<std::pair<std::string, pf::Value>> out;
        for (size_t i = 0; i < dict.size(); ++i) {
            const pf::Value& entry = dict[std::to_string(i)];
            EXPECT_TRUE(entry.isDict() && entry.size() == 1) << where << " key " << i;
            if (entry.isDict() && entry.size() == 1) out.emplace_back(entry.keys().front(), entry[entry.keys().front()]);
        }
        return out;
    };
    const auto provinces = numbered(*area, "provinces");
    ASSERT_EQ(provinces.size(), 34u);
    EXPECT_EQ(provinces.front().first, "北京市");
    std::map<std::string, std::vector<std::pair<std::string, pf::Value>>> cities;
    for (const auto& [name, cityDict] : provinces) {
        cities[name] = numbered(cityDict, name);
        EXPECT_FALSE(cities[name].empty()) << name;
        for (const auto& [city, districts] : cities[name]) {
            EXPECT_TRUE(districts.isArray() && !districts.empty()) << name << " " << city;
        }
    }
    auto districtsOf = [&](const std::string& province, const std::string& city) {
        std::vector<std::string> out;
        for (const auto& [name, districts] : cities[province]) {
            if (name == city) {
                for (const auto& d : districts.arr()) out.push_back(d.toString());
            }
        }
        return out;
    };
    EXPECT_EQ(districtsOf("广东省", "东莞市"), std::vector<std::string>{"东莞市"});
    EXPECT_EQ(districtsOf("香港特别行政区", "香港特别行政区"), std::vector<std::string>{"香港特别行政区"});
    ASSERT_EQ(cities["北京市"].size(), 1u) << "a municipality is its own city";
    EXPECT_EQ(cities["北京市"].front().first, "北京市");
    EXPECT_EQ(districtsOf("北京市", "北京市").front(), "东城区");
}

}  // namespace
