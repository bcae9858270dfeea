#pragma once
// TableViewHeaderFooterView: a reusable section header or footer. The table makes one for a
// section title when its delegate supplies no view of its own.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {

class Label;

class TableViewHeaderFooterView : public View {
public:
    explicit TableViewHeaderFooterView(std::string reuseIdentifier = "");
    ~TableViewHeaderFooterView() override;

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    std::shared_ptr<Label> textLabel();  // created on first use

    // Called by the table just before it hands the view out again. Overrides call this first.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    std::string typeName() const override { return "TableViewHeaderFooterView"; }

private:
    friend class TableView;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
};

}  // namespace pf
