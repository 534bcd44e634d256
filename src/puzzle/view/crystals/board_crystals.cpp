/*
 * Keeps pooled crystal views in step with the board and retires each one that a tower takes. A hit
 * comes either from the crystal's own trigger or from OnTowerStateChanged, which compares cells;
 * both end in OnCrystalTouchedByTower. Init must come before AddCrystalsView, which uses the pool
 * unchecked.
 */
#include "puzzle/view/crystals/board_crystals.h"

#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "engine/render/material.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/visuals/shader_params.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

constexpr int kUsualCrystals = 20;

}  // namespace

void CrystalMaterials::UpdateColors(const VisualSetSO& visualSet, float opacity) const {
    crystal->Set(ShaderParams::opacity, opacity);
    crystal->Set(ShaderParams::emission, visualSet.data.crystalsColor);
    const Color glowColor = visualSet.data.crystalsGlowColor;
    // The glow has an alpha of its own, which the opacity scales: 0.6 at half opacity gives 0.3.
    glow->setColor(glowColor.WithAlpha(glowColor.a * opacity));
    blink->setColor(kWhite.WithAlpha(opacity));
    // Opacity is left out here, so sparks in flight do not fade with the board's crystals.
    shard->setColor(visualSet.data.crystalsColor);
}

void BoardCrystals::Init() {
    crystals_.emplace(kUsualCrystals, [this]() -> CrystalView& {
        CrystalView& crystal = crystalTemplate_(object());
        crystal.onTouchByTower = [this](CrystalView& touched) { OnCrystalTouchedByTower(touched); };
        return crystal;
    });
}

void BoardCrystals::AddCrystalsView(const Board& board) {
    Clear();
    for (const Vec2i cell : board.crystals) crystals_->ActivateNext().Place(cell);
}

void BoardCrystals::Clear() {
    if (crystals_) crystals_->setActiveCount(0);
}

void BoardCrystals::OnTowerStateChanged(const Tower& tower) {
    // Backwards, since collecting one moves the last into its place.
    for (int i = count() - 1; i >= 0; --i) {
        CrystalView& crystal = (*crystals_)[i];
        if (tower.Occupies(crystal.logicPosition)) OnCrystalTouchedByTower(crystal);
    }
}

void BoardCrystals::OnCrystalTouchedByTower(CrystalView& crystal) {
    // Sets the flag and reads its old value in one go, so a crystal reported by both routes counts
    // once.
    if (std::exchange(crystal.gotten, true)) return;
    crystalAnimation_.SpawnParticles(crystal);
    // Before Vanish, which switches the object on again to play its shrinking. The pool already
    // counts the view as free by then.
    crystals_->Deactivate(crystal);
    crystal.Vanish();
    Sound::Play(SoundType::crystal_touch);
    ++SharedData::crystalsTouch;
}

void BoardCrystals::ApplyVisualSet(const VisualSetSO& visualSet) {
    visualSet_ = &visualSet;
    UpdateColors();
}

void BoardCrystals::setOpacity(float opacity) {
    opacity_ = opacity;
    UpdateColors();
}

void BoardCrystals::UpdateColors() {
    // Opacity may be set before there is a visual set; it is kept and takes effect when one
    // arrives.
    if (visualSet_) materials_.UpdateColors(*visualSet_, opacity_);
}

}  // namespace lumbrel
