#include "redenvelope/RedEnvelopeDetailHeaderView.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "redenvelope/RedEnvelopeAmounts.h"
#include "redenvelope/RedEnvelopeLabels.h"

namespace {

std::shared_ptr<pf::Label> centred(pf::View& parent, double size, const pf::Color& colour) {
    auto made = RedEnvelopeLabels::add(parent, size, colour);
    made->setTextAlignment(pf::TextAlignment::Center);
    return made;
}

}  // namespace

RedEnvelopeDetailHeaderView::RedEnvelopeDetailHeaderView(const pf::Rect& frame) : pf::View(frame) {}

std::shared_ptr<RedEnvelopeDetailHeaderView> RedEnvelopeDetailHeaderView::create(const pf::Rect& frame) {
    auto header = std::make_shared<RedEnvelopeDetailHeaderView>(frame);
    header->setupSubviews();
    return header;
}

void RedEnvelopeDetailHeaderView::setupSubviews() {
    backgroundColor = pf::Color::white();
    bgImgView_ = std::make_shared<pf::ImageView>(pf::Image::named("myRedBagHead"));
    addSubview(bgImgView_);
    userHeaderImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    userHeaderImageView_->accessibilityIdentifier = "redEnvelopeSenderAvatar";
    userHeaderImageView_->clipsToBounds = true;
    addSubview(userHeaderImageView_);
    userNameLabel_ = centred(*this, 17, pf::Color::rgb255(76, 76, 76));
    tipLabel_ = centred(*this, 13, pf::Color::rgb255(153, 153, 153));
    tipLabel_->numberOfLines = 2;
    tipLabel_->setText("恭喜发财，大吉大利");
    scoreLabel_ = centred(*this, 50, pf::Color::rgb255(253, 55, 96));
    bottomTipLabel_ = centred(*this, 14, pf::Color::rgb255(153, 153, 153));
    bottomTipLabel_->setText(kStored);
}

void RedEnvelopeDetailHeaderView::setData(const std::string& userName, const std::string& userHeaderUrl,
                                          const std::string& score, const std::string& type,
                                          const std::string& remark) {
    userNameLabel_->setText(userName + "的红包");
    pf::ImageLoader::shared().setImage(userHeaderImageView_, userHeaderUrl, pf::Image::named("set_news"));
    tipLabel_->setText(remark);
    bottomTipLabel_->hidden = type != "1";
    scoreLabel_->setAttributedText(RedEnvelopeAmounts::pointsWorth(RedEnvelopeAmounts::shownPoints(score), 35, 19, 17));
    setNeedsLayout();
}

void RedEnvelopeDetailHeaderView::layoutSubviews() {
    const double W = pf::Screen::main().bounds().width();
    const auto picture = bgImgView_->image();
    const double pictureHeight =
        picture && picture->size().width > 0 ? picture->size().height * W / picture->size().width : 150;
    bgImgView_->setFrame(pf::Rect(0, 0, W, pictureHeight));
    const double D = W <= 320 ? 56 : (W <= 375 ? 60 : 62);
    const double O = W <= 320 ? 42 : 46;
    userHeaderImageView_->setFrame(pf::Rect(W / 2 - D / 2, pictureHeight - O, D, D));
    userHeaderImageView_->layer().cornerRadius = D / 2;
    auto below = [W](const std::shared_ptr<pf::Label>& label, double top, double maxWidth) {
        const pf::Size size = label->sizeThatFits({maxWidth, 0});
        label->setFrame(pf::Rect(W / 2 - size.width / 2, top, size.width, size.height));
        return top + size.height;
    };
    double y = below(userNameLabel_, pictureHeight - O + D + 20, 0);
    y = below(tipLabel_, y + 2, W - 60);
    y = below(scoreLabel_, y + 8, 0);
    below(bottomTipLabel_, y + 4, 0);
}
