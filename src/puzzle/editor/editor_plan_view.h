// The editor's towers and crystals as the flat grid shows them. It also keeps the grid framed on the board.
#pragma once

#include "engine/ui/graphic.h"

namespace lumbrel {

class EditorGrid;
class GridInput;
class LevelEditorController;

class EditorPlanView final : public Graphic {
public:
    EditorPlanView(EditorGrid& grid, const GridInput& input, LevelEditorController& editor);

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    void Update() override;

    EditorGrid& grid_;
    const GridInput& input_;
    const LevelEditorController& editor_;
    bool isFramed_ = false;
};

}  // namespace lumbrel
