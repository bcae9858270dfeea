#pragma once
// PickerView: spinning wheels (components) of rows, fed by a weak data source and a weak
// delegate. Each component has one selected row. selectRow() is the program's call (no
// delegate message); pickRow() is the user's: the wheel stops on the row and the delegate hears
// didSelectRow. Rows show the delegate's view for the row, else its title.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(PickerView& pickerView) = 0;
    virtual long numberOfRowsInComponent(PickerView& pickerView, long component) = 0;
};

// Every method is optional.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::string titleForRow(PickerView& pickerView, long row, long component) { return {}; }
    // A view for the row (`reusingView`: one to reconfigure, or nullptr for a new one);
    // nullptr: the row shows its title.
    virtual std::shared_ptr<View> viewForRow(PickerView& pickerView, long row, long component,
                                             std::shared_ptr<View> reusingView) {
        return nullptr;
    }
    // <= 0: the picker's own (an equal share of the width; kDefaultRowHeight).
    virtual double widthForComponent(PickerView& pickerView, long component) { return 0; }
    virtual double rowHeightForComponent(PickerView& pickerView, long component) { return 0; }
    virtual void didSelectRow(PickerView& pickerView, long row, long component) {}
};

class PickerView : public View {
public:
    PickerView() : PickerView(Rect(0, 0, 320, 216)) {}
    explicit PickerView(const Rect& frame);

    void setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource);
    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate);
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }

    bool showsSelectionIndicator = false;
    static constexpr double kDefaultRowHeight = 32;

    long numberOfComponents();
    long numberOfRowsInComponent(long component);
    Size rowSizeForComponent(long component);
    // Reads the counts again; selections stay where they are when the row still exists, else
    // move to the last row.
    void reloadAllComponents();
    void reloadComponent(long component);

    // -1 when the component has no rows (or does not exist).
    long selectedRowInComponent(long component);
    void selectRow(long row, long component, bool animated);
    // What a row shows: its view (asked of the delegate, kept while the data stays) or nullptr.
    std::shared_ptr<View> viewForRow(long row, long component);
    // Its text: the delegate's title, or the text of its view.
    std::string titleForRow(long row, long component);

    // Simulated input: the user turns the component to the row. False (and an error) when the
    // row does not exist.
    bool pickRow(long row, long component);

    const std::vector<std::string>& errors() const { return errors_; }

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "PickerView"; }
    // The titles of the selected rows, one per component, separated by spaces.
    std::string displayText() const override;

private:
    void ensureLoaded();
    void reportError(const std::string& message);

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    bool loaded_ = false;
    std::vector<long> rows_;
    std::vector<long> selected_;
    std::map<std::pair<long, long>, std::shared_ptr<View>> views_;  // (component, row)
    std::vector<std::string> errors_;
};

}  // namespace pf
