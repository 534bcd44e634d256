// The local profile's achievements and best results, put into words and pictures for its screens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/sdk/local/local_game_services.h"

namespace lumbrel {

struct AchievementGoal;

struct ProfileEntry {
    struct Badge {
        std::string_view icon;
        Color color;
        float iconShare = 0.7f;  // of the disc
    };

    Badge badge;
    std::string title;
    bool isEarned = true;
    std::optional<float> progress = {};  // 0..1, of an achievement that is under way
    std::string value = {};

    static ProfileEntry Of(const AchievementGoal& goal, const LocalGameServices::Profile& profile);

    // In the shown language.
    static std::vector<ProfileEntry> Achievements(const LocalGameServices::Profile& profile);
    static std::string AchievementsSummary(const LocalGameServices::Profile& profile);
    static std::vector<ProfileEntry> Leaderboards(const LocalGameServices::Profile& profile);
};

}  // namespace lumbrel
