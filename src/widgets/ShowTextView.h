#pragma once
// ShowTextView: a black block that lays out a title and bulleted lines. The caller sets the frame
// first (its width decides the wrapping: viewWidth is the width less 10), then the data source:
// titles in order, each with its lines. Every line becomes a label with the bullet image
// "yuanFuWenBen.png" in front (13-point system font, white); only the first title gets a label
// (14-point, white), at (10, 10); each label is as high as its measured text (the text with four
// spaces appended) plus 3 and sits 10 points below the one before. The view then keeps its origin,
// becomes viewWidth + 10 wide and as high as the bottom of its last label; with no title it has no
// label and is 0 high.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace pf {
class Label;
}

class ShowTextView : public pf::View {
public:
    using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    static constexpr const char* kBulletImage = "yuanFuWenBen.png";

    ShowTextView();

    void setDictDataSource(const Sections& source);
    const Sections& dictDataSource() const { return dictDataSource_; }
    // The frame width less 10.
    double viewWidth() const { return frame().width() - 10; }

    const std::vector<std::string>& arrayTitle() const { return arrayTitle_; }
    const std::vector<pf::Size>& arrayTitleSize() const { return arrayTitleSize_; }
    const std::vector<pf::Size>& arrayContentSize() const { return arrayContentSize_; }
    const std::vector<pf::AttributedString>& arrayContent() const { return arrayContent_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ShowTextView"; }

private:
    Sections dictDataSource_;
    std::vector<std::string> arrayTitle_;
    std::vector<pf::Size> arrayTitleSize_, arrayContentSize_;
    std::vector<pf::AttributedString> arrayContent_;
    std::vector<std::shared_ptr<pf::Label>> arrayLabelView_;
    std::vector<pf::Rect> arrayLabelViewFrame_;
};
