// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the window definitions and their translation into Qt's:
// places and sizes in twips, colours as 0x00BBGGRR or 0x80000000 + system
// colour index, fonts by face name, points and weight.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;

namespace forms {

// 15 twips to a device-independent pixel (1440 twips to the inch at 96 dpi).
constexpr int px(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}
QRect rect(int left, int top, int width, int height);

// Colour values as the window definitions write them.
constexpr quint32 Default = 0xFFFFFFFF;      // the control kind's own default colour
constexpr quint32 Transparent = 0xFFFFFFFE;  // no background at all
constexpr quint32 system(int index)
{
    return 0x80000000u + quint32(index);
}
enum SystemColour {
    WindowBackground = 5,
    WindowText = 8,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    ButtonHighlight = 20
};
// 0x00BBGGRR or a system colour; the system colours are those of the usual
// Windows scheme, the same on every machine.
QColor colour(quint32 value);

// Font weights as the definitions give them.
constexpr int Regular = 400;
constexpr int Bold = 700;
struct Font {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    int weight = Regular;
};
// Starts, on a thread of its own, what the first font looked up would wait
// for (fontconfig reading its configuration and the system's font list), so
// that it runs while the start window is built, sent to the screen and waits
// to be exposed. Called in main() once the application is built: run beside
// the application's own construction (loading the platform plugin, connecting
// to the display), it kept that waiting for the processor and held the start
// window up by more than it saved. The first font looked up waits for it.
void prepareFonts();
// The face is replaced by its bundled substitute; the size is set in pixels at
// 96 dots per inch (8.25 points are 11 pixels), so line breaks do not depend
// on the screen. The bundled fonts are registered with Qt at the first call.
QFont font(const Font& f);
// While one lives, forms::font leaves registering the bundled fonts to the
// end of its life. Building and showing a window looks no font up (its first
// paint does), so a window built and shown meanwhile is on the screen without
// waiting for the fonts, which are registered before anything is drawn.
class FontsRegisteredAfter {
public:
    FontsRegisteredAfter();
    ~FontsRegisteredAfter();
    FontsRegisteredAfter(const FontsRegisteredAfter&) = delete;
    FontsRegisteredAfter& operator=(const FontsRegisteredAfter&) = delete;
};
// Once the window given has painted, makes ready at idle, in short passes of
// the event loop, each face given and then the application's own font (the
// message box's): loads its font engine (finding the font file and asking
// fontconfig how to render it) and has it render the glyphs of the characters
// the texts use, which the first text drawn in that face would otherwise wait
// for: a window shown later draws at once.
void prepareFaces(QWidget* painted, std::initializer_list<Font> faces);
// The family that stands in for a face name of the definitions.
QString substituteFamily(const QString& face);
// The distance from one line of text to the next, in pixels. A substitute
// whose own lines lie wider apart than those of the face it stands for is
// drawn at that face's spacing, so the same lines fit in the same boxes.
int lineSpacing(const QFont& font);
// That face's spacing where the substitute is drawn at it, else 0; it needs
// no font engine.
int namedFaceSpacing(const QFont& font);

}  // namespace forms
