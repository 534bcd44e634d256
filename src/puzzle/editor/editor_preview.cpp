/*
 * Shows the edited board's tiles in 3D and aims the camera at it. A change in the editor refills
 * the tile pool and stores the bounds, from which LateUpdate places the camera each frame, so the
 * view also follows a resized window.
 */
#include "puzzle/editor/editor_preview.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "puzzle/editor/level_editor_controller.h"
#include "puzzle/view/view_utils.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {
namespace {

constexpr float kTileAlpha = 0.75f;
constexpr int kLeastCellsAcross = 8;  // the sum of the two sides; a smaller board is not magnified further

// What a board takes on screen for each cell of its two sides, and on top of that, in world units.
constexpr Vec2 kRoomPerCell{0.71f, 0.41f};
constexpr Vec2 kRoomAround{1, 2.2f};
constexpr float kMiddleHeight = 0.5f;
// Far enough for the largest board that a record holds.
constexpr float kCameraDistance = 200;

}  // namespace

EditorPreview::EditorPreview(Parts parts)
    : parts_(std::move(parts)), tiles_(0, parts_.tileTemplate, parts_.board) {
    // The camera stands kCameraDistance from its target, which leaves as much depth again behind
    // the board.
    parts_.camera.farClip = 2 * kCameraDistance;
    Listen(parts_.editor.onChanged, [this] { UpdateTiles(); });
}

void EditorPreview::ApplyVisualSet(VisualSetId id) {
    const bool exists = id != VisualSetId::Undefined && !Name(id).empty();
    const VisualSetSO& set = exists ? parts_.visualSets.Get(id) : parts_.visualSets.sets.front();
    parts_.backdrop.sprite = &parts_.visualSets.GetBackgroundSprite(set);
    parts_.crystalMaterials.UpdateColors(set, 1);
    tileColor_ = set.data.normalTileColor.WithAlpha(kTileAlpha);
    // The tiles take tileColor_ as they are laid out, so it has to be set first.
    UpdateTiles();
}

void EditorPreview::UpdateTiles() {
    bounds_ = parts_.editor.bounds();
    // Every tile goes back to the pool first, so those that a smaller board does not need stay
    // inactive.
    tiles_.setActiveCount(0);
    for (const Vec2i cell : parts_.editor.normalTiles()) {
        BoardTile& tile = tiles_.ActivateNext();
        tile.object().setLocalPosition(ViewUtils::LogicToWorldPoint(cell));
        tile.sprite.color = tileColor_;
    }
}

void EditorPreview::LateUpdate() {
    const Rect window = parts_.window.worldRect();
    const int across = std::max(bounds_.size().x + bounds_.size().y, kLeastCellsAcross);
    // World units per pixel that each axis needs; the larger is used, so that both fit. A 4x4
    // board needs 0.71 * 8 + 1 = 6.68 by 0.41 * 8 + 2.2 = 5.48 units, which is 0.01 per pixel in a
    // window of 668x548.
    const Vec2 unitsPerPixel =
        (kRoomPerCell * static_cast<float>(across) + kRoomAround) / glm::max(window.size(), 1.0f);
    const float scale = std::max(unitsPerPixel.x, unitsPerPixel.y);
    parts_.camera.orthographicSize = scale * static_cast<float>(Screen::height()) / 2;

    const Vec2 middle = bounds_.isEmpty() ? Vec2(0) : Vec2(bounds_.min + bounds_.max) / 2.0f;
    const Vec3 target =
        parts_.board.TransformPoint(ViewUtils::LogicToWorldPoint(middle) + kUp * kMiddleHeight);
    // The camera renders around the middle of the screen, so the eye is shifted against the
    // window's offset to bring the target to the window's centre.
    const Vec2 offCentre = (window.center() - Vec2(Screen::size()) / 2.0f) * scale;
    SceneObject& eye = parts_.camera.object();
    eye.setPosition(target - eye.rotation() * Vec3(offCentre, kCameraDistance));
}

}  // namespace lumbrel
