#include "platform/lists/CollectionViewFlowLayout.h"

#include <algorithm>

namespace pf {

void CollectionViewFlowLayout::prepareLayout() {
    sections_.clear();
    contentSize_ = {};
    CollectionView* cv = collectionView();
    if (!cv) return;
    auto dl = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(cv->delegate());
    const bool vertical = scrollDirection == CollectionViewScrollDirection::Vertical;
    const Size b = cv->bounds().size;
    // "Along" is the direction a line fills, "across" the one lines advance in.
    auto along = [vertical](Size s) { return vertical ? s.width : s.height; };
    auto across = [vertical](Size s) { return vertical ? s.height : s.width; };
    auto frame = [vertical](double a, double c, Size s) {
        return vertical ? Rect(a, c, s.width, s.height) : Rect(c, a, s.width, s.height);
    };
    const double extent = along(b);

    double pos = 0;
    long n = cv->numberOfSections();
    for (long s = 0; s < n; ++s) {
        SectionFrames sf;
        EdgeInsets inset = dl ? dl->insetForSectionAtIndex(*cv, *this, s) : sectionInset;
        double lineSpacing = dl ? dl->minimumLineSpacingForSectionAtIndex(*cv, *this, s) : minimumLineSpacing;
        double itemSpacing = dl ? dl->minimumInteritemSpacingForSectionAtIndex(*cv, *this, s) : minimumInteritemSpacing;
        Size header = dl ? dl->referenceSizeForHeaderInSection(*cv, *this, s) : headerReferenceSize;
        Size footer = dl ? dl->referenceSizeForFooterInSection(*cv, *this, s) : footerReferenceSize;

        if (across(header) > 0) {
            sf.header = vertical ? Rect(0, pos, b.width, header.height) : Rect(pos, 0, header.width, b.height);
            pos += across(header);
        }
        double start = vertical ? inset.left : inset.top;
        double avail = extent - start - (vertical ? inset.right : inset.bottom);
        pos += vertical ? inset.top : inset.left;

        long count = cv->numberOfItemsInSection(s);
        std::vector<Size> sizes;
        for (long i = 0; i < count; ++i) {
            sizes.push_back(dl ? dl->sizeForItemAtIndexPath(*cv, *this, IndexPath{s, i}) : itemSize);
        }
        sf.items.resize(sizes.size());
        std::vector<size_t> line;
        double lineAlong = 0, lineTop = pos, lastEnd = pos;
        auto flush = [&] {
            if (line.empty()) return;
            double sum = 0, thick = 0;
            for (size_t i : line) {
                sum += along(sizes[i]);
                thick = std::max(thick, across(sizes[i]));
            }
            double gap = line.size() > 1 ? (avail - sum) / double(line.size() - 1) : 0;
            double a = line.size() > 1 ? start : start + (avail - sum) / 2;
            for (size_t i : line) {
                sf.items[i] = frame(a, lineTop + (thick - across(sizes[i])) / 2, sizes[i]);
                a += along(sizes[i]) + gap;
            }
            lastEnd = lineTop + thick;
            lineTop = lastEnd + lineSpacing;
            line.clear();
        };
        for (size_t i = 0; i < sizes.size(); ++i) {
            double a = along(sizes[i]);
            if (!line.empty() && lineAlong + itemSpacing + a > avail + 1e-9) flush();
            lineAlong = line.empty() ? a : lineAlong + itemSpacing + a;
            line.push_back(i);
        }
        flush();
        pos = lastEnd + (vertical ? inset.bottom : inset.right);

        if (across(footer) > 0) {
            sf.footer = vertical ? Rect(0, pos, b.width, footer.height) : Rect(pos, 0, footer.width, b.height);
            pos += across(footer);
        }
        sections_.push_back(std::move(sf));
    }
    contentSize_ = vertical ? Size{b.width, pos} : Size{pos, b.height};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const auto& sf = sections_[s];
        if (sf.header.intersects(rect)) {
            out.push_back({CollectionElementCategory::SupplementaryView, kCollectionElementKindSectionHeader,
                           IndexPath{long(s), 0}, sf.header});
        }
        for (size_t i = 0; i < sf.items.size(); ++i) {
            if (sf.items[i].intersects(rect)) {
                out.push_back({CollectionElementCategory::Cell, "", IndexPath{long(s), long(i)}, sf.items[i]});
            }
        }
        if (sf.footer.intersects(rect)) {
            out.push_back({CollectionElementCategory::SupplementaryView, kCollectionElementKindSectionFooter,
                           IndexPath{long(s), 0}, sf.footer});
        }
    }
    return out;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& p) const {
    if (p.section < 0 || size_t(p.section) >= sections_.size()) return std::nullopt;
    const auto& items = sections_[size_t(p.section)].items;
    if (p.row < 0 || size_t(p.row) >= items.size()) return std::nullopt;
    return CollectionViewLayoutAttributes{CollectionElementCategory::Cell, "", p, items[size_t(p.row)]};
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& p) const {
    if (p.section < 0 || size_t(p.section) >= sections_.size()) return std::nullopt;
    const auto& sf = sections_[size_t(p.section)];
    Rect r;
    if (kind == kCollectionElementKindSectionHeader) {
        r = sf.header;
    } else if (kind == kCollectionElementKindSectionFooter) {
        r = sf.footer;
    }
    if (r.isEmpty()) return std::nullopt;
    return CollectionViewLayoutAttributes{CollectionElementCategory::SupplementaryView, kind, IndexPath{p.section, 0}, r};
}

}  // namespace pf
