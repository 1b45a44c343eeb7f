/*
 * Turns a screen into the text of one server-sent event in three steps: framePicture encodes it,
 * frameFields sets the picture and notes out as JSON members without braces, and frameEvent adds
 * the live flag and the braces.
 */
#include "platform/backends/web/frame_event.h"

#include "platform/output/film_page.h"
#include "platform/output/png_io.h"

namespace dsview {
namespace platform {

std::string framePicture(const Framebuffer& frame, std::string& error) {
    std::string png;
    // Level 1, as snapshots: the page waits for it after every key.
    if (!encodeIndexedPng(png, frame.pixels, Framebuffer::kWidth, Framebuffer::kHeight, frame.bkColor,
                          PngCompression::Level1, error))
        return std::string();
    return base64(reinterpret_cast<const unsigned char*>(png.data()), png.size());
}

std::string frameFields(int number, const std::string& title, const ViewNotes& notes,
                        const std::string& picture) {
    FilmFrame view;
    view.kind = notes.kind;
    view.caption = notes.caption;
    view.legend = notes.legend;
    view.messages = notes.messages;
    view.pngBase64 = picture;
    view.width = Framebuffer::kWidth;
    view.height = Framebuffer::kHeight;
    return "\"n\":" + std::to_string(number) + ",\"title\":\"" + jsonText(title) + "\",\"view\":" +
           filmFrameJson(view);
}

// With live false and fields "n":3 the data line is {"live":false,"n":3}; the blank line after it
// is what ends the event for the browser.
std::string frameEvent(bool live, const std::string& fields) {
    std::string event = "event: frame\ndata: {\"live\":";
    event += live ? "true," : "false,";
    event += fields;
    event += "}\n\n";
    return event;
}

}  // namespace platform
}  // namespace dsview
