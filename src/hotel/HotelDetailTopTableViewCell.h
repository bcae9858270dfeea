#pragma once
// HotelDetailTopTableViewCell: the first row of the hotel detail, 214.5 points high: the hotel
// photo with the number of photos, the name, the star text, the review score, the facility icons
// with the link to the hotel information, and the address with the link to the map.
//
//   star text   as the hotel list's row (HotelResultTableViewCell::starText)
//   score       calculatorPrice() of `commentCount`: (3 × bad + 4 × mid + 5 × good) ÷ total as
//               "%0.1f分", nothing when there are no reviews; the number bold 16 + k, "分" 14 + k
//   photos      "%li张" of the elements of `hotelImageList`; the photo list holds one address per
//               element: `hotelInfoImageUrlbase` + "imageUrl" ("imageUrl" alone without a base),
//               else "filePath" (an element with neither gives an empty address); the first is
//               shown, and a tap on the photo hands the list to the delegate
//
// Taps on the photo, the information link and the address report to the delegate. The screen
// fills the address (setAddress) and the facility icons (serviceArray()).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"
#include "platform/foundation/Value.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class HotelModel;

// The screen, told of taps on the header row.
class hotelDetailDelegate {
public:
    virtual ~hotelDetailDelegate() = default;
    virtual void hotelDetailTopTableViewCellPhotoList(const std::vector<std::string>& photoList) = 0;
    virtual void hotelDetailTopTableViewCellInformation() = 0;
    virtual void hotelDetailTopTableViewCellMap() = 0;
};

class HotelDetailTopTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "HotelDetailTopTableViewCell";
    static constexpr double kHeight = 214.5;
    static constexpr const char* kPlaceholderImage = "default_img_loading";
    static constexpr const char* kDetailText = "设施详情";
    // Ids of the star text and of the review score.
    static constexpr const char* kStarId = "hotelDetailStar";
    static constexpr const char* kScoreId = "hotelDetailScore";
    static constexpr const char* kMapText = "查看地图";
    static constexpr size_t kServiceSlots = 11;

    explicit HotelDetailTopTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
    // A new row with its tap recognisers.
    static std::shared_ptr<HotelDetailTopTableViewCell> create(std::string reuseIdentifier = kReuseIdentifier);

    std::weak_ptr<hotelDetailDelegate> delegate;

    void setCellData(const std::shared_ptr<HotelModel>& hotel);
    void setAddress(const std::string& address);
    // The score text of the review counts, or nothing.
    static std::optional<std::string> calculatorPrice(const pf::Value& commentCount);
    // The photo addresses of a hotel's `hotelImageList`.
    static std::vector<std::string> photoAddresses(const HotelModel& hotel);

    void enterPhotoList();
    void enterDetailInfo();
    void enterMap();

    // The facility icon views, in their order (hidden until the screen fills them).
    const std::vector<std::shared_ptr<pf::ImageView>>& serviceArray() const { return serviceArray_; }
    const std::shared_ptr<pf::Label>& hotelName() const { return hotelName_; }
    const std::shared_ptr<pf::Label>& adressLabel() const { return adressLabel_; }
    const std::shared_ptr<pf::View>& detailView() const { return detailView_; }
    const std::shared_ptr<pf::View>& adressView() const { return adressView_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailTopTableViewCell"; }

private:
    std::vector<std::string> photoList_;
    std::vector<std::shared_ptr<pf::ImageView>> serviceArray_;
    std::shared_ptr<pf::ImageView> imageView0_;
    std::shared_ptr<pf::Label> hotelName_, hotelStar_, hotelPrice_, photoCounts_, adressLabel_, mapLabel_, detailLabel_;
    std::shared_ptr<pf::View> detailView_, adressView_, line_;
    std::shared_ptr<pf::ImageView> detailArrow_, mapArrow_;
};
