// Writes each standing tower's height over its top, once the board is tilted so far that heights are hard to
// see. Add it to a rectangle of a canvas; the labels become its children.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

class BoardRotation;
class BoardView;
class Camera;
class Text;
class TowerView;

class TowersNumbers final : public Component {
public:
    static constexpr int Capacity = 10;
    static constexpr float MinVisiblePercent = 0.75f;

    struct Parts {
        const Camera& mainCamera;
        const BoardRotation& rotation;
        const BoardView& board;
        Template<Text> label;
    };

    struct Colors {
        Color text = kWhite;
        Color outline = kBlack;
    };

    explicit TowersNumbers(Parts parts);

    // The board is being played, with nothing over it.
    std::function<bool()> isPlayVisible = [] { return true; };
    std::function<Colors()> colors = [] { return Colors{}; };

private:
    struct Label {
        Text* text;
        int number = -1;
        float alpha = 0;
    };

    void LateUpdate() override;
    void ShowLabels(std::size_t count);
    void Follow(Label& label, const TowerView& tower, const Colors& palette);

    const Parts parts_;
    std::vector<Label> allLabels_;
    float numbersAlpha_ = 0;
};

}  // namespace lumbrel
