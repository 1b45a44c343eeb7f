// What each colour means, and that what the library draws in its own
// colours reads: every text on the pairs it uses by default at 4.5 : 1 or
// more by the WCAG formula, text on any fill in the best colour there is.
#include "dsview/view/colourroles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/hint.h"
#include "support/test_support.h"

using namespace dsview;

namespace {

TEST(ColourRoles, TheWcagRatio) {
    EXPECT_DOUBLE_EQ(colour::contrast(BLACK, WHITE), 21.0);
    for (int c = 0; c < 16; ++c) {
        EXPECT_DOUBLE_EQ(colour::contrast(c, c), 1.0) << c;
        for (int d = 0; d < 16; ++d)
            EXPECT_DOUBLE_EQ(colour::contrast(c, d), colour::contrast(d, c)) << c << " " << d;
    }
    // The palette's blue on white, (0, 0, 170): luminance 0.0722 * 0.402.
    EXPECT_NEAR(colour::contrast(BLUE, WHITE), 13.3, 0.05);
    // Colour numbers beyond the palette are taken by their low four bits.
    EXPECT_DOUBLE_EQ(colour::contrast(16 + YELLOW, BLUE), colour::contrast(YELLOW, BLUE));
}

// Every text the library draws in a colour of its own, on what it stands on.
TEST(ColourRoles, EveryDefaultPairReads) {
    struct Pair {
        const char* what;
        int text, ground;
    };
    const int bk = 15;  // the window's background
    const std::vector<Pair> pairs = {
        {"a key letter on the hint bar", colour::kKeyLetter, colour::kHintBar},
        {"the list of keys' texts", WHITE, colour::kHintBar},
        {"the caption", colour::kCaption, bk},
        {"pointer marks and their legend", colour::kMark, bk},
        {"a fault's text and number", colour::kFault, bk},
        {"what matters less (grey)", colour::kQuiet, bk},
        {"a storage view's weight", colour::kWeight, bk},
        {"text on a highlighted node", colour::textOnFill(colour::kHighlightFill), colour::kHighlightFill},
        {"text on a highlighted arc's box", colour::textOnFill(colour::kHighlightLine), colour::kHighlightLine},
        {"text in an array's unused cell", colour::textOnFill(colour::kUnusedFill), colour::kUnusedFill},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(colour::contrast(p.text, p.ground), 4.5) << p.what;
    // And red means a fault only: no other role is red.
    for (int role : {colour::kMark, colour::kCaption, colour::kHighlightFill, colour::kHighlightLine,
                     colour::kSecondLink, colour::kWeight, colour::kQuiet, colour::kKeyLetter})
        EXPECT_TRUE(role != RED && role != LIGHTRED) << role;
}

// On any fill the text keeps its colour where that reads or the user chose
// it, and otherwise takes the colour that reads best of all the palette's
// (colour 0 aside: it shows as the background).
TEST(ColourRoles, TextOnAnyFill) {
    for (int fill = 0; fill < 16; ++fill) {
        for (int preferred = 1; preferred < 16; ++preferred) {
            const int got = colour::textOn(fill, preferred, false);
            if (colour::contrast(preferred, fill) >= 4.5) {
                EXPECT_EQ(got, preferred) << fill << " " << preferred;
                continue;
            }
            double best = 0;
            for (int c = 1; c < 16; ++c)
                best = std::max(best, colour::contrast(c, fill));
            EXPECT_DOUBLE_EQ(colour::contrast(got, fill), best) << "fill " << fill;
            EXPECT_EQ(colour::textOn(fill, preferred, true), preferred) << "the user's colour stays";
        }
    }
    // From the settings: the default text colour gives way, one set in the dialog stays.
    const int saved = DsConfig::textClr;
    DsConfig::textClr = GREEN;
    EXPECT_NE(colour::textOnFill(YELLOW), GREEN);
    DsConfig::textClr = RED;
    EXPECT_EQ(colour::textOnFill(YELLOW), RED);
    DsConfig::textClr = saved;
}

// The hint bar as drawn: each key letter the library added reads on the
// bar, measured on the pixels.
TEST(ColourRoles, TheHintBarKeysReadOnTheScreen) {
    testsupport::useHeadless();
    getFontInfo();
    testsupport::enterGraphics();
    Hint hint(0, getmaxx(), getmaxy());
    hint.AddKey("F1", "Help");
    hint.AddKey("s", "Circle");
    hint.AddKey("t", "Compact");
    hint.AddKey("z", "Overview");
    hint.Draw(0, 0);
    // The keys stand at these x (measured as the bar places them); their
    // lit pixels against the bar's own colour.
    int x = hint.MiddleLeft();
    for (const Hint::Item& item : hint.Items()) {
        const int w = textwidth(item.key.c_str());
        const int bar = testsupport::shownAt(x + w / 2, getmaxy() - 1);
        int lit = 0;
        for (int y = getmaxy() - 12; y < getmaxy(); ++y)
            for (int px = x; px < x + w; ++px) {
                const int c = testsupport::shownAt(px, y);
                if (c == bar) continue;
                ++lit;
                EXPECT_GE(colour::contrast(c, bar), 4.5) << item.key << " at " << px << "," << y;
            }
        EXPECT_GT(lit, 0) << item.key;
        x += w + textwidth(item.rest.c_str()) + textwidth("  ");
    }
    closegraph();
}

}  // namespace
