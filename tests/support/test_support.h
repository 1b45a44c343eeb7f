// Helpers shared by the test suites.
#pragma once

#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "dsview/platform/recorder.h"
#include "platform/input/key.h"
#include "platform/output/png_io.h"

namespace dsview {
namespace testsupport {

// Headless backend with this key script, snapshot directory and export
// directory (none when empty); the snapshot and export counts start again
// from 0.
void useHeadless(const std::string& keys = "", const std::string& snapshotDir = "",
                 const std::string& exportDir = "");

// Headless backend with exactly these keys (scan code and character), for
// keys the script cannot name, such as character 27 with another scan code.
void useHeadlessKeys(const std::vector<platform::Key>& keys, const std::string& snapshotDir = "");

// Enters graphics mode (failing the test when it cannot).
void enterGraphics();

// A fresh empty directory under the system's temporary directory, removed
// with what it holds when the test program ends (kept when a test failed,
// or when DSVIEW_TEST_KEEP is set).
std::string makeTempDir();

// Colour a viewer sees at (x, y) of the current screen.
int shownAt(int x, int y);

// Number of pixels of the current screen a viewer sees in colour c.
int countShown(int c);

// The operations recorded with the given name.
std::vector<platform::DrawOp> opsNamed(const std::vector<platform::DrawOp>& ops, const std::string& name);

// Reads a PNG file; fails the test when it cannot.
platform::RgbImage loadPng(const std::string& path);

// The bytes of standard base64 text (decoding stops at '=' or any other
// character outside the alphabet).
std::string unbase64(const std::string& text);

// Palette index of an RGB colour of the standard palette, or -1.
int paletteIndexOf(const platform::Rgb& c);

// Whether texts (in the order drawn) hold the storage views' node
// templates as written "vertex: data|firstarc  arc node: adjvex|nextarc":
// each part's label and then its field names, one text each, in a row; a
// part without fields ("no arc: 0") is one text.
bool showsTemplates(const std::vector<std::string>& texts, const std::string& written);

}  // namespace testsupport
}  // namespace dsview
