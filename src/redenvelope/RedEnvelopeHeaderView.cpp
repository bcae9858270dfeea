#include "redenvelope/RedEnvelopeHeaderView.h"

#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "redenvelope/RedEnvelopeAmounts.h"
#include "redenvelope/RedEnvelopeLabels.h"

namespace {

const pf::Color kPinkRed = pf::Color::rgb255(253, 55, 96);


// Sizes the label to its text with its centre at x and its top at y; returns its bottom.
double place(const std::shared_ptr<pf::Label>& label, double centreX, double top) {
    const pf::Size size = label->sizeThatFits({0, 0});
    label->setFrame(pf::Rect(centreX - size.width / 2, top, size.width, size.height));
    return top + size.height;
}

}  // namespace

RedEnvelopeHeaderView::RedEnvelopeHeaderView(const pf::Rect& frame) : pf::View(frame) {}

std::shared_ptr<RedEnvelopeHeaderView> RedEnvelopeHeaderView::create(const pf::Rect& frame) {
    auto header = std::make_shared<RedEnvelopeHeaderView>(frame);
    header->setupSubviews();
    return header;
}

double RedEnvelopeHeaderView::avatarSide() const {
    const double pixels = pf::Screen::main().currentModeSize().width;
    if (pixels == 750) return 85;
    if (pixels == 1242) return 90;
    return 80;
}

void RedEnvelopeHeaderView::setupSubviews() {
    backgroundColor = pf::Color::rgb255(242, 242, 242);
    userHeaderImageView_ = std::make_shared<pf::ImageView>(pf::Image::named(kAvatarPlaceholder));
    userHeaderImageView_->accessibilityIdentifier = "redEnvelopeHeaderAvatar";
    userHeaderImageView_->clipsToBounds = true;
    addSubview(userHeaderImageView_);
    const pf::Color grey = pf::Color::rgb255(153, 153, 153);
    userNameLabel_ = RedEnvelopeLabels::add(*this, 18, grey);
    scoreLabel_ = RedEnvelopeLabels::add(*this, 56, kPinkRed);
    sendCountLabel_ = RedEnvelopeLabels::add(*this, 20, pf::Color::rgb255(102, 102, 102));
    countLabel_ = RedEnvelopeLabels::add(*this, 33, grey);
    goodCountLabel_ = RedEnvelopeLabels::add(*this, 33, grey);
    countTipLabel_ = RedEnvelopeLabels::add(*this, 13, grey);
    goodCountTipLabel_ = RedEnvelopeLabels::add(*this, 13, grey);
}

void RedEnvelopeHeaderView::setData(const std::string& userName, const std::string&, const std::string& score,
                                    const std::string& count, const std::string& goodCount) {
    scoreLabel_->setAttributedText(RedEnvelopeAmounts::pointsWorth(RedEnvelopeAmounts::shownPoints(score), 35, 19, 17));
    const std::string avatar = pf::UserDefaults::standard().stringForKey("avatarUrl").value_or("");
    pf::ImageLoader::shared().setImage(userHeaderImageView_, avatar, pf::Image::named(kAvatarPlaceholder));
    if (!goodCount.empty()) {
        userNameLabel_->setText(userName + "共收到");
        countTipLabel_->setText("收到红包");
        countLabel_->setText(count);
        goodCountLabel_->setText(goodCount);
        goodCountTipLabel_->setText("手气最佳");
    } else {
        userNameLabel_->setText(userName + "共发出");
        pf::AttributedString sent("发出红包" + count + "个");
        sent.addForegroundColor(kPinkRed, {4, pf::utf16Length(count)});
        sendCountLabel_->setAttributedText(sent);
    }
    setNeedsLayout();
}

void RedEnvelopeHeaderView::layoutSubviews() {
    const double W = bounds().width();
    const double quarter = pf::Screen::main().bounds().width() / 4;
    const double side = avatarSide();
    userHeaderImageView_->setFrame(pf::Rect(W / 2 - side / 2, 40, side, side));
    userHeaderImageView_->layer().cornerRadius = side / 2;
    const double nameBottom = place(userNameLabel_, W / 2, 40 + side + 33);
    const double scoreBottom = place(scoreLabel_, W / 2, nameBottom + 8);
    place(sendCountLabel_, W / 2, scoreBottom + 50);
    const double countBottom = place(countLabel_, W / 2 - quarter, scoreBottom + 20);
    const double goodBottom = place(goodCountLabel_, W / 2 + quarter, scoreBottom + 20);
    place(countTipLabel_, W / 2 - quarter, countBottom + 10);
    place(goodCountTipLabel_, W / 2 + quarter, goodBottom + 10);
}
