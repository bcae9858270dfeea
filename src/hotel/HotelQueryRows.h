#pragma once
// The rows of the hotel query form (HotelMainQueryView): the banner, the city with its
// my-location button, the stay dates, the keyword field and the price and star summary. A row
// only shows what the form gives it and tells the form of a touch through its callbacks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class TextField;
}  // namespace pf
class EScrollerView;
class HotelQueryModel;

// Row 0: the hotel banner pictures, or the placeholder picture while there are none.
class HotelQueryAdTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "HotelQueryAdTableViewCell";
    static constexpr const char* kPlaceholderImage = "default_img_banner";
    static constexpr const char* kBannerId = "hotelBanner";
    explicit HotelQueryAdTableViewCell(double width, double height);
    // Shows the pictures (addresses); none: the placeholder.
    void setImages(const std::vector<std::string>& images);

private:
    std::shared_ptr<pf::ImageView> picture_;
    std::shared_ptr<EScrollerView> carousel_;
    std::vector<std::string> shown_;
};

// Row 1: the city (or the located address) and the my-location button with its spinner.
class HotelQueryCityTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kMyLocationLabel = "定位";
    static constexpr const char* kCityLabelId = "hotelQueryCity";
    static constexpr double kAddressWidth = 180;
    HotelQueryCityTableViewCell(double width, double height);

    void setCityText(const std::string& text);
    const std::string& cityText() const;
    // Fits the city text: the small font when it is wider than the room left for it.
    void setCityLabelWidth();
    void setLocating(bool locating);
    std::function<void()> myLocation;

private:
    std::shared_ptr<pf::Label> stateLabel_;
    std::shared_ptr<pf::Label> cityLabel_;
    std::shared_ptr<pf::Button> locationButton_;
    std::shared_ptr<pf::ActivityIndicatorView> spinner_;
    double arrowX_ = 0;
};

// Row 2: the check-in and check-out days and the nights between them.
class HotelQueryTimeTableViewCell : public pf::TableViewCell {
public:
    HotelQueryTimeTableViewCell(double width, double height);
    void setModel(const HotelQueryModel& model);
    // The height the row needs with the screen font step k.
    static double heightForFontStep(int k);
    // "今天" / "明天", else the weekday name, as the row reads them.
    static std::string checkInWeekText(double enterTime);
    static std::string checkOutWeekText(double quitTime);
    // The calendar days from check-in to check-out.
    static long nights(double enterTime, double quitTime);

private:
    std::shared_ptr<pf::Label> inDay_, inMonth_, inWeek_, outDay_, outMonth_, outWeek_, nights_;
};

// Row 3: the keyword field (tag 1992) with its own clear button and a "完成" bar over the keyboard.
class HotelQuaryGJDCell : public pf::TableViewCell {
public:
    static constexpr long kFieldTag = 1992;
    static constexpr const char* kPlaceholder = "关键字/酒店名";
    static constexpr const char* kClearLabel = "清除关键字";
    HotelQuaryGJDCell(double width, double height);
    std::string keyword() const;
    const std::shared_ptr<pf::TextField>& field() const { return field_; }
    // Shows the clear button (its picture's width) or hides it (width 0).
    void showClearButton(bool shown);

private:
    std::shared_ptr<pf::TextField> field_;
    std::shared_ptr<pf::Button> clear_;
    double rightEdge_ = 0;
};

// Row 4: the price and star summary (tag 916) with its clear button.
class HotelQuaryJXCell : public pf::TableViewCell {
public:
    static constexpr long kSummaryTag = 916;
    static constexpr const char* kPlaceholder = "价格/星级";
    static constexpr const char* kClearLabel = "清除价格星级";
    HotelQuaryJXCell(double width, double height);
    void setSummary(const std::string& text, bool clearShown);
    std::function<void()> cleared;

private:
    std::shared_ptr<pf::Label> summary_;
    std::shared_ptr<pf::Button> clear_;
    double rightEdge_ = 0;
};
