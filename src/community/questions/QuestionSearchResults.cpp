#include "community/questions/QuestionSearchResults.h"

#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/QuestionRowHeights.h"
#include "community/questions/QuestionTableViewCell.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "core/GlobalUtils+Member.h"

namespace {

// The blank page "暂无问答".
constexpr long kNoQuestionsPage = 21;

}  // namespace

long QuestionSearchResults::blankPageKind() const { return kNoQuestionsPage; }

std::shared_ptr<ServiceRequest> QuestionSearchResults::fetch(const std::string& keyword, long page,
                                                             ZqvNetAPIClient::Handler done) const {
    return PCMNWE::searchQuestions(keyword, page, std::move(done));
}

void QuestionSearchResults::registerIn(pf::TableView& table) const { QuestionTableViewCell::registerIn(table); }

std::shared_ptr<pf::TableViewCell> QuestionSearchResults::cell(pf::TableView& table, const pf::IndexPath& indexPath,
                                                               bool last, std::function<void()> openHome) const {
    auto cell = std::static_pointer_cast<QuestionTableViewCell>(
        table.dequeueReusableCell(QuestionTableViewCell::kReuseIdentifier, indexPath));
    cell->line_view()->hidden = last;
    cell->setModel(rows_[size_t(indexPath.row)]);
    handRowTaps(cell, std::move(openHome), &QuestionTableViewCell::collectionView);
    return cell;
}

double QuestionSearchResults::height(size_t row, bool last) const {
    return QuestionRowHeights::searchQuestionRow(*rows_[row], last);
}

std::shared_ptr<pf::ViewController> QuestionSearchResults::detailOf(size_t row) const {
    const auto& question = rows_[row];
    std::shared_ptr<QuestionDetailScreen> detail;
    if (question->memberId == GlobalUtils::getMemberId()) {
        detail = std::make_shared<ZQQuestionDetailMyViewController>();
    } else {
        detail = std::make_shared<ZQQuestionDetailViewController>();
    }
    detail->setQuestionModel(question);
    detail->setQuestionChanged(changed_);
    return detail;
}
