#include "dsview/view/hint.h"

#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"

namespace dsview {

namespace {

// The bar's symbols are one-character texts of the font.
constexpr char kTriangle[] = {16, 0};
constexpr char kArrowUp[] = {24, 0};
constexpr char kArrowDown[] = {25, 0};
constexpr char kArrowRight[] = {26, 0};
constexpr char kArrowLeft[] = {27, 0};

}  // namespace

Hint::Hint(int left, int right, int bottom) {
    hintRect.left = left;
    hintRect.right = right;
    hintRect.bottom = bottom;
    hintRect.top = bottom - g_nTextHei - 6;
    nCommandY = hintRect.top + 3;
    nBkClr = BLUE;
    nForeClr = WHITE;
}

void Hint::AddKey(const std::string& key, const std::string& label, const std::string& help) {
    m_Items.push_back(Item{key, "=" + label, help.empty() ? label : help});
}

int Hint::MiddleLeft() const {
    // Two character widths after " option:O".
    return textwidth("COmmand") + 12 + textwidth(" option:O") + textwidth("  ");
}

void Hint::Draw(int moveHori, int moveVert) const {
    setfillstyle(SOLID_FILL, nBkClr);
    bar(hintRect.left, hintRect.top, hintRect.right, hintRect.bottom);
    setcolor(nForeClr);
    outtextxy(2, nCommandY, "Command:");
    // The triangle covers the colon of "Command:".
    outtextxy(textwidth("Command") + 4, nCommandY, kTriangle);
    outtextxy(textwidth("COmmand") + 12, nCommandY, " option:O");

    int mx = MiddleLeft();
    for (const Item& item : m_Items) {
        // The bar's own Esc is red; the keys added to it read on the bar.
        setcolor(colour::kKeyLetter);
        outtextxy(mx, nCommandY, item.key.c_str());
        mx += textwidth(item.key.c_str());
        setcolor(nForeClr);
        outtextxy(mx, nCommandY, item.rest.c_str());
        mx += textwidth(item.rest.c_str()) + textwidth("  ");
    }

    int x = hintRect.right - textwidth("Esc=Exit") - 2;
    setcolor(RED);
    outtextxy(x, nCommandY, "Esc");
    setcolor(nForeClr);
    outtextxy(x + textwidth("Esc"), nCommandY, "=Exit");
    if (moveHori == 0 && moveVert == 0) return;

    // Arrows from the right towards the left: "Keys:", up, down, left, right.
    if (moveHori != 0) {
        x -= textwidth(kArrowRight) - 3;
        outtextxy(x, nCommandY, kArrowRight);
        x -= textwidth(kArrowLeft);
        outtextxy(x, nCommandY, kArrowLeft);
    }
    if (moveVert != 0) {
        x -= textwidth(kArrowDown);
        outtextxy(x, nCommandY, kArrowDown);
        x -= textwidth(kArrowUp);
        outtextxy(x, nCommandY, kArrowUp);
    }
    outtextxy(x - textwidth("Keys:"), nCommandY, "Keys:");
}

}  // namespace dsview
