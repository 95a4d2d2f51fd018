// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One builder for each control kind of the window definitions. A definition
// gives the control's name, place and size in twips relative to its container,
// and the columns of the layout tables; the builder makes the Qt widget, names
// it, and stacks it below the controls built before it in the same container
// (in a definition, the earlier control lies above the later one).
//
//   Command4 = forms::commandButton(this, {.name = "Command4", .left = 13440, .top = 8880,
//       .width = 1815, .height = 1455, .caption = "EVALUACION", .back = 0x000080FF,
//       .font = {"MS Sans Serif", 12, forms::Bold}, .graphical = true});

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextLayout>
#include <future>
#include <memory>

#include "forms/linebox.h"
#include "forms/units.h"

namespace forms {

enum class ScrollBars { None, Vertical };

// The column "BorderStyle": a label or a picture has none unless it asks for
// one; a text box or a frame has its kind's usual border unless it asks for
// none.
enum class Border { Usual, None, Single };

struct Def {
    const char* name;
    int left = 0, top = 0, width = 0, height = 0;  // twips, in the container
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // a line's two ends, twips
    bool visible = true;
    QString caption = {};    // caption, or text of a text box
    quint32 back = Default;  // 0x00BBGGRR, system(i), Default or Transparent
    quint32 fore = Default;
    Font font = {};
    // The column "Other"
    bool graphical = false;  // command button filled with its back colour
    Border border = Border::Usual;
    bool centred = false;  // caption, or every line of a text, centred
    bool locked = false;   // text box that scrolls and selects but takes no typing
    ScrollBars scrollBars = ScrollBars::None;
    int maxLength = 0;  // single-line text box, in characters; 0 is no limit
    bool enabled = true;
    bool noDrop = false;             // mouse pointer 12, the no-drop pointer
    int borderWidth = 1;             // shape outline or line, in pixels
    quint32 borderColour = Default;  // shape outline or line
    QString tooltip = {};
    const char* picture = nullptr;  // image box: the picture's name in assets/pictures
    // For a screen reader (forms/accessible.h): the control's name where what
    // it shows does not say it (a picture without tooltip, a mark "O"), and a
    // label's name while its caption is empty (what it will show).
    QString accessibleName = {};
    QString blankName = {};
};

// A caption as the controls draw it: wrapped at word boundaries, tabs drawn
// as a wide space, lines at the spacing of the face the definition names. It
// is laid out once, and again only when the text, the font, the alignment or
// the size of its rectangle changes.
class WrappedText {
public:
    void draw(QPainter& painter, const QRect& r, Qt::Alignment align, const QString& text);
    // Lays the caption out as draw would with the painter's font given, so
    // that its next draw only draws.
    void prepare(const QFont& font, QSize size, Qt::Alignment align, const QString& text);

private:
    void layOut(const QFont& font, QSize size, Qt::Alignment align, const QString& text);

    QString text_;
    QFont font_;
    QSize size_;
    Qt::Alignment align_;
    std::unique_ptr<QTextLayout> layout_;
    QList<QPointF> offsets_;  // of each line, from the rectangle's top left
    bool clip_ = false;
};

// A control that draws a caption of its own: it can lay the caption out
// ahead of its first paint (see forms::prepareHiddenTexts).
class PreparesCaption {
public:
    virtual void prepareCaption() = 0;

protected:
    ~PreparesCaption() = default;
};

// Once the window has painted for the first time, lays out at idle, in
// slices of a few milliseconds, the texts of its controls that are hidden
// (text boxes and captions), so that showing them later only draws them.
// Their pictures are left alone: a picture is decoded when it is shown.
void prepareHiddenTexts(QWidget* window);

// A command button drawn as the forms toolkit draws it: a raised face, in its
// back colour when of graphical style, and its caption wrapped and centred.
class CommandButton : public QPushButton, public PreparesCaption {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const Def& def);
    void prepareCaption() override;
    // Whether the click being handled comes from the mouse: the button was
    // pressed and released under the pointer, which is on it now.
    bool clickedWithPointer() const { return releasing_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect captionRect() const;

    QColor face_;
    WrappedText caption_;
    bool releasing_ = false;
};

// While it lives, a button clicked with the mouse holds the pointer (a mouse
// grab), so that the controls its handler shows elsewhere in the window are
// shown without Qt asking the display, for each one, where the pointer is
// (on X a round trip to the server each, against two for the grab and its
// release): the pointer is on the button, not on any of them, and a held
// pointer enters or leaves no other control. A click from the keyboard, the
// pointer anywhere, holds nothing, so a control shown under the pointer is
// entered at once as usual.
class PointerHeld {
public:
    explicit PointerHeld(CommandButton* button);
    ~PointerHeld();
    PointerHeld(const PointerHeld&) = delete;
    PointerHeld& operator=(const PointerHeld&) = delete;

private:
    QPointer<CommandButton> button_;
};

// A label: its caption word-wrapped from the top, left or centred,
// transparent or filled with its back colour, with an optional single border.
// QLabel holds the caption; the label draws it itself.
class Label : public QLabel, public PreparesCaption {
    Q_OBJECT
public:
    Label(QWidget* parent, const Def& def);
    void prepareCaption() override;
    // What a screen reader calls the label while its caption is empty.
    QString blankName() const { return blankName_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QRect captionRect() const;

    Qt::Alignment align_;
    bool border_;
    WrappedText caption_;
    QString blankName_;
};

// The click of a control that is not a button: a press of the left button on
// it and its release still over it. A release elsewhere is no click.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;

protected:
    virtual void click() = 0;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A frame: a container filled with its back colour, with its caption in its
// top border line. Its option buttons form one group; its children hide and
// show with it. A click on its own surface (not on a child) is its click.
class Frame : public Clickable<QFrame> {
    Q_OBJECT
public:
    Frame(QWidget* parent, const Def& def);
    QString caption() const { return caption_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void click() override { Q_EMIT clicked(); }

private:
    QString caption_;
    bool border_;
    QFont captionFont_;      // the font the caption was measured in
    int captionWidth_ = -1;  // not yet measured
};

// A picture stretched to the control's rectangle, with an optional single
// border. It raises a click. The picture is decoded when it is first shown,
// to the size it is drawn at, and kept at that size; a picture that
// cannot be decoded leaves an empty box in the window's back colour.
class ImageBox : public Clickable<QWidget> {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const Def& def);
    ~ImageBox() override;
    // Gives back the decoded picture; the box decodes it again when it is
    // next shown.
    void releasePicture();

Q_SIGNALS:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void click() override { Q_EMIT clicked(); }

private:
    QSize drawnSize() const;  // device pixels

    QString file_;
    QPixmap picture_;
    QSize decodedFor_;  // device pixels the picture was last decoded for
    std::future<QImage> decoding_;
    bool border_;
};

// An option button or a check box: its caption wraps at word boundaries
// beside its circle or its box, and it takes a click anywhere on its
// rectangle. Disabled, it draws in the grey of disabled controls.
template <class Base>
class Choice : public Base, public PreparesCaption {
public:
    Choice(QWidget* parent, const Def& def);
    void prepareCaption() override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    WrappedText caption_;
};

class CheckBox : public Choice<QCheckBox> {
    Q_OBJECT
public:
    using Choice::Choice;
};

// A rectangle outline; its inside is transparent and it takes no click, so a
// click reaches what lies beneath it.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const Def& def);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int width_;
    QColor colour_;
};

// An option button whose value can be set to false even while it is the one
// picked in its group (which leaves the group with none picked).
class OptionButton : public Choice<QRadioButton> {
    Q_OBJECT
public:
    using Choice::Choice;
    void setValue(bool value);
};

// A straight line between its two ends, of a width in pixels.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const Def& def);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineF line_;
    int width_;
    QColor colour_;
};

CommandButton* commandButton(QWidget* parent, const Def& def);
Label* label(QWidget* parent, const Def& def);
Frame* frame(QWidget* parent, const Def& def);
ImageBox* imageBox(QWidget* parent, const Def& def);
Shape* shape(QWidget* parent, const Def& def);
Line* line(QWidget* parent, const Def& def);
// A multi-line text box (the lessons' texts: locked, with or without a scroll bar);
// lineBox below is the single-line kind.
QTextEdit* textBox(QWidget* parent, const Def& def);
// A single-line text box. Disabled, it draws its text in the usual grey of
// disabled text rather than in its own text colour.
LineBox* lineBox(QWidget* parent, const Def& def);
OptionButton* optionButton(QWidget* parent, const Def& def);
QCheckBox* checkBox(QWidget* parent, const Def& def);

}  // namespace forms
