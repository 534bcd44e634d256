// The furthest position that the player has reached in each mode, and the modes in which play has begun.
#pragma once

#include <array>
#include <optional>

#include "core/mode_progress.h"

namespace lumbrel {

class GameProgress {
public:
    // The first sub-level of level 1 until a position is stored.
    ModeProgress operator[](GameMode mode) const {
        return dict_[Slot(mode)].value_or(ModeProgress{mode, 1, 0});
    }

    // Stores the position for its mode, even when that is a step back.
    void Set(ModeProgress level) { dict_[Slot(level.gameMode)] = level; }

    // Only ever moves forward.
    void SetMax(ModeProgress level);

    bool IsModeReached(GameMode mode) const { return modesReached_[Slot(mode)]; }
    void SetModeReached(GameMode mode) { modesReached_[Slot(mode)] = true; }

    // Over the modes of the main menu.
    int totalLevelsComplete() const;

private:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(GameMode::TutorialRaise) + 1;
    static std::size_t Slot(GameMode mode) { return static_cast<std::size_t>(mode); }

    std::array<bool, kSlots> modesReached_{};
    std::array<std::optional<ModeProgress>, kSlots> dict_;
};

}  // namespace lumbrel
