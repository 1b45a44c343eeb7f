/*
 * Keeps the on switch and the list of drawing operations together in one function-local static, so
 * the functions here share a single recording. Starting clears what was left over; stopping hands
 * the list to the caller and leaves an empty one.
 */
#include "dsview/platform/recorder.h"

#include <utility>

namespace dsview {
namespace platform {

namespace {

struct Recorder {
    bool on = false;
    std::vector<DrawOp> ops;
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

}  // namespace

void startRecording() {
    recorder().ops.clear();
    recorder().on = true;
}

std::vector<DrawOp> stopRecording() {
    recorder().on = false;
    return std::exchange(recorder().ops, {});
}

bool isRecording() { return recorder().on; }

const std::vector<DrawOp>& recordedOps() { return recorder().ops; }

void clearRecordedOps() { recorder().ops.clear(); }

void recordOp(DrawOp op) {
    if (recorder().on) recorder().ops.push_back(std::move(op));
}

}  // namespace platform
}  // namespace dsview
