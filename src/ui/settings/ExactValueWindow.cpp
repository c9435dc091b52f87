/*
 * Fills a small window with a number's full and short forms and closes it on release. Show writes
 * the labels before opening, so the window does not appear with the previous number. After that
 * LogicUpdate alone closes it, by polling the pointer and not by waiting for an event from the
 * pressed number.
 */
#include "ui/settings/ExactValueWindow.h"

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace Tandem {

void ExactValueWindow::Show(double value, const std::string& what) {
    ExactValueWindow* win = Instance();
    // Without an instance the request is dropped and nothing is logged.
    if (!win) return;
    const std::string exact = Util::ExactStr(value) + (what.empty() ? "" : " " + what);
    win->SetText("Root/BG/txtValue", exact);
    win->SetText("Root/BG/txtShort", "shown as " + Util::ShortStr(value, false));
    win->SetText("Root/BG/txtLegend", Util::NotationLegend(Util::Notation()));
    Platform::Log::Info("ExactValue {0}", exact);
    OpenWindow();
}

void ExactValueWindow::LogicUpdate() {
    // Checks whether the button is held, not whether it was just released, so a release before the
    // first update still closes the window.
    if (!Platform::Input::GetMouseButton(0)) CloseWindow();
}

std::string ExactValueWindow::ValueText() const {
    return TextOf("Root/BG/txtValue");
}
std::string ExactValueWindow::LegendText() const {
    return TextOf("Root/BG/txtLegend");
}

void ExactValueWindow::SetText(const char* path, const std::string& text) {
    if (auto* label = Util::GetChildControl<Platform::Text>(gameObject(), path)) {
        label->SetText(text);
    }
}

std::string ExactValueWindow::TextOf(const char* path) const {
    const auto* label = Util::GetChildControl<Platform::Text>(gameObject(), path);
    // A missing label reads as an empty string, just as SetText skips one.
    return label ? label->GetText() : std::string();
}

}  // namespace Tandem
