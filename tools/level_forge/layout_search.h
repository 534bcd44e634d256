// Finds a good layout by tearing out a few neighbouring towers and filling the gap anew, again and again.
#pragma once

#include <functional>

#include "level_forge/layout.h"

namespace lumbrel::Forge {

inline constexpr int kMaxTowerHeight = 6;

struct SearchGoal {
    // How readily a piece is tried; 0 rules it out.
    std::function<float(const Piece&)> appeal;

    // What is wrong with a layout. It may stop counting once it is past `limit`.
    std::function<float(const Layout&, float limit)> cost;

    int maxPieces;
    int rounds;
    float goodEnough;  // a cost that ends the search early
};

struct SearchResult {
    Layout layout;
    float cost;
};

SearchResult SearchLayout(const Layout& ground, const SearchGoal& goal, Random& random);

}  // namespace lumbrel::Forge
