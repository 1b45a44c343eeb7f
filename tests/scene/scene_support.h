// What the scene tests share: nodes that stay put for a test, the pictures
// and drawing operations of a run of display calls, and where a label was
// drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/recorder.h"
#include "dsview/scene/scene.h"
#include "dsview/scene/sceneview.h"
#include "dsview/view/callstate.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace dsview {
namespace scenetest {

using testsupport::Picture;

constexpr int kBlue = 1, kGreen = 2, kMagenta = 5, kWhite = 15;
constexpr int kNew = 3, kChanged = 9, kGone = 8;

// Nodes made one at a time, as a program mallocs them; they stay where they
// are until the pool goes.
class Pool {
public:
    LNode* node(int data, LNode* next = nullptr) {
        m_Lists.push_back(LNode{data, next});
        return &m_Lists.back();
    }
    // A list of the values, in order.
    LNode* list(const std::vector<int>& values) {
        LNode* head = nullptr;
        LNode* last = nullptr;
        for (int v : values) {
            LNode* p = node(v);
            (last ? last->next : head) = p;
            last = p;
        }
        return head;
    }
    BiTNode* tree(char data, BiTNode* l = nullptr, BiTNode* r = nullptr) {
        m_Trees.push_back(BiTNode{data, l, r});
        return &m_Trees.back();
    }

private:
    std::deque<LNode> m_Lists;
    std::deque<BiTNode> m_Trees;
};

// The n-th node of a list, from 0.
inline LNode* nth(LNode* head, int n) {
    while (n-- > 0) head = head->next;
    return head;
}

// One display call's first screen and what was drawn on it.
struct Shot {
    Picture picture;
    std::vector<platform::DrawOp> ops;

    // Where the text was drawn, in the order drawn.
    std::vector<Point> textsAt(const std::string& text) const {
        std::vector<Point> at;
        for (const auto& op : ops)
            if (op.name == "outtextxy" && op.text == text) at.push_back(Point{op.args[0], op.args[1]});
        return at;
    }
    // The one place of a label; fails the test when it is not drawn once.
    Point label(const std::string& text) const {
        const std::vector<Point> at = textsAt(text);
        EXPECT_EQ(at.size(), 1u) << "the label " << text;
        return at.empty() ? Point{-100, -100} : at[0];
    }
    // The pixels of colour just above and just below the box of a node
    // whose label (width pixels wide) stands at p: where the frame of a
    // change mark runs, 2 to 3 pixels outside the box, and no link does.
    int around(Point p, int width, int colour) const {
        return picture.count(colour, Rect{p.x - 20, p.y - 7, p.x + width + 20, p.y - 4}) +
               picture.count(colour, Rect{p.x - 20, p.y + 12, p.x + width + 20, p.y + 15});
    }
};

// A fresh directory, removed with what it holds when the test is done with it.
class TempDir {
public:
    TempDir() : m_Path(testsupport::makeTempDir()) {}
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_Path; }
    std::string operator+(const char* name) const { return m_Path + name; }

private:
    std::string m_Path;
};

// Runs each step (one display call each) headless with no key, so each
// shows its first screen and goes; keys, when given, go to the first.
inline std::vector<Shot> shoot(const std::vector<std::function<void()>>& steps, const std::string& keys = "") {
    const TempDir dir;
    testsupport::useHeadless(keys, dir.path());
    std::vector<Shot> shots;
    int before = 0;
    for (const auto& step : steps) {
        platform::startRecording();
        step();
        Shot shot;
        shot.ops = platform::stopRecording();
        const int now = platform::snapshotCount();
        if (now > before) {
            char name[32];
            std::snprintf(name, sizeof name, "/%04d.png", before + 1);
            shot.picture = Picture::load(dir + name);
        }
        before = now;
        shots.push_back(std::move(shot));
    }
    return shots;
}

// The scene laid out as a display call with these marks lays it out, for
// where its bands and boxes went.
inline std::unique_ptr<SceneView> layOut(const std::vector<SceneRoot>& roots, const Marks& marks = {}) {
    testsupport::useHeadless();
    CallState state;
    state.marks = marks;
    CallState::Scope scope(&state);
    Scene scene(roots, &state.marks, false);
    return std::make_unique<SceneView>(scene, nullptr, true);
}

}  // namespace scenetest
}  // namespace dsview
