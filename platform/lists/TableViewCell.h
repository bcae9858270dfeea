#pragma once
// TableViewCell: one row of a table. Content goes into contentView(); the standard styles
// provide a text label, a detail label and an image view, created when first asked for.
// A cell with a reuse identifier is recycled by its table once scrolled away: the table hands
// it out again from dequeueReusableCell after calling prepareForReuse().
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {

class Button;
class ImageView;
class Label;

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class TableViewCellEditingStyle { None, Delete, Insert };

class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = "");
    ~TableViewCell() override;

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    // Subviews go here; it fills the cell less the accessory (and the edit indent).
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    // Created on first use (the detail label only in the value and subtitle styles: nullptr in
    // the default style).
    std::shared_ptr<Label> textLabel();
    std::shared_ptr<Label> detailTextLabel();
    std::shared_ptr<ImageView> imageView();

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    // A custom accessory replaces the standard one, at the right edge, centred vertically.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    TableViewCellSelectionStyle selectionStyle = TableViewCellSelectionStyle::Default;

    // Selection and highlight: the table sets these; subclasses may override to restyle.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);
    bool shouldIndentWhileEditing = true;
    // The swipe-to-delete button while it is shown (the table puts it there), else nullptr.
    const std::shared_ptr<Button>& deleteConfirmationButton() const { return deleteButton_; }
    bool showingDeleteConfirmation() const { return deleteButton_ != nullptr; }

    // Behind the content; the selected one shows while selected or highlighted (unless the
    // selection style is None).
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);

    EdgeInsets separatorInset{0, 15, 0, 0};
    long indentationLevel = 0;
    double indentationWidth = 10;

    // Called by the table just before it hands the cell out again. Overrides call this first.
    virtual void prepareForReuse();

    void layoutSubviews() override;
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "TableViewCell"; }

    // Width taken from the right edge by each standard accessory.
    static double accessoryWidth(TableViewCellAccessoryType type);
    static constexpr double kEditingIndent = 38;
    static constexpr double kMargin = 15;

private:
    friend class TableView;
    void setReuseIdentifier(const std::string& id) { reuseIdentifier_ = id; }
    void showDeleteConfirmation(std::shared_ptr<Button> button);
    void hideDeleteConfirmation();
    void refreshSelectionLook();

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    std::shared_ptr<View> accessoryView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    std::shared_ptr<Button> deleteButton_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
};

}  // namespace pf
