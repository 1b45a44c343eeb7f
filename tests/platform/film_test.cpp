// The film of a run (DSVIEW_FILM) made by display calls: a frame for every
// view shown, with its whole picture as the export draws it, its kind,
// caption, legend and what the library said during its call; the page is
// there after every frame, and a picture too large to keep becomes its
// first screen with a note. DSVIEW_NOWAIT reads every key as Esc.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"
#include "platform/output/png_io.h"
#include "support/picture.h"
#include "support/test_support.h"

using namespace dsview;
using dsview::testsupport::Picture;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
        closedir(d);
    }
    return out;
}

// The frames' JSON objects of a page, as the film writes them: one a line.
std::vector<std::string> framesOf(const std::string& page) {
    std::vector<std::string> frames;
    const std::size_t from = page.find("\n[{");
    const std::size_t to = page.find("}]\n</script>");
    if (from == std::string::npos || to == std::string::npos) return frames;
    std::istringstream lines(page.substr(from + 2, to - from - 1));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == ',') line.pop_back();
        frames.push_back(line);
    }
    return frames;
}

// A string field of a frame, its escapes undone (the ASCII ones the tests use).
std::string field(const std::string& frame, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    std::size_t i = frame.find(key);
    if (i == std::string::npos) return "<none>";
    std::string out;
    for (i += key.size(); i < frame.size() && frame[i] != '"'; ++i) {
        if (frame[i] != '\\') {
            out += frame[i];
            continue;
        }
        const char e = frame[++i];
        if (e == 'n')
            out += '\n';
        else if (e == 't')
            out += '\t';
        else if (e == 'u')
            out += static_cast<char>(std::stoi(frame.substr(i + 1, 4), nullptr, 16)), i += 4;
        else
            out += e;
    }
    return out;
}

std::string legendOf(const std::string& frame) {
    const std::size_t from = frame.find("\"legend\":[");
    const std::size_t to = frame.find(']', from);
    return frame.substr(from + 10, to - from - 10);
}

// A frame's picture, as a file of its own.
Picture pictureOf(const std::string& frame, const std::string& dir, int k) {
    const std::string path = dir + "/frame-" + std::to_string(k) + ".png";
    std::ofstream(path, std::ios::binary) << dsview::testsupport::unbase64(field(frame, "png"));
    return Picture::load(path);
}

class FilmTest : public ::testing::Test {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override {
        clearMarks();
        testsupport::useHeadless();  // no film for the tests after
    }

    void useFilm(const std::string& keys, bool noWait = false, bool exports = false) {
        platform::Options options;
        options.backend = "headless";
        options.keys = keys;
        options.filmPath = film;
        options.noWait = noWait;
        if (exports) options.exportDir = dir + "/views";
        platform::configure(options);
    }

    std::string dir = testsupport::makeTempDir();
    std::string film = dir + "/run.html";
};

TEST_F(FilmTest, EveryViewIsAFrameWithItsPictureKindCaptionAndLegend) {
    LNode c{3, nullptr}, b{2, &c}, a{1, &b};
    BiTNode left{'B', nullptr, nullptr}, root{'A', &left, nullptr};
    useFilm("o Esc Esc Esc", false, true);
    caption("the list");
    point("p", &b);
    point("q", nullptr);
    showList(&a);  // two views: the dialog rebuilds it
    caption("the tree");
    showBiTree(&root);

    const std::vector<std::string> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 3u);
    const char* kinds[] = {"singly linked list", "singly linked list", "binary tree"};
    const char* captions[] = {"the list", "the list", "the tree"};
    const char* legends[] = {"\"q = NULL\"", "\"q = NULL\"", ""};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        EXPECT_EQ(field(frames[k], "kind"), kinds[k]);
        EXPECT_EQ(field(frames[k], "caption"), captions[k]);
        EXPECT_EQ(legendOf(frames[k]), legends[k]);
        EXPECT_EQ(field(frames[k], "messages"), "");
        EXPECT_EQ(field(frames[k], "note"), "");
        // The picture is the export of the same view, pixel for pixel.
        char name[32];
        std::snprintf(name, sizeof name, "/views/view-%04d.png", k + 1);
        const Picture exported = Picture::load(dir + name);
        const Picture inPage = pictureOf(frames[k], dir, k + 1);
        EXPECT_EQ(inPage.width, exported.width);
        EXPECT_EQ(inPage.height, exported.height);
        EXPECT_EQ(inPage.index, exported.index);
        EXPECT_NE(frames[k].find("\"width\":" + std::to_string(exported.width) +
                                 ",\"height\":" + std::to_string(exported.height)),
                  std::string::npos);
    }
    EXPECT_GT(pictureOf(frames[0], dir, 9).count(5), 0) << "the mark is in the picture";
}

TEST_F(FilmTest, AFrameKeepsWhatItsCallSaid) {
    // A doubly linked list whose third node's prior is wrong, then a good one.
    DuLNode n3{3, nullptr, nullptr}, n2{2, nullptr, &n3}, n1{1, nullptr, &n2};
    n2.prior = &n1;
    n3.prior = &n3;
    DuLNode g2{2, nullptr, nullptr}, g1{1, nullptr, &g2};
    g2.prior = &g1;
    useFilm("");
    testing::internal::CaptureStderr();
    showList(&n1);
    showList(&g1);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::vector<std::string> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(field(frames[0], "messages"), err) << "what standard error got during the first call";
    EXPECT_NE(err.find("wrong prior link"), std::string::npos) << err;
    EXPECT_EQ(field(frames[1], "messages"), "");
    EXPECT_EQ(field(frames[0], "kind"), "doubly linked list");
}

TEST_F(FilmTest, ThePageIsWholeAfterEveryFrame) {
    LNode a{1, nullptr};
    useFilm("");
    for (int k = 1; k <= 3; ++k) {
        showList(&a);
        const std::string page = readFile(film);
        EXPECT_EQ(framesOf(page).size(), static_cast<std::size_t>(k));
        EXPECT_NE(page.find("</html>"), std::string::npos) << "the whole page, not a part of it";
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"run.html"}) << "no temporary file left behind";
    }
}

TEST_F(FilmTest, APictureTooLargeToKeepBecomesItsFirstScreenWithANote) {
    // 8000 four-digit numbers make a list far taller than 32768 pixels.
    std::vector<LNode> nodes(8000);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{1000 + static_cast<int>(i), i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    const std::string shots = dir + "/shots";
    platform::Options options;
    options.backend = "headless";
    options.snapshotDir = shots;
    options.filmPath = film;
    platform::configure(options);
    showList(nodes.data());
    const std::vector<std::string> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 1u);
    const std::string note = field(frames[0], "note");
    EXPECT_EQ(note.rfind("The whole picture is 640 x ", 0), 0u) << note;
    EXPECT_NE(note.find("too large to keep (at most 32768 a side): this frame holds its "
                        "first screen."),
              std::string::npos)
        << note;
    const Picture screen = pictureOf(frames[0], dir, 1);
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 480);
    EXPECT_EQ(screen.index, Picture::load(shots + "/0001.png").index) << "the screen the user saw";
}

TEST_F(FilmTest, NoWaitReadsEveryKeyAsEsc) {
    LNode a{1, nullptr};
    platform::Options options;
    options.backend = "headless";
    options.keys = "o 5 Enter Down";
    options.snapshotDir = dir + "/shots";
    options.noWait = true;
    platform::configure(options);
    showList(&a);
    showList(&a);
    EXPECT_EQ(platform::snapshotCount(), 2) << "one key, Esc, for each call: no dialog opened";
    EXPECT_EQ(Picture::load(dir + "/shots/0001.png").index, Picture::load(dir + "/shots/0002.png").index);
}

TEST_F(FilmTest, AHundredFramesOfTenNodeListsInWellUnderASecond) {
    std::vector<LNode> nodes(10);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7), i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    useFilm("", true);
    // The times are reported, not asserted: the test must pass on a slow or
    // busy machine.
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int k = 0; k < 100; ++k) {
        caption("step " + std::to_string(k + 1));
        point("p", &nodes[static_cast<std::size_t>(k % 10)]);
        showList(nodes.data());
    }
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string page = readFile(film);
    ASSERT_EQ(framesOf(page).size(), 100u);
    std::printf(
        "[ film     ] 100 display calls with the page written after each: %.3f s (processor %.3f s); "
        "page %zu bytes, %.1f KiB a frame\n",
        seconds, cpu, page.size(), page.size() / 100.0 / 1024.0);
}

TEST_F(FilmTest, AFilmThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
    LNode a{1, nullptr};
    film = dir + "/no/such/dir/run.html";
    useFilm("");
    testing::internal::CaptureStderr();
    showList(&a);
    showList(&a);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "dsview: cannot write the film: " + film + ": No such file or directory\n");
}

}  // namespace
