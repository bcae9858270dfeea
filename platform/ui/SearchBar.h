#pragma once
// SearchBar: a search field across the top of a list, with an optional cancel button ("取消")
// at its right end. The text is typed into its own text field (found by its placeholder);
// each accepted change tells the delegate textDidChange, the keyboard's search key tells it
// searchButtonClicked (the bar itself ends no editing), the cancel button cancelButtonClicked.
// Setting the text from code tells nobody. The delegate is held weakly.
#include <memory>
#include <string>

#include "platform/ui/Keyboard.h"
#include "platform/ui/View.h"

namespace pf {

class Button;
class SearchBar;
class TextField;

// Every method is optional.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar& bar) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar& bar) {}
    virtual void searchBarTextDidEndEditing(SearchBar& bar) {}
    virtual void searchBarTextDidChange(SearchBar& bar, const std::string& text) {}
    virtual void searchBarSearchButtonClicked(SearchBar& bar) {}
    virtual void searchBarCancelButtonClicked(SearchBar& bar) {}
};

class SearchBar : public View {
public:
    static constexpr const char* kCancelTitle = "取消";
    static constexpr double kCancelWidth = 60;
    static constexpr double kFieldInset = 8;

    explicit SearchBar(const Rect& frame = Rect());
    ~SearchBar() override;

    void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }

    const std::string& text() const;
    void setText(const std::string& text);
    const std::string& placeholder() const;
    void setPlaceholder(const std::string& placeholder);
    bool translucent = false;
    KeyboardType keyboardType() const;
    void setKeyboardType(KeyboardType type);

    bool showsCancelButton() const { return showsCancel_; }
    void setShowsCancelButton(bool shows, bool animated = false);

    const std::shared_ptr<TextField>& textField() const { return field_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancel_; }

    // Whether its field is being edited.
    bool isEditing() const;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    void layoutSubviews() override;
    std::string typeName() const override { return "SearchBar"; }

private:
    struct Bridge;

    std::shared_ptr<Bridge> bridge_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancel_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancel_ = false;
};

}  // namespace pf
