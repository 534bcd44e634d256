// The board as it is played: a view for each tower of the logic board, its tiles, outline and crystals. Every
// settled move arrives here, where it is counted, recorded for undo and tested for the win and the loss.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "lib/anim/anim_player.h"
#include "puzzle/logic/solver.h"
#include "puzzle/view/board/board_history.h"
#include "puzzle/view/towers/tower_view_bridge.h"

namespace lumbrel {

class BoardCrystals;
class BoardTiles;
class Border;
struct TowerColorsCollectionSO;
struct VisualSetSO;

class BoardView final : public Component, public ITowerViewToBoardViewBridge {
public:
    static inline BoardView* instance = nullptr;

    struct Parts {
        BoardTiles& boardTiles;
        Border& border;
        BoardCrystals& crystals;
        SceneObject& centeringContainer;
        SceneObject& towersContainer;  // its space is board space
        const TowerColorsCollectionSO& allTowerColors;
        Template<TowerView> towerTemplate;
    };

    explicit BoardView(Parts parts);

    BoardTiles& boardTiles;
    Border& border;
    BoardCrystals& crystals;
    SceneObject& towersContainer;

    // View i shows logic tower i.
    std::vector<Handle<TowerView>> towers;

    std::function<void()> onSolved;
    std::function<void()> onLost;
    // The hint found no solution, or played all its steps without winning.
    std::function<void()> onHintFailed;

    // For the play statistics: a tower landed or came upright; a tower ran into something.
    Signal<> onTowerMoved;
    Signal<> onMistake;

    // ---- Boards come and go

    void Init();
    // The last board's towers must have been destroyed or unlinked.
    void Setup(Board& board, const VisualSetSO& visualSet);
    void DestroyTowers();
    // Lets go of the views without destroying them: the final figure has taken them.
    void UnlinkTowers();

    // Null until the first set-up.
    const Board* board() const { return board_; }
    Vec3 localCenterOfFloor() const { return localCenterOfFloor_; }

    // ---- Looks

    void ApplyVisualSet(const VisualSetSO& visualSet);
    void ApplySkinToTowers(const VisualSetSO& visualSet);
    void HideBorder();

    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    Anim OpacityAnim(float target);
    // An invisible board keeps its opacity for later.
    bool isVisibile() const { return isVisibile_; }
    void setIsVisibile(bool isVisible);

    // ---- Play

    void DisableTowersInput();
    void EnableTowersInput();
    // Towers stop where they are, and a hint with them, until their input is next enabled.
    void PauseTowers();

    bool IsWon() const;
    bool IsLost() const;
    // No tower is held, moving or waiting to be undone.
    bool areAllTowersIdle() const;
    // On the frame clock: of the set-up, or of the last move that changed a tower's state.
    float lastActionTime() const { return lastActionTime_; }

    // Runs `request` once all towers are idle. The player's taking a tower, an undo and the towers' going
    // drop it; so does a later request.
    void WhenTowersRest(std::function<void()> request);
    void DropWaitingRequest() { waitingRequest_ = nullptr; }

    bool canUndo() const;
    // Ignored while a tower is held. If a moving tower is in the way, it happens once that has settled.
    void Undo();

    // Plays the hint. Ask for it only when all towers are idle; they cannot be dragged until it ends.
    void Solve();
    bool isSolving() const { return solverAnim_.isPlaying(); }
    // Aids for trying levels out: every tower flat in its solved direction; the next step of a solution.
    void SolveImmidiately();
    void MakeStepLikeHuman();

    // ---- For the towers

    bool NoOneTowerAtDrag() const override;
    bool CanStartDrag() const override { return NoOneTowerAtDrag() && !isSolving(); }
    void OnTowerTaken(TowerView&) override { DropWaitingRequest(); }
    void OnTowerStateChanged(TowerView& tower, bool logicStateChanged) override;
    void OnBorderCollide(TowerView& tower, bool firstFrame) override;
    void OnTilesCollide(TowerView& tower, float speed) override;
    void OnTowerStand(TowerView& tower, float speed) override;
    void OnTowerToTowerCollide(TowerView& from, TowerView& to, bool firstFrame) override;
    int GetCellHeight(Vec2i point) const override;
    TowerView* GetTowerViewAtPoint(Vec2i point) const override;

private:
    void Update() override;

    void AddTower(const TowerPtr& tower, const VisualSetSO& visualSet);
    Vec3 BestCenter() const;
    float restFraction() const;
    void MarkPaths();
    void Jolt();

    // The moving tower that is about to settle on the cell, or null.
    TowerView* ClaimantOf(Vec2i point) const;
    void ServeUndos();
    std::optional<Solver::Solution> FindSolution() const;
    void StartStep(const Solver::Solution::Step& step, float speed);

    SceneObject& centeringContainer_;
    const TowerColorsCollectionSO& allTowerColors_;
    const Template<TowerView> towerTemplate_;

    Board* board_ = nullptr;
    BoardHistory boardHistory_;
    int pendingUndos_ = 0;
    std::function<void()> waitingRequest_;
    Vec3 localCenterOfFloor_{0};
    float lastActionTime_ = 0;
    float opacity_ = 1;
    bool isVisibile_ = true;

    AnimPlayer borderAnim_;
    AnimPlayer shakeAnim_;
    AnimPlayer solverAnim_;
};

}  // namespace lumbrel
