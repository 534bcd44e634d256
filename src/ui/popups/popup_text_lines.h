// The popup window's main text, as a label a line, so that the lines can come in one after another.
#pragma once

#include <string_view>

#include "engine/ui/text.h"
#include "lib/anim/anim.h"
#include "lib/scene_objects_pool.h"

namespace lumbrel {

class PopupTextLines {
public:
    PopupTextLines(Template<Text> prototype, SceneObject& parent);

    static float LineHeight();

    int count() const { return lines_.activeCount(); }
    // Of all the lines together. On a wide screen it is less than `LineHeight` for each.
    float height() const { return Spacing() * count(); }
    // Of the first line, which leads the others in. 0 without lines.
    float alpha() const { return count() > 0 ? lines_[count() - 1].alpha() : 0; }

    // Resolves the keys and splits at the line feeds. Places and alphas stay as they are.
    void SetMainText(std::string_view composedText);

    // Stacks the lines around a height in their parent.
    void SetTextLinesPosition(float centerY);
    void Conceal();

    // Both are for the lines as they are now. Times are seconds.
    Anim MakeShowMainTextAnim(float time) const;
    Anim MakeHideMainTextAnim(float duration) const;

private:
    static float Spacing();

    SceneObjectsPool<Text> lines_;  // the last line first
};

}  // namespace lumbrel
