#include "ui/shop/get_new_button.h"

#include "core/text/locale.h"
#include "engine/ui/text.h"

namespace lumbrel {
namespace {

constexpr float kSidePadding = 64;

}  // namespace

GetNewButton::GetNewButton(Text& buttonText) : buttonText_(buttonText), minWidth_(rectTransform().width()) {}

void GetNewButton::Awake() {
    Listen(Locale::onLanguageChanged, [this] { Refresh(); });
}

void GetNewButton::Refresh() {
    buttonText_.setText(Locale::GetString("Button_Continue"));
    rectTransform().Size(std::max(minWidth_, buttonText_.preferredWidth() + 2 * kSidePadding),
                         rectTransform().height());
}

}  // namespace lumbrel
