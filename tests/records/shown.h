// What a display call showed, run headless: its first snapshot, the texts it
// drew in order, and what it wrote to standard error.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dsview/array/arraymodel.h"
#include "dsview/chain/chainmodel.h"
#include "dsview/glist/glistmodel.h"
#include "dsview/sparse/crossmodel.h"
#include "dsview/sparse/sparsemodel.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/platform/recorder.h"
#include "support/test_support.h"

namespace recordstest {

struct Shown {
    dsview::platform::RgbImage shot;
    std::vector<std::string> texts;  // every outtextxy, hint bar included
    std::vector<std::vector<int>> rects;  // the corners of every rectangle of the last view shown
    std::string err;
    std::string out;
};

// Runs call (one display call) with the key script keys and keeps snapshot
// number `snapshot`.
template <typename Call>
Shown shownBy(Call call, const std::string& keys = "", int snapshot = 1) {
    Shown s;
    const std::string dir = dsview::testsupport::makeTempDir();
    dsview::testsupport::useHeadless(keys, dir);
    dsview::platform::startRecording();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    call();
    std::fflush(stdout);
    s.out = ::testing::internal::GetCapturedStdout();
    s.err = ::testing::internal::GetCapturedStderr();
    for (const auto& op : dsview::platform::stopRecording())
        if (op.name == "outtextxy") s.texts.push_back(op.text);
        else if (op.name == "rectangle") s.rects.push_back(op.args);
        else if (op.name == "initgraph") s.rects.clear();
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", snapshot);
    if (dsview::platform::snapshotCount() >= snapshot) s.shot = dsview::testsupport::loadPng(dir + name);
    return s;
}

inline bool samePixels(const dsview::platform::RgbImage& a, const dsview::platform::RgbImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return false;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
            return false;
    return true;
}

// The same structures kept in our own records (in a file of their own, so
// that the learner's declarations of the same names can be tested beside).
Shown ourList(const std::vector<int>& values, bool doubly, bool circular = false);
// A binary tree of our BiTNodes typed in preorder, '#' for an empty child.
Shown ourTree(const std::string& preorder, const std::string& keys = "", int snapshot = 1);

// A graph in our records: n vertices of values 10 + i, and arcs (an
// undirected kind takes each as an edge) in the order given, each new node
// at the head of its chains as the textbook algorithms insert them.
struct ArcSpec {
    int tail;
    int head;
    int weight;
};
enum class Form { Matrix, List, Orthogonal, Multi };
dsview::GraphModel ourGraphModel(Form form, int kind, int n, const std::vector<ArcSpec>& arcs);
Shown ourGraph(Form form, int kind, int n, const std::vector<ArcSpec>& arcs, const std::string& keys = "",
               int snapshot = 1);
// The same graph read from our record but drawn as a learner's graph is
// (GraphModel::ownRecord false: the circle fitted, each arc's own ends):
// what a learner's record of the same graph must show.
Shown ourGraphAsLearners(Form form, int kind, int n, const std::vector<ArcSpec>& arcs);

// A structure kept in an array, drawn from a model built by hand (the
// reference the learner's declarations are compared with).
Shown ourModel(const dsview::ArrayModel& model, const std::string& keys = "", int snapshot = 1);
Shown ourModel(const dsview::ChainModel& model, const std::string& keys = "", int snapshot = 1);
Shown ourModel(const dsview::SparseModel& model, const std::string& keys = "", int snapshot = 1);
Shown ourModel(const dsview::CrossModel& model, const std::string& keys = "", int snapshot = 1);
Shown ourModel(const dsview::GListModel& model, const std::string& keys = "", int snapshot = 1);

// The arcs of a model as "from-to:weight" ("!" after a red one), in order.
std::vector<std::string> arcTexts(const dsview::GraphModel& m);

}  // namespace recordstest
