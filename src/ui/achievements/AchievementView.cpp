/*
 * Shows one achievement in a list row and handles its claim button. SetData runs Init, which finds
 * the controls once, then writes the fixed texts when the achievement's index changes and leaves
 * the changing parts to Refresh. A click goes through OnCompleteClick to the data's Complete and
 * then to the window, which announces the profit. Controls are tested before use, so a row lacking
 * some of them still shows the rest.
 */
#include "ui/achievements/AchievementView.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "economy/Util.h"
#include "meta/achievements/AchievementData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/achievements/AchievementWindow.h"
#include "ui/base/ZrButton.h"

namespace Tandem {
namespace {

template <class T>
void Show(const Platform::Handle<T>& control, bool shown) {
    if (T* c = control.Get()) c->gameObject().SetActive(shown);
}

// The description format with "{0}" replaced by `target`.
std::string FillTarget(std::string text, int32_t target) {
    const std::string value = std::to_string(target);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, value);
        // Continues after the inserted digits, so "Hit {0} of {0}" with 50 becomes "Hit 50 of 50"
        // in two steps.
        at += value.size();
    }
    return text;
}

}  // namespace

void AchievementView::Init(Platform::GameObject* row) {
    // SetData calls this for each fill of a recycled row; without the flag every fill would add
    // another click listener. A null row leaves the flag unset, so a later call can still do the
    // work.
    if (mInited || !row) return;
    mInited = true;
    ItemGO = row;
    Trans = &row->transform();
    txtReward = Util::GetChildControl<Platform::Text>(*row, "BG/Top/txtReward");
    txtDesc = Util::GetChildControl<Platform::Text>(*row, "BG/txtDesc");
    txtFill = Util::GetChildControl<Platform::Text>(*row, "BG/fillBg/Text");
    imgFill = Util::GetChildControl<Platform::UiImage>(*row, "BG/fillBg/fill");
    imgComplete = Util::GetChildControl<Platform::UiImage>(*row, "BG/imgComplete");
    btnComplete = Util::GetChildControl<ZrButton>(*row, "BG/btnGet");
    unActive = Util::GetChildControl<Platform::UiImage>(*row, "BG/btnGet/unActive");
    if (ZrButton* button = btnComplete.Get()) {
        // The listener holds a handle and not the bare pointer, so a click arriving after the view
        // is gone does nothing.
        Platform::Handle<AchievementView> self(this);
        mSubscriptions += button->onClick().AddListener([self] {
            if (AchievementView* view = self.Get()) view->OnCompleteClick();
        });
    }
}

void AchievementView::SetData(Platform::GameObject* row, AchievementData* achievement) {
    Init(row);
    data = achievement;
    if (!data) {
        ClearData();
        return;
    }
    const RefAchievement& ref = data->refAchievement();
    // A row refilled with the same achievement skips the text work. As the stored index starts at
    // 0, real indexes have to be non-zero for their texts to be written.
    if (ref.Index != achievementID) {
        achievementID = ref.Index;
        if (Platform::Text* reward = txtReward.Get()) reward->SetText(ProfitWords(ref.Profit));
        if (Platform::Text* desc = txtDesc.Get()) desc->SetText(FillTarget(ref.Desc, ref.Target()));
    }
    Refresh();
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(true);
}

void AchievementView::Refresh() {
    if (!data) return;
    const int32_t target = data->GetCondition();
    if (Platform::Text* fill = txtFill.Get())
        fill->SetText(fmt::format("{0}/{1}", data->CurValue(), target));
    if (Platform::UiImage* fill = imgFill.Get()) fill->SetFillAmount(data->GetProgress());
    Show(imgComplete, data->State() == AchievementState::Complete);
    Show(btnComplete, data->State() == AchievementState::Doing);
    // This image sits under the claim button's object, so it disappears with the button once the
    // achievement is complete.
    Show(unActive, !data->CanComplete());
}

void AchievementView::OnCompleteClick() {
    // The button is shown while the achievement is open, whether or not the target is reached, so
    // each click is checked here.
    if (!data || !data->CanComplete()) return;
    data->Complete();
    if (AchievementWindow* win = AchievementWindow::Instance())
        win->ShowComplete(factoryType, data->refAchievement().Profit);
}

void AchievementView::ClearData() {
    data = nullptr;
    // achievementID is kept, because the hidden row's texts still belong to that entry and can be
    // reused if it returns.
    if (Platform::GameObject* go = ItemGO.Get()) go->SetActive(false);
}

std::string AchievementView::ProfitWords(float profit) {
    // Whole percents where they are whole ("5%"), else one decimal ("2.5%").
    const double percent = std::round(static_cast<double>(profit) * 1000.0) / 10.0;
    // The rounding to tenths above makes this exact comparison work: 0.07 as a float is slightly
    // more than 0.07, but it rounds to 70, then 7.0, and prints as "7%". 0.125 gives 12.5 and
    // takes the decimal form.
    const bool whole = percent == std::floor(percent);
    if (whole) return fmt::format("Every hit pays {0:.0f}% more", percent);
    return fmt::format("Every hit pays {0:.1f}% more", percent);
}

}  // namespace Tandem
