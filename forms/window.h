// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the program's four windows: a top-level window with a fixed
// client size, a single fixed border with a close box and no minimise or
// maximise button, centred on the screen when first shown, and not movable.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

namespace forms {

class Window : public QWidget {
    Q_OBJECT
public:
    // Caption, back colour (0x00BBGGRR) and client size in twips.
    Window(const char* name, const QString& caption, quint32 back, int widthTwips, int heightTwips);

    void setVisible(bool visible) override;

    // The load event, run once at each creation of the window, before any
    // other touch of it goes on (see forms/instances.h). Most windows have none.
    virtual void onLoad() {}

    // For a window not yet shown whose load shows the box given: once the box
    // has painted, while the pupil reads it, the window makes its first paint
    // ready at idle, in short passes: it paints itself ahead into a scrap
    // picture, so that its captions are laid out, its glyphs rendered and its
    // controls' looks made, and then makes its native window and its picture
    // of itself on the screen, hidden. Shown, it then only draws. Stops when
    // the box goes or the window shows.
    void prepareFirstPaint(QWidget* box);

    // A top-level widget dismissed for good (a message box) is deleted, with
    // its native window and its picture of itself on the screen, once the
    // window shown in its place has been mapped and painted, which deleting
    // it at once would hold up.
    static void deleteOnceShownPainted(QWidget* gone);

protected:
    // The window the pupil comes back to from every other one keeps, while
    // hidden, its native window, its picture of itself on the screen and its
    // decoded pictures, so that it shows again at once. Any other window gives
    // them back when it is hidden, and makes them anew when shown again.
    void keepWhileHidden() { kept_ = true; }

    // For a window shown as soon as it is built (by the button that builds
    // it), called before its controls are built: it makes its native window
    // and its picture of itself on the screen at once, and the system gives
    // that picture its memory on another thread while the controls are built,
    // instead of page by page inside the window's first paint.
    void makeScreenReadyWhileBuilt();

    // The window's keyboard order: Tab moves along it over the controls that
    // are visible and enabled; the first of them has the focus when the
    // window shows for the first time.
    void setKeyboardOrder(std::initializer_list<QWidget*> order);

    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Hidden windows whose picture of themselves on the screen and native
    // window are yet to be given back.
    static QList<QPointer<Window>>& hidden();
    static QList<QPointer<QWidget>>& dismissed();
    static void giveBackHidden(int waited);

    // Centred on the screen, once: when first shown, or made ready before.
    void placeOnScreen();

    bool placed_ = false;
    bool focused_ = false;
    bool kept_ = false;
    QPoint home_;
    QList<QWidget*> order_;
};

}  // namespace forms
