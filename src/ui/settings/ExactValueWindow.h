#pragma once

#include <string>

#include "ui/base/BaseWindowWrapper.h"

namespace Tandem {

// The exact value behind a short number, shown while the player holds a finger on it: the
// full digits ("1,234,567 coins"), the short form it stood for, and what the notation's
// letters mean ("K = thousand, M = million, ..."). Closes when the finger lifts.
class ExactValueWindow : public BaseWindowWrapper<ExactValueWindow> {
public:
    // Fills the window with `value` (`what` names the unit, e.g. "coins") and opens it.
    static void Show(double value, const std::string& what);

    void LogicUpdate() override;

    std::string ValueText() const;
    std::string LegendText() const;

private:
    void SetText(const char* path, const std::string& text);
    std::string TextOf(const char* path) const;
};

}  // namespace Tandem
