#pragma once
// MateSearchResults: the companions square's search: "tripmate/searchMate" with `keyword`,
// `toPage` and `pageSize` "10" (rows in `data`.`root`), placeholder "输入关键词搜索约伴", the blank
// page "暂无约伴". A row is the companion row (its separator band 10 high, none on the last row);
// it opens the post's detail, which tells the square when it closes the post.
#include <functional>
#include <memory>
#include <vector>

#include "community/ZQQuestionSearchController.h"
#include "community/companions/ZQPartenerListModel.h"

class MateSearchResults : public SearchResultsOf<ZQPartenerListModel> {
public:
    // `closed` runs when a detail opened from the results closes its post.
    explicit MateSearchResults(std::function<void()> closed) : closed_(std::move(closed)) {}

    const char* placeholder() const override { return ZQQuestionSearchController::kMatePlaceholder; }
    long blankPageKind() const override;
    std::shared_ptr<ServiceRequest> fetch(const std::string& keyword, long page,
                                          ZqvNetAPIClient::Handler done) const override;
    void registerIn(pf::TableView& table) const override;
    std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table, const pf::IndexPath& indexPath, bool last,
                                            std::function<void()> openHome) const override;
    double height(size_t row, bool last) const override;
    std::shared_ptr<pf::ViewController> detailOf(size_t row) const override;

private:
    std::function<void()> closed_;
};
