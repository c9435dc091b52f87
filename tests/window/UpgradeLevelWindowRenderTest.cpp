/*
 * Opens the level-up window with two hero rows, draws it with the real renderer and counts
 * coloured pixels to see where the two models appear. SetUp registers a red and a blue block as
 * show models, and each row names one of them, so a pixel's colour tells which model it belongs
 * to. The test compares those pixels with the screen rectangles of the window's model views, then
 * presses OK and expects both colours to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/roster/RefHero.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/ObjectPool.h"
#include "support/GameUiFixture.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/UIRootTwoD.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;

// Far enough from pure red and pure blue that CountColour never takes the background for a model.
const Color kBackground = Color::Rgb(40, 120, 60);

// The level-up window drawn by the real renderer over an opaque full-screen panel on the
// normal layer (as the end window lies under it after a won boss fight).
class UpgradeLevelWindowRenderTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // Opened after the base fixture is up and before anything is drawn; if it fails, the test
        // body does not run.
        ASSERT_TRUE(mGl.OpenForScene()) << mGl.mError;
        Tandem::ObjectPool::Instance().Init();
        MakeMainCamera(kBackground, {0, 10, -10});
        Show("Red", {1, 0, 0, 1});
        Show("Blue", {0, 0, 1, 1});
    }

    // A show model: a flat-coloured block standing on its origin.
    static void Show(const std::string& name, Color color) {
        // The path ends in the name a row carries in ShowPrefab. The lambda runs later, whenever a
        // copy is built, so it captures the name and colour by value.
        Platform::Templates::Register("Pylon/Hero/" + name, [name,
                                                             color](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create(name, parent);
            Platform::GameObject* model = Platform::GameObject::Create("Model", &go->transform());
            // The block is 1.2 high and centred at 0.6, so it reaches from 0 to 1.2 above the
            // root, as a character standing on its feet would.
            model->transform().SetLocalPosition({0, 0.6f, 0});
            model->transform().SetLocalScale({0.8f, 1.2f, 0.8f});
            auto* mesh = model->AddComponent<Platform::MeshRenderer>();
            mesh->SetColor(color);
            mesh->SetLit(false);
            return go;
        });
    }
    // Sets only the level and the show model's name; the other fields keep their defaults.
    static Pylon::RefPtr<Pylon::RefHero> Row(int level, const std::string& show) {
        auto row = std::make_shared<Pylon::RefHero>();
        row->HeroLevel = level;
        row->ShowPrefab = show;
        return row;
    }
    Image Draw() {
        Platform::RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }
    static Rect WorldRect(const Platform::Component* c) {
        return c->GetComponent<Platform::RectTransform>()->WorldRect();
    }
    // Pixels of about `colour` inside (and outside) `r` (canvas coordinates).
    struct Count {
        int inside = 0, outside = 0;
    };
    // Goes over the whole image, so a model that spills out of its frame, or shows up in the other
    // one, is counted as outside.
    static Count CountColour(const Image& image, Color colour, const Rect& r) {
        Count n;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (!Near(image.At(x, y), colour, 0.15f)) continue;
                // Takes the pixel's centre and flips the row to canvas coordinates: row 0 of a
                // 960-row image becomes y = 959.5.
                const Platform::Vector2 p{x + 0.5f, image.Height() - 1 - y + 0.5f};
                (r.Contains(p) ? n.inside : n.outside)++;
            }
        }
        return n;
    }

    GlTestContext mGl;
};

TEST_F(UpgradeLevelWindowRenderTest, BothModelsShowInTheirFramesAboveThePanelsBelow) {
    Tandem::UIRootTwoD* root = Tandem::UIRootTwoD::GetOrCreate();
    ASSERT_NE(root, nullptr);
    Platform::UiImage* under = Platform::UiFactory::CreateImage(
        "Under", &root->normalCanvas->transform(), Color::Rgb(90, 90, 90));
    // Covers the whole screen, so models drawn beneath the normal layer would be hidden and the
    // counts below would fall to zero.
    under->GetComponent<Platform::RectTransform>()->Stretch();

    Pylon::UpgradeLevelWindow::OpenWindow(Row(1, "Red"), Row(2, "Blue"));
    // Gives the window half a second of game time to open and put its models in place before the
    // picture is taken.
    RunFor(0.5f);
    Pylon::UpgradeLevelWindow* win = Pylon::UpgradeLevelWindow::Instance();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->hasOpen);
    Image image = Draw();

    // Read only after the window has run, so that the rectangles match the layout that gets drawn.
    const Rect cur = WorldRect(win->mModelCur.Get());
    const Rect next = WorldRect(win->mModelNext.Get());
    const Count red = CountColour(image, {1, 0, 0, 1}, cur);
    const Count blue = CountColour(image, {0, 0, 1, 1}, next);
    EXPECT_GT(red.inside, 2000) << "the old level's model in its frame";
    EXPECT_EQ(red.outside, 0);
    EXPECT_GT(blue.inside, 2000) << "the new level's model in its frame";
    EXPECT_EQ(blue.outside, 0);
    // Upright: the block stands on the lower part of its frame.
    int lowest = 1 << 30, highest = -1;
    // Finds the lowest and highest red pixel in the columns of the old level's frame. The start
    // values lie outside any image, so with no red at all both checks below fail.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = static_cast<int>(cur.x); x < static_cast<int>(cur.x + cur.width); ++x) {
            if (!Near(image.At(x, y), {1, 0, 0, 1}, 0.15f)) continue;
            const int cy = image.Height() - 1 - y;
            lowest = std::min(lowest, cy);
            highest = std::max(highest, cy);
        }
    }
    // A model picture shown upside down would put the block in the upper part: its lowest pixel
    // would no longer be 30 below the middle.
    const float middle = cur.y + cur.height * 0.5f;
    EXPECT_LT(lowest, middle - 30) << "feet low in the frame";
    EXPECT_GT(highest, middle) << "head above the middle";

    // OK: the models go back to the pool and nothing of them is drawn any more.
    win->OnBtnOK();
    RunFor(0.5f);
    image = Draw();
    // The rectangle is the whole 540 x 960 screen, so inside counts every pixel of the colour,
    // wherever it is.
    EXPECT_EQ(CountColour(image, {1, 0, 0, 1}, {0, 0, 540, 960}).inside, 0);
    EXPECT_EQ(CountColour(image, {0, 0, 1, 1}, {0, 0, 540, 960}).inside, 0);
}

}  // namespace
}  // namespace PylonTest
