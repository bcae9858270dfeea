#include "redenvelope/RedEnvelopeTableViewCell.h"

#include "core/Amounts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "redenvelope/RedEnvelopeLabels.h"
#include "redenvelope/RedEnvelopeModel.h"

namespace {

std::shared_ptr<pf::Label> rowLabel(pf::View& parent, double size, const pf::Color& colour, bool right) {
    auto made = RedEnvelopeLabels::add(parent, size, colour);
    if (right) made->setTextAlignment(pf::TextAlignment::Right);
    return made;
}

pf::Size fitted(const std::shared_ptr<pf::View>& view) { return view->sizeThatFits({0, 0}); }

}  // namespace

RedEnvelopeTableViewCell::RedEnvelopeTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Subtitle, kIdentifier) {}

std::shared_ptr<RedEnvelopeTableViewCell> RedEnvelopeTableViewCell::create() {
    auto cell = std::make_shared<RedEnvelopeTableViewCell>();
    cell->setupSubviews();
    return cell;
}

void RedEnvelopeTableViewCell::setupSubviews() {
    backgroundColor = pf::Color::rgb255(245, 245, 245);
    pf::View& content = *contentView();
    const pf::Color dark = pf::Color::rgb255(26, 26, 26);
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    nameLabel_ = rowLabel(content, 15, dark, false);
    nameDetailLabel_ = rowLabel(content, 12, grey, false);
    scoreLabel_ = rowLabel(content, 15, dark, true);
    scoreDetailLabel_ = rowLabel(content, 12, grey, true);
    iconImgView1_ = std::make_shared<pf::ImageView>();
    iconImgView1_->hidden = true;
    content.addSubview(iconImgView1_);
    iconImgView2_ = std::make_shared<pf::ImageView>();
    iconImgView2_->hidden = true;
    content.addSubview(iconImgView2_);
}

void RedEnvelopeTableViewCell::setRedEnvelope(const std::shared_ptr<RedEnvelopeModel>& redEnvelope) {
    redEnvelope_ = redEnvelope;
    if (!redEnvelope) return;
    const RedEnvelopeModel& r = *redEnvelope;
    if (type_ != 0) {
        scoreLabel_->setText(r.get_amount + "积分");
        nameDetailLabel_->setText(r.get_time);
        nameLabel_->setText(r.wechat_name);
        iconImgView1_->hidden = false;
        // The points sit centred on a lucky row and on the title line of any other, whatever the
        // row showed before it was reused.
        scoreCentred_ = r.type != "1";
        if (r.type == "1") {
            iconImgView1_->setImage(pf::Image::named("pu"));
            iconImgView2_->hidden = true;
        } else {
            iconImgView1_->setImage(pf::Image::named("redEnvelope_pin"));
            const bool best = Amounts::leadingInteger(r.isOptimum) == 1;
            iconImgView2_->hidden = !best;
            if (best) iconImgView2_->setImage(pf::Image::named("redEnvelope_jia"));
        }
    } else {
        nameLabel_->setText(r.type == "0" ? "拼手气红包" : "普通红包");
        scoreLabel_->setText(r.redpt_amount + "积分");
        nameDetailLabel_->setText(r.creation_time);
        scoreDetailLabel_->setText(r.redpt_type == "0" ? "已领取" + r.remaining_count + "/" + r.redpt_count + "个红包"
                                                       : " ");
    }
    setNeedsLayout();
}

void RedEnvelopeTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect box = contentView()->bounds();
    const pf::Size name = fitted(nameLabel_);
    nameLabel_->setFrame(pf::Rect(15, 15, name.width, name.height));
    const pf::Size detail = fitted(nameDetailLabel_);
    nameDetailLabel_->setFrame(pf::Rect(15, 15 + name.height + 5, detail.width, detail.height));
    const double nameMid = 15 + name.height / 2;
    auto icon = [nameMid](const std::shared_ptr<pf::ImageView>& view, double left) {
        const pf::Size size = view->image() ? view->image()->size() : pf::Size{0, 0};
        view->setFrame(pf::Rect(left, nameMid - size.height / 2, size.width, size.height));
        return left + size.width;
    };
    const double afterFirst = icon(iconImgView1_, 15 + name.width + 5);
    icon(iconImgView2_, afterFirst + 5);
    const pf::Size score = fitted(scoreLabel_);
    const double scoreMid = scoreCentred_ ? box.height() / 2 : nameMid;
    scoreLabel_->setFrame(pf::Rect(box.width() - 10 - score.width, scoreMid - score.height / 2, score.width, score.height));
    const pf::Size claimed = fitted(scoreDetailLabel_);
    const double detailMid = nameDetailLabel_->frame().midY();
    scoreDetailLabel_->setFrame(pf::Rect(box.width() - 10 - claimed.width, detailMid - claimed.height / 2, claimed.width,
                                         claimed.height));
}
