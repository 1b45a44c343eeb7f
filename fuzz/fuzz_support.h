// What the fuzz targets share: the settings put back to their defaults (or
// drawn from the input, extremes included) before every input, keys drawn
// from the input for the headless backend, and a quiet standard output.
// Nothing is written to disk: no snapshot directory is ever set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "dsview/graph/cgraph.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/list/listbase.h"
#include "dsview/show.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"
#include "platform/input/key.h"
#include "platform/platform_state.h"

namespace dsview {
namespace fuzz {

// A fault that the sanitizers cannot see: libFuzzer reports the abort as a
// crash and keeps the input.
#define FUZZ_CHECK(cond)                                                                         \
    do {                                                                                         \
        if (!(cond)) {                                                                           \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

// Reads the input front to back, so that a seed can be written by hand; past
// its end every read gives 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}

    std::size_t remaining() const { return m_Size - m_Pos; }

    unsigned byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0u; }

    // lo..hi from one byte when the range fits it, else from four.
    int intIn(int lo, int hi) {
        const long long span = static_cast<long long>(hi) - lo + 1;
        unsigned long long v = byte();
        if (span > 256) {
            for (int i = 0; i < 3; ++i)
                v = v << 8 | byte();
        }
        return static_cast<int>(lo + static_cast<long long>(v % static_cast<unsigned long long>(span)));
    }

private:
    const std::uint8_t* m_Data;
    std::size_t m_Size;
    std::size_t m_Pos = 0;
};

// Every static setting a view reads, with its default.
struct Setting {
    int* ref;
    int value;
};

inline std::vector<Setting> allSettings() {
    return {{&DsConfig::lineClr, 1},           {&DsConfig::textClr, 2},        {&DsConfig::nodeMinLen, 30},
            {&WinView::m_BkClr, 15},           {&WinView::leftMargin, 20},     {&WinView::rightMargin, 20},
            {&WinView::topMargin, 30},         {&ListBase::rowInterval, 30},   {&ListBase::arrowLen, 20},
            {&CGraph::GraphNodeDistance, 250}, {&CGraph::UserDefinedRadius, 0},
            {&StorageView::arrowLength, 24},   {&StorageView::rowInterval, 18}};
}

inline void resetSettings() {
    for (const Setting& s : allSettings())
        *s.ref = s.value;
}

// Each setting at its default, 0, 9999 (the dialog's extremes) or any
// value the dialog can store.
inline void settingsFrom(Reader& in) {
    for (const Setting& s : allSettings()) {
        switch (in.intIn(0, 3)) {
            case 0:
                *s.ref = s.value;
                break;
            case 1:
                *s.ref = 0;
                break;
            case 2:
                *s.ref = 9999;
                break;
            default:
                *s.ref = in.intIn(0, 9999);
                break;
        }
    }
}

// The keys a user can press in a view or the dialog, and a few it ignores;
// the paging keys, the overview, the help and drags of the mouse come last,
// so that the bytes of the first 24 keys keep their meaning in the seeds.
inline platform::Key keyFrom(unsigned char b) {
    static const platform::Key kKeys[] = {
        {1, 27},   {28, 13},  {15, 9},   {14, 8},   {72, 0},   {80, 0},   {75, 0},  {77, 0},
        {24, 'o'}, {11, '0'}, {2, '1'},  {3, '2'},  {4, '3'},  {5, '4'},  {6, '5'}, {7, '6'},
        {8, '7'},  {9, '8'},  {10, '9'}, {57, ' '}, {30, 'a'}, {24, 'O'}, {71, 0},  {1, 0},
        {73, 0},   {81, 0},   {79, 0},   {59, 0},   {44, 'z'}, {35, 'h'}, {255, 0}, {255, 0},
        {31, 's'},
    };
    platform::Key key = kKeys[b % (sizeof kKeys / sizeof kKeys[0])];
    if (key.scan == 255) {
        // A drag of up to 80 picture pixels either way.
        key.dx = static_cast<int>((b * 7u) % 161u) - 80;
        key.dy = static_cast<int>((b * 13u) % 161u) - 80;
    }
    return key;
}

// At most maxKeys keys from the input; once they are used up every read
// gets Esc, so each run ends.
inline void headlessKeysFrom(Reader& in, std::size_t maxKeys) {
    std::vector<platform::Key> keys;
    const std::size_t n = static_cast<std::size_t>(in.intIn(0, static_cast<int>(maxKeys)));
    for (std::size_t i = 0; i < n && in.remaining() > 0; ++i)
        keys.push_back(keyFrom(static_cast<unsigned char>(in.byte())));
    platform::configureHeadless(std::move(keys), "");
}

// Marks for the next display call, read after everything else of an input
// (so that the seeds keep their meaning): pointers onto any of nodes, null
// or a stranger, highlights in any colour, vertex marks and arcs by any
// index around 0..vertexCount, names and a caption of any bytes.
inline void marksFrom(Reader& in, const std::vector<const void*>& nodes, int vertexCount) {
    static const int kStranger = 0;
    clearMarks();
    const int count = in.intIn(0, 12);
    auto node = [&]() -> const void* {
        const unsigned b = in.byte();
        if (b == 0) return nullptr;
        if (b == 1 || nodes.empty()) return &kStranger;
        return nodes[(b - 2) % nodes.size()];
    };
    auto vertex = [&] { return in.intIn(-3, vertexCount + 3); };
    auto text = [&] {
        std::string t;
        for (int len = in.intIn(0, 30); len > 0 && in.remaining() > 0; --len) t += static_cast<char>(in.byte());
        return t;
    };
    for (int i = 0; i < count && in.remaining() > 0; ++i) {
        switch (in.intIn(0, 5)) {
            case 0:
                caption(text());
                break;
            case 1: {
                const std::string name = text();
                point(name.c_str(), node());
                break;
            }
            case 2:
                highlight(node(), in.intIn(INT_MIN, INT_MAX));
                break;
            case 3: {
                const std::string name = text();
                pointVertex(name.c_str(), vertex());
                break;
            }
            case 4:
                highlightVertex(vertex(), in.intIn(0, 9999));
                break;
            default: {
                const int from = vertex();
                highlightArc(from, vertex(), in.intIn(0, 9999));
                break;
            }
        }
    }
}

// "No vertex!!" and the like would fill libFuzzer's log.
inline void quietStdout() {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
}

}  // namespace fuzz
}  // namespace dsview
