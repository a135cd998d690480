#pragma once

// Where everything of the start window and the starting-cave dialog stands. The windows were
// laid out in twips (1/1440 inch), and the positions are kept in that unit here so that they can be compared
// with the layout one for one; they become pixels at 96 dots per inch, 15 twips to the pixel.

#include <QRect>
#include <QSize>

namespace zovuz::start_layout {

// Twips to pixels at 96 dots per inch, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// --- frmStart: 7905 x 5505, black ---
constexpr QSize StartWindow{px(7905), px(5505)};
constexpr QRect Banner = twipRect(180, 120, 3630, 870);
constexpr QRect Label1 = twipRect(240, 1170, 2700, 285);     // "Sady komnat :"
constexpr QRect Command4 = twipRect(3255, 1140, 375, 300);   // "..."
constexpr QRect List1 = twipRect(240, 1500, 3390, 1020);
constexpr int DecorationSize = px(720);
constexpr int DecorationTop = px(2805);
constexpr int DecorationLefts[] = {px(375), px(1575), px(2775)};
// The four buttons along the bottom, at one height: "Přehrát záznam", "Start", "Editor", "?".
constexpr int ButtonTop = px(4500);
constexpr QRect Command3 = twipRect(150, 4500, 1005, 630);
constexpr QRect Command1 = twipRect(1230, 4500, 1005, 630);
constexpr QRect Command2 = twipRect(2310, 4500, 1005, 630);
constexpr QRect Command5 = twipRect(3390, 4500, 630, 630);
constexpr QRect RightPicture = twipRect(4140, 0, 3765, 5505);
constexpr QRect Label3 = twipRect(4140, 5115, 3645, 300);    // the edition, right-aligned
// The blue oval behind a pressed button: 1515 x 1215, its left edge 255 twips left of the button's, centred
// on the button row; off the window (left edge at -5000 twips) otherwise.
constexpr QSize Shape1{px(1515), px(1215)};
constexpr int Shape1LeftOfButton = px(255);
constexpr int Shape1Top = ButtonTop - (px(1215) - px(630)) / 2;
constexpr int Shape1OffLeft = -px(5000);

// --- frmStart of the older editions: the same size, one picture behind it all ---
// The list and its captions stand on the picture's dark panel at the left, "Start hry" on its ledge below,
// "Editor" (0.999) small at the top right. The editions that read game files offer the starting cave in Combo1
// under the list; 0.999 gives the list the panel's whole height.
namespace old {
constexpr QRect Background(0, 0, px(7905), px(5505));
constexpr QRect Label1 = twipRect(300, 1155, 3300, 285);
constexpr QRect List1 = twipRect(300, 1470, 3270, 1035);
constexpr QRect TallList1 = twipRect(300, 1470, 3270, 2010);
constexpr QRect Label2 = twipRect(300, 2610, 3300, 285);     // "Počáteční komnata :"
constexpr QRect Combo1 = twipRect(300, 2910, 3270, 420);
constexpr QRect Command1 = twipRect(960, 4245, 1980, 660);   // "Start hry"
constexpr QRect Command2 = twipRect(6720, 120, 1005, 330);   // "Editor"
} // namespace old

// --- frmPoSt: 3780 x 3945, grey ---
constexpr QSize PoStWindow{px(3780), px(3945)};
constexpr QRect PoStLabel4 = twipRect(120, 120, 3540, 480);  // the collection's name
constexpr QRect PoStLabel3 = twipRect(120, 645, 3540, 330);  // the author
constexpr QRect PoStLabel1 = twipRect(120, 1020, 3540, 1230); // the description
constexpr QRect PoStLabel2 = twipRect(120, 2310, 3540, 285); // "Počáteční komnata :"
constexpr QRect PoStCombo1 = twipRect(240, 2640, 3300, 450);
constexpr QRect PoStCommand1 = twipRect(1215, 3240, 1350, 555); // "OK"

} // namespace zovuz::start_layout
