#include "platform/film.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/film_page.h"
#include "platform/png_io.h"

namespace dsview {
namespace platform {

namespace {

struct FilmState {
    std::string path;
    // Every frame's JSON; the last one's parts are kept too while its
    // display call runs, since messages may still join it.
    std::vector<std::string> frames;
    FilmFrame last;
    bool lastOpen = false;
    std::string pending;  // said before the frame it belongs to was shown
    bool writing = false;
    bool failureReported = false;
};

FilmState& film() {
    static FilmState s;
    return s;
}

void reportFailure(const std::string& why) {
    FilmState& s = film();
    if (s.failureReported) return;
    s.failureReported = true;
    std::fflush(stdout);
    // Straight to standard error: said through the usual path it would
    // become part of the page that cannot be written.
    std::fprintf(stderr, "dsview: cannot write the film '%s': %s\n", s.path.c_str(), why.c_str());
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The page under a temporary name beside it, then renamed over it.
void writePage() {
    FilmState& s = film();
    if (s.path.empty() || s.frames.empty()) return;
    s.writing = true;
    std::string temp = s.path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        reportFailure(std::strerror(errno));
        s.writing = false;
        return;
    }
    bool ok = writeAll(fd, kFilmPageHead, std::strlen(kFilmPageHead)) && writeAll(fd, "[", 1);
    for (std::size_t i = 0; ok && i < s.frames.size(); ++i) {
        if (i > 0) ok = writeAll(fd, ",\n", 2);
        ok = ok && writeAll(fd, s.frames[i].data(), s.frames[i].size());
    }
    ok = ok && writeAll(fd, "]", 1) && writeAll(fd, kFilmPageTail, std::strlen(kFilmPageTail));
    int err = ok ? 0 : errno;
    // The page is read by others: the usual permissions, not mkstemp's.
    if (ok && fchmod(fd, 0644) != 0) err = errno, ok = false;
    if (::close(fd) != 0 && ok) err = errno, ok = false;
    if (ok && std::rename(temp.c_str(), s.path.c_str()) != 0) err = errno, ok = false;
    if (!ok) {
        std::remove(temp.c_str());
        reportFailure(std::strerror(err));
    }
    s.writing = false;
}

FilmFrame makeFrame(const FilmView& view, const unsigned char* indices, int width, int height, int bkColor) {
    FilmFrame frame;
    frame.kind = view.kind;
    frame.caption = view.caption;
    frame.legend = view.legend;
    std::string png;
    std::string error;
    if (!encodeIndexedPng(png, indices, width, height, bkColor, 6, error)) {
        frame.note = "the picture could not be encoded (" + error + ")";
    } else {
        frame.pngBase64 = base64(reinterpret_cast<const unsigned char*>(png.data()), png.size());
        frame.width = width;
        frame.height = height;
    }
    return frame;
}

void addFrame(FilmFrame frame) {
    FilmState& s = film();
    frame.messages = std::move(s.pending);
    s.pending.clear();
    s.frames.push_back(filmFrameJson(frame));
    s.last = std::move(frame);
    s.lastOpen = true;
    writePage();
}

}  // namespace

bool Film::requested() { return !film().path.empty(); }

void Film::reset(const std::string& path) {
    FilmState& s = film();
    s = FilmState{};
    s.path = path;
}

void Film::addPicture(const FilmView& view, const unsigned char* indices, int width, int height, int bkColor) {
    if (requested()) addFrame(makeFrame(view, indices, width, height, bkColor));
}

void Film::addScreen(const FilmView& view, const Framebuffer& screen, const std::string& note) {
    if (!requested()) return;
    FilmFrame frame = makeFrame(view, screen.pixels, Framebuffer::kWidth, Framebuffer::kHeight, screen.bkColor);
    frame.note = note;
    addFrame(std::move(frame));
}

void Film::noteMessage(const std::string& text) {
    FilmState& s = film();
    if (s.path.empty()) return;
    if (!s.lastOpen) {
        s.pending += text;
        return;
    }
    s.last.messages += text;
    s.frames.back() = filmFrameJson(s.last);
    if (!s.writing) writePage();
}

void Film::callEnded() {
    FilmState& s = film();
    s.lastOpen = false;
    // Its picture is in the page already; only the JSON is kept.
    s.last = FilmFrame{};
}

int Film::frameCount() { return static_cast<int>(film().frames.size()); }

}  // namespace platform
}  // namespace dsview
