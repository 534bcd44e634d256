// The gameplay flow's hands in the scene: it chooses each level's visual set and sets the board view up.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "puzzle/logic/look_ids.h"

namespace lumbrel {

class BackgroundController;
class BoardRotation;
class BoardScale;
class BoardView;
class CurrentLogicBoard;
class FinalFigureController;
class TowersLight;
struct VisualSetSO;

class GameplayViewController final : public Component {
public:
    struct Parts {
        BoardScale& boardScale;
        BoardRotation& boardRotation;
        BoardView& boardView;
        TowersLight& towersLight;
        FinalFigureController& finalFigure;
        BackgroundController& background;
        CurrentLogicBoard& currentBoard;
    };

    explicit GameplayViewController(const Parts& parts) : parts_(parts) {}

    // Set by the flow.
    std::function<void()> onSubLevelWon;
    std::function<void()> onLevelLost;
    std::function<void()> onHintEndedUnsolved;

    BoardView& boardView() const { return parts_.boardView; }
    // Null until the first level is shown.
    const VisualSetSO* currentVisualSet() const { return currentVisualSet_; }

    void InitSingletons();
    void Init();

    void SetupBoardView(bool bestScaleAtStart);
    void ClearBoard();
    void ClearFinalFigure();

    void ApplySkin();
    // `id` is the set that the board names; the skin may overrule it.
    void ApplyVisualSet(VisualSetId id);
    void ApplyVisualSet(const VisualSetSO& visualSet);

    void ApplyHint();
    void Undo();

private:
    const Parts parts_;
    const VisualSetSO* currentVisualSet_ = nullptr;
};

}  // namespace lumbrel
