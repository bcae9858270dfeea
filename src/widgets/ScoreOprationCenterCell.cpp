#include "widgets/ScoreOprationCenterCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

struct Shortcut {
    const char* caption;
    const char* picture;
};
constexpr Shortcut kShortcuts[4] = {{"积分兑换", "wallet_exchange"},
                                    {"积分娱乐", "wallet_entertainment"},
                                    {"积分明细", "wallet_detail"},
                                    {"积分红包", "wallet_redpaper"}};
constexpr double kShortcutPicture = 40;

}  // namespace

std::shared_ptr<ScoreOprationCenterCell> ScoreOprationCenterCell::create() {
    auto cell = std::make_shared<ScoreOprationCenterCell>();
    std::weak_ptr<ScoreOprationCenterCell> weak = cell;
    for (const auto& button : cell->buttons_) {
        button->addAction(
            [weak](pf::Control& sender) {
                if (auto s = weak.lock()) s->oprationClick(static_cast<pf::Button&>(sender));
            },
            pf::ControlEvents::TouchUpInside);
    }
    return cell;
}

ScoreOprationCenterCell::ScoreOprationCenterCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    contentView()->backgroundColor = pf::Color::rgb255(245, 245, 245);
    topBand_ = std::make_shared<pf::View>();
    bottomBand_ = std::make_shared<pf::View>();
    for (const auto& band : {topBand_, bottomBand_}) {
        band->backgroundColor = pf::Color::white();
        band->userInteractionEnabled = false;
        contentView()->addSubview(band);
    }
    for (size_t i = 0; i < 4; ++i) {
        auto button = std::make_shared<pf::Button>();
        button->tag = kFirstTag + long(i);
        contentView()->addSubview(button);
        auto picture = std::make_shared<pf::ImageView>(pf::Image::named(kShortcuts[i].picture));
        picture->userInteractionEnabled = false;
        button->addSubview(picture);
        pictures_[i] = picture;
        auto caption = std::make_shared<pf::Label>();
        caption->setText(kShortcuts[i].caption);
        caption->setFont(pf::Font::system(14 + DisplayHelpers::screenFontStep()));
        caption->setTextColor(pf::Color::rgb255(77, 77, 77));
        caption->setTextAlignment(pf::TextAlignment::Center);
        caption->userInteractionEnabled = false;
        button->addSubview(caption);
        buttons_[i] = button;
        captions_[i] = caption;
    }
    integralButton_ = std::make_shared<pf::Button>();
    integralButton_->setTitleColor(pf::Color::rgb255(240, 60, 70), pf::ControlState::Normal);
    integralButton_->titleLabel()->setFont(pf::Font::system(13 + DisplayHelpers::screenFontStep()));
    contentView()->addSubview(integralButton_);
}

void ScoreOprationCenterCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    topBand_->setFrame(pf::Rect(0, 0, W, top_back_imgae_height));
    integralButton_->setFrame(pf::Rect(W / 2 - 50, top_back_imgae_height, 100, kTopUpBandHeight));
    bottomBand_->setFrame(pf::Rect(0, top_back_imgae_height + kTopUpBandHeight, W, bottom_back_image_height));
    const double rightWidth = W - 20 - left_top_button_width;
    const pf::Rect frames[4] = {
        {10, 0, left_top_button_width, top_back_imgae_height},
        {10 + left_top_button_width, 0, rightWidth, top_back_imgae_height},
        {10, bottomBand_->frame().minY(), left_top_button_width, bottom_back_image_height},
        {10 + left_top_button_width, bottomBand_->frame().minY(), rightWidth, bottom_back_image_height},
    };
    // Each caption lies under its picture: the top ones below their band's middle by the owner's
    // vertical measures, the bottom ones as low and moved sideways by its horizontal ones.
    const double below = left_top_label_centery;
    const pf::Point centres[4] = {{0, left_top_label_centery},
                                  {0, -right_top_label_centery},
                                  {left_bottom_label_center, below},
                                  {bottom_right_label_center, below}};
    for (size_t i = 0; i < 4; ++i) {
        buttons_[i]->setFrame(frames[i]);
        const pf::Rect b = buttons_[i]->bounds();
        pictures_[i]->setFrame(pf::Rect(b.width() / 2 - kShortcutPicture / 2, b.height() / 2 - kShortcutPicture + 4,
                                        kShortcutPicture, kShortcutPicture));
        captions_[i]->setFrame(pf::Rect(centres[i].x, b.height() / 2 + centres[i].y - 11, b.width(), 22));
    }
}

void ScoreOprationCenterCell::oprationClick(pf::Button& button) {
    if (auto d = delegate.lock()) d->oprationClick(button);
}
