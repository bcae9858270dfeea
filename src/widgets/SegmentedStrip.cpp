#include "core/SharedSelf.h"
#include "widgets/SegmentedStrip.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

SegmentedStrip::SegmentedStrip(const pf::Rect& frame, long count, const std::vector<std::string>& titles, long index)
    : View(frame) {
    backgroundColor = pf::Color::white();
    pf::Font font = pf::Font::system(16 + DisplayHelpers::fontStepForScreen());
    for (long i = 0; i < count; ++i) {
        auto label = std::make_shared<pf::Label>();
        label->setFont(font);
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setText(size_t(i) < titles.size() ? titles[size_t(i)] : std::string());
        label->setTextColor(normalColor());
        label->userInteractionEnabled = true;
        label->tag = i;
        labels_.push_back(label);
        addSubview(label);
    }
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = lineColor();
    addSubview(line_);
    indicator_ = std::make_shared<pf::View>();
    indicator_->backgroundColor = selectedColor();
    indicator_->hidden = labels_.empty();
    addSubview(indicator_);
    highlighted_ = validIndex(index) ? index : 0;
    placeTabs();
    if (!labels_.empty()) labels_[size_t(highlighted_)]->setTextColor(selectedColor());
}

void SegmentedStrip::setUpTaps() {
    std::weak_ptr<SegmentedStrip> weak = sharedSelf(this);
    for (long i = 0; i < tipLabelCount(); ++i) {
        labels_[size_t(i)]->addGestureRecognizer(
            std::make_shared<pf::TapGestureRecognizer>([weak, i](pf::GestureRecognizer&) {
                if (auto self = weak.lock()) self->tabTapped(i);
            }));
    }
}

pf::Rect SegmentedStrip::indicatorFrame(long index) const {
    double w = labels_.empty() ? 0 : bounds().width() / double(labels_.size());
    return pf::Rect(double(index) * w, bounds().height() - kIndicatorHeight, w, kIndicatorHeight);
}

void SegmentedStrip::placeTabs() {
    pf::Size size = bounds().size;
    double w = labels_.empty() ? 0 : size.width / double(labels_.size());
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setFrame(pf::Rect(double(i) * w, 0, w, size.height - kLineHeight));
    }
    line_->setFrame(pf::Rect(0, size.height - kLineHeight, size.width, kLineHeight));
    indicator_->setFrame(indicatorFrame(highlighted_));
}

void SegmentedStrip::layoutSubviews() { placeTabs(); }

bool SegmentedStrip::highlight(long index, bool animated) {
    if (!validIndex(index)) return false;
    for (long i = 0; i < tipLabelCount(); ++i) {
        labels_[size_t(i)]->setTextColor(i == index ? selectedColor() : normalColor());
    }
    highlighted_ = index;
    pf::Rect target = indicatorFrame(index);
    auto indicator = indicator_;
    if (animated) {
        pf::animate(kIndicatorAnimation, [indicator, target] { indicator->setFrame(target); });
    } else {
        indicator->setFrame(target);
    }
    return true;
}
