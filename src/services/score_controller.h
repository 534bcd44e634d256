// Keeps the leaderboards up to date: at every level, and all of them at every sign-in.
#pragma once

namespace lumbrel {

struct ScoreController {
    // After the gameplay flow's.
    static void Init();

    // The levels in all, those of the current mode, and the time played.
    static void SendScore();
};

}  // namespace lumbrel
