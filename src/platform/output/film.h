// The film of a run (DSVIEW_FILM): every view shown becomes a frame of one
// self-contained HTML page (film_page.h). The page is made, with its first
// frame, under a temporary name and renamed into place; every later frame,
// and whatever is said during its display call, is a record appended to it,
// so a run of n frames writes each once. A program that crashes or is
// killed, even halfway through a record, keeps every frame before. The page
// is locked while the run writes it: a second program given the same film
// says so and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "dsview/platform/viewexport.h"

namespace dsview {
namespace platform {

// What a view tells the film about itself.
struct FilmView {
    std::string kind;  // "singly linked list", "binary tree", ...
    std::string caption;
    std::vector<std::string> legend;  // the legend lines of its marks
    bool changes = false;             // it marks what changed since the picture before
};

class Film {
public:
    // Whether a film is being made.
    static bool requested();
    // Starts the film at path (empty: none) with no frames.
    static void reset(const std::string& path);

    // A frame of the view shown now, holding its whole picture: width x
    // height colour indices, index 0 shown as bkColor.
    static void addPicture(const FilmView& view, const unsigned char* indices, int width, int height,
                           int bkColor);
    // The same for a picture drawn a band of rows at a time by draw (as
    // ViewExport::write draws it), so that no canvas of the whole picture is
    // needed. false, and no frame, when there is no memory for it.
    static bool addDrawnPicture(const FilmView& view, int width, int height, int bkColor, DrawBand draw,
                                void* extra);
    // A frame holding the screen as it stands, with a note saying why.
    static void addScreen(const FilmView& view, const Framebuffer& screen, const std::string& note);

    // What the library said on standard error: kept with the frame of the
    // display call running (a call that has shown no view yet keeps it for
    // its first frame).
    static void noteMessage(const std::string& text);
    // The outermost display call has returned: what is said from now on
    // belongs to the next frame.
    static void callEnded();
};

}  // namespace platform
}  // namespace dsview
