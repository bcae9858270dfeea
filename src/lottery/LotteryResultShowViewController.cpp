#include "lottery/LotteryResultShowViewController.h"

#include "lottery/LotteryDetailTexts.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kPanelHeight = 200;
constexpr double kResultHeight = 90;

std::shared_ptr<pf::Label> label(const std::string& text, const std::shared_ptr<pf::View>& into) {
    auto made = std::make_shared<pf::Label>();
    made->setText(text);
    made->numberOfLines = 0;
    made->setTextColor(pf::Color::white());
    into->addSubview(made);
    return made;
}

}  // namespace

std::shared_ptr<LotterResultShowView> LotterResultShowView::createLotterResultShowView(const pf::Rect& frame) {
    return std::make_shared<LotterResultShowView>(frame);
}

LotterResultShowView::LotterResultShowView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::rgb255(247, 245, 245);
    redbackView = std::make_shared<pf::View>();
    redbackView->backgroundColor = pf::Color::rgb255(200, 40, 70);
    addSubview(redbackView);
    count_label = label("计算公式", redbackView);
    formula_label = label("[(数值A+数值B)÷总需人次] 取余数 + 10000001", redbackView);
    number_Alabel = label("数值A", redbackView);
    number_Aformula = label("= 揭晓时最后50条参与记录的时间之和", redbackView);
    number_Blabel = label("数值B", redbackView);
    number_Bformula = label("= 揭晓时公布的彩票开奖号码", redbackView);

    winnerBookView = std::make_shared<pf::View>();
    winnerBookView->backgroundColor = pf::Color::white();
    winnerBookView->accessibilityIdentifier = "winnerBookView";
    addSubview(winnerBookView);
    luck_label = std::make_shared<pf::Label>();
    luck_label->setText("幸运号码");
    luck_label->setTextColor(pf::Color::rgb255(65, 65, 65));
    winnerBookView->addSubview(luck_label);
    luck_number = std::make_shared<pf::Label>();
    luck_number->setText("计算结果");
    luck_number->numberOfLines = 0;
    luck_number->accessibilityIdentifier = "luck_number";
    winnerBookView->addSubview(luck_number);

    winIntroduceArea = std::make_shared<pf::View>();
    winIntroduceArea->backgroundColor = pf::Color::white();
    winIntroduceArea->accessibilityIdentifier = "winIntroduceArea";
    addSubview(winIntroduceArea);
    winIntroduceTfv = std::make_shared<pf::Label>();
    winIntroduceTfv->numberOfLines = 0;
    winIntroduceTfv->setTextColor(pf::Color::rgb255(65, 65, 65));
    winIntroduceTfv->accessibilityIdentifier = "winIntroduceTfv";
    winIntroduceArea->addSubview(winIntroduceTfv);
}

void LotterResultShowView::updataLabelFont() {
    redbackView->layer().cornerRadius = 5;
    redbackView->clipsToBounds = true;
    count_label->setFont(LotteryDetailTexts::boldFont(17));
    formula_label->setFont(LotteryDetailTexts::boldFont(13));
    number_Alabel->setFont(LotteryDetailTexts::font(17));
    number_Aformula->setFont(LotteryDetailTexts::font(14));
    number_Blabel->setFont(LotteryDetailTexts::font(17));
    number_Bformula->setFont(LotteryDetailTexts::font(14));
    luck_label->setFont(LotteryDetailTexts::font(17));
    pf::AttributedString styled(luck_number->text());
    styled.addForegroundColor(pf::Color::rgb255(65, 65, 65), {0, styled.length()});
    styled.addFont(LotteryDetailTexts::font(14), {0, styled.length()});
    const size_t head = std::min<size_t>(4, styled.length());
    styled.addForegroundColor(pf::Color::rgb255(73, 73, 73), {0, head});
    styled.addFont(LotteryDetailTexts::font(16), {0, head});
    luck_number->setAttributedText(styled);
}

void LotterResultShowView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    redbackView->setFrame({10, 10, w - 20, kPanelHeight - 10});
    const double inner = w - 40;
    count_label->setFrame({10, 10, inner, 24});
    formula_label->setFrame({10, 36, inner, 36});
    number_Alabel->setFrame({10, 76, inner, 22});
    number_Aformula->setFrame({10, 98, inner, 34});
    number_Blabel->setFrame({10, 134, inner, 22});
    number_Bformula->setFrame({10, 156, inner, 30});
    winnerBookView->setFrame({10, kPanelHeight + 5, w - 20, kResultHeight - 10});
    luck_label->setFrame({10, 8, inner, 24});
    luck_number->setFrame({10, 34, inner, 38});
    const double top = kPanelHeight + kResultHeight + winTfvCon;
    winIntroduceArea->setFrame({10, top, w - 20, winHeight});
    winIntroduceTfv->setFrame({10, 30, w - 40, winHeight - 60});
}

void LotteryResultShowViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    setupTableView();
}

void LotteryResultShowViewController::setupTableView() {
    const auto screen = pf::Screen::main().bounds().size;
    mainTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    mainTableView_->backgroundColor = pf::Color::rgb255(247, 245, 245);
    mainTableView_->setTableFooterView(std::make_shared<pf::View>());
    view()->addSubview(mainTableView_);

    auto header = LotterResultShowView::createLotterResultShowView(view()->bounds());
    header->updataLabelFont();
    header->luck_number->setTextColor(pf::Color::rgb255(253, 55, 96));
    header->luck_number->setText(LuckStr_);
    header->winnerBookView->hidden = isHiddenOrShow_;
    const pf::Font font = LotteryDetailTexts::font(14);
    const std::string text = winText_.empty() ? kNoInstructions : winText_;
    header->winIntroduceTfv->setFont(font);
    header->winIntroduceTfv->setText(text);
    header->winHeight = pf::TextMetrics::current().measure(text, font, screen.width - 60).height + 60;
    header->userInteractionEnabled = false;
    if (isHiddenOrShow_) header->winTfvCon = -kResultHeight;
    header->setNeedsLayout();
    mainTableView_->setTableHeaderView(header);
}
