#include "points/ZqvMedalCells.h"


#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kCountRed = pf::Color::rgb255(249, 27, 78);

pf::Font wallFont(double size, bool bold = false) {
    const double points = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(points) : pf::Font::system(points);
}

// The header's mask: clear at its top to opaque RGB(222,222,222) at its bottom.
class MedalMaskView : public pf::View {
public:
    using pf::View::View;
    void draw(pf::DrawContext& ctx) const override {
        const pf::Rect b = bounds();
        constexpr int kBands = 24;
        for (int i = 0; i < kBands; ++i) {
            const double alpha = (i + 0.5) / kBands;
            ctx.fillRect(pf::Rect(0, b.size.height * i / kBands, b.size.width, b.size.height / kBands + 0.5),
                         pf::Color::rgb255(222, 222, 222, alpha));
        }
    }
    std::string typeName() const override { return "MedalMaskView"; }
};

}  // namespace

// ---- Tiles ----

ZqvMedalCollectionViewCell::ZqvMedalCollectionViewCell() {
    bgImage_ = std::make_shared<pf::ImageView>(pf::Rect());
    contentView()->addSubview(bgImage_);
    titleLabel_ = std::make_shared<pf::Label>(pf::Rect());
    titleLabel_->setFont(wallFont(13));
    titleLabel_->setTextColor(pf::Color::rgb255(128, 128, 128));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(titleLabel_);
}

void ZqvMedalCollectionViewCell::setMedal(const std::string& artwork, const std::string& name) {
    bgImage_->setImage(pf::Image::named(artwork));
    titleLabel_->setText(name);
}

void ZqvMedalCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const pf::Size size = contentView()->bounds().size;
    bgImage_->setFrame(pf::Rect(0, 0, size.width, size.width));
    titleLabel_->setFrame(pf::Rect(0, size.width + 4, size.width, size.height - size.width - 4));
}

ZqvMedalLatCollectionViewCell::ZqvMedalLatCollectionViewCell() {
    titleLabel_ = std::make_shared<pf::Label>(pf::Rect());
    titleLabel_->setFont(wallFont(17, true));
    titleLabel_->setTextColor(pf::Color::rgb255(128, 128, 128));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->numberOfLines = 2;
    titleLabel_->setText("更多勋章\n敬请期待");
    contentView()->addSubview(titleLabel_);
    userInteractionEnabled = false;
}

void ZqvMedalLatCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    titleLabel_->setFrame(contentView()->bounds());
}

// ---- The header ----

ZqvHeaderCollectionReusableView::ZqvHeaderCollectionReusableView() {
    const double w = pf::Screen::main().bounds().size.width;
    setFrame(pf::Rect(0, 0, w, w / 2));
    accessibilityIdentifier = kHeaderId;
    auto background = std::make_shared<pf::ImageView>(pf::Rect(0, 0, w, w / 2));
    background->setImage(pf::Image::named("medal_bgImage"));
    addSubview(background);
    auto cup = std::make_shared<pf::ImageView>(pf::Rect((w - 70) / 2, 12, 70, 70));
    cup->setImage(pf::Image::named("medal_cupImage"));
    addSubview(cup);
    mengBanview_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, w / 2));
    mengBanview_->backgroundColor = pf::Color::clear();
    mengBanview_->userInteractionEnabled = false;
    addSubview(mengBanview_);
    auto label = [&](long tag, double y) {
        auto l = std::make_shared<pf::Label>(pf::Rect(0, y, w, 26));
        l->tag = tag;
        l->setFont(wallFont(17));
        l->setTextColor(pf::Color::rgb255(51, 51, 51));
        l->setTextAlignment(pf::TextAlignment::Center);
        addSubview(l);
        return l;
    };
    medalCount_ = label(1000, w / 2 - 66);
    medalLabel_ = label(1001, w / 2 - 36);
    setMedalCount("0");
}

void ZqvHeaderCollectionReusableView::setMedalCount(const std::string& count) {
    const long n = Amounts::leadingInteger(count);
    pf::AttributedString collected("已收集了 " + count + " 枚勋章");
    collected.addForegroundColor(kCountRed, {5, pf::utf16Length(count)});
    collected.addFont(wallFont(22), {5, pf::utf16Length(count)});
    medalCount_->setAttributedText(collected);
    if (n < kSlots) {
        pf::AttributedString left(pf::format("还有 %ld 枚待收集", Amounts::clampedDifference(kSlots, n)));
        left.addForegroundColor(kCountRed, {3, 1});
        left.addFont(wallFont(22), {3, 1});
        medalLabel_->setAttributedText(left);
    } else {
        medalLabel_->setText("更多勋章敬请期待");
    }
    // One mask for the count: from the count's eighth of the header down to its bottom.
    for (const auto& old : std::vector<std::shared_ptr<pf::View>>(mengBanview_->subviews())) old->removeFromSuperview();
    const double w = pf::Screen::main().bounds().size.width;
    const double y = std::min(std::max(n, 0L), kSlots) * (w / 2) / kSlots;
    auto mask = std::make_shared<MedalMaskView>(pf::Rect(0, y, w, w / 2 - y));
    mask->accessibilityIdentifier = kMaskId;
    mask->userInteractionEnabled = false;
    mengBanview_->addSubview(mask);
}
