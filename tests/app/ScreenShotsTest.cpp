// Pictures of whole screens compared with the reference pictures in tests/app/reference/.
// With QV_UPDATE_REFERENCE=1 the tests write the pictures instead (tools/update-reference-shots).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <map>

#include "core/BuildPaths.h"
#include "app/PanesFixture.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/GlobalUtils+Member.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Screen.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

namespace {

// The checkout's reference folder, found from the resources folder the build names, so a
// clone anywhere finds its own pictures.
std::filesystem::path referenceDir() {
    return std::filesystem::path(BuildPaths::resourcesDir()).parent_path() / "tests" / "app" / "reference";
}

bool updating() {
    const char* v = std::getenv("QV_UPDATE_REFERENCE");
    return v && std::string(v) == "1";
}

pf::Value reply(const std::string& code, const std::string& data = "{}", const std::string& msg = "m") {
    return json(R"({"result":{"code":")" + code + R"(","msg":")" + msg + R"("},"data":)" + data + "}");
}

// ---- Reading the texts drawn over stand-in pictures ----

// Whether an image is drawn as a stand-in: a catalogue name without pixels.
bool isStandIn(const std::shared_ptr<pf::Image>& image) {
    return image && !image->isColor() && image->pixels().empty();
}

// Every visible view in the order they are drawn (windows back to front, a view before its
// subviews), with its frame on the screen.
void paintOrder(const std::shared_ptr<pf::View>& v, std::vector<std::shared_ptr<pf::View>>& out) {
    if (v->hidden || v->alpha < 0.01) return;
    out.push_back(v);
    for (auto& sub : v->subviews()) paintOrder(sub, out);
}

// A text drawn on screen: its view, colour and frame (in points).
struct DrawnText {
    std::shared_ptr<pf::View> view;
    pf::Color colour;
    pf::Rect frame;
};

// The texts whose nearest paint below them is a stand-in picture.
std::vector<DrawnText> textsOverStandIns() {
    std::vector<std::shared_ptr<pf::View>> order;
    for (auto& w : pf::Window::windows()) {
        if (!w->hidden) paintOrder(w, order);
    }
    std::vector<DrawnText> out;
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& v = order[i];
        std::optional<pf::Color> colour;
        if (auto label = std::dynamic_pointer_cast<pf::Label>(v); label && !label->text().empty()) {
            colour = label->textColor();
        } else if (auto tv = std::dynamic_pointer_cast<pf::TextView>(v); tv && !tv->text().empty()) {
            colour = tv->attributedText().attributesAt(0).foregroundColor.value_or(tv->textColor());
        }
        if (!colour || v->backgroundColor.a >= 0.99) continue;
        pf::Rect frame = v->convertRectTo(v->bounds(), nullptr);
        pf::Point c{frame.midX(), frame.midY()};
        // Only texts in view: nothing drawn later (a card, a dimmed sheet) lies over them.
        bool covered = false;
        for (size_t j = i + 1; j < order.size() && !covered; ++j) {
            const auto& above = order[j];
            if (above->isDescendantOf(v.get())) continue;
            bool paints = above->backgroundColor.a >= 0.3 || std::dynamic_pointer_cast<pf::ImageView>(above);
            covered = paints && above->convertRectTo(above->bounds(), nullptr).contains(c);
        }
        if (covered) continue;
        for (size_t j = i; j-- > 0;) {
            const auto& below = order[j];
            if (!below->convertRectTo(below->bounds(), nullptr).contains(c)) continue;
            std::shared_ptr<pf::Image> picture;
            if (auto iv = std::dynamic_pointer_cast<pf::ImageView>(below)) picture = iv->image();
            if (auto b = std::dynamic_pointer_cast<pf::Button>(below)) picture = b->currentBackgroundImage();
            if (isStandIn(picture)) out.push_back({v, *colour, frame});
            if (picture || below->backgroundColor.a >= 0.99) break;
        }
    }
    return out;
}

pf::Color colourAt(const pf::Bitmap& b, int x, int y) {
    uint32_t p = b.pixel(x, y);
    return pf::Color::rgb255(int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF));
}

double distance(const pf::Color& a, const pf::Color& b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255;
}

// The contrast of a drawn text with what lies right around its strokes: the commonest colour
// a few pixels off the pixels drawn in the text's colour. 0 when no stroke is seen.
double measuredContrast(const pf::Bitmap& shot, const DrawnText& text, double scale) {
    int x0 = int(text.frame.minX() * scale), x1 = int(text.frame.maxX() * scale);
    int y0 = int(text.frame.minY() * scale), y1 = int(text.frame.maxY() * scale);
    std::map<uint32_t, int> around;
    int strokes = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (distance(colourAt(shot, x, y), text.colour) > 30) continue;
            ++strokes;
            for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}}) {
                if (distance(colourAt(shot, x + dx, y + dy), text.colour) > 90) ++around[shot.pixel(x + dx, y + dy)];
            }
        }
    }
    if (strokes == 0 || around.empty()) return 0;
    uint32_t behind =
        std::max_element(around.begin(), around.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
    return pf::contrastRatio(text.colour, pf::Color::rgb255(int(behind >> 24), int((behind >> 16) & 0xFF),
                                                            int((behind >> 8) & 0xFF)));
}

class ScreenShots : public PanesTest {
protected:
    void SetUp() override {
        PanesTest::SetUp();
        AppSettings::shared().setPointsBase(service.baseUrl());
    }

    void logIn() {
        GlobalUtils::saveMemberInformation(json(R"({"memberId":"M100","mobile":"13800138000"})"));
        GlobalUtils::readMemberInformation();
        defaults().setString(GlobalUtils::kTotalScoreKey, "0");
        defaults().synchronize();
    }

    // The screen as drawn now against the reference `name`.png (at most 1 % of the pixels may
    // differ by more than 8 in a channel). A mismatch leaves the picture drawn in the temporary
    // folder for a look.
    // Texts over stand-in pictures, when `overPictures` says there are some, must read.
    void checkScreen(const std::string& name, bool overPictures = true) {
        pf::Bitmap shot = pf::drawScreen();
        ASSERT_EQ(shot.width, 750);
        ASSERT_EQ(shot.height, 1334);
        // The rule the pictures keep whatever they look like: texts over stand-ins read.
        auto texts = textsOverStandIns();
        EXPECT_EQ(!texts.empty(), overPictures) << name << ": texts over stand-in pictures";
        for (const auto& text : texts) {
            EXPECT_GE(measuredContrast(shot, text, 2), 4.5)
                << name << ": " << pf::ScreenDriver::name(*text.view) << " in " << text.colour.describe();
        }
        auto path = referenceDir() / (name + ".png");
        std::string error;
        if (updating()) {
            std::filesystem::create_directories(referenceDir());
            ASSERT_TRUE(pf::writePng(shot, path.string(), &error)) << error;
            std::cout << "wrote " << path.string() << "\n";
            return;
        }
        auto reference = pf::readPng(path.string());
        ASSERT_TRUE(reference) << "no reference picture " << path << " (tools/update-reference-shots makes it)";
        double share = pf::differingShare(shot, *reference, 8);
        if (share > 0.01) {
            auto actual = std::filesystem::temp_directory_path() / ("qv-shot-" + name + ".png");
            pf::writePng(shot, actual.string());
            ADD_FAILURE() << name << ": " << share * 100 << " % of the pixels differ from " << path
                          << "; this run's picture is " << actual;
        }
    }
};

}  // namespace

TEST_F(ScreenShots, LoginSheetOverTheLoggedOutHomePane) {
    start();
    d.pump(1);
    ASSERT_TRUE(d.sees(HomeViewController::kInviteText)) << d.describe();
    ASSERT_TRUE(d.tapView(menu()->homeViewController()->loginButton()));
    d.pump(1);
    ASSERT_TRUE(d.find("登录")) << d.describe();
    checkScreen("login-sheet");
}

TEST_F(ScreenShots, HomePaneOfAMemberWithPoints) {
    logIn();
    service.reply("score/queryScore", reply("1000", R"({"usable_score":"12000","consumers_limit":"800"})"));
    start();
    d.pump(2);
    ASSERT_EQ(menu()->homeViewController()->scoreLabel()->text(), "12000");
    checkScreen("home-member");
}

TEST_F(ScreenShots, UpdatePromptOverTheHomePane) {
    start();
    d.pump(1);
    updateVersionView::updataVergain(json(R"({"result":{"code":"1000","msg":"成功"},"is_status":"1",
        "updateToVersion":"9.9.0","isForceUpdate":"C","remark":"1. 首页背景可自选\\n2. 修复已知问题",
        "url":"https://apps.example.com/qorvane"})"));
    d.pump(0);
    ASSERT_TRUE(updateVersionView::shownPrompt()) << d.describe();
    checkScreen("update-prompt");
}

TEST_F(ScreenShots, AlertOverTheHomePane) {
    logIn();
    service.reply("score/queryScore", reply("3005", "{}", "积分服务正在维护，请稍后再试"));
    start();
    d.pump(2);
    ASSERT_EQ(alerts().size(), 1u) << d.describe();
    checkScreen("alert", /*overPictures=*/false);  // the alert's dimming lies over them
}

TEST_F(ScreenShots, HotelOrderPaidOnThePaymentSuccessPage) {
    logIn();
    service.reply("share/searchShareContent", reply("1000", "[{}]"));
    auto below = std::make_shared<NamedScreen>("booking");
    d.showScreen(below);
    ASSERT_TRUE(Router::push(*below, Routes::kPaySuccess, json(R"({"orderSourceType":2,"reserveType":2,
        "orderNum":"TH20260115001","productName":"和平饭店","totalPrice":"716","payAmount":"576.0",
        "cashbackPoints":"72","outDate":"2026-01-17"})"), false));
    d.pump(1);
    ASSERT_TRUE(d.sees("订单号:TH20260115001    已付金额:576元")) << d.describe();
    ASSERT_TRUE(d.sees("申请返现/修改取消/路线导航"));
    ASSERT_TRUE(d.sees("分享红包"));
    checkScreen("hotel-pay-success", /*overPictures=*/false);
}
