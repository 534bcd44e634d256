// The stand-in for a rewarded video: five seconds with a countdown, which reward if they are watched to the
// end.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class LocalAds;
class Overlay;
class Text;

class AdvertInterlude final : public Component {
public:
    static constexpr float kSeconds = 5;

    struct Parts {
        Overlay& overlay;
        SceneObject& rays;
        RectTransform& picture;
        RectTransform& progress;  // grows along its parent
        Text& countdown;
    };

    AdvertInterlude(const Parts& parts, LocalAds& ads);

    void Close();

private:
    void Play();
    void Update() override;
    void ShowTime();

    const Parts parts_;
    LocalAds& ads_;
    float time_ = 0;
    int shownSecondsLeft_ = 0;
};

}  // namespace lumbrel
