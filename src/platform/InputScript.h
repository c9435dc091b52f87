#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

// The script commands that stand in for a player's hands in a headless run:
//
//   press X Y     the primary button goes down at (X, Y)
//   move X Y      the pointer moves to (X, Y) (dragging when pressed)
//   release X Y   the button goes up at (X, Y)
//   tap X Y       press and release at (X, Y) in the same frame
//   click PATH    press and release on the centre of the UI object at the scene path PATH,
//                 e.g. "UIRoot/Canvas2/Win_ReadyWindow/BtnFight"; a warning names the object
//                 that is actually on top when the centre is covered
//   key NAME      the key goes down and up (names as the window reports them: "Escape", "A")
//   screenshot FILE   saves the next frame drawn as PNG; an error in a run without a renderer
//
// X and Y are pixels read off a screenshot: origin at the top-left corner, y downwards,
// fractions allowed. They become input positions (origin bottom-left, y up) as
// (X, Screen::Height() - 1 - Y), the same conversion the window applies to its pointer.
class InputScript {
public:
    static void RegisterScriptCommands();

    // The commands themselves; each returns an empty string on success, else the reason.
    static std::string Press(const std::vector<std::string>& args);
    static std::string Move(const std::vector<std::string>& args);
    static std::string Release(const std::vector<std::string>& args);
    static std::string Tap(const std::vector<std::string>& args);
    static std::string Click(const std::vector<std::string>& args);
    static std::string Key(const std::vector<std::string>& args);
    static std::string Screenshot(const std::vector<std::string>& args);

    // Screenshot pixels (top-left origin) to input pixels (bottom-left origin), and back.
    static Vector2 FromTopLeft(Vector2 topLeft);
    static Vector2 ToTopLeft(Vector2 input);
    // Where a click on the UI object at `path` lands (input pixels); the reason when it cannot.
    static std::string ClickPoint(const std::string& path, Vector2& point);
};

}  // namespace Platform
