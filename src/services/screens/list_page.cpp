/*
 * Lays out a scrolling list for the room it has. Fit runs at every Show and every LateUpdate, but
 * refills the content only when the number of columns differs from `filledColumns_`.
 */
#include "services/screens/list_page.h"

#include <utility>

#include "engine/ui/scroll_view.h"
#include "services/screens/overlay.h"

namespace lumbrel {
namespace {

// In landscape the canvas makes everything smaller.
constexpr float kLandscapeScale = 1.5f;
constexpr float kSideMargin = 32;

// The last column has no gap after it: two columns take 2 * 780 - 16 = 1544.
constexpr float Width(int columns) {
    return columns * (ListPage::kColumnWidth + ListPage::kGap) - ListPage::kGap;
}

}  // namespace

void ListPage::Show() {
    // No layout has 0 columns, so Fit is sure to refill the list and scroll it to the top.
    filledColumns_ = 0;
    parts_.overlay.Show();
    Fit();
}

void ListPage::Fit() {
    const Vec2 room = parts_.sheet.parentRect()->size();
    const float scale = room.x > room.y ? kLandscapeScale : 1;
    // Two columns need 1544 + 64 = 1608 units after scaling, so a landscape room must be 2412
    // wide.
    const int columns = room.x / scale >= Width(2) + 2 * kSideMargin ? 2 : 1;
    if (const Vec2 size(Width(columns), room.y / scale); size != parts_.sheet.size())
        parts_.sheet.setSize(size);
    if (parts_.sheet.localScale().x != scale) parts_.sheet.setLocalScale(Vec3(scale));
    if (std::exchange(filledColumns_, columns) == columns) return;

    parts_.content.DestroyChildren();
    parts_.content.setSize({Width(columns), 0});
    parts_.content.setSize({Width(columns), fill_(parts_.content, columns)});
    parts_.scrollView.setVerticalNormalizedPosition(1);
}

}  // namespace lumbrel
