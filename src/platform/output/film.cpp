#include "platform/output/film.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "dsview/printable.h"
#include "platform/output/filewriter.h"
#include "platform/output/bandedpng.h"
#include "platform/output/film_page.h"
#include "platform/message.h"
#include "platform/output/png_io.h"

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

// Said once: every later frame would only repeat it. While the page is
// being written the message joins the frame without another write.
void reportFailure(const std::string& error) {
    FilmState& s = film();
    if (s.failureReported) return;
    s.failureReported = true;
    messageText("dsview: cannot write the film: " + printable(error) + "\n");
}

// The whole page through the file writer: under a temporary name beside
// it, renamed into place once complete.
void writePage() {
    FilmState& s = film();
    if (s.path.empty() || s.frames.empty() || s.writing) return;
    s.writing = true;
    FileWriter out;
    std::string error;
    bool ok = out.open(s.path, error);
    if (ok) {
        out.write(kFilmPageHead, std::strlen(kFilmPageHead));
        out.write("[", 1);
        for (std::size_t i = 0; i < s.frames.size(); ++i) {
            if (i > 0) out.write(",\n", 2);
            out.write(s.frames[i].data(), s.frames[i].size());
        }
        out.write("]", 1);
        out.write(kFilmPageTail, std::strlen(kFilmPageTail));
        ok = out.commit(error);
    }
    if (!ok) reportFailure(error);
    s.writing = false;
}

FilmFrame makeFrame(const FilmView& view, const unsigned char* indices, int width, int height, int bkColor) {
    FilmFrame frame;
    frame.kind = view.kind;
    frame.caption = view.caption;
    frame.legend = view.legend;
    std::string png;
    std::string error;
    if (!encodeIndexedPng(png, indices, width, height, bkColor, PngCompression::Level6, error)) {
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

bool Film::requested() {
    return !film().path.empty();
}

void Film::reset(const std::string& path) {
    FilmState& s = film();
    // What was said before the layer was configured (a program's first
    // display call configures it when its first view is made, after its
    // reader has spoken) belongs to the first frame.
    std::string pending = std::move(s.pending);
    s = FilmState{};
    s.path = path;
    s.pending = std::move(pending);
}

void Film::addPicture(const FilmView& view, const unsigned char* indices, int width, int height,
                      int bkColor) {
    if (requested()) addFrame(makeFrame(view, indices, width, height, bkColor));
}

bool Film::addDrawnPicture(const FilmView& view, int width, int height, int bkColor, DrawBand draw,
                           void* extra) {
    if (!requested()) return true;
    FilmFrame frame;
    frame.kind = view.kind;
    frame.caption = view.caption;
    frame.legend = view.legend;
    std::vector<std::uint8_t> png;
    std::string error;
    bool outOfMemory = false;
    bool ok = false;
    {
        IndexedPngWriter writer;
        ok = writer.begin(sinkToMemory, &png, width, height, bkColor, PngCompression::Level6, error) &&
             writeBandedPng(writer, width, height, draw, extra, outOfMemory, error);
        // The memory sink refuses a piece only when it cannot grow.
        if (writer.sinkFailed()) outOfMemory = true;
    }
    if (!ok && outOfMemory) return false;
    if (!ok) {
        frame.note = "the picture could not be encoded (" + error + ")";
    } else {
        frame.pngBase64 = base64(png.data(), png.size());
        frame.width = width;
        frame.height = height;
    }
    addFrame(std::move(frame));
    return true;
}

void Film::addScreen(const FilmView& view, const Framebuffer& screen, const std::string& note) {
    if (!requested()) return;
    FilmFrame frame =
        makeFrame(view, screen.pixels, Framebuffer::kWidth, Framebuffer::kHeight, screen.bkColor);
    frame.note = note;
    addFrame(std::move(frame));
}

void Film::noteMessage(const std::string& text) {
    FilmState& s = film();
    if (!s.lastOpen) {
        s.pending += text;
        return;
    }
    s.last.messages += text;
    s.frames.back() = filmFrameJson(s.last);
    writePage();
}

void Film::callEnded() {
    FilmState& s = film();
    s.lastOpen = false;
    // Its picture is in the page already; only the JSON is kept.
    s.last = FilmFrame{};
    // Without a film nothing waits for a frame.
    if (s.path.empty()) s.pending.clear();
}

}  // namespace platform
}  // namespace dsview
