#pragma once
// The rows of the shipped help lists: an action that earns experience points
// ("points/ScoreEquity.json") and a level with its rights ("points/RankEquity.json").
#include "core/ZqvBaseModel.h"

class IntegralScoreModel : public ZqvBaseModel {
    QV_FIELDS(IntegralScoreModel, (Text, operator_), (Text, score), (Text, beizhu))
};

class IntegraEmptyModel : public ZqvBaseModel {
    QV_FIELDS(IntegraEmptyModel, (Text, rank), (Text, equlity), (Text, needExperience))
};
