#pragma once
// CollectionReusableView: a view a collection view recycles (supplementary views such as
// section headers, and the base of cells). Once scrolled away it waits in a queue; the
// collection hands it out again after calling prepareForReuse().
#include <string>

#include "platform/ui/View.h"

namespace pf {

class CollectionReusableView : public View {
public:
    CollectionReusableView() = default;
    explicit CollectionReusableView(const Rect& frame) : View(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Called just before the view is handed out again. Overrides call this first.
    virtual void prepareForReuse() {}

    std::string typeName() const override { return "CollectionReusableView"; }

private:
    friend class CollectionView;
    std::string reuseIdentifier_;
    std::string elementKind_;  // of a supplementary view
};

}  // namespace pf
