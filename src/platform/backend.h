// Where finished frames go and where keys come from.
#pragma once

#include <memory>
#include <string>

#include "dsview/platform/platform.h"
#include "platform/input/key.h"

namespace dsview {
namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;

    // Graphics mode is being entered; false (with the reason) when the
    // backend cannot show anything.
    virtual bool enterGraphics(std::string& error) = 0;

    // The window's title from now on; the default is "dsview".
    virtual void setTitle(const std::string& title) { (void)title; }

    // Shows the frame as it stands and waits for the next key.
    virtual Key waitKey(const Framebuffer& frame) = 0;

    // Shows the frame as it stands without waiting (DSVIEW_NOWAIT).
    virtual void showFrame(const Framebuffer& frame) { (void)frame; }

    // closegraph(); inDisplayCall tells whether a display call is running
    // (which will rebuild its view and enter graphics mode again).
    virtual void leaveGraphics(bool inDisplayCall) { (void)inDisplayCall; }

    // The outermost display call has returned.
    virtual void displayCallEnded() {}
};

}  // namespace platform
}  // namespace dsview
