#pragma once
// SelectionModel: the recommendation reply ("recommend/recommendList" data) with its three
// groups: the weekly picks (`fancy`), the points products (`score`) and the hot sales (`sale`:
// tours, flights and hotels). A missing group reads as an empty one (a null one as none).
#include "core/ComProductModel.h"
#include "core/ZqvBaseModel.h"

class FancyModel : public ZqvBaseModel {
    QV_FIELDS(FancyModel,
              (RecordList<ComProductModel>, fancys))
};

class ScoreModel : public ZqvBaseModel {
    QV_FIELDS(ScoreModel,
              (RecordList<ComProductModel>, scores))
};

class SaleModel : public ZqvBaseModel {
    QV_FIELDS(SaleModel,
              (RecordList<ComProductModel>, tours),
              (RecordList<ComProductModel>, tickets),
              (RecordList<ComProductModel>, hotels))
};

class SelectionModel : public ZqvBaseModel {
    QV_FIELDS(SelectionModel,
              (Record<FancyModel>, fancy, std::make_shared<FancyModel>()),
              (Record<ScoreModel>, score, std::make_shared<ScoreModel>()),
              (Record<SaleModel>, sale, std::make_shared<SaleModel>()))
};
