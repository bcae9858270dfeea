// The hotel detail's header and dates: star text, review score, photos and the photo viewer, the
// nights and the stay-dates row on a clock of 2016-03-01, the facilities and the information page
// and map they open, and the navigation bar's colour.
#include "HotelDetailFixture.h"

#include "hotel/HotelDetailTopTableViewCell.h"
#include "hotel/HotelMapViewController.h"
#include "hotel/SelectionHotelDetialTableViewCell.h"
#include "hotel/detail/HotelInformationViewController.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace hoteltest;

namespace {

constexpr double kDetailClock20160301 = 1456797600;  // 2016-03-01 10:00 Asia/Shanghai

class HotelDetailHeaderTest : public HotelDetailTest {
protected:
    void SetUp() override {
        HotelDetailTest::SetUp();
        service.reply(kRooms, roomsReply({fourPlanRoom()}));
        // The header's photos: only their addresses are checked.
        service.notFound({"//pic/1.jpg", "//pic/2.jpg", "//pic/3.jpg", "//pic/4.jpg", "//pic/5.jpg"});
    }
    std::shared_ptr<HotelDetailTopTableViewCell> header() {
        return std::dynamic_pointer_cast<HotelDetailTopTableViewCell>(cell(0, 0));
    }
    // The photo paths the fake service was asked for, each once, sorted.
    std::vector<std::string> photosAsked() {
        d.pump(1);
        std::vector<std::string> out;
        for (const auto& r : service.requests()) {
            if (r.path.size() > 4 && r.path.compare(r.path.size() - 4, 4, ".jpg") == 0 &&
                std::find(out.begin(), out.end(), r.path) == out.end()) {
                out.push_back(r.path);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Opens the photo viewer from the header, reads its page counter and closes it.
    std::string photosInViewer() {
        if (!d.tap("酒店图片")) return "no viewer: " + d.lastError();
        d.pump(0);
        std::string counter = "<none>";
        for (const char* shown : {"1/5", "1/2"}) {
            if (d.sees(shown)) counter = shown;
        }
        EXPECT_TRUE(d.tap(counter)) << d.lastError();
        d.pump(1);
        return counter;
    }
    // The text of the header's label `id` as shown.
    std::string shownText(const char* id) {
        auto label = d.findAs<pf::Label>(id);
        if (!label) ADD_FAILURE() << "no " << id << "\n" << d.describe();
        return label ? label->text() : "<none>";
    }
    // The facilities the information page shows, in their order.
    std::vector<std::string> shownFacilities() {
        std::vector<std::string> out;
        auto caption = d.find(HotelInformationViewController::kFacilitiesTitle);
        if (!caption) {
            ADD_FAILURE() << "no facilities\n" << d.describe();
            return out;
        }
        for (const auto& v : caption->superview()->subviews()) {
            auto button = std::dynamic_pointer_cast<pf::Button>(v);
            if (button) out.push_back(button->titleForState(pf::ControlState::Normal));
        }
        return out;
    }
    std::string barPicture() {
        auto image = detail->navigationController()->navigationBar()->backgroundImage();
        return image ? image->name() : "";
    }
};

Value photos(int count) {
    Value list = Value::makeArray();
    for (int i = 1; i <= count; ++i) {
        list.push(Value::makeDict({{"imageUrl", "/pic/" + std::to_string(i) + ".jpg"},
                                   {"imageName", "照片" + std::to_string(i)}}));
    }
    return list;
}

}  // namespace

TEST_F(HotelDetailHeaderTest, StarScoreAndPhotos) {
    struct Star {
        const char* code;
        const char* text;
    } stars[] = {{"准四星级", "四星级酒店"}, {"豪华型", "经济型酒店"}, {"五", ""}, {"", ""}};
    for (const auto& s : stars) {
        openWithHotel(hotelRecord({{"starCode", s.code}}));
        EXPECT_EQ(shownText(HotelDetailTopTableViewCell::kStarId), s.text) << s.code;
    }

    openWithHotel(hotelRecord({{"commentCount", harness::json(R"({"commentTotal":"10","commentGood":"8",
                                                                  "commentMid":"1","commentBad":"1"})")},
                               {"hotelInfoImageUrlbase", service.rootUrl()},
                               {"hotelImageList", photos(5)}}));
    ASSERT_TRUE(header());
    auto scoreLabel = d.findAs<pf::Label>(HotelDetailTopTableViewCell::kScoreId);
    ASSERT_TRUE(scoreLabel) << d.describe();
    const auto& score = scoreLabel->attributedText();
    EXPECT_EQ(score.string(), "4.7分");
    EXPECT_TRUE(score.attributesAt(0).font->bold);
    EXPECT_FALSE(score.attributesAt(3).font->bold);
    EXPECT_TRUE(d.sees("5张")) << d.describe();
    // The header loads the first address; the viewer has one page per address and loads each.
    EXPECT_EQ(photosAsked(), (std::vector<std::string>{"//pic/1.jpg"}));
    EXPECT_EQ(photosInViewer(), "1/5");
    EXPECT_EQ(photosAsked(), (std::vector<std::string>{"//pic/1.jpg", "//pic/2.jpg", "//pic/3.jpg", "//pic/4.jpg", "//pic/5.jpg"}));

    // Whole addresses, from "imageUrl" or else "filePath", without the base.
    service.notFound({"/a.jpg", "/b.jpg"});
    service.clearRequests();
    const Value list = Value::makeArray({Value::makeDict({{"imageUrl", service.rootUrl() + "a.jpg"}}),
                                         Value::makeDict({{"filePath", service.rootUrl() + "b.jpg"}})});
    openWithHotel(hotelRecord({{"commentCount", harness::json(R"({"commentTotal":"0","commentGood":"8"})")},
                               {"hotelImageList", list}}));
    ASSERT_TRUE(header());
    EXPECT_EQ(shownText(HotelDetailTopTableViewCell::kScoreId), "");
    EXPECT_EQ(photosAsked(), (std::vector<std::string>{"/a.jpg"}));
    EXPECT_EQ(photosInViewer(), "1/2");
    EXPECT_EQ(photosAsked(), (std::vector<std::string>{"/a.jpg", "/b.jpg"}));
}

TEST_F(HotelDetailHeaderTest, PhotoViewerCountsPagesAndCloses) {
    openWithHotel(hotelRecord({{"hotelInfoImageUrlbase", service.rootUrl()}, {"hotelImageList", photos(5)}}));
    ASSERT_TRUE(header());
    ASSERT_TRUE(d.tap("酒店图片")) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.sees(HotelDetailViewController::kPhotoViewerId));
    EXPECT_TRUE(d.sees("1/5"));
    EXPECT_TRUE(d.sees("照片1"));
    ASSERT_TRUE(d.dragList(-375, 0)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.dragList(-375, 0)) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(d.sees("3/5")) << d.describe();
    EXPECT_TRUE(d.sees("照片3"));
    ASSERT_TRUE(d.tap("3/5")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(d.sees(HotelDetailViewController::kPhotoViewerId));
    EXPECT_FALSE(d.sees("3/5"));
}

TEST_F(HotelDetailHeaderTest, NightsAndStayDatesOnTheClock) {
    pf::Clock::useVirtual(kDetailClock20160301);
    struct Case {
        const char* in;
        const char* out;
        const char* nights;
        const char* checkIn;
        const char* checkOut;
    } cases[] = {
        {"2016-03-01", "2016-03-02", "今天\n入住1晚", "03月01日入住(今天)", "03月02日离店(1晚)"},
        {"2016-03-01", "2016-03-01", "今天\n入住1晚", "03月01日入住(今天)", "03月01日离店(1晚)"},
        {"2016-03-02", "2016-03-05", "明天\n入住3晚", "03月02日入住(明天)", "03月05日离店(3晚)"},
        {"2016-03-10", "2016-03-12", "03月10日\n入住2晚", "03月10日入住", "03月12日离店(2晚)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        openWithHotel(hotelRecord(), c.in, c.out);
        auto row = std::dynamic_pointer_cast<SelectionHotelDetialTableViewCell>(cell(0, 1));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->numOfNight()->text(), c.nights);
        EXPECT_EQ(rows(0), 2);
        EXPECT_EQ(row->smallArrow()->image()->name(), "三角");
        ASSERT_TRUE(d.tap(SelectionHotelDetialTableViewCell::kDatesLabel)) << d.lastError();
        d.pump(0);
        EXPECT_EQ(rows(0), 3);
        EXPECT_TRUE(d.sees(c.checkIn));
        EXPECT_TRUE(d.sees(c.checkOut));
        row = std::dynamic_pointer_cast<SelectionHotelDetialTableViewCell>(cell(0, 1));
        EXPECT_EQ(row->smallArrow()->image()->name(), "三角上");
    }
}

TEST_F(HotelDetailHeaderTest, FacilitiesInformationPageMapAndBar) {
    const Value services = harness::json(R"([{"servicesNameCN":"免费WIFI"},{"servicesNameCN":"高速网络"},
        {"servicesNameCN":"24小时热水"},{"servicesNameCN":"室外停车场"},{"servicesNameCN":"无线上网"}])");
    openWithHotel(hotelRecord({{"hotelServicesBeans", services}}));
    ASSERT_NE(header(), nullptr);
    const auto& icons = header()->serviceArray();
    EXPECT_EQ(icons[0]->image()->name(), "hotelService1");
    EXPECT_EQ(icons[3]->image()->name(), "hotelService7");
    EXPECT_FALSE(icons[3]->hidden);
    EXPECT_TRUE(icons[4]->hidden);
    EXPECT_EQ(barPicture(), "navBgRed");

    ASSERT_TRUE(d.tap(HotelDetailTopTableViewCell::kDetailText)) << d.lastError();
    d.pump(1);
    auto information = topAs<HotelInformationViewController>();
    ASSERT_TRUE(information);
    // The facilities the hotel has, named and ordered as the table of facilities has them.
    EXPECT_EQ(shownFacilities(), (std::vector<std::string>{"24小时热水", "停车场", "WIFI", "有线上网"}));
    EXPECT_EQ(information->title(), "和平饭店");
    EXPECT_TRUE(d.sees("有线上网"));
    EXPECT_EQ(barPicture(), "navBg");
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(barPicture(), "navBgRed");

    ASSERT_TRUE(d.tap(HotelDetailTopTableViewCell::kMapText)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<HotelMapViewController>());
    hoteltest::expectSingleHotelMap(d, "和平饭店");
    EXPECT_EQ(barPicture(), "navBg");
}
