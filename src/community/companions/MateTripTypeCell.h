#pragma once
// MateTripTypeCell: the composer's type row, built in code on (243, 243, 243): ten type buttons
// (MateChoiceButtons, tags 0–9) and, under them, the field for a type of the member's own
// ("请输入具体的约伴项目，不超过6个字"), shown only while the last title is the choice. A tap
// reports its button's tag through selectCollectionItemIndexBack; the composer decides the
// choice and gives it back with setDataArray. A reused cell keeps the text of its field.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class TextField;
}  // namespace pf

class MateTripTypeCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TripTypeCell";
    static constexpr const char* kFieldPlaceholder = "请输入具体的约伴项目，不超过6个字";
    static constexpr long kNone = 1000;

    // initWithStyle:reuseIdentifier:
    static std::shared_ptr<MateTripTypeCell> create(pf::TableViewCellStyle style, const std::string& reuseIdentifier);
    MateTripTypeCell(pf::TableViewCellStyle style, const std::string& reuseIdentifier);

    // setDataArray:withnun: the titles and the chosen index (kNone: nothing chosen).
    void setDataArray(const std::vector<std::string>& titles, long chosen);
    std::function<void(long tag)> selectCollectionItemIndexBack;
    const std::shared_ptr<pf::TextField>& textFieldW() const { return textFieldW_; }

    std::string typeName() const override { return "MateTripTypeCell"; }

private:
    void btnClick(pf::Button& button);

    std::vector<std::shared_ptr<pf::Button>> btnArray_;
    std::shared_ptr<pf::TextField> textFieldW_;
};
