// What the player meets when: every mode's curve, its rhythm, and the ideas that its levels take turns at.
#pragma once

#include <span>
#include <vector>

#include "core/game_mode.h"
#include "level_forge/board_generator.h"
#include "level_forge/outlines.h"

namespace lumbrel::Forge {

// A stretch of levels. Within it the typical board moves evenly from the first values to the last.
struct Band {
    int lastLevel;
    int minTowers, maxTowers;  // of any board
    float firstTowers, lastTowers;
    double firstLuck, lastLuck;  // 0 where the towers start lying
};

struct Course {
    GameMode mode;
    std::span<const Band> bands;
    bool hasPictures;

    int levelCount() const { return bands.back().lastLevel; }
    bool IsBonusLevel(int level) const;

    // The band that holds the level, and its first level.
    const Band& BandOf(int level) const;
    int FirstLevelOf(const Band& band) const;

    // Of the typical board there; 0 where the towers start lying.
    double TypicalLuck(int level) const;
};

inline constexpr int kMaxAttempts = 400;  // at one level

// Of every mode but the tutorials.
std::span<const Course> Courses();

// The briefs for the sub-levels of an ordinary level. Another attempt gives another plan for the same place
// on the curve.
std::vector<BoardBrief> PlanLevel(const Course& course, int level, int attempt, const Outlines& outlines);

}  // namespace lumbrel::Forge
