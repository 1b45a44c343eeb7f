// The events the live page is sent (server-sent events, one JSON object a
// data line):
//
//   frame  {"live":true|false,"n":N,"title":..,"view":FRAME}
//   end    {}  the program has ended (sent by the server as it stops)
//
// n counts the pictures shown, from 1, as the snapshots are numbered; live
// says whether a display call waits for the page's keys; FRAME is the
// screen as the film keeps a frame (filmFrameJson): kind, caption, legend,
// messages, the picture as a PNG in base64.
#pragma once

#include <string>

#include "dsview/platform/platform.h"
#include "platform/callnotes.h"

namespace dsview {
namespace platform {

// The picture as the page gets it: a PNG, in base64. Empty when it cannot
// be encoded, with why in error.
std::string framePicture(const Framebuffer& frame, std::string& error);

// Everything of a frame event but whether it is live: the picture and what
// is said beside it, as the film has them.
std::string frameFields(int number, const std::string& title, const ViewNotes& notes,
                        const std::string& picture);

// The event of a frame whose fields were made by frameFields.
std::string frameEvent(bool live, const std::string& fields);

}  // namespace platform
}  // namespace dsview
