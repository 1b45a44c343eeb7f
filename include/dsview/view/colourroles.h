// What each colour means in what the library draws beyond the seed's own
// pictures (whose line colour 1, text colour 2, white background, red null
// mark ^, red circle marks and red Esc stay as they are). One meaning a
// colour, so that a learner can read a picture by its colours:
//
//   red         a fault, and nothing else: drawn thicker, with its number
//   magenta     what the program marked: a pointer mark onto a node, the
//               marks' legend, a highlighted arc (drawn thick; in a storage
//               view the boxes and cells that hold it filled)
//   blue        the caption (and, as the seed has it, every line)
//   yellow      a highlighted node or vertex (its fill)
//   green       the second family of links in a storage view: hlink, jlink,
//               firstin, the arrows that enter a box from its top
//   brown       a weight in a storage view, told apart from the indices
//   dark grey   what matters less: a multilist's mark field, subtree sizes,
//               a removed link's dashed ghost, a missing node's ghost box
//   cyan        what is new since the last picture (change marks): a link,
//               or the frame round a node
//   light blue  the frame round a node whose value changed since the last
//               picture
//   light cyan  a key letter on the hint bar or in the list of keys
//   light grey  an array's cells that are not in use (their fill)
//
// Free for new meanings: light green and light magenta (too pale for text
// on white); light red reads as red.
//
// Text on a filled box is drawn in a colour that reads on the fill
// (contrast at least 4.5 : 1 by the WCAG formula) unless the user set the
// text colour in the settings dialog.
#pragma once

namespace dsview {
namespace colour {

constexpr int kFault = 4;            // RED
constexpr int kMark = 5;             // MAGENTA
constexpr int kCaption = 1;          // BLUE
constexpr int kHighlightFill = 14;   // YELLOW
constexpr int kHighlightLine = 5;    // MAGENTA
constexpr int kSecondLink = 2;       // GREEN
constexpr int kWeight = 6;           // BROWN
constexpr int kQuiet = 8;            // DARKGRAY
constexpr int kKeyLetter = 11;       // LIGHTCYAN
constexpr int kUnusedFill = 7;       // LIGHTGRAY
constexpr int kNew = 3;              // CYAN
constexpr int kChanged = 9;          // LIGHTBLUE
constexpr int kHintBar = 1;          // the hint bar's fill (the seed's)

// The WCAG contrast ratio of two colours of the 16-colour palette (low four
// bits taken), from 1 (the same) to 21 (black on white).
double contrast(int a, int b);

// The colour to write text in on a box filled with fill: preferred where
// it reads there (at least 4.5 : 1) or the user chose it (userSet), else
// blue or white, whichever reads better (black is no choice: colour 0
// shows as the background).
int textOn(int fill, int preferred, bool userSet);

// The text colour for a box filled with fill, from the settings: the text
// colour while it is the default one and reads, else blue or white; a
// text colour set in the dialog is kept.
int textOnFill(int fill);

}  // namespace colour
}  // namespace dsview
