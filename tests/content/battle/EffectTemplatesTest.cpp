#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/battle/EffectTemplates.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "support/HeadlessFixture.h"
#include "ui/hud/Txt3DModule.h"

namespace PylonTest {
namespace {

using Pylon::EffectTemplates;

class EffectTemplatesTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        EffectTemplates::Register();
    }
    static std::string ModelPath(char c) {
        return std::string(Tandem::Txt3DModule::kNumPool) + "/" +
               (c == '.' ? std::string("dot") : std::string(1, c));
    }
};

// Whatever amount a hit earns, the 3D text finds a model for every character it shows.
TEST_F(EffectTemplatesTest, EveryCharacterOfAShortAmountHasAModel) {
    for (bool showDecimal : {false, true}) {
        for (double v = 0.004; v < 1e300; v *= 7.3) {
            const std::string text = "+" + Tandem::Util::ShortStr(v, showDecimal);
            for (char c : text) {
                EXPECT_TRUE(Platform::Templates::Has(ModelPath(c))) << text << " needs " << c;
            }
        }
    }
    for (char c : EffectTemplates::NumChars())
        EXPECT_TRUE(Platform::Templates::Has(ModelPath(c))) << c;
}

// Laid out by the data manager's widths, neighbouring characters never overlap.
TEST_F(EffectTemplatesTest, EveryModelFitsInsideItsCharacterWidth) {
    const Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    const float half = EffectTemplates::kGlyphPixel * 0.5f;
    for (char c : EffectTemplates::NumChars()) {
        Platform::GameObject* model = Platform::Templates::Instantiate(ModelPath(c));
        ASSERT_NE(model, nullptr) << c;
        const auto blocks = model->ChildObjects();
        EXPECT_FALSE(blocks.empty()) << c;
        float reach = 0;
        for (Platform::GameObject* block : blocks) {
            const Platform::Transform& t = block->transform();
            reach = std::max(reach, std::abs(t.LocalPosition().x) + t.LocalScale().x * 0.5f);
            EXPECT_LE(std::abs(t.LocalPosition().y), 3 * EffectTemplates::kGlyphPixel + half) << c;
        }
        EXPECT_LE(reach * Tandem::Txt3DModule::kCharScale, data->GetSpace(c) * 0.5f + 1e-4f) << c;
    }
}

// Turned half round as the 3D text turns every character, a model reads left to right: the
// foot of the "7" ends up on the reader's left.
TEST_F(EffectTemplatesTest, ATurnedModelReadsLeftToRight) {
    Platform::GameObject* text = Platform::GameObject::Create("Text");
    Platform::GameObject* seven =
        Platform::Templates::Instantiate(ModelPath('7'), &text->transform());
    seven->transform().SetLocalEulerAngles({0, 180, 0});
    Platform::GameObject* foot = nullptr;
    for (Platform::GameObject* block : seven->ChildObjects()) {
        if (!foot || block->transform().Position().y < foot->transform().Position().y) foot = block;
    }
    ASSERT_NE(foot, nullptr);
    EXPECT_LT(foot->transform().Position().x, 0.f);
}

}  // namespace
}  // namespace PylonTest
