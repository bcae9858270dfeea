#pragma once
// ChannelRowCell: a table row holding one horizontal collection that fills it, the row being its
// collection's data source and delegate: the base of the channel pages' rows (weekly picks, tiles,
// weekly products, the discover pages' picture rows). Items are `itemSize`, `gap` points apart and
// `gap` points from the row's ends (10 unless the row says otherwise). Rows are made with wired(),
// which hands the collection to the row made.
#include <memory>
#include <string>

#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableViewCell.h"

class ChannelRowCell : public pf::TableViewCell,
                       public pf::CollectionViewDataSource,
                       public pf::CollectionViewDelegateFlowLayout {
public:
    void layoutSubviews() override;

protected:
    ChannelRowCell(const std::string& identifier, pf::Size itemSize, double gap = 10);
    template <class Row>
    static std::shared_ptr<Row> wired(std::shared_ptr<Row> row) {
        auto self = std::static_pointer_cast<ChannelRowCell>(row);
        row->collection_->setDataSource(std::static_pointer_cast<pf::CollectionViewDataSource>(self));
        row->collection_->setDelegate(std::static_pointer_cast<pf::CollectionViewDelegate>(self));
        return row;
    }

    std::shared_ptr<pf::CollectionView> collection_;
};
