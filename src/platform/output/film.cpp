#include "platform/output/film.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include "dsview/printable.h"
#include "platform/message.h"
#include "platform/output/bandedpng.h"
#include "platform/output/filewriter.h"
#include "platform/output/film_page.h"
#include "platform/output/outputowner.h"
#include "platform/output/png_io.h"

namespace dsview {
namespace platform {

namespace {

struct FilmState {
    std::string path;
    // The page once its first frame is in place: open for appending, and
    // locked, so that another program given the same film writes nothing.
    int fd = -1;
    int frames = 0;          // frames in the page
    bool lastOpen = false;   // the last frame's display call runs: what is said joins it
    std::string pending;     // said before the frame it belongs to was shown
    bool stopped = false;    // nothing more is written (said once why)
};

FilmState& film() {
    static FilmState s;
    return s;
}

void closePage() {
    FilmState& s = film();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
}

// Said once: every later frame would only repeat it. The page keeps the
// frames before.
void stop(const std::string& why) {
    FilmState& s = film();
    if (s.stopped) return;
    s.stopped = true;
    closePage();
    messageText("dsview: cannot write the film: " + printable(why) + "\n");
}

// The regular file at path, opened and locked; -1 when there is none (or
// it cannot be read, or locks do not work there: it is replaced as it is).
// busy: another program holds it.
int lockExisting(const std::string& path, bool& busy) {
    busy = false;
    for (int tries = 0; tries < 10; ++tries) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            busy = errno == EWOULDBLOCK;
            ::close(fd);
            return -1;
        }
        // Locked, but perhaps after its writer had replaced it: then the
        // name holds a newer file, whose lock is the one that counts.
        struct stat now;
        if (stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) return fd;
        ::close(fd);
    }
    return -1;
}

// The page with its head and first record, written whole under a
// temporary name and renamed into place: what stands at the name is
// replaced only when the page is complete, and never another program's
// film. The page stays open (and locked) for the records after.
void createPage(const std::string& record) {
    FilmState& s = film();
    // A device, a FIFO, a link or a directory there is left alone (and
    // never opened).
    const std::string why = FileWriter::whyNotReplaced(s.path);
    if (!why.empty()) return stop(s.path + ": " + why);
    FileWriter out;
    std::string error;
    if (!out.open(s.path, error)) return stop(error);
    out.write(kFilmPageHead, std::strlen(kFilmPageHead));
    out.write(record.data(), record.size());
    for (int tries = 0; tries < 10; ++tries) {
        bool busy = false;
        const int held = lockExisting(s.path, busy);
        if (busy) return stop(s.path + ": another program is writing its film there; this one writes none");
        FileWriter::Placed placed;
        // Nothing at the name: placed without replacing, so that a film
        // another program puts there meanwhile is not lost.
        const int fd = out.commitKeepingOpen(s.path, held >= 0, placed, error);
        if (held >= 0) ::close(held);
        if (placed == FileWriter::Placed::Done) {
            s.fd = fd;
            return;
        }
        if (placed == FileWriter::Placed::Failed) return stop(error);
    }
    stop(s.path + ": the name kept being taken");
}

void append(const std::string& record) {
    FilmState& s = film();
    const char* data = record.data();
    std::size_t size = record.size();
    while (size > 0) {
        const ssize_t n = ::write(s.fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A record cut short stays last and is ignored by the page.
        if (n < 0) return stop(s.path + ": " + std::strerror(errno));
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Whether records may be written now.
bool writable() {
    FilmState& s = film();
    if (s.path.empty() || s.stopped) return false;
    if (!outputOwned()) {
        // The page and its lock are the parent's.
        closePage();
        s.stopped = true;
        return false;
    }
    return true;
}

// The picture of a frame as a PNG in base64: encoded by QuickPngWriter, in
// a time that goes with what is drawn, since a film writes one a call.
bool encodePicture(FilmFrame& frame, int width, int height, int bkColor,
                   const std::function<bool(QuickPngWriter&, std::string&)>& rows,
                   bool& outOfMemory) {
    std::vector<std::uint8_t> png;
    std::string error;
    QuickPngWriter writer;
    outOfMemory = false;
    bool ok = false;
    try {
        ok = writer.begin(sinkToMemory, &png, width, height, bkColor, error) && rows(writer, error);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        return false;
    }
    // The memory sink refuses a piece only when it cannot grow.
    if (writer.sinkFailed()) outOfMemory = true;
    if (!ok && outOfMemory) return false;
    if (!ok) {
        frame.note = "the picture could not be encoded (" + error + ")";
        return true;
    }
    frame.pngBase64 = base64(png.data(), png.size());
    frame.width = width;
    frame.height = height;
    return true;
}

FilmFrame makeFrame(const FilmView& view, const unsigned char* indices, int width, int height, int bkColor) {
    FilmFrame frame;
    frame.kind = view.kind;
    frame.caption = view.caption;
    frame.legend = view.legend;
    frame.changes = view.changes;
    bool outOfMemory = false;
    if (!encodePicture(frame, width, height, bkColor,
                       [&](QuickPngWriter& w, std::string& error) {
                           return w.writeRows(indices, height, error) && w.finish(error);
                       },
                       outOfMemory))
        frame.note = "There was not enough memory for the picture.";
    return frame;
}

void addFrame(FilmFrame frame) {
    FilmState& s = film();
    frame.messages = std::move(s.pending);
    s.pending.clear();
    s.lastOpen = true;
    if (!writable()) return;
    frame.number = s.frames + 1;
    const std::string record = filmFrameRecord(frame);
    if (s.fd < 0)
        createPage(record);
    else
        append(record);
    if (s.fd >= 0) s.frames = frame.number;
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
    closePage();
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
    frame.changes = view.changes;
    bool outOfMemory = false;
    bool bandsOutOfMemory = false;
    const bool done = encodePicture(frame, width, height, bkColor,
                                    [&](QuickPngWriter& w, std::string& error) {
                                        return writeBandedPng(w, width, height, draw, extra, bandsOutOfMemory,
                                                              error);
                                    },
                                    outOfMemory);
    if (!done || bandsOutOfMemory) return false;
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
    // A small record after the frame's: its picture is not written again.
    if (s.fd >= 0 && writable()) append(filmMessagesRecord(s.frames, text));
}

void Film::callEnded() {
    FilmState& s = film();
    s.lastOpen = false;
    // Without a film nothing waits for a frame.
    if (s.path.empty() || s.stopped) s.pending.clear();
}

}  // namespace platform
}  // namespace dsview
