// The film of a run (DSVIEW_FILM) made by display calls: a frame for every
// view shown, with its whole picture as the export draws it, its kind,
// caption, legend and what the library said during its call; the page is
// there after every frame, and a picture too large to keep becomes its
// first screen with a note. DSVIEW_NOWAIT reads every key as Esc.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"
#include "platform/message.h"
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

// A frame of a page: the JSON of its first record, and its messages with
// those of the records after it that add to them.
struct PageFrame {
    std::string json;
    std::string messages;
};

// The frames of a page, as the film writes them (film_page.h); a last
// record that is incomplete is left out.
std::vector<PageFrame> framesOf(const std::string& page) {
    std::vector<PageFrame> frames;
    const std::string open = "\n<script type=\"application/json\" data-frame=\"";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const int number = std::stoi(page.substr(at + open.size()));
        const std::size_t from = page.find("\">", at) + 2;
        const std::size_t to = page.find("</script>", from);
        if (to == std::string::npos) break;
        const std::string json = page.substr(from, to - from);
        if (number == static_cast<int>(frames.size()) + 1)
            frames.push_back({json, field(json, "messages")});
        else if (number == static_cast<int>(frames.size()))
            frames.back().messages += field(json, "messages");
        else
            ADD_FAILURE() << "a record of frame " << number << " after frame " << frames.size();
    }
    return frames;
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

    const std::vector<PageFrame> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 3u);
    const char* kinds[] = {"singly linked list", "singly linked list", "binary tree"};
    const char* captions[] = {"the list", "the list", "the tree"};
    const char* legends[] = {"\"q = NULL\"", "\"q = NULL\"", ""};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        EXPECT_EQ(field(frames[k].json, "kind"), kinds[k]);
        EXPECT_EQ(field(frames[k].json, "caption"), captions[k]);
        EXPECT_EQ(legendOf(frames[k].json), legends[k]);
        EXPECT_EQ(frames[k].messages, "");
        EXPECT_EQ(field(frames[k].json, "note"), "");
        // The picture is the export of the same view, pixel for pixel.
        char name[32];
        std::snprintf(name, sizeof name, "/views/view-%04d.png", k + 1);
        const Picture exported = Picture::load(dir + name);
        const Picture inPage = pictureOf(frames[k].json, dir, k + 1);
        EXPECT_EQ(inPage.width, exported.width);
        EXPECT_EQ(inPage.height, exported.height);
        EXPECT_EQ(inPage.index, exported.index);
        EXPECT_NE(frames[k].json.find("\"width\":" + std::to_string(exported.width) +
                                 ",\"height\":" + std::to_string(exported.height)),
                  std::string::npos);
    }
    EXPECT_GT(pictureOf(frames[0].json, dir, 9).count(5), 0) << "the mark is in the picture";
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
    const std::vector<PageFrame> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].messages, err) << "what standard error got during the first call";
    EXPECT_NE(err.find("wrong prior link"), std::string::npos) << err;
    EXPECT_EQ(frames[1].messages, "");
    EXPECT_EQ(field(frames[0].json, "kind"), "doubly linked list");
}

// Each frame is appended: the page after a frame starts with the page
// before it, whole, so a run writes every frame once (and a run killed at
// any moment keeps the frames before). The page is never without its
// frames, and no temporary file stays beside it.
TEST_F(FilmTest, EachFrameIsAppendedToThePageBefore) {
    LNode a{1, nullptr};
    useFilm("");
    std::string before;
    for (int k = 1; k <= 3; ++k) {
        caption("call " + std::to_string(k));
        showList(&a);
        const std::string page = readFile(film);
        const std::vector<PageFrame> frames = framesOf(page);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(k));
        EXPECT_EQ(field(frames.back().json, "caption"), "call " + std::to_string(k));
        EXPECT_EQ(page.compare(0, before.size(), before), 0) << "frame " << k << " rewrote the page";
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"run.html"}) << "no temporary file left behind";
        before = page;
    }
}

// What is said after a frame's picture is in the page joins that frame as
// a record of its own: the picture is not written again.
TEST_F(FilmTest, WhatIsSaidAfterThePictureJoinsItsFrame) {
    LNode a{1, nullptr};
    useFilm("");
    {
        platform::DisplayCall call;
        showList(&a);
        const std::size_t size = readFile(film).size();
        testing::internal::CaptureStderr();
        platform::messageText("dsview: first\n");
        platform::messageText("dsview: <second>\n");
        testing::internal::GetCapturedStderr();
        EXPECT_LT(readFile(film).size(), size + 200) << "the frame was written again";
    }
    testing::internal::CaptureStderr();
    platform::messageText("dsview: between the calls\n");
    testing::internal::GetCapturedStderr();
    showList(&a);
    const std::vector<PageFrame> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].messages, "dsview: first\ndsview: <second>\n");
    EXPECT_EQ(frames[1].messages, "dsview: between the calls\n");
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
    const std::vector<PageFrame> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 1u);
    const std::string note = field(frames[0].json, "note");
    EXPECT_EQ(note.rfind("The whole picture is 640 x ", 0), 0u) << note;
    EXPECT_NE(note.find("too large to keep (at most 32768 a side): this frame holds its "
                        "first screen."),
              std::string::npos)
        << note;
    const Picture screen = pictureOf(frames[0].json, dir, 1);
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

// How fast is for bench_film; here only that a hundred frames are all kept.
TEST_F(FilmTest, AHundredFramesOfTenNodeListsAreAllInThePage) {
    std::vector<LNode> nodes(10);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7), i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    useFilm("", true);
    for (int k = 0; k < 100; ++k) {
        caption("step " + std::to_string(k + 1));
        point("p", &nodes[static_cast<std::size_t>(k % 10)]);
        showList(nodes.data());
    }
    const std::vector<PageFrame> frames = framesOf(readFile(film));
    ASSERT_EQ(frames.size(), 100u);
    for (int k : {0, 41, 99}) EXPECT_EQ(field(frames[static_cast<std::size_t>(k)].json, "caption"), "step " + std::to_string(k + 1));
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

// A film another program is writing (it holds the page's lock) is left
// alone: said once, nothing written, the run goes on.
TEST_F(FilmTest, AnotherProgramsFilmIsLeftAlone) {
    LNode a{1, nullptr};
    std::ofstream(film) << "the other program's page";
    const int other = ::open(film.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    useFilm("");
    testing::internal::CaptureStderr();
    showList(&a);
    showList(&a);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsview: cannot write the film: " + film + ": another program is writing its film there; this one writes none\n");
    EXPECT_EQ(readFile(film), "the other program's page");
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"run.html"});
    ::close(other);
    // Once it is free, the next run writes its own.
    useFilm("");
    showList(&a);
    EXPECT_EQ(framesOf(readFile(film)).size(), 1u);
}

// Only a regular file at the film's name is replaced; a FIFO, a link, a
// socket, a device or a directory is left as it was, said once, and the run
// goes on.
TEST_F(FilmTest, WhatIsNotARegularFileAtTheFilmsNameIsLeftAlone) {
    struct Case {
        const char* standing;
        std::function<bool(const std::string& path)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; }},
        {"a symbolic link", [](const std::string& path) { return symlink("victim", path.c_str()) == 0; }},
        {"a directory", [](const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }},
        {"a socket",
         [](const std::string& path) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
             const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (fd >= 0) ::close(fd);
             return bound;
         }},
        // /dev/null's numbers, in the test's own directory.
        {"a character device",
         [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    LNode a{1, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standing);
        dir = testsupport::makeTempDir();
        film = dir + "/f.html";
        std::ofstream(dir + "/victim") << "the user's own file";
        if (!c.make(film)) {
            EXPECT_STREQ(c.standing, "a character device") << "only mknod may need a privilege";
            continue;
        }
        struct stat before;
        ASSERT_EQ(lstat(film.c_str(), &before), 0);
        useFilm("");
        testing::internal::CaptureStderr();
        showList(&a);
        showList(&a);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsview: cannot write the film: " + film + ": " +
                                                               c.standing +
                                                               " stands there, not a regular file: left as it is\n");
        struct stat after;
        ASSERT_EQ(lstat(film.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(readFile(dir + "/victim"), "the user's own file");
        EXPECT_EQ(filesIn(dir).size(), 2u) << "no temporary file left";
    }
}

// A film that replaces an earlier one keeps its mode (a private page stays
// private), and a name as long as the directory takes works.
TEST_F(FilmTest, ThePageKeepsTheModeOfTheOneItReplacesAndAnyNameFits) {
    LNode a{1, nullptr};
    std::ofstream(film) << "an earlier film";
    ASSERT_EQ(chmod(film.c_str(), 0600), 0);
    useFilm("");
    showList(&a);
    showList(&a);
    struct stat st;
    ASSERT_EQ(stat(film.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(framesOf(readFile(film)).size(), 2u);

    film = dir + "/" + std::string(245, 'f') + ".html";
    useFilm("");
    testing::internal::CaptureStderr();
    showList(&a);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(framesOf(readFile(film)).size(), 1u);
}

}  // namespace
