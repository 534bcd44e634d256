// The top of the play screen: the title, the levels bar and the moves bar.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class LevelsBarController;
class ModeAndLevel;
class MovesBar;
class Text;

struct TopPanelScene {
    CanvasGroup& group;
    ModeAndLevel& modeAndLevel;
    Text& tutorialLabel;
    LevelsBarController& levelsBar;
    MovesBar& movesBar;
};

TopPanelScene BuildTopPanelScene(RectTransform& parent);

}  // namespace lumbrel
