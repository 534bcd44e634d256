// Fixed numbers of the presentation that several parts of the game agree on.
#pragma once

#include <array>

#include "core/text/language.h"
#include "engine/math/vector.h"

namespace lumbrel {

// Compile-time values with no state and no set-up order. Static constexpr members are implicitly
// inline, so the source files that include this header share one object for each.
struct SharedConsts {
    // Exactly 9:16, as 1472 * 9 / 16 = 828, so changing one number alone changes the aspect ratio.
    static constexpr Vec2 ReferenceResolution{828, 1472};
    static constexpr float VisualSetChangingTime = 0.5f;  // seconds
    static constexpr float DefaultPushScale = 0.9f;
    static constexpr float HintAttentionDelay = 15;  // seconds
    static constexpr int ParticlesPerCrystal = 5;
    // Equal to the gameplay threshold but kept apart, so either can change without the other.
    static constexpr float MainMenuDragThreshold = 10;
    static constexpr float GameplayDragThreshold = 10;

    // The length is deduced from the entries. Language::System, the default of
    // LocalSave::choosenLanguage, is not among them, so a search here for that value finds
    // nothing.
    static constexpr std::array LanguagesOrder = {Language::English,
                                                  Language::German,
                                                  Language::French,
                                                  Language::Spanish,
                                                  Language::Ukrainian,
                                                  Language::Portuguese_Brazilian,
                                                  Language::Russian,
                                                  Language::Polish,
                                                  Language::Italian,
                                                  Language::Japanese,
                                                  Language::Korean,
                                                  Language::Chinese_Simple,
                                                  Language::Chinese_HongKong,
                                                  Language::Turkish,
                                                  Language::Indonesian,
                                                  Language::Hindi,
                                                  Language::Arabic};
};

}  // namespace lumbrel
