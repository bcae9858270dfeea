#include "widgets/ShowTextView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

ShowTextView::ShowTextView() { backgroundColor = pf::Color::black(); }

void ShowTextView::setDictDataSource(const Sections& source) {
    for (auto& label : arrayLabelView_) label->removeFromSuperview();
    dictDataSource_ = source;
    arrayTitle_.clear();
    arrayTitleSize_.clear();
    arrayContentSize_.clear();
    arrayContent_.clear();
    arrayLabelView_.clear();
    arrayLabelViewFrame_.clear();

    auto& metrics = pf::TextMetrics::current();
    const double width = viewWidth();
    auto bullet = pf::Image::named(kBulletImage);
    const pf::Size bulletSize = bullet ? bullet->size() : pf::Size{8, 8};
    for (const auto& [title, lines] : dictDataSource_) {
        arrayTitle_.push_back(title);
        arrayTitleSize_.push_back(metrics.measure(title + "    ", pf::Font::system(14), width));
        for (const auto& line : lines) {
            pf::AttributedString text = pf::AttributedString::withAttachment(
                pf::TextAttachment{bullet, pf::Rect{0, 0, bulletSize.width, bulletSize.height}});
            text.append(pf::AttributedString(line));
            arrayContent_.push_back(text);
            arrayContentSize_.push_back(metrics.measure(line + "    ", pf::Font::system(13), width));
        }
    }

    if (!arrayTitle_.empty()) {
        auto add = [&](const std::shared_ptr<pf::Label>& label, const pf::Rect& frame) {
            label->setTextAlignment(pf::TextAlignment::Left);
            label->setTextColor(pf::Color::white());
            label->numberOfLines = 0;
            label->setFrame(frame);
            addSubview(label);
            arrayLabelView_.push_back(label);
            arrayLabelViewFrame_.push_back(frame);
        };
        auto titleLabel = std::make_shared<pf::Label>();
        titleLabel->setFont(pf::Font::system(14));
        titleLabel->setText(arrayTitle_.front());
        add(titleLabel, {10, 10, width, arrayTitleSize_.front().height + 3});
        for (size_t i = 0; i < arrayContent_.size(); ++i) {
            auto line = std::make_shared<pf::Label>();
            line->setFont(pf::Font::system(13));
            line->setAttributedText(arrayContent_[i]);
            const double y = arrayLabelViewFrame_.back().maxY() + 10;
            add(line, {10, y, width, arrayContentSize_[i].height + 3});
        }
    }
    const double height = arrayLabelViewFrame_.empty() ? 0 : arrayLabelViewFrame_.back().maxY();
    const pf::Rect f = frame();
    setFrame({f.x(), f.y(), width + 10, height});
}

void ShowTextView::layoutSubviews() {
    for (size_t i = 0; i < arrayLabelView_.size() && i < arrayLabelViewFrame_.size(); ++i) {
        arrayLabelView_[i]->setFrame(arrayLabelViewFrame_[i]);
    }
}
