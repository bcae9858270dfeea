#pragma once
// CostExplainCell: the composer's fee row: its options as chips (DemandCollectionCell) on
// (243, 243, 243), each as wide as its text in the system font of 14 plus 40 and W / 320 × 40
// high. A tap on option i runs selectCollectionItemIndexBack with i, then setNumberWith(i): the
// option becomes the choice, or, when it was the choice, nothing is chosen any more.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableViewCell.h"

class CostExplainCell : public pf::TableViewCell,
                        public pf::CollectionViewDataSource,
                        public pf::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kReuseIdentifier = "CostExplainCell";
    static constexpr long kNone = 1000;

    static std::shared_ptr<CostExplainCell> create();
    CostExplainCell();

    // setCollectionViewDataSourceNSArray:
    void setCollectionViewDataSource(const std::vector<std::string>& options);
    void setNumberWith(long index);
    std::function<void(long index)> selectCollectionItemIndexBack;
    const std::shared_ptr<pf::CollectionView>& collectionView() const { return collectionView_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    pf::Size sizeForItemAtIndexPath(pf::CollectionView& collectionView, pf::CollectionViewFlowLayout& layout,
                                    const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "CostExplainCell"; }

private:
    std::vector<std::string> dataArray_;
    long selectNumber_ = kNone;
    std::shared_ptr<pf::CollectionView> collectionView_;
};
