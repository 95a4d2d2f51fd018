// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line text box that holds a line of any length but shapes, lays out
// and draws only the stretch of it that shows around the cursor, so that a
// line of megabytes types, moves and repaints as fast as a short one. It
// looks and behaves as QLineEdit does: the style's frame and panel, the text
// vertically centred, selection and blinking cursor, the usual editing keys,
// undo and redo, the mouse, the clipboard, the input method, the standard
// context menu and what a screen reader reads.

#include <QBasicTimer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>

class QMenu;
class QStyleOptionFrame;

namespace forms {

class LineBox : public QWidget {
    Q_OBJECT
public:
    explicit LineBox(const QString& text = QString(), QWidget* parent = nullptr);
    ~LineBox() override;

    QString text() const { return text_; }
    // The most characters (code points) the box keeps, its first ones; 0 is
    // no limit. A character of two UTF-16 units is kept whole or not at all.
    void setCharacterLimit(int characters);
    int characterLimit() const { return limit_; }
    void setFrame(bool frame);
    bool hasFrame() const { return frame_; }

    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    int cursorPositionAt(const QPoint& pos) const;
    // The rectangle a character is drawn in, in the box; empty where it is
    // not laid out (far from the cursor).
    QRect characterRect(int offset) const;
    bool hasSelectedText() const { return anchor_ != cursor_; }
    QString selectedText() const;
    int selectionStart() const;  // -1 without selection, as QLineEdit
    int selectionEnd() const;
    void setSelection(int start, int length);
    void deselect();
    bool isUndoAvailable() const { return done_ > 0; }
    bool isRedoAvailable() const { return done_ < history_.size(); }

    // The entries QLineEdit offers, in Qt's translation: undo, redo, cut,
    // copy, paste, delete, select all.
    QMenu* createStandardContextMenu();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

public Q_SLOTS:
    void setText(const QString& text);
    void clear();
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

Q_SIGNALS:
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int from, int to);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One step of the undo history: at `pos`, `removed` gave way to
    // `inserted`; undoing it puts back the cursor and anchor of before.
    enum class Kind { Typing, Backspace, Delete, Other };
    struct Edit {
        int pos;
        QString removed, inserted;
        int cursorBefore, anchorBefore;
        Kind kind;
    };

    void initStyleOption(QStyleOptionFrame* option) const;
    QRect contentsRectOfText() const;  // inside the frame
    int selStart() const { return qMin(anchor_, cursor_); }
    int selEnd() const { return qMax(anchor_, cursor_); }

    // Editing: every change of the text goes through replace().
    void replace(int from, int to, const QString& with, Kind kind, bool edited = true);
    void insert(const QString& s, Kind kind);
    void removeSelection();
    void backspace();
    void del();
    void moveCursor(int pos, bool mark);
    void emitCursorMove(int from);
    void announce(int pos, const QString& removed, const QString& inserted);
    void commitPreedit();
    QString limited(const QString& text) const;

    // Moves by grapheme and by word, as QLineEdit's layout does.
    int nextCharacter(int pos) const;
    int previousCharacter(int pos) const;
    int nextWord(int pos) const;
    int previousWord(int pos) const;
    void selectWordAt(int pos);
    int boundaryNear(int pos, bool forward) const;

    // The shown stretch: laid out on demand around the cursor.
    void invalidate();
    void ensureLayout() const;
    void buildLayout(int from, int to) const;
    qreal cursorX(int pos) const;  // in the laid-out stretch
    void updateScroll(const QRect& lineRect) const;
    QRect lineRect() const;
    QRect cursorRect() const;
    void setCursorVisible(bool visible);
    void restartBlinking();
    void setBlinking(bool enabled);
    void notifySelection();

    QString text_;
    int cursor_ = 0, anchor_ = 0;
    int limit_ = 0;
    bool frame_ = true;

    QList<Edit> history_;
    qsizetype done_ = 0;
    bool separate_ = false;

    QString preedit_;
    int preeditCursor_ = -1;
    bool hideCursor_ = false;
    QList<QTextLayout::FormatRange> preeditFormats_;  // from the cursor

    mutable QTextLayout layout_;
    mutable bool dirty_ = true;
    mutable int from_ = 0, to_ = 0;  // the stretch laid out
    mutable int ascent_ = 0;
    mutable int textHeight_ = 0;  // of the stretch's bounding box, at least the font's height
    mutable int hscroll_ = 0;     // the left edge of the view, in the stretch
    mutable int shownFrom_ = -1;  // the first character at the left edge of the last view
    mutable qreal shownOffset_ = 0;

    bool cursorVisible_ = false;
    bool blinkEnabled_ = false;
    bool blinkOn_ = true;
    QBasicTimer blinkTimer_;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClick_;
    QPoint mousePressPos_;
};

}  // namespace forms
