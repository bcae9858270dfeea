#pragma once
// FaceView: the pages of the face board, drawn in one pass (no view per face). Each page is the
// screen's width, 150 points high: 3 rows of 7 cells, each cell W / 7 wide and 50 high, holding
// 20 faces and then the delete key (the last page: the faces left and the delete key). A face is
// drawn 30 × 30 at (page × W + column × cell + (cell − 30) / 2, row × 50 + 10); the delete key
// "np_emoticon_delete_n" 30 × 18, 6 points lower.
//
// Touching: the magnifier (64 × 92, the face 30 × 30 at (17, 15)) shows the touched face, centred
// over its cell with its bottom at row × 50 + 25, and the enclosing scroll view stops scrolling
// while the finger is down; letting go hands the last face touched to the block (a touch that
// found none calls nothing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
}

class FaceView : public pf::View {
public:
    struct Entry {
        std::string chs;  // the face name (or kDeleteName)
        std::string png;  // the image name
    };
    using Block = std::function<void(const std::string& faceName)>;

    static constexpr const char* kDeleteName = "删除";
    static constexpr const char* kDeleteImage = "np_emoticon_delete_n";
    static constexpr long kColumns = 7;
    static constexpr long kRows = 3;
    static constexpr long kFacesPerPage = kColumns * kRows - 1;
    static constexpr double kRowHeight = 50;
    static constexpr double kHeight = 150;
    static constexpr double kFaceSide = 30;

    // Builds the pages from the face list of the resources, in the order its keys are read.
    static std::shared_ptr<FaceView> create();
    // The pages of a list of face entries (one page with the delete key alone when empty).
    static std::vector<std::vector<Entry>> pages(const std::vector<Entry>& faces);

    void setBlock(Block block) { block_ = std::move(block); }
    long pageNumber() const { return long(items_.size()); }

    // Looks up the cell under a point of the view and shows it in the magnifier.
    void touchFace(pf::Point point);

    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "FaceView"; }

    explicit FaceView(std::vector<std::vector<Entry>> items);

private:
    void setScrolling(bool enabled);

    std::vector<std::vector<Entry>> items_;
    double screenWidth_;
    double itemWidth_;
    std::shared_ptr<pf::View> magnifier_;
    std::shared_ptr<pf::ImageView> magnifierImage_;
    std::string selectedFaceName_;
    bool touchFound_ = false;
    Block block_;
};
