// What the graphics and keyboard services share inside the platform layer.
#pragma once

#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "platform/backend.h"
#include "platform/input/key.h"

namespace dsview {
namespace platform {

Framebuffer& mutableFramebuffer();

// The canvas the graphics operations draw into: the framebuffer's unless a
// CanvasTarget has redirected them.
Canvas& drawTarget();

// Every pixel of the framebuffer to colour 0; nothing is written where it
// holds nothing else already. Reaching its pixels through
// mutableFramebuffer() or drawTarget() counts as drawing on them.
void clearFramebuffer();

// The framebuffer's background colour (what colour 0 shows as).
int& backgroundIndex();

// The graphics operations' pen, which a CanvasTarget saves and puts back.
Pen& currentPen();

// mkdir -p; false with errno set when some part cannot be made or the path
// is not a directory.
bool makeDirectories(const std::string& path);

// Asks the backend to enter graphics mode (configuring from the environment
// first if nothing was configured); false with the reason on failure.
bool enterGraphicsMode(std::string& error);
void leaveGraphicsMode();

// Writes the snapshot the user sees now (when snapshots are on), then waits
// for the next key.
Key takeKey();
// The key takeKey gave last (a drag's distance comes with it).
const Key& lastKey();

// Sets the export directory (empty: none) and the export count back to 0.
// Exports into dir (none when empty), as SVG or PNG, scale times the size.
void resetViewExports(const std::string& dir, bool svg = false, int scale = 1);

// For tests: the headless backend with exactly these keys, which the key
// script cannot express (a character with an unusual scan code), and the
// snapshot count from 0.
void configureHeadless(std::vector<Key> keys, const std::string& snapshotDir);

// The scan code that getch owes after the 0 of a key without a character;
// -1 when it owes nothing.
int& pendingScanCode();

}  // namespace platform
}  // namespace dsview
