// The demo scripts of tests/demo, each run in the built program from a fresh home at the smallest,
// the default and the largest screen the program offers: each script at each size is a case of its
// own (Road/DemoScripts.EachRunsInTheProgramShowsItsRoadAndItsPicturesRead/<script>_<size>); a few
// cases of one size make one CTest entry, named after the size and its scripts, and the entries run
// side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/DemoService.h"
#include "app/SandboxContents.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The roads: the scripts' names without ".qvs", in order.
std::vector<std::string> roads() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TestPaths::demoScriptsDir())) {
        if (entry.path().extension() == ".qvs") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What each road shows on the way, in the order it shows it (parts of the script's output).
const std::map<std::string, std::vector<std::string>>& roadSights() {
    static const std::map<std::string, std::vector<std::string>> sights{
        {"first-run", {program::memberPoints()}},
        // The refused code, the friend bound and unbound again, the fan followed back.
        {"friends", {"\"该邀请码或手机号不存在\"", "\"我已有2位好友\"", "\"您还没有亲密好友,快去添加吧\"", "\"唐糖\"",
                     "\"互相关注\""}},
        // The own page with the wall grown by two photos, the medal wall with the strip's three lit
        // and the experience points, 小王's page followed and that member's medals, the tab still
        // named "我的", then home.
        {"member-home", {"\"个人主页\"", "id=照片4", "\"已收集了 3 枚勋章\"", "\"我的勋章\"", "\"经验积分\"", "\"小王的主页\"",
                         "\"取消关注\"", "\"小王的勋章\"", "\"我的\"", "id=HomeViewController"}},
        {"flight-wallet",
         {"您还未设置钱包支付密码", "设置支付密码", "请输入钱包交易密码", "密码输入错误", "\"支付成功\"",
          "\"订单成功\"", "订单号:DEMO0001", "已付金额:"}},
        {"hotel-booking", {"\"订单成功\"", "\"已预订\"", "\"到店支付\"", "\"北京国贸大酒店\"", "地址:朝阳区建国门外大街1号",
                           "\"高级大床房\"", "\"无早餐\""}},
        // The joined draw's numbers box, after the success notice; a count over what is open
        // refused and set to the most that is.
        {"lottery-detail", {"\"您参与了:  3人次\"", "\"10000121 10000122  查看更多\"", "\"参与人次超过最大剩余人次\"",
                            "\"77\" id=lotteryCountField"}},
        // The top-up with no way chosen, the points after the Alipay page, the cash wallet paying
        // after the password: the points up and the cash down.
        {"points-topup", {"\"请选择充值方式\"", "\"160000积分\"", "\"支付成功\"", "\"165000积分\"", "\"4990.00元\""}},
        // The envelope short, its top-up set to the points missing, the wallet empty, the draw
        // and the coupon exchange short.
        {"points-shortfall", {"\"您的账户积分不足\"", "\"20\" placeholder=\"1元等于500积分\" id=rechargeAmount",
                              "\"0积分\"", "\"您的账户积分不足，无法完成本次抽奖\"", "\"您的账户积分不足\""}},
        // The number "联系我们" dials; a new address in the region the picker opens on, listed once
        // saved.
        {"personal-menu", {"dialler: 400-820-8820\n", "\"王芳\"", "\"上海市上海市浦东新区\"", "\"世纪大道1号\""}},
        // The profile showing the nickname and the sex just saved.
        {"personal-centre", {"\"小澜\"", "\"男\"", "\"修改成功\""}},
        // The composer's title starts with the located city's tag, and so does the question asked.
        {"questions", {"\"#北京#\" id=questionTitle", "\"#北京#哪里看日出\""}},
        {"lottery-extras", {"\"产品详情\"", "\"抽奖规则\"", "\"我的幸运号码\"", "\"10000121\"", "\"10000122\""}},
        {"hotel-orders", {"\"订单成功\"", "\"已支付\""}},
        // All flight orders after the cancel, the issued order's detail and its refund under way.
        {"orders", {"\"机票订单\"", "\"MU5401\"", "\"订单明细\"", "\"退票详情\""}},
        {"hotel-prepay", {"请输入积分支付密码", "应付总额: ￥38", "\"订单支付\""}},
        // The member's balances on the wallet, the cash view's notice, the settings opened, and the
        // home pane showing the points after the login made on the wallet.
        {"wallet", {"\"150000积分\"", "\"相当于300.00元现金\"", "\"5000.00元\"", "\"多谢您的关注\"",
                    "\"积分支付使用设置\"", "\"150000\" id=scoreLabel"}},
        // The envelope wrapped after the password was set, first in the sent list, its detail with
        // its resend bar, and the received list's best luck.
        {"red-envelopes", {"\"红包已包好\"", "\"已领取0/4个红包\"", "\"   已领取0/4个红包 共1000/1000积分\"",
                           "\"再次发送此红包\"", "\"收到红包\"", "\"手气最佳\""}},
        // The welfare of the year, the sheet, the page again once the password is set, the coupon
        // exchanged, and the same coupon opened at once the second time.
        {"welfare", {"\"2016年度员工福利\"", "\"折算共 2000 积分已发放至您的账户\"", "\"选择兑换数量\"",
                     "\"2016年度员工福利\"", "\"兑换成功\"", "\"GJ0001\"", "\"GJ0001\""}},
        // The contact added on the contacts page, in the list the screen asked for again.
        {"travellers", {"\"王芳\"", "\"13900139000\"", "\"常用旅客/联系人\""}},
        // The chat's answer, then the contacts showing it as 小澜's last message.
        {"message-centre", {"\"小明回答了您的问答#成都宽窄巷子值得去吗#\"", "\"小澜\"", "\"好的，明天见\"",
                            "\"收到，到时见！\"", "id=NotificationNewTableViewController", "\"收到，到时见！\""}},
        // The new member's empty messenger page, the menu's five rows, the contacts.
        {"message-centre-empty", {"\"暂无消息\"", "\"我的问答\"", "\"我的约伴\"", "\"我的炫炫\"", "\"我的聊天\"",
                                  "\"我的通知\"", "id=NotificationNewTableViewController", "\"小澜\""}},
        {"hotel-list",
         {"\"北京亦庄经济型酒店\"", "\"13家酒店\"", "\"北京王府井饭店\"", "\"4家酒店\"", "\"北京国贸大酒店\"", "\"1家酒店\""}},
        // The search, the liked and applied post, and the reloaded detail with the new comment.
        {"companions", {"求约伴# 一起去三亚看海\"", "\"海边的风的约伴\"", "\"取消喜欢\"", "\"取消报名\"",
                        "\"  船几点开？\"", "\"全部评论(6)\"", "\"取消报名\""}},
        // The new post heading the square and the launched list, the agreed applicant, the
        // appraisals given and received, the closed post applied to.
        {"companion-mine", {"求约伴# 周末香山看红叶，下山吃涮肉\"", "求约伴# 周末香山看红叶，下山吃涮肉\"", "\"我的约伴\"",
                            "\"已同意\"", "\"系统默认好评\"", "\"约主很贴心，行程安排得好。\"", "\"已取消\""}},
    };
    return sights;
}

// After the flight paid from the wallet: the order book in the program's home has the order paid,
// and the service that reads it again refuses to take its payment a second time.
void expectTheFlightPaidInTheBook(const fs::path& home) {
    DemoService again(std::string(BuildPaths::resourcesDir()) + "/demo");
    again.keepStateIn((home / "demo-service.json").string());
    const auto answer = [&](const std::string& path, const std::map<std::string, std::string>& fields) {
        return pf::Value::parseJson(again.answer(path, fields).body).value_or(pf::Value());
    };
    pf::Value book = answer("commonOrder/orderList", {{"orderType", "1"}, {"orderStatus", "2"}, {"toPage", "0"}});
    ASSERT_FALSE(book["data"].empty());
    EXPECT_EQ(book["data"][0]["orderNum"].asString(), "DEMO0001");
    const std::string paid = book["data"][0]["payAmount"].asString();
    pf::Value refused = answer("wallet/addConsume", {{"consumeOrder", "DEMO0001"}, {"totalMoney", paid}});
    EXPECT_EQ(refused["result"]["msg"].asString(), "该订单已支付");
    EXPECT_NE(answer(DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5000.00");
}

// A road at a screen size: the script's name and the size as `--device` takes it.
struct RoadAt {
    std::string road;
    std::string device;
};

// The screens each road runs on, with the picture each draws (points × the device's scale).
struct Screen {
    const char* device;
    int width, height;
};
constexpr Screen kScreens[] = {{"320x480", 640, 960}, {"375x667", 750, 1334}, {"414x736", 1242, 2208}};

std::vector<RoadAt> roadsAtEachSize() {
    std::vector<RoadAt> out;
    for (const auto& road : roads()) {
        for (const auto& screen : kScreens) {
            out.push_back({road, screen.device});
        }
    }
    return out;
}

class DemoScripts : public ::testing::TestWithParam<RoadAt> {
protected:
    pf::ScreenDriver driver;  // a temporary home for the run
};

// The script runs in the program from a fresh home, in a folder of its own where its shots go;
// each shot checks that the texts of its screen read (the shell's shot stops the script when one
// does not).
TEST_P(DemoScripts, EachRunsInTheProgramShowsItsRoadAndItsPicturesRead) {
    const std::string road = GetParam().road;
    const std::string device = GetParam().device;
    const Screen& screen = *std::find_if(std::begin(kScreens), std::end(kScreens),
                                         [&](const Screen& s) { return s.device == device; });
    const fs::path script = fs::path(TestPaths::demoScriptsDir()) / (road + ".qvs");
    const fs::path home = fs::path(pf::Sandbox::home()) / (road + "-" + device);
    fs::create_directories(home);
    const fs::path picture = home.string() + ".png";
    program::Run run = program::run("--device " + device + " --home '" + home.string() + "' --script '" +
                                        script.string() + "' --shot '" + picture.string() + "'",
                                    "", false, home.string());
    ASSERT_EQ(run.status, 0) << "at " << device << "\n" << run.output;
    auto drawn = pf::readPng(picture.string());
    ASSERT_TRUE(drawn) << run.output;
    EXPECT_EQ(drawn->width, screen.width);
    EXPECT_EQ(drawn->height, screen.height);
    EXPECT_GT(program::distinctColours(*drawn, 16), 8u) << "a nearly uniform picture";
    // Each screen of the road is shot.
    std::ifstream lines(script);
    int shots = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("shot ", 0) != 0) continue;
        ++shots;
        EXPECT_TRUE(fs::exists(home / line.substr(5))) << line;
    }
    EXPECT_GE(shots, 2) << "a shot at each screen of the road";
    size_t from = 0;
    if (auto sights = roadSights().find(road); sights != roadSights().end()) {
        for (const auto& sight : sights->second) {
            const size_t at = run.output.find(sight, from);
            EXPECT_NE(at, std::string::npos) << sight << " after what came before, in\n" << run.output;
            if (at != std::string::npos) from = at;
        }
    }
    if (road == "flight-wallet") expectTheFlightPaidInTheBook(home);
    // What the road left in the folders of the sandbox that the start sweeps: each entry is one the
    // sweep counts as the application's own, or the sweep would pass that folder by.
    for (const auto& folder : SandboxContents::folders()) {
        for (const auto& name : pf::FileManager::listDirectory((home / "sandbox" / folder.path).string())) {
            EXPECT_TRUE(SandboxContents::keeps(folder.path, name)) << folder.path << "/" << name;
        }
    }
    // The device identifier and the login went to the keychain in the program's own home folder.
    if (road == "first-run") {
        EXPECT_FALSE(pf::FileManager::listDirectory((home / "keychain").string()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Road, DemoScripts, ::testing::ValuesIn(roadsAtEachSize()),
                         [](const ::testing::TestParamInfo<RoadAt>& info) {
                             return program::caseName(info.param.road) + "_" + info.param.device;
                         });

// Every script file of the folder is a case at each of the three sizes, and every case is a script
// file at one of them: the cases the test program holds, against the files on disk. Each road
// whose sights are named is a script file (a misspelt road would have its sights checked nowhere).
TEST(DemoScriptsFolder, EveryScriptIsACaseAtEachSizeAndEverySightsRoadAScript) {
    std::set<std::string> files, expected;
    for (const auto& entry : fs::directory_iterator(TestPaths::demoScriptsDir())) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= 4 || name.substr(name.size() - 4) != ".qvs") continue;
        files.insert(name.substr(0, name.size() - 4));
        for (const char* device : {"320x480", "375x667", "414x736"}) {
            expected.insert(program::caseName(name.substr(0, name.size() - 4)) + "_" + device);
        }
    }
    for (const char* road : {"first-run", "flight-wallet", "hotel-booking", "orders", "lottery-hall"}) {
        EXPECT_EQ(files.count(road), 1u) << road;
    }
    std::set<std::string> cases;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const auto& suite = *unit.GetTestSuite(i);
        if (std::string(suite.name()) != "Road/DemoScripts") continue;
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = suite.GetTestInfo(j)->name();
            cases.insert(name.substr(name.find('/') + 1));
        }
    }
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), cases.begin(), cases.end(), std::back_inserter(missing));
    std::set_difference(cases.begin(), cases.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "script files at a size that no case runs: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "cases of no script file: " << ::testing::PrintToString(extra);
    for (const auto& [road, sights] : roadSights()) EXPECT_EQ(files.count(road), 1u) << road << " has no script";
}

}  // namespace
