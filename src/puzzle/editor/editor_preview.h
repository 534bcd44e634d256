// The edited board in 3D: its tiles and its visual set, with the camera kept on it.
#pragma once

#include "puzzle/logic/cell_bounds.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/crystals/board_crystals.h"

namespace lumbrel {

class Camera;
class Image;
class LevelEditorController;
class VisualSetsCollectionSO;

class EditorPreview final : public Component {
public:
    struct Parts {
        LevelEditorController& editor;
        Camera& camera;
        const RectTransform& window;  // the part of the screen that shows the board
        Image& backdrop;
        SceneObject& board;
        Template<BoardTile> tileTemplate;
        CrystalMaterials crystalMaterials;
        VisualSetsCollectionSO& visualSets;
    };

    explicit EditorPreview(Parts parts);

    // Shows the first set in place of one that does not exist.
    void ApplyVisualSet(VisualSetId id);

private:
    void LateUpdate() override;
    void UpdateTiles();

    const Parts parts_;
    SceneObjectsPool<BoardTile> tiles_;
    Color tileColor_ = kWhite;
    CellBounds bounds_;
};

}  // namespace lumbrel
