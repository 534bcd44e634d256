// A picture that leaves out the middle its opaque cover hides looks, in every frame of the cover's fades, as
// it would with that middle drawn.

#include <algorithm>
#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/game_fixture.h"

namespace lumbrel {
namespace {

// Of a channel, out of 255.
constexpr int kNoise = 2;
// Longer than any opening or closing.
constexpr int kMostFrames = 120;

class Fades : public GameTest {
protected:
    Fades() { options.size = {414, 736}; }

    static std::vector<Image*> CoveredPictures() {
        std::vector<Image*> covered;
        for (const SceneObject* root : Scene::roots()) {
            root->ForEachInTree<Image>([&](Image& image) {
                if (image.centerCovered) covered.push_back(&image);
            });
        }
        return covered;
    }

    static int LargestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) {
            const Color32 p = a.pixels()[i], q = b.pixels()[i];
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        return largest;
    }

    // Presses the button, then draws every frame until nothing is under way, once as it is and once with
    // the covered middles drawn too. Gives the largest difference of any frame.
    int PressAndCompareFrames(std::string_view button) {
        const Vec2 at = FindButton(button);
        driver().Down(0, at);
        driver().Up(0, at);

        const std::vector<Image*> covered = CoveredPictures();
        EXPECT_FALSE(covered.empty());
        int largest = 0;
        for (int frame = 0; frame < kMostFrames && (frame < 2 || Probe::IsBusy()); ++frame) {
            driver().Step();
            driver().Capture();  // where the scale of a label changed, its letters are sharp from the next
                                 // drawing
            const Bitmap lean = driver().Capture();
            for (Image* image : covered) image->centerCovered = false;
            largest = std::max(largest, LargestDifference(lean, driver().Capture()));
            for (Image* image : covered) image->centerCovered = true;
        }
        EXPECT_FALSE(Probe::IsBusy()) << "the fades of " << button << " have ended";
        return largest;
    }
};

TEST_F(Fades, TheMenuKeysAndTheShopCardShowNoHiddenSeamAsTheyComeAndGo) {
    Play({.position = {GameMode::Normal, 3, 0}});
    for (const char* const button : {"GameMenuButton", "[Button_Back]", "SkinsButton", "ShopContinue"}) {
        EXPECT_LE(PressAndCompareFrames(button), kNoise) << "after " << button;
        player().Settle();
    }
}

}  // namespace
}  // namespace lumbrel
