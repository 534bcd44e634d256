// The main menu's list: it spaces the banners to suit the screen, and remembers how far it was scrolled.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class ScrollView;
class VerticalLayout;

class MainMenuScroll final : public Component {
public:
    MainMenuScroll(ScrollView& scrollRect, VerticalLayout& verticalLayout)
        : scrollRect_(scrollRect), verticalLayout_(verticalLayout) {}

    void UpdateSpacing();

private:
    void Awake() override { UpdateSpacing(); }
    void Start() override;
    void Update() override { UpdateSpacing(); }
    void OnDisable() override;

    ScrollView& scrollRect_;
    VerticalLayout& verticalLayout_;
    bool isRestored_ = false;
};

}  // namespace lumbrel
