#include "points/PCMInstructionsViewController.h"

#include <iterator>

#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

struct Answer {
    const char* question;
    const char* answer;
};
constexpr Answer kAnswers[] = {
    {"什么是代金券？",
     "【代金券】是由澜帆旅游APP发放的具有抵用性质的代金币，代金券的面额等同于人民币面额。当支付费用时且拥有符合条件的代金券时，可使用"
     "相应的代金券来抵消部分或全部费用。\n【有效期和类型】每张代金券都有有效期，且有对应的类型，如机票代金券、酒店代金券等。"},
    {"如何获取？", "澜帆旅游赠送；用户也可在大礼包中购买或领取；购买不同的产品也会得到相应的代金券。"},
    {"如何使用代金券？",
     "用户在购买消费时，如果拥有符合条件的券，填写订单界面会显示【使用代金券】按钮。用户可选择代金券来抵消订单费用"},
    {"可否找零？",
     "不可找零。例如：当购买机票的订单总价为800元时，使用一张面额1000元代金券，此时您无需再支付额外费用。但超出的200元部分也不会找零。"},
    {"可否提现？", "不能提现，也不能开发票。"},
};

double answerWidth() { return pf::Screen::main().bounds().size.width - 20; }
const pf::Font kAnswerFont = pf::Font::system(14);

}  // namespace

void PCMInstructionsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto table = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64), pf::TableViewStyle::Grouped);
    auto self = sharedSelf(this);
    table->setDataSource(self);
    table->setDelegate(self);
    view()->addSubview(table);
}

long PCMInstructionsViewController::numberOfSectionsInTableView(pf::TableView&) { return long(std::size(kAnswers)); }

double PCMInstructionsViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return pf::TextMetrics::current().measure(kAnswers[indexPath.section].answer, kAnswerFont, answerWidth()).height + 20;
}

std::shared_ptr<pf::View> PCMInstructionsViewController::viewForHeaderInSection(pf::TableView&, long section) {
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, pf::Screen::main().bounds().size.width, 30));
    header->backgroundColor = pf::Color::rgb255(242, 242, 242);
    auto question = std::make_shared<pf::Label>(pf::Rect(20, 0, header->frame().size.width - 40, 30));
    question->setText(kAnswers[section].question);
    question->setTextColor(pf::Color::black());
    header->addSubview(question);
    return header;
}

std::shared_ptr<pf::TableViewCell> PCMInstructionsViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                       const pf::IndexPath& indexPath) {
    auto cell = std::make_shared<pf::TableViewCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const char* answer = kAnswers[indexPath.section].answer;
    auto label = std::make_shared<pf::Label>(
        pf::Rect(10, 10, answerWidth(), pf::TextMetrics::current().measure(answer, kAnswerFont, answerWidth()).height));
    label->numberOfLines = 0;
    label->setFont(kAnswerFont);
    label->setTextColor(pf::Color::rgb255(128, 128, 128));
    label->setText(answer);
    cell->contentView()->addSubview(label);
    return cell;
}
