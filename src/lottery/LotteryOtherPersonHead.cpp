#include "lottery/LotteryOtherPersonHead.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryHistoryModel.h"
#include "lottery/LotteryRowViews.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

LotteryOtherPersonHead::LotteryOtherPersonHead(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::rgb255(196, 38, 56);
    iconImageView = std::make_shared<pf::ImageView>(pf::Rect(15, 10, 60, 60));
    iconImageView->layer().cornerRadius = 30;
    iconImageView->clipsToBounds = true;
    addSubview(iconImageView);
    const double width = frame.width() - 95;
    nameTitle = LotteryRowViews::label(*this, "nameTitle", pf::Rect(85, 18, width, 22), LotteryDetailTexts::font(15),
                                       pf::Color::white());
    detailLabel = LotteryRowViews::label(*this, "detailLabel", pf::Rect(85, 42, width, 20), LotteryDetailTexts::font(14),
                                         pf::Color::white());
}

void LotteryOtherPersonHead::setModel(const std::shared_ptr<LotteryHistoryModel>& model) {
    model_ = model;
    if (!model) return;
    nameTitle->setText(DisplayHelpers::memberDisplayName(model->name, model->mobile));
    detailLabel->setText("ID:" + model->memberId);
    pf::ImageLoader::shared().setImage(iconImageView, model->headportrait, pf::Image::named("set_news"));
}
