// The film of a run (DSVIEW_FILM): one self-contained HTML page holding
// every view shown, each as a frame with its whole picture (a PNG inside
// the page), its number, the kind of structure, its caption, the legend of
// its marks and what the library said on standard error during that call.
// The page needs no network and no other file; its script steps through
// the frames (arrow keys, buttons, a slider, Home/End, a play button),
// opens at the last one and keeps the frame's number in the address (#12).
//
// How the page stores its frames: the page is kFilmPageHead (the markup,
// the style and the script, ending inside a hidden container) followed by
// records appended one after another, never rewritten:
//
//   <script type="application/json" data-frame="N">{...}</script>
//
// each holding one JSON object. The first record of frame N holds the
// frame (filmFrameJson); a later record of the same N adds to it (its
// "messages" are appended to the frame's, any other field replaces the
// frame's), so that what a display call says after its picture was written
// costs a small record, not a rewrite. The closing tags of the container,
// the body and the page are never written (HTML lets them be left out), so
// a page cut at any byte is still a page: the script ignores a last record
// whose JSON is incomplete. The texts are escaped so that no '<' is inside
// a record (jsonText), and nothing there can end the record early.
#pragma once

#include <string>
#include <vector>

namespace dsview {
namespace platform {

// One frame. A new field: here, in filmFrameJson, and where the page's
// script shows a frame (show() in film_page.cpp); a page written before it
// simply lacks it, so the script treats a missing field as empty.
struct FilmFrame {
    int number = 0;                   // from 1, in the order shown
    std::string kind;                 // "singly linked list", "binary tree", ...
    std::string caption;              // empty: none
    std::vector<std::string> legend;  // one line a mark ("p = NULL")
    std::string messages;             // standard error of the call, as written
    std::string note;                 // e.g. why the frame holds the screen only
    std::string pngBase64;            // the picture
    int width = 0;
    int height = 0;
    // The picture marks what changed since the one before: the page shows
    // the key of those colours beside it.
    bool changes = false;
};

extern const char kFilmPageHead[];

// The JSON object of a frame (without its number, which is the record's).
std::string filmFrameJson(const FilmFrame& frame);
// A record of the page: json (an object) for frame number.
std::string filmRecord(int number, const std::string& json);
// The record of frame.number holding the whole frame.
std::string filmFrameRecord(const FilmFrame& frame);
// The record that appends text to the messages of frame number.
std::string filmMessagesRecord(int number, const std::string& text);

// The whole page for these frames, as the film writes it.
std::string filmPage(const std::vector<FilmFrame>& frames);

// Base64 of bytes (the standard alphabet, with padding).
std::string base64(const unsigned char* data, std::size_t size);

// text as the contents of a JSON string: quotes, backslashes and control
// characters escaped, '<' written as \u003c so that no "</script>" can end
// the page's data early, and bytes that are not UTF-8 replaced by U+FFFD.
std::string jsonText(const std::string& text);

}  // namespace platform
}  // namespace dsview
