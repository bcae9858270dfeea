#pragma once
// HotelResultTableViewCell: the row of a hotel in a list, 110 points high: photo, hotel-type
// icon, name, lowest price, address, star class, up to two facility icons and a review score.
// Every caller fills it from a HotelModel (setCellData), again for each hotel a reused row shows:
// nothing of an earlier hotel stays on it.
//
//   price      "¥ %0.f 起" of the float value of `lowestPrice` (Amounts::realValue: " 268" and
//              "268元" 268, "0x10" 0), or "¥ %@ 起" of the text as written when that value is past
//              the ceiling; the figure and its two spaces in bold 18 + k, red (255,55,96); the
//              label takes the width of its line (100 points at least), so a figure within the
//              ceiling reads whole on every screen, and the star text ends 5 points short of it
//   star text  "" for a `starCode` under two characters, "三星级酒店" / "四星级酒店" /
//              "五星级酒店" for one holding "三星" / "四星" / "五星", else "经济型酒店"
//   type icon  "lanfan_hotel" with a `hotelCode`, "partner_hotel" without
//   facilities matchImageStr of the hotel's `hotelServicesBeans`
//   score      "%.1f" of (mid × 4 + good × 5 + bad × 3) / total of `commentCount`, only when the
//              total is not 0; a hotel without reviews shows no score
#include <memory>
#include <string>
#include <vector>

#include "widgets/BaseTableViewCell.h"
#include "platform/foundation/Value.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class HotelModel;
class HotelServiceModel;

class HotelResultTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "HotelResultTableViewCell";
    static constexpr double kHeight = 110;
    static constexpr const char* kPlaceholderImage = "default_img_loading";
    static constexpr const char* kOwnHotelImage = "lanfan_hotel";
    static constexpr const char* kPartnerHotelImage = "partner_hotel";
    static constexpr const char* kParkingImage = "hotelService_p";
    static constexpr const char* kWirelessImage = "hotelService_wifi";
    static constexpr size_t kFacilitySlots = 2;
    // The id of the review score's label.
    static constexpr const char* kScoreId = "hotelRowScore";

    explicit HotelResultTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                      std::string reuseIdentifier = kReuseIdentifier);
    static std::shared_ptr<HotelResultTableViewCell> hotelResultTableViewCell();

    void setCellData(const std::shared_ptr<HotelModel>& hotel);

    // The icon names of the facility entries, at most two: parking ("停车场") and wireless ("无线",
    // or "wifi" in any case) in the order the entries first mention them, parking first within one entry.
    static std::vector<std::string> matchImageStr(const std::vector<std::shared_ptr<HotelServiceModel>>& entries);
    static std::string starText(const std::string& starCode);
    static std::string priceText(const std::string& lowestPrice);
    // The score text of `commentCount`; "" without reviews.
    static std::string scoreText(const pf::Value& commentCount);

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelResultTableViewCell"; }

private:
    std::shared_ptr<pf::ImageView> iocnImage_;
    std::shared_ptr<pf::Label> title_;
    std::shared_ptr<pf::Label> address_;
    std::shared_ptr<pf::Label> price_;
    std::shared_ptr<pf::Label> starLevel_;
    std::shared_ptr<pf::ImageView> hoteiTypeImage_;
    std::vector<std::shared_ptr<pf::ImageView>> equmentsImage_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> fenLabel_;
};
