// What an author asks of a generated board. The game generates nothing; the level forge does.
#pragma once

#include <cstdint>

#include "lib/enum_helper.h"
#include "puzzle/logic/grid.h"

namespace lumbrel::inline LevelGenerator {

struct BoardGeneratorParams {
    LUMBREL_NESTED_ENUM(GridRotation, int, CW0, CW90, CW180, CW270);
    LUMBREL_NESTED_ENUM(DirectionsType, int, Random, Chain, OneDirection, TwoDirections);
    LUMBREL_NESTED_ENUM(HeightsType, int, Random, Unique, OneSmallManyBig, OneBigManySmall);
    LUMBREL_NESTED_ENUM(ColorsType, int, Random, Unique, UniqueRandom, HeightBased);

    std::uint64_t seed = 0;
    Grid grid;
    GridRotation gridRotation = GridRotation::CW0;
    int searchIterations = 10;
    int additionalHoles = 0;
    float towersCoverage = 1;  // the least share of the tiles that the solution covers
    int minInsersections = 0;  // stand cells that end up under another tower
    DirectionsType directionsType = DirectionsType::Random;
    HeightsType heightsType = HeightsType::Random;
    int minTowerHeight = 2;
    int maxTowerHeight = 10;
    int minTotalTowers = 0;
    float avarageTowerHeight = 0;  // 0: any
    ColorsType colorsType = ColorsType::Random;
    int numCrystals = 0;
};

}  // namespace lumbrel::inline LevelGenerator
