#pragma once
// HotelDetailWriteInfoTableViewCell: the first row of the booking form: the hotel's name, a grey
// separator, the room type with its breakfast (and, for a hotel known without a code, its
// cancellation term), "%@入住", "%@离店" and "共%li晚" (the first digit red), with an arrow. A tap
// anywhere below the separator runs roomDetailClick (the form's room pop-up).
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace pf
class HotelDetailRoomModel;
class HotelModel;
class HotelPolicyModel;

class HotelDetailWriteInfoTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteInfoTableViewCell";

    HotelDetailWriteInfoTableViewCell();
    static std::shared_ptr<HotelDetailWriteInfoTableViewCell> hotelDetailWriteInfoTableViewCellWithTableView(
        pf::TableView& tableView);

    void setIdate(const std::string& date) { idate_ = date; }
    void setOdate(const std::string& date) { odate_ = date; }
    void setNights(long nights) { nights_ = nights; }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel_ = std::move(room); }
    void setHotelPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { policyModel_ = std::move(policy); }
    void setRoomDetailClick(std::function<void()> block) { roomDetailClick_ = std::move(block); }

    // Fills the labels and asks for a layout.
    void setCellData();
    // "(first breakfast part)" or "(无早餐)", with " 免费取消" / " 不可取消" for a hotel without code.
    std::string returnHaveBreakFast() const;
    // The bounding size of a text in the system font of `fontSize` + step, at most W − 20 wide.
    static pf::Size returnSizeWithStr(const std::string& text, double fontSize);
    void roomDetailButtonClick();

    const std::shared_ptr<pf::Label>& hotelNameLabel() const { return hotelNameLabel_; }
    const std::shared_ptr<pf::Label>& indateLabel() const { return indateLabel_; }
    const std::shared_ptr<pf::Label>& outdateLabel() const { return outdateLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteInfoTableViewCell"; }

private:
    std::string idate_, odate_;
    long nights_ = 0;
    std::shared_ptr<HotelModel> hotelModel_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> policyModel_;
    std::function<void()> roomDetailClick_;
    double hotelNameLabelHeight_ = 20;
    std::shared_ptr<pf::Label> hotelNameLabel_, roomLabel_, indateLabel_, outdateLabel_, neightNumLabel_;
    std::shared_ptr<pf::View> lineView_;
    std::shared_ptr<pf::ImageView> arrowImageView_;
    std::shared_ptr<pf::Button> roomDetailButton_;
};
