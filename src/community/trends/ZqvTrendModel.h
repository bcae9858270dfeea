#pragma once
// ZqvTrendModel: one photo post ("炫炫") as the trend services return it ("dt/findAllList",
// "dt/findFocusContents", "dt/findMyAllList", "dt/getContentsById"), with the geometry of its list
// row (TrendFrames). make() fills the record and turns the raw values into what is shown, once:
//   - `createDate`: the relative time ("刚刚", "%ld分钟前", "%ld小时前", else "yyyy-MM-dd"; "" unread);
//   - `distance` (metres): "<1km" below 1000 (also absent or not a number), "%.0fkm" of the
//     kilometres up to 1,000,000 included, ">1000km" above;
//   - `pcList`: copies of the picture dictionaries whose "bigpicPath" ends with ".png", ".jpg" or
//     ".JPG" get every occurrence of that extension replaced by "_small" + extension; another
//     address is dropped from its copy (the picture keeps its place without an address);
//   - `dealMobile`: the mobile number with its 4th to 7th characters masked;
//   - `emotion`: the text of `isSingle` (1 "单身" … 5 "独身主义", else "保密").
// The owner sets the two display flags and calls refreshFrame(); rows read `trendFrames`.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"

// The geometry of a post's row, in points.
struct TrendFrames {
    double iconWidth = 0;
    double nicknameWidth = 0;
    double ageWidth = 0;
    double ageHeight = 0;
    double emotionWidth = 0;
    double contentWidth = 0;
    double contentHeight = 0;
    double collectionViewWidth = 0;
    double collectionViewHeight = 0;
    double distanceWidth = 0;
    double distanceHeight = 0;
    double timeWidth = 0;
    double likeCountWidth = 0;
    double commentCountWidth = 0;
    double cellHeight = 0;
    double baseCellHeight = 0;
};

class ZqvTrendModel : public ZqvBaseModel {
    QV_FIELDS(ZqvTrendModel,
              (Text, ctId),
              (Text, content),
              (Text, createDate),
              (Text, memberId),
              (Text, userName),
              (Text, headportrait),
              (Text, sex),
              (Text, mrage),
              (Int, isSingle),
              (Text, emotion),
              (Int, existLike),
              (Raw, lcList),
              (Raw, pcList),
              (Text, distance),
              (Int, dtCount),
              (Text, dtheadportrait),
              (Text, commentCount),
              (Text, likeCount),
              (Text, birthday),
              (Text, mobile),
              (Text, dealMobile))

public:
    // What a row's geometry depends on of the screen, taken on the main thread, so that records
    // can be laid out on another.
    struct Metrics {
        double screenWidth = 0;
        int fontStep = 0;
        static Metrics ofScreen();
    };

    // The record of a reply's post dictionary with its display values and geometry (flags off);
    // nullptr for anything but a dictionary.
    static std::shared_ptr<ZqvTrendModel> make(const pf::Value& dictionary);
    static std::shared_ptr<ZqvTrendModel> make(const pf::Value& dictionary, const Metrics& metrics);

    // YES: the author block shows on top of the row.
    bool isShowPesonalMessage = false;
    // YES: the text is cut to five lines.
    bool isLimitContent = false;
    TrendFrames trendFrames;

    // Lays the row out again from the current values and flags.
    void refreshFrame();
    void refreshFrame(const Metrics& metrics);
    bool hasPictures() const { return pcList.isArray() && !pcList.arr().empty(); }
    // The name the rows show: `userName`, or the masked mobile when the name is empty.
    std::string shownName() const { return userName.empty() ? dealMobile : userName; }

    static std::string returnDistance(const pf::Value& metres);
    static pf::Value returnPcList(const pf::Value& pictures);
    static std::string returnEmotion(int64_t isSingle);
    // The width / height of `text` in the system font of `size` + the screen font step within
    // `maxSize`.
    static double getWidthWithString(const std::string& text, double size, double maxWidth, double maxHeight);
    static double getHeightWithString(const std::string& text, double size, double maxWidth, double maxHeight);
};
