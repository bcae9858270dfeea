// The hotel row: star text, price text, facility icons, review score, and a reused row that keeps
// nothing of its previous hotel; the empty view's layout.
#include "HotelFixture.h"

#include "hotel/HotelMainNoDataView.h"
#include "core/HotelModel.h"
#include "widgets/HotelResultTableViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace hoteltest;

namespace {

std::shared_ptr<HotelModel> hotelFrom(const std::string& jsonText) {
    return HotelModel::fromListElement(json(jsonText));
}

Value services(std::initializer_list<const char*> names) {
    Value list = Value::makeArray();
    for (const char* n : names) list.push(Value::makeDict({{"servicesNameCN", n}}));
    return list;
}

class HotelResultCellTest : public HotelTest {
protected:
    // A row on the screen, as the list shows it.
    std::shared_ptr<HotelResultTableViewCell> shownRow() {
        auto cell = HotelResultTableViewCell::hotelResultTableViewCell();
        cell->setFrame(pf::Rect(0, 64, d.window()->bounds().width(), HotelResultTableViewCell::kHeight));
        d.window()->addSubview(cell);
        return cell;
    }
    // The names of the facility icons shown, left to right.
    std::vector<std::string> shownIcons() {
        d.pump(0);
        std::vector<std::pair<double, std::string>> icons;
        for (const auto& v : d.visibleViews()) {
            const std::string name = v->displayText();
            if (std::dynamic_pointer_cast<pf::ImageView>(v) && name.rfind("hotelService_", 0) == 0)
                icons.emplace_back(v->convertRectTo(v->bounds(), nullptr).x(), name);
        }
        std::sort(icons.begin(), icons.end());
        std::vector<std::string> names;
        for (const auto& icon : icons) names.push_back(icon.second);
        return names;
    }
};

}  // namespace

TEST_F(HotelResultCellTest, StarTextPriceAndTypeIcon) {
    const std::pair<const char*, const char*> stars[] = {
        {"五星级", "五星级酒店"}, {"准四星", "四星级酒店"}, {"三星级", "三星级酒店"}, {"5", ""}, {"", ""},
        {"豪华型", "经济型酒店"}};
    for (const auto& [code, text] : stars) EXPECT_EQ(HotelResultTableViewCell::starText(code), text) << code;

    auto cell = shownRow();
    cell->setCellData(hotelFrom(R"({"name":"湖景酒店","lowestPrice":"268","hotelCode":"H1","starCode":"五星级"})"));
    d.pump(0);
    EXPECT_TRUE(d.sees("湖景酒店")) << d.describe();
    EXPECT_TRUE(d.sees("五星级酒店")) << d.describe();
    auto priceLabel = d.findAs<pf::Label>("¥ 268 起");
    ASSERT_TRUE(priceLabel) << d.describe();
    // " 268 " is emphasised; "¥" and "起" keep the label's style.
    const auto& price = priceLabel->attributedText();
    EXPECT_EQ(price.attributesAt(0).font->size, priceLabel->font().size);
    EXPECT_EQ(*price.attributesAt(1).foregroundColor, pf::Color::rgb255(255, 55, 96));
    EXPECT_GT(price.attributesAt(3).font->size, priceLabel->font().size);
    EXPECT_EQ(price.attributesAt(5).font->size, price.attributesAt(3).font->size);
    EXPECT_EQ(price.attributesAt(6).font->size, priceLabel->font().size);
    EXPECT_TRUE(d.sees(HotelResultTableViewCell::kOwnHotelImage));
    EXPECT_FALSE(d.sees(HotelResultTableViewCell::kPartnerHotelImage));
    EXPECT_TRUE(d.sees(HotelResultTableViewCell::kPlaceholderImage));  // no photo address

    cell->setCellData(hotelFrom(R"({"name":"无价酒店","lowestPrice":""})"));
    d.pump(0);
    EXPECT_TRUE(d.sees("¥ 0 起")) << d.describe();
    EXPECT_TRUE(d.sees(HotelResultTableViewCell::kPartnerHotelImage));
    EXPECT_FALSE(d.sees(HotelResultTableViewCell::kOwnHotelImage));
}

TEST_F(HotelResultCellTest, FacilityIconsFollowTheEntriesAndNeverLinger) {
    struct Case {
        const char* name;
        Value entries;
        std::vector<std::string> icons;
    } cases[] = {
        {"wireless then parking", services({"免费WIFI", "停车场"}), {"hotelService_wifi", "hotelService_p"}},
        {"one entry naming both", services({"无线上网、停车场"}), {"hotelService_p", "hotelService_wifi"}},
        {"wifi in any case, once", services({"wiFi覆盖", "无线", "游泳池"}), {"hotelService_wifi"}},
        {"a pool only", services({"游泳池"}), {}},
    };
    auto cell = shownRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hotel = hotelFrom(R"({"name":"h","lowestPrice":"1"})");
        hotel->hotelServicesBeans = c.entries;
        cell->setCellData(hotel);  // the same row, reused for each hotel
        EXPECT_EQ(shownIcons(), c.icons);
    }
}

TEST_F(HotelResultCellTest, ScoreOnlyForHotelsWithReviews) {
    auto cell = shownRow();
    cell->setCellData(hotelFrom(R"({"name":"h","lowestPrice":"1",
        "commentCount":{"commentTotal":"10","commentGood":"8","commentMid":"2"}})"));
    d.pump(0);
    auto score = d.findAs<pf::Label>(HotelResultTableViewCell::kScoreId);
    ASSERT_TRUE(score && score->isDescendantOf(cell.get())) << d.describe();
    EXPECT_EQ(score->text(), "4.8");
    for (const char* none : {R"({"commentTotal":"0","commentGood":"3"})", R"({})", R"("")"}) {
        auto hotel = hotelFrom(R"({"name":"h","lowestPrice":"1"})");
        hotel->commentCount = json(none);
        cell->setCellData(hotel);
        d.pump(0);
        EXPECT_FALSE(d.find(HotelResultTableViewCell::kScoreId)) << none;  // no score label shows
        EXPECT_FALSE(d.sees("4.8")) << none;
        EXPECT_FALSE(d.sees("分"));
    }
    EXPECT_EQ(HotelResultTableViewCell::scoreText(json(R"({"commentTotal":4,"commentBad":"4"})")), "3.0");
}

TEST_F(HotelResultCellTest, EmptyViewCentresThePictureOverTheWrappedPrompt) {
    auto shown = std::make_shared<HotelMainNoDataView>(pf::Rect(0, 0, 375, 400));
    auto& view = *shown;
    d.window()->addSubview(shown);
    view.setImage(pf::Image::named("noRoomsData_hotel"));
    view.setFontSize(13);
    view.setPromptString("暂无符合条件的酒店信息");
    d.pump(0);
    auto prompt = d.find("暂无符合条件的酒店信息");
    ASSERT_TRUE(prompt) << d.describe();
    auto picture = d.find("noRoomsData_hotel");
    ASSERT_TRUE(picture) << d.describe();
    const double oneLine = prompt->frame().height();
    EXPECT_EQ(picture->frame(), pf::Rect(137.5, (400 - 100 - oneLine + 10) / 2, 100, 100));
    EXPECT_EQ(prompt->frame().y(), picture->frame().maxY() + 10);
    // A prompt of several lines grows the label and lifts the picture by half of the growth.
    const std::string longPrompt = std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z');
    view.setPromptString(longPrompt);
    d.pump(0);
    prompt = d.find(longPrompt);
    ASSERT_TRUE(prompt) << d.describe();
    const double taller = prompt->frame().height();
    EXPECT_GT(taller, oneLine);
    EXPECT_DOUBLE_EQ(picture->frame().y(), (400 - 100 - taller + 10) / 2);
}
