/*
 * Collects drawing operations in one process-wide list while a flag is on. Starting empties the
 * list, stopping moves its contents out to the caller, and an operation that arrives while the
 * flag is off is dropped.
 */
#include "dsview/platform/recorder.h"

#include <utility>

namespace dsview {
namespace platform {

namespace {

std::vector<DrawOp>& ops() {
    static std::vector<DrawOp> recorded;
    return recorded;
}

}  // namespace

namespace detail {
bool g_recording = false;
}  // namespace detail

void startRecording() {
    ops().clear();
    detail::g_recording = true;
}

std::vector<DrawOp> stopRecording() {
    detail::g_recording = false;
    return std::exchange(ops(), {});
}

const std::vector<DrawOp>& recordedOps() { return ops(); }

void clearRecordedOps() { ops().clear(); }

void recordOp(DrawOp op) {
    if (detail::g_recording) ops().push_back(std::move(op));
}

}  // namespace platform
}  // namespace dsview
