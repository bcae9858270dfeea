#include "lottery/LotteryMemberBox.h"

#include <algorithm>

#include "lottery/LotteryDetailTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace LotteryMemberBox {

namespace {

const pf::Color kBand = pf::Color::rgb255(243, 243, 243);
const pf::Color kNumbersGrey = pf::Color::rgb255(164, 164, 164);
const pf::Color kNoteGrey = pf::Color::rgb255(188, 188, 188);

std::shared_ptr<pf::Label> belowLabel(const std::shared_ptr<pf::View>& box, double top, const Below& below) {
    auto label = std::make_shared<pf::Label>(pf::Rect(0, top + below.gap, box->bounds().width(), below.height));
    label->setText(below.text);
    label->setFont(LotteryDetailTexts::font(12));
    label->setTextColor(kNoteGrey);
    if (below.centred) {
        label->setTextAlignment(pf::TextAlignment::Center);
    } else {
        label->numberOfLines = 0;
        label->setTextAlignment(pf::TextAlignment::Left);
    }
    box->addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<pf::View> numbersBox(const pf::Rect& frame, double bandHeight, size_t count,
                                     const std::string& summary, const Below& below, std::function<void()> onTap) {
    auto box = std::make_shared<pf::View>(frame);
    const double w = frame.width();
    auto band = std::make_shared<pf::View>(pf::Rect(0, 0, w, bandHeight));
    band->backgroundColor = kBand;
    box->addSubview(band);

    auto joined = std::make_shared<pf::Label>(pf::Rect(10, (bandHeight - 20) / 2, std::max(0.0, w * 0.4 - 20), 20));
    joined->setFont(LotteryDetailTexts::font(12));
    joined->setTextColor(kNumbersGrey);
    joined->setAttributedText(LotteryDetailTexts::smallFrom("您参与了:  " + std::to_string(count) + "人次", 8));
    band->addSubview(joined);

    const double summaryWidth = std::min(
        pf::TextMetrics::current().measure(summary, LotteryDetailTexts::font(13), 200).width, 200.0);
    auto numbers = std::make_shared<pf::Label>(pf::Rect(w - 10 - summaryWidth, 10, summaryWidth, 20));
    numbers->setText(summary);
    numbers->setFont(LotteryDetailTexts::font(12));
    numbers->setTextColor(kNumbersGrey);
    numbers->setTextAlignment(pf::TextAlignment::Right);
    band->addSubview(numbers);

    belowLabel(box, bandHeight, below);

    auto button = std::make_shared<pf::Button>(box->bounds());
    button->accessibilityIdentifier = kNumbersButtonId;
    button->addAction([tap = std::move(onTap)](pf::Control&) {
        if (tap) tap();
    }, pf::ControlEvents::TouchUpInside);
    box->addSubview(button);
    return box;
}

std::shared_ptr<pf::View> promptBox(const pf::Rect& frame, double bandHeight, const Below& below,
                                    std::shared_ptr<pf::Label>* belowOut) {
    auto box = std::make_shared<pf::View>(frame);
    box->backgroundColor = pf::Color::white();
    auto prompt = std::make_shared<pf::Label>(pf::Rect(0, 0, frame.width(), bandHeight));
    prompt->backgroundColor = kBand;
    prompt->setText(kPrompt);
    prompt->setFont(LotteryDetailTexts::font(13));
    prompt->setTextColor(kNoteGrey);
    prompt->setTextAlignment(pf::TextAlignment::Center);
    box->addSubview(prompt);
    auto label = belowLabel(box, bandHeight, below);
    if (belowOut) *belowOut = label;
    return box;
}

}  // namespace LotteryMemberBox
