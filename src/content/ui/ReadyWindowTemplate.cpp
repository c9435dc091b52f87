#include "content/ui/ReadyWindowTemplate.h"

#include "battle/windows/OnboardingLine.h"
#include "battle/windows/ReadyWindow.h"
#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/ShapeLayout.h"
#include "ui/base/ZrButton.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr float kMargin = 16;
constexpr Vector2 kSummonSize{300, 100};  // the priced button, a little lower than its default
constexpr Vector2 kFightSize{196, 100};
constexpr float kBottom = 6;             // the buttons sit below the floor's front row
constexpr Vector2 kLevelSize{220, 64};   // clear of the side buttons
constexpr Vector2 kBossTagSize{76, 22};  // fits between the level text and the rows below
// The onboarding line: as wide as the banner strip above it.
constexpr Vector2 kOnboardingSize{228, 68};
constexpr float kOnboardingTop = -346;
constexpr Platform::Color kOnboardingBack{0.10f, 0.12f, 0.20f, 0.85f};
// The feature buttons: two rows of two between the side columns, under the level pill and
// level with the side buttons, above the banner line of the flash texts.
constexpr Vector2 kFeatureSize{112, 38};
constexpr Vector2 kFeatureStep{120, 46};
constexpr int kFeatureColumns = 2;
constexpr float kFeatureTop = -164;
constexpr Vector2 kFeatureHint{18, 18};
// On a wide screen the floor takes the middle: the feature buttons stand in one column left
// of the side buttons, a little larger, off the battle area.
constexpr float kWideFeatureScale = 1.25f;
constexpr Vector2 kWideFeatureAt{-16 - 132 - 24 - kFeatureSize.x * kWideFeatureScale / 2, -92};

// A red "BOSS" tag, hidden until a boss level: the ready window shows it.
Platform::UiImage* BossTag(const char* name, Platform::Transform* parent, Vector2 anchor,
                           Vector2 position) {
    Platform::UiImage* tag = Parts::Deco(name, parent, Parts::kFight, kBossTagSize);
    UiStyle::Place(&tag->gameObject(), anchor, {0.5f, 0.5f}, kBossTagSize, position);
    Platform::Text* label =
        UiStyle::Caption("Label", &tag->transform(), "BOSS", 18, kBossTagSize, {});
    UiStyle::Fill(&label->gameObject());
    tag->gameObject().SetActive(false);
    return tag;
}

void LevelBanner(Platform::Transform* root) {
    Platform::UiImage* pill = Parts::Deco("LevelPill", root, UiStyle::kPanel, kLevelSize);
    UiStyle::Place(&pill->gameObject(), {0.5f, 1}, {0.5f, 1}, kLevelSize, {0, -88});
    Parts::Title("TxtLevel", root, "LEVEL 1", 40, {0.5f, 1}, {0.5f, 1}, kLevelSize, {0, -88});
    // Across the pill's lower edge, under the level text and above the feature buttons.
    BossTag("BossTag", root, {0.5f, 1}, {0, -88 - kLevelSize.y});
}

void SideButtons(Platform::Transform* root) {
    Parts::Button("BtnMission", root, UiStyle::kPanel, {1, 1}, {1, 1}, {132, 72}, {-kMargin, -92},
                  "MISSIONS", 22);
    Platform::Transform* mission = root->Find("BtnMission");
    Platform::UiImage* dot = Parts::Deco("MissionHint", mission, Parts::kHint, {22, 22});
    UiStyle::Place(&dot->gameObject(), {1, 1}, {0.5f, 0.5f}, {22, 22}, {-6, -6});
    dot->gameObject().SetActive(false);
    Parts::Button("BtnHero", root, UiStyle::kPanel, {1, 1}, {1, 1}, {132, 72}, {-kMargin, -176},
                  "HEROES", 22);
}

// One feature button at the top centre of its parent; the window shows it only while its
// feature is on and moves it to its place among the shown ones.
Platform::Transform* FeatureButton(Platform::Transform* parent, const char* name,
                                   const char* label) {
    Tandem::ZrButton* button = Parts::Button(name, parent, UiStyle::kPanel, {0.5f, 1}, {0.5f, 1},
                                             kFeatureSize, {0, 0}, label, 18);
    button->gameObject().SetActive(false);
    return &button->transform();
}

// A notice dot on a button's top-right corner, hidden until the window shows it.
void HintDot(Platform::Transform* button, const char* name) {
    Platform::UiImage* dot = Parts::Deco(name, button, Parts::kHint, kFeatureHint);
    UiStyle::Place(&dot->gameObject(), {1, 1}, {0.5f, 0.5f}, kFeatureHint, {-5, -5});
    dot->gameObject().SetActive(false);
}

void FeatureButtons(Platform::Transform* root, ReadyWindow* window) {
    Platform::GameObject* row = Platform::UiFactory::CreateRect("FeatureBtns", root);
    const Vector2 area{kFeatureStep.x * kFeatureColumns, kFeatureStep.y * 2};
    UiStyle::Place(row, {0.5f, 1}, {0.5f, 1}, area, {0, kFeatureTop});
    auto* shape = row->AddComponent<Tandem::ShapeLayout>();
    shape->SetPlacements({{0.5f, 1}, {0.5f, 1}, {0, kFeatureTop}, 1.f},
                         {{1, 1}, {0.5f, 1}, kWideFeatureAt, kWideFeatureScale});
    Platform::Handle<ReadyWindow> win(window);
    shape->mOnShape = [win](bool) {
        if (ReadyWindow* w = win.Get()) w->RefreshFeatureBtns();
    };
    Platform::Transform* t = &row->transform();
    HintDot(FeatureButton(t, "BtnUpgrade", "UPGRADES"), "UpgradeHint");
    FeatureButton(t, "BtnShop", "SHOP");
    FeatureButton(t, "BtnSpin", "SPIN");
    HintDot(FeatureButton(t, "BtnAchievement", "TROPHIES"), "AchievementHint");
    window->mFeatureColumns = kFeatureColumns;
    window->mFeatureColumnsWide = 1;
    window->mFeatureStep = kFeatureStep;
}

// A marker pointing down at a button: a tutorial step's finger.
void Finger(Platform::Transform* root, const char* name, Vector2 anchor, Vector2 position) {
    Platform::UiImage* tag = Parts::Deco(name, root, UiStyle::kCoin, {110, 34});
    UiStyle::Place(&tag->gameObject(), anchor, {0.5f, 0}, {110, 34}, position);
    Platform::Text* label = UiStyle::Label("Label", &tag->transform(), "TAP", 24, {110, 34});
    label->SetColor(UiStyle::kScreen);
    tag->gameObject().SetActive(false);
}

// The first minute's line: between the button columns, under the banner strip, above the
// floor; the pointer passes through it to the heroes.
void Onboarding(Platform::Transform* root) {
    Platform::GameObject* holder = Platform::UiFactory::CreateRect("Onboarding", root);
    UiStyle::Fill(holder);
    Platform::UiImage* line =
        Parts::Deco("Line", &holder->transform(), kOnboardingBack, kOnboardingSize);
    UiStyle::Place(&line->gameObject(), {0.5f, 1}, {0.5f, 1}, kOnboardingSize, {0, kOnboardingTop});
    Platform::Text* txt =
        UiStyle::Caption("Txt", &line->transform(), "", 22,
                         {kOnboardingSize.x - 16, kOnboardingSize.y - 8}, {}, UiStyle::kCoin);
    auto* view = holder->AddComponent<OnboardingLine>();
    view->mLine = &line->gameObject();
    view->mTxt = txt;
    line->gameObject().SetActive(false);
}

void ActionButtons(Platform::Transform* root) {
    Tandem::CommonBtn* summon = CommonBtnTemplate::Create("BtnSummonHero", root, "SUMMON");
    UiStyle::Place(&summon->gameObject(), {0, 0}, {0, 0}, kSummonSize, {kMargin, kBottom});
    Tandem::ZrButton* fight = Parts::Button("BtnFight", root, Parts::kFight, {1, 0}, {1, 0},
                                            kFightSize, {-kMargin, kBottom}, "FIGHT", 40);
    // On a boss level the button says so, on a dark tag over its top edge.
    Platform::UiImage* boss =
        BossTag("BossBadge", &fight->transform(), {0.5f, 1}, {0, 0});  // across its top edge
    boss->SetColor(UiStyle::kPanel);
    Finger(root, "Finger", {0, 0}, {kMargin + kSummonSize.x / 2, kBottom + kSummonSize.y + 6});
    Finger(root, "FightFinger", {1, 0}, {-kMargin - kFightSize.x / 2, kBottom + kFightSize.y + 6});
}

}  // namespace

Platform::GameObject* ReadyWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("ReadyWindow", parent);
    Platform::Transform* t = &root->transform();
    LevelBanner(t);
    SideButtons(t);
    ActionButtons(t);
    Onboarding(t);
    // The player drags heroes on the floor while this window is open.
    Parts::FlowInfo(root, false);
    FeatureButtons(t, root->AddComponent<ReadyWindow>());
    return root;
}

void ReadyWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
