// The budget of the Moves mode: a row of marks, one of which goes out with every move.
#pragma once

#include <optional>

#include "lib/anim/anim_player.h"
#include "lib/scene_objects_pool.h"

namespace lumbrel {

class CanvasGroup;
class GridLayout;
class Image;

class MoveItem final : public Component {
public:
    MoveItem(Image& activeImage, Image& inactiveImage)
        : activeImage_(activeImage), inactiveImage_(inactiveImage) {}

    // The inactive image's present alpha is the one that it shows with.
    void Init();

    bool isActive() const;
    void Activate(bool immidiately);
    void Inactivate(bool immidiately);

private:
    void Update() override { EngineAnimPlayer::Update(player_); }
    void Play(std::string_view clip, bool immidiately);

    Image& activeImage_;
    Image& inactiveImage_;
    AnimPlayer player_;
};

class MovesBar final : public Component {
public:
    struct Parts {
        Template<MoveItem> itemTemplate;
        CanvasGroup& canvasGroup;
        GridLayout& itemsContainer;
    };

    explicit MovesBar(Parts parts) : parts_(std::move(parts)) {}

    // While cleared, the bar does not follow the moves left.
    bool updateMoves = true;

    void Init();

    // Lays out the marks of a new budget, all out. The next frame lights them.
    void Reset();
    void OnMovesChanged();

    float alpha() const;
    void setAlpha(float alpha);
    bool isVisible() const { return object().active(); }
    void setIsVisible(bool isVisible) { object().setActive(isVisible); }

    // The caller sets its duration.
    Anim AlphaAnim(float alpha);
    // Both are empty: the levels bar decides whether this one shows.
    Anim GetShowAnim();
    Anim GetHideAnim();

private:
    static constexpr int kNotShown = -1;

    void Update() override;

    const Parts parts_;
    std::optional<SceneObjectsPool<MoveItem>> items_;
    int movesLeft_ = kNotShown;
};

}  // namespace lumbrel
