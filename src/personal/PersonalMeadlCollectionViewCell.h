#pragma once
// PersonalMeadlCollectionViewCell: one medal of a home page header's strip: the medal's picture
// (`backimage`) filling the square item.
#include <memory>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
}

class PersonalMeadlCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "PersonalMeadlCollectionViewCell";

    PersonalMeadlCollectionViewCell();
    const std::shared_ptr<pf::ImageView>& backimage() const { return backimage_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "PersonalMeadlCollectionViewCell"; }

private:
    std::shared_ptr<pf::ImageView> backimage_;
};
