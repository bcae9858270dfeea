#include "platform/lists/TableViewCell.h"

#include <algorithm>

#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace pf {
namespace {
constexpr double kValue2TitleWidth = 67;
constexpr double kValue2Gap = 6;
}  // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect(0, 0, 320, 44)), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    backgroundColor = Color::white();
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
}

TableViewCell::~TableViewCell() = default;

std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        if (style_ == TableViewCellStyle::Value2) {
            textLabel_->setFont(Font::boldSystem(12));
            textLabel_->setTextColor(Color::systemBlue());
            textLabel_->setTextAlignment(TextAlignment::Right);
        } else if (style_ == TableViewCellStyle::Subtitle) {
            textLabel_->setFont(Font::system(17));
        }
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
        refreshSelectionLook();
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    if (style_ == TableViewCellStyle::Default) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        switch (style_) {
            case TableViewCellStyle::Value1:
                detailTextLabel_->setFont(Font::system(17));
                detailTextLabel_->setTextColor(Color::rgb255(142, 142, 147));
                detailTextLabel_->setTextAlignment(TextAlignment::Right);
                break;
            case TableViewCellStyle::Value2:
                detailTextLabel_->setFont(Font::boldSystem(12));
                break;
            default:
                detailTextLabel_->setFont(Font::system(12));
                break;
        }
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
        refreshSelectionLook();
    }
    return detailTextLabel_;
}

std::shared_ptr<ImageView> TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    if (accessoryView_ == view) return;
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
    setNeedsLayout();
}

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_ == view) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_ == view) return;
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    refreshSelectionLook();
}

void TableViewCell::setSelected(bool selected, bool animated) {
    selected_ = selected;
    refreshSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool animated) {
    highlighted_ = highlighted;
    refreshSelectionLook();
}

void TableViewCell::refreshSelectionLook() {
    bool lit = (selected_ || highlighted_) && selectionStyle != TableViewCellSelectionStyle::None;
    if (textLabel_) textLabel_->highlighted = lit;
    if (detailTextLabel_) detailTextLabel_->highlighted = lit;
    if (imageView_) imageView_->highlighted = lit;
    if (!selectedBackgroundView_) return;
    if (lit && selectedBackgroundView_->superviewPtr() != this) {
        selectedBackgroundView_->setFrame(bounds());
        insertSubviewBelow(selectedBackgroundView_, contentView_);
    } else if (!lit) {
        selectedBackgroundView_->removeFromSuperview();
    }
}

void TableViewCell::setEditing(bool editing, bool animated) {
    if (editing_ == editing) return;
    editing_ = editing;
    if (!editing) hideDeleteConfirmation();
    setNeedsLayout();
}

void TableViewCell::showDeleteConfirmation(std::shared_ptr<Button> button) {
    hideDeleteConfirmation();
    deleteButton_ = std::move(button);
    addSubview(deleteButton_);
    setNeedsLayout();
}

void TableViewCell::hideDeleteConfirmation() {
    if (!deleteButton_) return;
    deleteButton_->removeFromSuperview();
    deleteButton_.reset();
    setNeedsLayout();
}

void TableViewCell::prepareForReuse() {
    hideDeleteConfirmation();
    highlighted_ = false;
    selected_ = false;
    refreshSelectionLook();
}

double TableViewCell::accessoryWidth(TableViewCellAccessoryType type) {
    switch (type) {
        case TableViewCellAccessoryType::None: return 0;
        case TableViewCellAccessoryType::DisclosureIndicator: return 33;
        case TableViewCellAccessoryType::Checkmark: return 39;
        case TableViewCellAccessoryType::DetailButton: return 47;
        case TableViewCellAccessoryType::DetailDisclosureButton: return 67;
    }
    return 0;
}

void TableViewCell::layoutSubviews() {
    Rect b = bounds();
    double w = b.width(), h = b.height();
    double accessory = accessoryWidth(accessoryType_);
    if (accessoryView_) {
        Size a = accessoryView_->bounds().size;
        accessoryView_->setFrame(Rect(w - kMargin - a.width, (h - a.height) / 2, a.width, a.height));
        accessory = a.width + kMargin;
    }
    double slide = 0;
    if (deleteButton_) {
        Size s = deleteButton_->sizeThatFits({0, h});
        double bw = std::max(74.0, s.width + 2 * kMargin);
        deleteButton_->setFrame(Rect(w - bw, 0, bw, h));
        slide = bw;
    }
    double indent = editing_ && shouldIndentWhileEditing ? kEditingIndent : 0;
    double cw = std::max(0.0, w - accessory - indent);
    contentView_->setFrame(Rect(indent - slide, 0, cw, h));
    if (backgroundView_) backgroundView_->setFrame(b);
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);

    double x = kMargin + double(indentationLevel) * indentationWidth;
    if (imageView_ && imageView_->image()) {
        Size s = imageView_->image()->size();
        imageView_->setFrame(Rect(x, (h - s.height) / 2, s.width, s.height));
        x += s.width + kMargin;
    }
    double avail = std::max(0.0, cw - x - kMargin);
    auto fit = [](const std::shared_ptr<Label>& l) { return l ? l->sizeThatFits({0, 0}) : Size{}; };
    switch (style_) {
        case TableViewCellStyle::Default:
            if (textLabel_) textLabel_->setFrame(Rect(x, 0, avail, h));
            break;
        case TableViewCellStyle::Subtitle: {
            double th = fit(textLabel_).height, dh = fit(detailTextLabel_).height;
            double top = (h - th - dh) / 2;
            if (textLabel_) textLabel_->setFrame(Rect(x, top, avail, th));
            if (detailTextLabel_) detailTextLabel_->setFrame(Rect(x, top + th, avail, dh));
            break;
        }
        case TableViewCellStyle::Value1: {
            double tw = std::min(fit(textLabel_).width, avail);
            double dw = std::min(fit(detailTextLabel_).width, std::max(0.0, avail - tw - kMargin));
            if (textLabel_) textLabel_->setFrame(Rect(x, 0, tw, h));
            if (detailTextLabel_) detailTextLabel_->setFrame(Rect(cw - kMargin - dw, 0, dw, h));
            break;
        }
        case TableViewCellStyle::Value2:
            if (textLabel_) textLabel_->setFrame(Rect(x, 0, kValue2TitleWidth, h));
            if (detailTextLabel_) {
                double dx = x + kValue2TitleWidth + kValue2Gap;
                detailTextLabel_->setFrame(Rect(dx, 0, std::max(0.0, cw - dx - kMargin), h));
            }
            break;
    }
}

void TableViewCell::draw(DrawContext& ctx) const {
    Rect b = bounds();
    // The separator along the bottom, as the table asks.
    if (auto* table = dynamic_cast<const TableView*>(superviewPtr());
        table && table->separatorStyle != TableViewCellSeparatorStyle::None) {
        double left = b.x() + separatorInset.left, right = b.maxX() - separatorInset.right;
        if (right > left) ctx.fillRect(Rect(left, b.maxY() - 0.5, right - left, 0.5), table->separatorColor);
    }
    if (accessoryView_ || accessoryType_ == TableViewCellAccessoryType::None) return;
    // Standard accessories at the right margin, centred vertically.
    double x = b.maxX() - kMargin, y = b.midY();
    auto chevron = [&] {
        Color grey = Color::rgb255(199, 199, 204);
        ctx.drawLine({x - 8, y - 6.5}, {x - 1.5, y}, grey, 2);
        ctx.drawLine({x - 1.5, y}, {x - 8, y + 6.5}, grey, 2);
    };
    switch (accessoryType_) {
        case TableViewCellAccessoryType::DisclosureIndicator: chevron(); break;
        case TableViewCellAccessoryType::Checkmark:
            ctx.drawLine({x - 14, y}, {x - 9, y + 5}, tintColor, 2);
            ctx.drawLine({x - 9, y + 5}, {x, y - 6}, tintColor, 2);
            break;
        case TableViewCellAccessoryType::DetailButton:
        case TableViewCellAccessoryType::DetailDisclosureButton: {
            double cx = accessoryType_ == TableViewCellAccessoryType::DetailButton ? x - 11 : x - 31;
            ctx.strokeEllipse(Rect(cx - 11, y - 11, 22, 22), tintColor, 1);
            ctx.fillEllipse(Rect(cx - 1, y - 6, 2, 2), tintColor);
            ctx.drawLine({cx, y - 2}, {cx, y + 6}, tintColor, 2);
            if (accessoryType_ == TableViewCellAccessoryType::DetailDisclosureButton) chevron();
            break;
        }
        case TableViewCellAccessoryType::None: break;
    }
}

}  // namespace pf
