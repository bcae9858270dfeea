#include "community/MateTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "widgets/MateImagesCell.h"

namespace {

constexpr const char* kAvatarPlaceholder = "set_news";

double mateAvatarSide() { return DisplayHelpers::widthScale(32); }
double mateThumbnailSide() { return (DisplayHelpers::screenWidth() - 130) / 3; }

}  // namespace

std::shared_ptr<MateTableViewCell> MateTableViewCell::create() {
    auto cell = std::make_shared<MateTableViewCell>();
    cell->avatar_->addTarget(cell, &MateTableViewCell::avatarTapped, pf::ControlEvents::TouchUpInside);
    cell->strip_->setDataSource(cell);
    cell->strip_->setDelegate(cell);
    return cell;
}

MateTableViewCell::MateTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    avatar_ = pf::Button::create();
    avatar_->setImage(pf::Image::named(kAvatarPlaceholder), pf::ControlState::Normal);
    contentView()->addSubview(avatar_);
    text_ = std::make_shared<pf::Label>();
    text_->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    text_->numberOfLines = 6;
    contentView()->addSubview(text_);
    strip_ = MateImagesCell::thumbnailStrip(mateThumbnailSide());
    contentView()->addSubview(strip_);
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->addSubview(line_);
}

void MateTableViewCell::setMateModel(std::shared_ptr<ZQPartenerListModel> model) {
    model_ = std::move(model);
    text_->setText(model_ ? "#" + model_->fromCity + "# " + model_->tripExplain : std::string());
    strip_->reloadData();
    setNeedsLayout();
}

long MateTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) {
    return model_ && model_->hasPictures() ? long(model_->pictures.arr().size()) : 0;
}

std::shared_ptr<pf::CollectionViewCell> MateTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateImagesCell>(
        collectionView.dequeueReusableCell(MateImagesCell::kReuseIdentifier, indexPath));
    cell->showThumbnail(model_->pictures[size_t(indexPath.item())].toString());
    return cell;
}

void MateTableViewCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (photoTap_ && model_) photoTap_(indexPath, model_->pictures);
}

void MateTableViewCell::avatarTapped() {
    if (avatarTap_) avatarTap_();
}

void MateTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double side = mateAvatarSide();
    avatar_->setFrame({10, 10, side, side});
    const bool photos = model_ && model_->hasPictures();
    const double stripHeight = photos ? mateThumbnailSide() : 0;
    const double lineHeight = line_view_height;
    const double textBottom = b.height() - lineHeight - stripHeight - (photos ? 10 : 0) - 5;
    text_->setFrame({side + 20, 10, b.width() - side - 30, std::max(0.0, textBottom - 10)});
    strip_->setFrame({side + 20, textBottom + 5, b.width() - side - 30, stripHeight});
    line_->setFrame({0, b.height() - lineHeight, b.width(), lineHeight});
}
