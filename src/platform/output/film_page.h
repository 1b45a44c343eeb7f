// The film of a run (DSVIEW_FILM): one self-contained HTML page holding
// every view shown, each as a frame with its whole picture (a PNG inside
// the page), its number, the kind of structure, its caption, the legend of
// its marks and what the library said on standard error during that call.
// The page needs no network and no other file; its script steps through
// the frames (arrow keys, buttons, a slider, Home/End, a play button) and
// keeps the frame's number in the address (#12).
#pragma once

#include <string>
#include <vector>

namespace dsview {
namespace platform {

struct FilmFrame {
    std::string kind;                 // "singly linked list", "binary tree", ...
    std::string caption;              // empty: none
    std::vector<std::string> legend;  // one line a mark ("p = NULL")
    std::string messages;             // standard error of the call, as written
    std::string note;                 // e.g. why the frame holds the screen only
    std::string pngBase64;            // the picture
    int width = 0;
    int height = 0;
};

// The page is kFilmPageHead, '[', the frames' JSON objects (filmFrameJson)
// joined by ",\n", ']' and kFilmPageTail; the frames are numbered from 1 in
// order. A writer that keeps each frame's JSON writes the page in pieces.
extern const char kFilmPageHead[];
extern const char kFilmPageTail[];
std::string filmFrameJson(const FilmFrame& frame);

// The whole page for these frames.
std::string filmPage(const std::vector<FilmFrame>& frames);

// Base64 of bytes (the standard alphabet, with padding).
std::string base64(const unsigned char* data, std::size_t size);

// text as the contents of a JSON string: quotes, backslashes and control
// characters escaped, '<' written as \u003c so that no "</script>" can end
// the page's data early, and bytes that are not UTF-8 replaced by U+FFFD.
std::string jsonText(const std::string& text);

}  // namespace platform
}  // namespace dsview
