#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Script.h"
#include "platform/render/InputEvent.h"

namespace Platform {

// Everything a run took from outside, frame by frame, so that a headless run can play it
// again to the same save and log: the start (settings, screen size, the wall clock at start,
// the save it began with) and, per frame, its frame time, the window's input events and the
// script lines run. A text file:
//
//   pylon-recording 1
//   version 0.1.0
//   clock 63900001234           wall clock at start, seconds since 0001-01-01
//   screen 540 960              drawable size at start
//   arg --seed                  the run's own settings, one word a line
//   save 53514c69...            the save file it began with, as hex (empty: none)
//   f 0.016667                  a frame and its time; the lines below belong to it
//   e 0 120.5 300 0             an input event: type, x, y, button (pointer events)
//   e 3 0 Space                 type, repeat, key name (key events); e 7 W H (resize)
//   s 12 tap 100 200            a script line: its line number, command and words
struct Recording {
    struct Frame {
        float dt = 0;
        std::vector<InputEvent> events;
        std::vector<Script::Line> lines;
    };
    std::string version;
    double clockStart = 0;
    int width = 0, height = 0;
    std::vector<std::string> args;
    std::string save;  // bytes of the save file at start
    std::vector<Frame> frames;

    // Reads a recording; none with `error` set ("LINE: reason") when it is not one.
    static std::optional<Recording> Load(const std::string& path, std::string& error);
};

// Writes a recording as the run goes; each frame is flushed when the next begins, so a crash
// or a report mid-run keeps all but the frame under way.
class RecordingWriter {
public:
    RecordingWriter() = default;
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Opens `path` (replaced) and writes the start; false when it cannot be written.
    bool Open(const std::string& path, const Recording& start);
    bool IsOpen() const { return mFile != nullptr; }
    const std::string& Path() const { return mPath; }
    void BeginFrame(float dt);
    void Event(const InputEvent& event);
    void Line(const Script::Line& line);
    void Flush();
    void Close();

private:
    std::FILE* mFile = nullptr;
    std::string mPath;
};

}  // namespace Platform
