/*
 * Gives the test suites a headless screen to draw on and the means to read back what was drawn. A
 * test chooses the backend first, then enters graphics mode, and the pixel questions are answered
 * from the platform's framebuffer. Temporary directories are noted in one shared object, whose
 * destructor clears them away as the program ends. The remaining helpers turn PNG files, colours,
 * base64 text and template notation into values a test can compare.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "dsview/platform/graphics.h"
#include "platform/platform_state.h"

namespace dsview {
namespace testsupport {

void useHeadless(const std::string& keys, const std::string& snapshotDir, const std::string& exportDir) {
    platform::Options options;
    options.backend = "headless";
    options.keys = keys;
    options.snapshotDir = snapshotDir;
    options.exportDir = exportDir;
    platform::configure(options);
}

void useHeadlessKeys(const std::vector<platform::Key>& keys, const std::string& snapshotDir) {
    platform::configureHeadless(keys, snapshotDir);
}

void enterGraphics() {
    int driver = VGA;
    int mode = VGAHI;
    initgraph(&driver, &mode, "");
    // ASSERT_EQ needs a function returning void and leaves only this one: the caller runs on with
    // the failure recorded.
    ASSERT_EQ(graphresult(), grOk);
}

namespace {

// The directories a test program made, removed when it ends, unless a test
// failed (they are then kept to look at, and named) or DSVIEW_TEST_KEEP is
// set. Only the process that made them removes them: a child a test forks
// leaves them to its parent.
class TempDirs {
public:
    void add(std::string dir) { m_Dirs.push_back(std::move(dir)); }
    ~TempDirs() {
        // A forked child inherits a copy of this object and runs its destructor on a normal exit;
        // its process id then differs from m_Owner.
        if (getpid() != m_Owner || m_Dirs.empty()) return;
        const char* keep = std::getenv("DSVIEW_TEST_KEEP");
        const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
        if ((keep != nullptr && *keep != '\0') || (unit != nullptr && unit->Failed())) {
            for (const std::string& dir : m_Dirs)
                std::fprintf(stderr, "kept %s\n", dir.c_str());
            return;
        }
        for (const std::string& dir : m_Dirs)
            removeAll(dir);
    }

private:
    // Tests make files and directories unreadable on purpose; give them
    // back to their owner first.
    static void removeAll(const std::string& dir) {
        namespace fs = std::filesystem;
        // The error_code overloads report instead of throwing. This runs inside a destructor,
        // where an escaping exception would end the program.
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // The iterator enters a directory only on the increment after this body, so access is
            // restored in time. Symlinks are passed over because permissions would follow them and
            // change the target.
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir, ec);
    }

    pid_t m_Owner = getpid();
    std::vector<std::string> m_Dirs;
};

// Built on the first call and destroyed after main returns, when the test results are known.
TempDirs& tempDirs() {
    static TempDirs dirs;
    return dirs;
}

}  // namespace

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/dsview-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null character.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* dir = mkdtemp(buf.data());
    // EXPECT, not ASSERT, as the function returns a value; on failure the caller gets an empty
    // string and nothing is noted for removal.
    EXPECT_NE(dir, nullptr);
    if (dir == nullptr) return std::string();
    tempDirs().add(dir);
    return std::string(dir);
}

int shownAt(int x, int y) { return platform::framebuffer().shown(x, y); }

int countShown(int c) {
    const platform::Framebuffer& fb = platform::framebuffer();
    int n = 0;
    for (int y = 0; y < platform::Framebuffer::kHeight; ++y)
        for (int x = 0; x < platform::Framebuffer::kWidth; ++x)
            if (fb.shown(x, y) == c) ++n;
    return n;
}

std::vector<platform::DrawOp> opsNamed(const std::vector<platform::DrawOp>& ops, const std::string& name) {
    std::vector<platform::DrawOp> out;
    for (const auto& op : ops)
        if (op.name == name) out.push_back(op);
    return out;
}

platform::RgbImage loadPng(const std::string& path) {
    platform::RgbImage image;
    std::string error;
    EXPECT_TRUE(platform::readPng(path, image, error)) << error;
    return image;
}

// Cuts written at double spaces, then at the colon and bars: "vertex: data|firstarc" becomes
// vertex, data, firstarc. These must stand next to each other in texts, in that order.
bool showsTemplates(const std::vector<std::string>& texts, const std::string& written) {
    std::vector<std::string> want;
    std::size_t at = 0;
    while (at < written.size()) {
        std::size_t end = written.find("  ", at);
        if (end == std::string::npos) end = written.size();
        const std::string part = written.substr(at, end - at);
        const std::size_t colon = part.find(": ");
        // A part is split only if it has both a colon and a bar, so a label with a single field
        // stays one text.
        if (colon == std::string::npos || part.find('|') == std::string::npos) {
            want.push_back(part);
        } else {
            want.push_back(part.substr(0, colon));
            std::size_t f = colon + 2;
            // Takes each field that ends at a bar; the last has none after it and is added below
            // the loop.
            for (std::size_t bar; (bar = part.find('|', f)) != std::string::npos; f = bar + 1)
                want.push_back(part.substr(f, bar - f));
            want.push_back(part.substr(f));
        }
        at = end == written.size() ? end : end + 2;
    }
    return std::search(texts.begin(), texts.end(), want.begin(), want.end()) != texts.end();
}

int paletteIndexOf(const platform::Rgb& c) {
    for (int i = 0; i < 16; ++i) {
        const platform::Rgb& p = platform::kPalette[i];
        if (p.r == c.r && p.g == c.g && p.b == c.b) return i;
    }
    return -1;
}

// Gathers six bits a character and emits a byte once eight are waiting. For "TQ==", T is 19 and Q
// is 16: 19 * 64 + 16 = 1232, and shifting out the 4 spare bits leaves 77, "M". The first "=" ends
// it and the spare bits are dropped.
std::string unbase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) break;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // Bits already emitted stay above the waiting ones, so the mask is needed to cut them
            // off.
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

}  // namespace testsupport
}  // namespace dsview
