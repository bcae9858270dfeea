#include "lottery/LotteryRowViews.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryProgressBar.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace LotteryRowViews {

std::shared_ptr<pf::Label> label(pf::View& parent, const std::string& name, const pf::Rect& frame, const pf::Font& font,
                                 const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>(frame);
    label->accessibilityIdentifier = name;
    label->setFont(font);
    label->setTextColor(colour);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<pf::ImageView> picture(pf::View& parent, const pf::Rect& frame) {
    auto view = std::make_shared<pf::ImageView>(frame);
    view->layer().cornerRadius = 9;
    view->clipsToBounds = true;
    parent.addSubview(view);
    return view;
}

void showPicture(const std::shared_ptr<pf::ImageView>& view, const std::string& address) {
    pf::ImageLoader::shared().setImage(view, address, pf::Image::named("default_img_loading"));
}

pf::Color joinRed() { return pf::Color::rgb255(240, 60, 70); }

std::shared_ptr<pf::Button> joinButton(pf::View& parent, const std::string& name, const std::string& title,
                                       const pf::Rect& frame, const pf::Font& font, double radius) {
    auto button = std::make_shared<pf::Button>(frame);
    button->accessibilityIdentifier = name;
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->titleLabel()->setFont(font);
    button->backgroundColor = joinRed();
    button->layer().cornerRadius = radius;
    button->clipsToBounds = true;
    parent.addSubview(button);
    return button;
}

std::shared_ptr<LotteryProgressBar> addTrack(pf::View& container, double radius) {
    const pf::Rect b = container.bounds();
    auto track = std::make_shared<LotteryProgressBar>(pf::Rect(0, 0, b.width(), b.height()));
    track->accessibilityIdentifier = "progressTrack";
    track->backgroundColor = pf::Color::rgb255(217, 217, 217);
    track->layer().cornerRadius = radius;
    container.addSubview(track);
    return track;
}

pf::Color spacerGrey() { return pf::Color::rgb255(235, 235, 241); }

std::shared_ptr<pf::TableViewCell> spacerRow(pf::TableView& tableView, const pf::Color& colour) {
    constexpr long kBandTag = 10;
    auto cell = tableView.dequeueReusableCell("grey");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "grey");
        auto band = std::make_shared<pf::View>(pf::Rect(0, 0, DisplayHelpers::screenWidth(), 10));
        band->tag = kBandTag;
        cell->contentView()->addSubview(band);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    }
    if (auto band = cell->contentView()->viewWithTag(kBandTag)) band->backgroundColor = colour;
    return cell;
}

}  // namespace LotteryRowViews
