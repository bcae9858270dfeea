#include "redenvelope/RedEnvelopeDetailTableViewCell.h"

#include "core/Amounts.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "redenvelope/RedEnvelopeLabels.h"
#include "redenvelope/RedEnvelopeModel.h"

namespace {

constexpr const char* kPlaceholder = "about_icon";


}  // namespace

RedEnvelopeDetailTableViewCell::RedEnvelopeDetailTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Subtitle, kIdentifier) {}

std::shared_ptr<RedEnvelopeDetailTableViewCell> RedEnvelopeDetailTableViewCell::create() {
    auto cell = std::make_shared<RedEnvelopeDetailTableViewCell>();
    cell->setupSubviews();
    return cell;
}

void RedEnvelopeDetailTableViewCell::setupSubviews() {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    pf::View& content = *contentView();
    headerImageView_ = std::make_shared<pf::ImageView>(pf::Image::named(kPlaceholder));
    headerImageView_->layer().cornerRadius = 19;
    headerImageView_->clipsToBounds = true;
    content.addSubview(headerImageView_);
    const pf::Color dark = pf::Color::rgb255(26, 26, 26);
    nameLabel_ = RedEnvelopeLabels::add(content, 15, dark);
    nameDetailLabel_ = RedEnvelopeLabels::add(content, 12, pf::Color::rgb255(128, 128, 128));
    scoreLabel_ = RedEnvelopeLabels::add(content, 14, dark);
    scoreDetailLabel_ = RedEnvelopeLabels::add(content, 12, pf::Color::rgb255(240, 60, 70));
    sepLine_ = std::make_shared<pf::View>();
    sepLine_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    content.addSubview(sepLine_);
}

void RedEnvelopeDetailTableViewCell::setRedEnvelope(const std::shared_ptr<RedEnvelopeModel>& claim) {
    redEnvelope_ = claim;
    if (!claim) return;
    if (!claim->headurl.empty()) {
        pf::ImageLoader::shared().setImage(headerImageView_, claim->headurl, pf::Image::named(kPlaceholder));
    } else {
        pf::ImageLoader::shared().cancel(headerImageView_);
        headerImageView_->setImage(pf::Image::named(kPlaceholder));
    }
    nameLabel_->setText(claim->wechat_name);
    nameDetailLabel_->setText(claim->get_time);
    scoreLabel_->setText(claim->get_amount + "分");
    const bool best = Amounts::leadingInteger(claim->isOptimum) == 1 && claim->type == "0";
    scoreDetailLabel_->setText(best ? "手气最佳" : " ");
    setNeedsLayout();
}

void RedEnvelopeDetailTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect box = contentView()->bounds();
    headerImageView_->setFrame(pf::Rect(15, 15, 38, 38));
    const pf::Size name = nameLabel_->sizeThatFits({0, 0});
    nameLabel_->setFrame(pf::Rect(58, 15, name.width, name.height));
    const pf::Size time = nameDetailLabel_->sizeThatFits({0, 0});
    nameDetailLabel_->setFrame(pf::Rect(58, 15 + name.height + 4, time.width, time.height));
    auto right = [&box](const std::shared_ptr<pf::Label>& label, double midY) {
        const pf::Size size = label->sizeThatFits({0, 0});
        label->setFrame(pf::Rect(box.width() - 10 - size.width, midY - size.height / 2, size.width, size.height));
    };
    right(scoreLabel_, nameLabel_->frame().midY());
    right(scoreDetailLabel_, nameDetailLabel_->frame().midY());
    const double pixel = 1 / pf::Screen::main().scale();
    sepLine_->setFrame(pf::Rect(15, box.height() - pixel - pixel, box.width() - 15, pixel));
}
