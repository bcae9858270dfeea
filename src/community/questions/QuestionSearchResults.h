#pragma once
// QuestionSearchResults: the questions tab's search: "qa/questionList" with
// `questions.questionTitle`, `type` "2" and `toPage` (rows in `data`), placeholder
// "输入关键词搜索问题", the blank page "暂无问答". A row is the question row; it opens the question
// with the whole record, the member's own screen for the member's own question, else the other
// member's, each telling the tab of a change.
#include <memory>
#include <vector>

#include "community/ZQQuestionSearchController.h"
#include "community/questions/QuestionChange.h"
#include "core/ZqvQuestionListModel.h"

class QuestionSearchResults : public SearchResultsOf<ZqvQuestionListModel> {
public:
    explicit QuestionSearchResults(QuestionChanged changed) : changed_(std::move(changed)) {}

    const char* placeholder() const override { return ZQQuestionSearchController::kQuestionPlaceholder; }
    long blankPageKind() const override;
    std::shared_ptr<ServiceRequest> fetch(const std::string& keyword, long page,
                                          ZqvNetAPIClient::Handler done) const override;
    void registerIn(pf::TableView& table) const override;
    std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table, const pf::IndexPath& indexPath, bool last,
                                            std::function<void()> openHome) const override;
    double height(size_t row, bool last) const override;
    std::shared_ptr<pf::ViewController> detailOf(size_t row) const override;

private:
    QuestionChanged changed_;
};
