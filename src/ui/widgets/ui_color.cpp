/*
 * Blends the shared theme colours towards those of a new visual set. One animation of five named
 * tweens is built in the constructor, and each set only replaces their end values before it is
 * played. While it runs, onColorsChanged tells listeners to read the colours again.
 */
#include "ui/widgets/ui_color.h"

#include "core/shared_consts.h"
#include "lib/anim/anims.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

// The tween reads and writes through the reference, so the colour must outlive it, as the static
// members do. The white end is replaced by name before a play.
Anim Blend(std::string name, Color& shown) {
    return Anims::ColorTween([&shown] { return shown; }, kWhite, [&shown](Color color) { shown = color; })
        .SetName(std::move(name));
}

}  // namespace

UIColor::UIColor() {
    const Anim blend = Blend("Main", mainColor_) * Blend("BgA", uiBackgroundColorA_)
                       * Blend("BgB", uiBackgroundColorB_) * Blend("BgC", uiBackgroundColorC_)
                       * Blend("ModeButtons", modeButtonColor_);
    changeVisualSetAnim_.Add(Anims::MasterSlave(blend.SetDuration(SharedConsts::VisualSetChangingTime),
                                                Anims::MakeInfinity([](float) { onColorsChanged(); })));
}

void UIColor::ApplyVisualSet(const VisualSetSO& visualSet) {
    // Stores the new set, which the next call reads, and tests the old pointer; it is null for the
    // first set only.
    const bool isFirst = std::exchange(visualSet_, &visualSet) == nullptr;
    OnVisualSetChanged(isFirst);
}

void UIColor::OnVisualSetChanged(bool immidiate) {
    const VisualSetData& data = visualSet_->data;
    // Set ahead of the blend, so that listeners it calls already find the new number colours.
    towersNumbersColor_ = data.towerNumberColor;
    towersNumbersOutlineColor_ = data.towerNumberOutlineColor;

    changeVisualSetAnim_.currentAnim()
        .SetEndValue("Main", data.uiMainColor)
        .SetEndValue("BgA", data.uiBackgroundColor)
        .SetEndValue("BgB", data.uiBackgroundColorTop)
        .SetEndValue("BgC", data.uiBackgroundColorBottom)
        .SetEndValue("ModeButtons", data.uiModeButtonColor);
    changeVisualSetAnim_.Play();
    if (immidiate) changeVisualSetAnim_.GotoEndAndStop();
}

}  // namespace lumbrel
