// The flight lists' header and bar buttons, and the refund and change rules popup.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/AppSettings.h"
#include "flight/list/CustomBtn.h"
#include "flight/list/MyNavView.h"
#include "widgets/ShowTextView.h"
#include "core/orders/ModifyRefundStipModel.h"
#include "widgets/TipOneView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/ScreenFixture.h"

namespace {

using harness::json;

class ListViews : public harness::ScreenTest {
protected:

    std::shared_ptr<TipOneView> open(const pf::Value& reply) {
        auto popup = TipOneView::presentInKeyWindow(RefundRules::ofReply(reply));
        d.pump(1.1);
        return popup;
    }
    // Every text shown by the labels under `view`.
    static std::vector<std::string> textsIn(const std::shared_ptr<pf::View>& view) {
        std::vector<std::string> texts;
        std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (auto label = std::dynamic_pointer_cast<pf::Label>(v)) texts.push_back(label->text());
            for (const auto& s : v->subviews()) walk(s);
        };
        walk(view);
        return texts;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

struct TapLog : MyNavViewDelegate {
    std::vector<std::string> taps;
    void myNavViewClickBeforeBtn() override { taps.push_back("before"); }
    void myNavViewCLickLaterBtn() override { taps.push_back("later"); }
    void myNavViewCLickBackBtn() override { taps.push_back("back"); }
    void calanderClick() override { taps.push_back("calendar"); }
};

TEST_F(ListViews, HeaderModesSizesAndTaps) {
    auto oneWay = MyNavView::myNavTopView();
    oneWay->setIsRound(false);
    EXPECT_EQ(oneWay->getHeight(), 100.0);
    EXPECT_TRUE(oneWay->leftFlightView->hidden);
    EXPECT_EQ(oneWay->center_view_width, 187.5);
    EXPECT_EQ(oneWay->right_width, 52.5);

    auto round = MyNavView::myNavTopView();
    round->setIsRound(true);
    EXPECT_EQ(round->getHeight(), 125.0);
    EXPECT_FALSE(round->leftFlightView->hidden);
    EXPECT_EQ(round->top_view_height, oneWay->top_view_height + 20);

    // Without a delegate every tap is ignored; with one each control reaches its method.
    oneWay->setFrame({0, 20, 375, oneWay->getHeight()});
    d.window()->addSubview(oneWay);
    d.pump(0);
    for (const char* control : {MyNavView::kBeforeTitle, MyNavView::kLaterTitle, MyNavView::kBackLabel,
                                MyNavView::kCalendarId}) {
        EXPECT_TRUE(d.tap(control)) << d.lastError();
    }
    auto log = std::make_shared<TapLog>();
    oneWay->delegate = log;
    for (const char* control : {MyNavView::kBeforeTitle, MyNavView::kLaterTitle, MyNavView::kBackLabel,
                                MyNavView::kCalendarId}) {
        EXPECT_TRUE(d.tap(control)) << d.lastError();
    }
    EXPECT_EQ(log->taps, (std::vector<std::string>{"before", "later", "back", "calendar"}));
}

TEST_F(ListViews, BarButtonPutsItsImageAboveItsTitleAndNeverHighlights) {
    auto button = CustomBtn::create({0, 0, 125, 49});
    button->setTitle("时间", pf::ControlState::Normal);
    button->setImage(pf::Image::named("shijianhui"), pf::ControlState::Normal);
    button->layoutIfNeeded();
    auto near = [](const pf::Rect& a, const pf::Rect& b) {
        return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 &&
               std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
    };
    EXPECT_TRUE(near(button->imageView()->frame(), {0, 0, 125, 29.4}));
    EXPECT_TRUE(near(button->titleLabel()->frame(), {0, 27.4, 125, 19.6}));
    button->setHighlighted(true);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ListViews, RulesWithoutValuesShowTheSupplierTheClassAndNone) {
    auto popup = open(json(R"({"result":{"code":"1001","msg":""},"data":{"airLineName":"AB航空","cabinCode":"Y"}})"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->alpha, 1.0);
    const auto texts = textsIn(popup);
    EXPECT_TRUE(has(texts, "购票须知  "));
    EXPECT_TRUE(has(texts, std::string(pf::AttributedString::kAttachmentCharacter) + "  产品供应商：AB航空"));
    EXPECT_TRUE(has(texts, "经济舱Y"));
    EXPECT_TRUE(has(texts, "无"));
    EXPECT_TRUE(has(texts, "无备注信息"));
    EXPECT_FALSE(d.seesContaining("起飞前24小时外 ¥"));
}

TEST_F(ListViews, RulesWithValuesShowTheFeesAndTheRemark) {
    AppSettings::shared().setServiceTelephone("400-000-0000");
    auto popup = open(json(R"({"result":{"code":"1000","msg":""},"h1":50,"h2":"100","rateBefore":5,"rateAfter":10,
                               "airLineName":"CD航空","cabinCode":"F1"})"));
    const auto texts = textsIn(popup);
    EXPECT_TRUE(has(texts, "头等舱F1"));
    EXPECT_TRUE(has(texts, "起飞前24小时外 ¥50/每人"));
    EXPECT_TRUE(has(texts, "起飞前24小时内 ¥100/每人"));
    EXPECT_TRUE(has(texts, "起飞前24小时外（含）,退票费为5%。起飞前24小时内（含起飞后），退票费为10%。"));
    EXPECT_TRUE(has(texts, "如有任何疑问，请拨打客服电话：400-000-0000"));
    EXPECT_FALSE(has(texts, "无"));
    // The remark is the popup's own label, on screen.
    auto remark = d.findAs<pf::Label>("起飞前24小时外（含）,退票费为5%。起飞前24小时内（含起飞后），退票费为10%。");
    ASSERT_TRUE(remark) << d.lastError();
    EXPECT_TRUE(remark->isDescendantOf(popup.get()));
}

TEST_F(ListViews, RulesFromAnEmptyOrUnknownReplyWriteNothingInTheirPlace) {
    auto popup = open(json(R"({"cabinCode":"G7"})"));
    EXPECT_TRUE(has(textsIn(popup), "经济舱G"));
    auto empty = open(json("{}"));
    for (const auto& text : textsIn(empty)) EXPECT_EQ(text.find("(null)"), std::string::npos) << text;
    EXPECT_TRUE(has(textsIn(empty), "起飞前24小时外 ¥/每人"));
}

TEST_F(ListViews, ATapAnywhereOnTheRulesClosesThatPopup) {
    auto first = open(json("{}"));
    auto second = open(json(R"({"result":{"code":"1001"},"data":{"airLineName":"AB航空"}})"));
    ASSERT_TRUE(d.tap("无备注信息")) << d.lastError();
    d.pump(1.1);
    EXPECT_FALSE(second->superview());
    EXPECT_TRUE(first->superview());
    ASSERT_TRUE(d.tap("机票退订费:")) << d.lastError();
    d.pump(1.1);
    EXPECT_FALSE(first->superview());
}

TEST_F(ListViews, AnEmptyTextBlockHasNoLabelsAndNoHeight) {
    auto block = std::make_shared<ShowTextView>();
    block->setFrame({5, 7, 300, 400});
    d.window()->addSubview(block);
    // The block's labels, top to bottom, after a layout pass.
    auto labels = [&] {
        d.pump(0);
        std::vector<std::shared_ptr<pf::View>> found;
        for (const auto& v : block->subviews())
            if (std::dynamic_pointer_cast<pf::Label>(v)) found.push_back(v);
        return found;
    };
    block->setDictDataSource({});
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(block->frame(), (pf::Rect{5, 7, 300, 0}));

    block->setDictDataSource({{"须知", {"一", "二"}}});
    const auto shown = labels();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(d.sees("须知"));
    EXPECT_EQ(shown[1]->frame().y(), shown[0]->frame().maxY() + 10);
    EXPECT_EQ(block->frame().height(), shown[2]->frame().maxY());
}

}  // namespace
