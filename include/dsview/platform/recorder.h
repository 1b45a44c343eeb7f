// A record of the graphics operations called, with their arguments, so
// tests can check what a drawable asked for as well as what the pixels show.
// Off unless a test turns it on; when off it costs one test per operation.
#pragma once

#include <string>
#include <vector>

namespace dsview {
namespace platform {

struct DrawOp {
    std::string name;       // "line", "outtextxy", "bar3d", ...
    std::vector<int> args;  // integer arguments in call order
    std::string text;       // the text of outtext / outtextxy
    int color = 0;          // drawing colour when the operation ran
    int fillColor = 0;      // fill colour when the operation ran

    bool operator==(const DrawOp& o) const {
        return name == o.name && args == o.args && text == o.text;
    }
};

void startRecording();
// Stops recording and hands over what was recorded.
std::vector<DrawOp> stopRecording();
namespace detail {
extern bool g_recording;
}  // namespace detail

// Every graphics operation asks this, so it is a plain load.
inline bool isRecording() { return detail::g_recording; }
const std::vector<DrawOp>& recordedOps();
void clearRecordedOps();

// Appends one operation; used by the graphics layer itself.
void recordOp(DrawOp op);

}  // namespace platform
}  // namespace dsview
