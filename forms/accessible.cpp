// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "forms/controls.h"
#include "forms/messagebox.h"

namespace forms {

namespace {

// A control of the program's own kinds: its role, and the rule that names
// it from what it shows at the time it is asked.
class Control : public QAccessibleWidget {
public:
    using Naming = QString (*)(const QWidget*);
    Control(QWidget* w, QAccessible::Role role, Naming naming) : QAccessibleWidget(w, role), naming_(naming) {}

    // The naming rule runs afresh at each request, so a caption changed while the window is open
    // is reported without any notice to this object.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return naming_(widget());
        // The text is simplified before comparing because pictureName returns the tooltip with its
        // blanks folded; a tooltip with a line break would otherwise be read out twice.
        const QString text = QAccessibleWidget::text(t);
        // The tooltip, Qt's description, is said once, as the name.
        return t == QAccessible::Description && text.simplified() == naming_(widget()) ? QString() : text;
    }

private:
    // Must suit the widget's class, since frameName and labelName cast without a check; factory
    // makes the pairing.
    Naming naming_;
};

// A single-line text box, as Qt presents its own: editable text named by the
// name set on it, its text as the value, read and edited through the text
// interfaces over the whole line.
class TextLine : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TextLine(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    }

    // The unchecked cast holds because factory builds a TextLine just for the class name
    // forms::LineBox.
    LineBox* box() const { return static_cast<LineBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString value = t == QAccessible::Value ? box()->text() : QString();
        return value.isEmpty() ? QAccessibleWidget::text(t) : value;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Each cast to the exact interface must come before the conversion to void*: the two bases
        // lie at different addresses within the object, and the caller casts the pointer straight
        // back to the interface it asked for.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line has at most one selection, at index 0; another index, or no selection, leaves
        // both ends at 0.
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // With room for a single selection, adding one replaces the one there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The interface gives an end position, the box wants a length: 2 to 5 selects the three
        // characters at 2, 3 and 4.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // A reversed range must be caught here: 5 to 4 would give mid a length of -1, which means
        // the whole rest of the text.
        return start > end ? QString() : box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The box answers in its own coordinates and assistive tools expect screen ones; an empty
        // rectangle is passed on unmapped, so that it does not gain a position.
        const QRect r = box()->characterRect(offset);
        return r.isEmpty() ? r : QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        // The range is reached by moving the cursor; start comes second, so the cursor rests
        // there: for 10 to 20 it ends at 10.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // Reports no formatting, over an empty run at the offset itself.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        // An offset of -2 stands for the cursor, so with the cursor at 7 it becomes 7; other
        // offsets pass unchanged to Qt's default search, which works on this class's text and
        // characterCount. The two methods below do the same.
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { box()->setText(box()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override
    {
        // Like the other edits, this builds the whole new line and sets it at once. The end is
        // exclusive: replacing 2 to 5 of "abcdef" by "x" gives "abxf".
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

QString frameName(const QWidget* w)
{
    // A caption of blanks alone simplifies to nothing and so falls back to the accessible name.
    const QString caption = static_cast<const Frame*>(w)->caption().simplified();
    return caption.isEmpty() ? w->accessibleName() : caption;
}

QString pictureName(const QWidget* w)
{
    const QString tip = w->toolTip().simplified();
    return tip.isEmpty() ? w->accessibleName() : tip;
}

QString labelName(const QWidget* w)
{
    auto* label = static_cast<const Label*>(w);
    const QString caption = label->text().simplified();
    // Tested before the accessible name, so an empty label gives its blank name even where an
    // accessible name is set.
    if (caption.isEmpty())
        return label->blankName();
    return label->accessibleName().isEmpty() ? caption : label->accessibleName();
}

// The message box: an alert, named by its title, its text its value, as Qt
// presents its own message boxes.
class Alert : public QAccessibleWidget {
public:
    explicit Alert(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const MessageBox*>(widget());
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? box->text() : name;
        }
        // Read straight from the box, without the base class's fallback to the tooltip.
        case QAccessible::Description:
            return box->accessibleDescription();
        case QAccessible::Value:
            return box->text();
        default:
            return QString();
        }
    }
};

// Qt calls this with the object's class name and, on null, with each base class's name in turn, so
// Form4 is recognised when forms::Window comes up. Qt takes ownership of the interface returned.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // A window of the program is a window (named by its caption), not a
    // plain widget.
    if (className == QLatin1String("forms::Window"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("forms::Frame"))
        return new Control(w, QAccessible::Grouping, frameName);
    if (className == QLatin1String("forms::ImageBox"))
        return new Control(w, QAccessible::Graphic, pictureName);
    if (className == QLatin1String("forms::Label"))
        return new Control(w, QAccessible::StaticText, labelName);
    if (className == QLatin1String("forms::LineBox"))
        return new TextLine(w);
    if (className == QLatin1String("forms::MessageBox"))
        return new Alert(w);
    if (className == QLatin1String("forms::Shape") || className == QLatin1String("forms::Line"))
        return new QAccessibleWidget(w, QAccessible::Separator);
    // Null leaves the object to Qt's own factories, which serve buttons and other standard
    // controls.
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

void nameBy(QWidget* window, const char* control, const char* label, const QString& format)
{
    // The search goes through nested containers too, by the object names that place() sets.
    auto* c = window->findChild<QWidget*>(QString::fromLatin1(control));
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(label));
    Q_ASSERT_X(c && l, "forms::nameBy", control);
    // The caption is copied now, so a later change to the label does not reach the control's name.
    // With "%1, casilla 1", a caption "Uno" gives "Uno, casilla 1".
    if (c && l)
        c->setAccessibleName(format.arg(l->text().simplified()));
}

}  // namespace forms
