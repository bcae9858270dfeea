#include "community/companions/MateChoiceButtons.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace MateChoiceButtons {

namespace {
double choiceScreenWidth() { return pf::Screen::main().bounds().width(); }
const pf::Color kChosenColour = pf::Color::rgb255(253, 55, 96);
}  // namespace

double buttonWidthForText(const std::string& text) {
    return pf::TextMetrics::current().measure(text, pf::Font::system(14), choiceScreenWidth() - 20).width + 30;
}

double buttonHeight() { return choiceScreenWidth() / 320 * 30; }

std::shared_ptr<pf::Image> filledImage(const pf::Color& color, pf::Size size) { return pf::Image::withColor(color, size); }

std::shared_ptr<pf::Button> make(long tag) {
    const pf::Size size{buttonWidthForText("旅旅"), buttonHeight()};
    auto button = pf::Button::create();
    button->titleLabel()->setFont(pf::Font::system(14));
    button->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Selected);
    button->setBackgroundImage(filledImage(pf::Color::white(), size), pf::ControlState::Normal);
    button->setBackgroundImage(filledImage(kChosenColour, size), pf::ControlState::Selected);
    button->adjustsImageWhenHighlighted = false;
    button->clipsToBounds = true;
    button->layer().cornerRadius = 2;
    button->layer().borderWidth = 1;
    button->layer().borderColor = pf::Color::rgb255(179, 179, 179);
    button->tag = tag;
    return button;
}

double place(const std::vector<std::shared_ptr<pf::Button>>& buttons, const std::vector<std::string>& titles) {
    const double w = buttonWidthForText("旅旅");
    const double h = buttonHeight();
    const double gap = (choiceScreenWidth() - 20 - 5 * w) / 4;
    double x = 10;
    double y = 10;
    for (size_t i = 0; i < buttons.size(); ++i) {
        x = i % 5 == 0 ? 10 : x + w + gap;
        y = i < 5 ? 10 : h + 20;
        buttons[i]->setFrame({x, y, w, h});
        buttons[i]->setTitle(i < titles.size() ? titles[i] : std::string(), pf::ControlState::Normal);
    }
    return y;
}

void show(pf::Button& button, bool chosen) {
    button.setSelected(chosen);
    button.layer().borderWidth = chosen ? 0 : 1;
    button.layer().borderColor = chosen ? pf::Color::white() : pf::Color::lightGray();
}

}  // namespace MateChoiceButtons
