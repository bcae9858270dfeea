#include "community/companions/MateSearchResults.h"

#include "community/companions/MateDetailViewController.h"
#include "community/companions/MateTableViewCell.h"
#include "community/companions/PCMNWE+MateList.h"
#include "community/companions/PartnerRowHeights.h"
#include "platform/foundation/Strings.h"

namespace {

// The blank page "暂无约伴".
constexpr long kNoMatesPage = 20;

}  // namespace

long MateSearchResults::blankPageKind() const { return kNoMatesPage; }

std::shared_ptr<ServiceRequest> MateSearchResults::fetch(const std::string& keyword, long page,
                                                         ZqvNetAPIClient::Handler done) const {
    return PCMNWE::searchMates(keyword, page, std::move(done));
}

void MateSearchResults::registerIn(pf::TableView& table) const {
    table.registerClass(MateTableViewCell::kReuseIdentifier, [] { return MateTableViewCell::create(); });
}

std::shared_ptr<pf::TableViewCell> MateSearchResults::cell(pf::TableView& table, const pf::IndexPath& indexPath,
                                                           bool last, std::function<void()> openHome) const {
    auto cell = std::static_pointer_cast<MateTableViewCell>(
        table.dequeueReusableCell(MateTableViewCell::kReuseIdentifier, indexPath));
    cell->line_view_height = last ? 0 : 10;
    cell->line_view()->hidden = last;
    cell->setMateModel(rows_[size_t(indexPath.row)]);
    handRowTaps(cell, std::move(openHome), &MateTableViewCell::images_collection_view);
    return cell;
}

double MateSearchResults::height(size_t row, bool last) const { return PartnerRowHeights::searchMateRow(*rows_[row], last); }

std::shared_ptr<pf::ViewController> MateSearchResults::detailOf(size_t row) const {
    auto detail = std::make_shared<MateDetailViewController>();
    detail->setMateId(pf::format("%ld", long(rows_[row]->mateId)));
    detail->setClosed(closed_);
    return detail;
}
