// A screen with a heading and a scrolling list. It is one column wide, or two where the screen has the room.
#pragma once

#include <functional>

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class Overlay;
class ScrollView;

class ListPage final : public Component {
public:
    static constexpr float kColumnWidth = 764;
    static constexpr float kGap = 16;

    struct Parts {
        Overlay& overlay;
        RectTransform& sheet;  // holds the heading and the list, in the middle of the room that it has
        ScrollView& scrollView;
        RectTransform& content;
    };

    // Makes the list anew under the empty content, and returns its height.
    using Filler = std::function<float(RectTransform& content, int columns)>;

    ListPage(const Parts& parts, Filler fill) : parts_(parts), fill_(std::move(fill)) {}

    void ShowOn(Signal<>& request) {
        Listen(request, [this] { Show(); });
    }

private:
    void Show();
    void LateUpdate() override { Fit(); }
    void Fit();

    const Parts parts_;
    const Filler fill_;
    int filledColumns_ = 0;
};

}  // namespace lumbrel
