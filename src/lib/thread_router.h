// Carries calls from any thread to the main one. They run while this component is in the scene.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumbrel::inline QuilDev {

class ThreadRouter final : public Component {
public:
    static void RunOnMainThread(std::function<void()> action);

private:
    void Update() override;
};

}  // namespace lumbrel::inline QuilDev
