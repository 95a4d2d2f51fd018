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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "forms/units.h"

namespace forms {

enum class ScrollBars { None, Vertical };

struct Def {
    const char* name;
    int left = 0, top = 0, width = 0, height = 0;  // twips, in the container
    bool visible = true;
    QString caption = {};    // caption, or text of a text box
    quint32 back = Default;  // 0x00BBGGRR, system(i), Default or Transparent
    quint32 fore = Default;
    Font font = {};
    // The column "Other"
    bool graphical = false;  // command button filled with its back colour
    bool border = false;     // single thin line round a label or a picture
    bool noBorder = false;   // text box or frame drawn without its usual border
    bool centred = false;    // caption, or every line of a text, centred
    bool locked = false;     // text box that scrolls and selects but takes no typing
    ScrollBars scrollBars = ScrollBars::None;
    int maxLength = 0;  // single-line text box; 0 is no limit
    bool enabled = true;
    bool noDrop = false;             // mouse pointer 12, the no-drop pointer
    int borderWidth = 1;             // shape outline, in pixels
    quint32 borderColour = Default;  // shape outline
    QString tooltip = {};
    const char* picture = nullptr;  // image box: the picture's name in assets/pictures
};

// A command button drawn as the forms toolkit draws it: a raised face, in its
// back colour when of graphical style, and its caption wrapped and centred.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const Def& def);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor face_;
};

// A label: word-wrapped caption from the top, transparent or filled with its
// back colour, with an optional single border.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const Def& def);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    bool border_;
};

// A frame: a container filled with its back colour, with its caption in its
// top border line. Its option buttons form one group; its children hide and
// show with it. A click on its own surface (not on a child) is its click.
class Frame : public QFrame {
    Q_OBJECT
public:
    Frame(QWidget* parent, const Def& def);
    QString caption() const { return caption_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QString caption_;
    bool noBorder_;
    bool pressed_ = false;
};

// A picture stretched to the control's rectangle (scaled once, when built),
// with an optional single border. It raises a click.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const Def& def);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPixmap picture_;
    bool border_;
    bool pressed_ = false;
};

// A check box whose caption wraps at word boundaries beside its box, and
// which takes a click anywhere on its rectangle. Disabled, it draws in the
// grey of disabled controls.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const Def& def);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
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

// An option button whose caption wraps at word boundaries beside its
// circle, and which takes a click anywhere on its rectangle. Its value can be
// set to false even while it is the one picked in its group (which leaves the
// group with none picked). Disabled, it draws in the grey of disabled
// controls.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const Def& def);
    void setValue(bool value);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
};

// A straight line between two points (twips), of a width in pixels.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, int widthPx, quint32 colour);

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
Line* line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, int widthPx, quint32 colour = Default);
// A multi-line text box (the lessons' texts: locked, with or without a scroll bar);
// lineBox below is the single-line kind.
QTextEdit* textBox(QWidget* parent, const Def& def);
// A single-line text box. Disabled, it draws its text in the usual grey of
// disabled text rather than in its own text colour.
QLineEdit* lineBox(QWidget* parent, const Def& def);
OptionButton* optionButton(QWidget* parent, const Def& def);
QCheckBox* checkBox(QWidget* parent, const Def& def);

}  // namespace forms
