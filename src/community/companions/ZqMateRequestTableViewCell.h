#pragma once
// ZqMateRequestTableViewCell: the composer's conditions row, built in code on (243, 243, 243):
// ten toggle buttons (MateChoiceButtons, tags 0–9). A tap chooses or unchooses its button and
// adds or removes its tag in the chosen list, in the order of choosing; a fifth choice is undone
// with the error notice "最多选择4种类型!" for 0.5 s. After every tap selectItemIndexBack gets the
// chosen list. The cell keeps its choices for as long as it lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
}

class ZqMateRequestTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZqMateRequestTableViewCell";
    static constexpr const char* kTooMany = "最多选择4种类型!";
    static constexpr size_t kMostChosen = 4;
    static constexpr double kTooManySeconds = 0.5;

    // initWithStyle:reuseIdentifier:
    static std::shared_ptr<ZqMateRequestTableViewCell> create(pf::TableViewCellStyle style,
                                                              const std::string& reuseIdentifier);
    ZqMateRequestTableViewCell(pf::TableViewCellStyle style, const std::string& reuseIdentifier);

    // The titles, one per button in tag order.
    void setDataArray(const std::vector<std::string>& titles);
    std::function<void(const std::vector<long>& chosen)> selectItemIndexBack;

    std::string typeName() const override { return "ZqMateRequestTableViewCell"; }

private:
    void btnClick(pf::Button& button);

    std::vector<std::shared_ptr<pf::Button>> btnArray_;
    std::vector<long> selectedBtnArray_;
};
