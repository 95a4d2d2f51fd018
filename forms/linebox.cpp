// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/linebox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <limits>

namespace forms {

namespace {

// The box lays out this many characters on either side of the cursor, and
// more where they do not fill the view on that side (very narrow characters).
constexpr int Reach = 256;

// The space QLineEdit leaves between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;

// The characters a box shows as a blank: control characters but the tab,
// line and paragraph separators, the object replacement character.
QString shown(QStringView text)
{
    // Each replaced character gives way to one blank, so the result has the length of the text
    // given. Positions in what is shown and in text_ therefore match, which the layout, the
    // grapheme searches and the mouse rely on. A line separator left in would also break the one
    // line in two.
    QString s = text.toString();
    for (QChar& c : s)
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = u' ';
    return s;
}

// The platform's keyboard scheme, as its key bindings show it: Windows keeps
// Ctrl+Y for redo; X11 pastes the selection with Ctrl+Shift+Insert.
bool windowsKeys()
{
    // Asked once, at the first call, and kept for the life of the program.
    static const bool windows =
        QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
    return windows;
}

bool x11Keys()
{
    static const bool x11 =
        QKeySequence::keyBindings(QKeySequence::Paste).contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
    return x11;
}

// A menu shows what follows the tab in an action's text as its shortcut column; the tab is left
// out along with the key where the application hides shortcuts in context menus.
QString withShortcut(const QString& text, QKeySequence::StandardKey key)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return text;
    return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

void setIcon(QAction* action, const QString& name)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        action->setIcon(icon);
}

}  // namespace

// The cursor starts behind the given text with nothing selected. Without WA_InputMethodEnabled no
// input method events would arrive, and with WA_KeyCompression quick key presses may come as one
// event holding several characters.
LineBox::LineBox(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    cursor_ = anchor_ = int(text_.size());
    layout_.setCacheEnabled(true);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_KeyCompression);
    setMouseTracking(true);
    setAcceptDrops(true);
}

LineBox::~LineBox() = default;

// Zero or less means no limit. Setting a limit sends the present text through setText, which cuts
// it, puts the cursor at the end and empties the undo history, even where the text already fits.
// Lifting the limit later doesn't bring back what was cut.
void LineBox::setCharacterLimit(int characters)
{
    limit_ = qMax(0, characters);
    if (limit_)
        setText(text_);
}

// The frame takes room from the text, and ensureLayout judges by the width of the view how much to
// lay out, so the layout counts as out of date.
void LineBox::setFrame(bool frame)
{
    frame_ = frame;
    invalidate();
    update();
}

// The first characters up to the limit; a lone half of a surrogate pair ends
// what is kept.
QString LineBox::limited(const QString& text) const
{
    if (!limit_)
        return text;
    // The limit counts code points while `end` counts UTF-16 units. With a limit of 3, the letter
    // a, an emoji, b and c give `end` the values 1, 3 and 4: a, the emoji and b stay, four units
    // long.
    qsizetype end = 0;
    for (int n = 0; n < limit_ && end < text.size(); ++n) {
        if (!text[end].isSurrogate())
            end += 1;
        else if (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate())
            end += 2;
        else
            break;
    }
    return end < text.size() ? text.left(end) : text;
}

QString LineBox::selectedText() const
{
    return hasSelectedText() ? text_.mid(selStart(), selEnd() - selStart()) : QString();
}

// Returns -1 with nothing selected, so that a selection starting at 0 can be told from none.
int LineBox::selectionStart() const
{
    return hasSelectedText() ? selStart() : -1;
}

int LineBox::selectionEnd() const
{
    return hasSelectedText() ? selEnd() : -1;
}

// --- Editing ---------------------------------------------------------------

void LineBox::setText(const QString& text)
{
    // Committing comes first because the input method may answer by changing text_ and the cursor;
    // the old values read below must be those after that change.
    commitPreedit();
    const QString old = text_;
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    text_ = limited(text);
    // The steps kept in the history hold positions in the old text and would damage the new one,
    // so the history starts afresh.
    history_.clear();
    done_ = 0;
    cursor_ = anchor_ = int(text_.size());
    invalidate();
    update();
    if (hadSelection)
        notifySelection();
    // The signals go out once text, cursor and history agree, since a slot may read or change the
    // box. Setting an equal text still resets the cursor and the history, but textChanged stays
    // silent, and textEdited isn't sent from here at all.
    if (text_ != old) {
        announce(0, old, text_);
        Q_EMIT textChanged(text_);
    }
    emitCursorMove(oldCursor);
    updateMicroFocus();
}

// Tells a screen reader what changed, as QLineEdit tells it.
void LineBox::announce(int pos, const QString& removed, const QString& inserted)
{
    // The event carries the cursor as it is now, so callers move the cursor before they announce a
    // change.
    if (!removed.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextUpdateEvent event(this, pos, removed, inserted);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    } else if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, pos, inserted);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    } else if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, pos, removed);
        event.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&event);
    }
}

// Unlike setText with an empty string, this is kept as one step that undo brings back. The last
// argument holds back textEdited, so listeners hear textChanged alone.
void LineBox::clear()
{
    if (text_.isEmpty())
        return;
    separate_ = true;
    replace(0, int(text_.size()), QString(), Kind::Other, false);
    separate_ = true;
}

// Replaces the characters from `from` to `to` by `with`, leaves the cursor
// after them, and keeps the step in the undo history (typing and erasing one
// after another join the step before them).
void LineBox::replace(int from, int to, const QString& with, Kind kind, bool edited)
{
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    // The step is recorded before text_ changes: it needs the characters about to go, and the
    // cursor and anchor that undo puts back.
    Edit e{from, text_.mid(from, to - from), with, cursor_, anchor_, kind};
    const QString before = limit_ ? text_ : QString();
    text_.replace(from, to - from, with);
    cursor_ = anchor_ = from + int(with.size());
    // What `limited` returns is a beginning of the text, so comparing the sizes is enough to see
    // whether something was cut. With a limit of 5, typing X before "hello" gives "Xhello", cut to
    // "Xhell"; the lost o lies outside the typed place, so the step becomes "hello" replaced by
    // "Xhell" from 0 on.
    if (limit_ && limited(text_).size() != text_.size()) {
        // Only the first characters stay: the step is the whole text's.
        text_ = limited(text_);
        cursor_ = anchor_ = qMin(cursor_, int(text_.size()));
        e = Edit{0, before, text_, e.cursorBefore, e.anchorBefore, Kind::Other};
        // With the same limit, X typed after "hello" is cut off again. No step is recorded, the
        // steps that can be redone stay, and no text signal goes out; just the cursor and a
        // dropped selection are reported.
        if (text_ == before) {
            // Nothing of what came in stayed.
            cursor_ = anchor_ = qMin(oldCursor, int(text_.size()));
            invalidate();
            update();
            if (hadSelection)
                notifySelection();
            emitCursorMove(oldCursor);
            return;
        }
    }

    // Steps that were undone can't be redone once the text changes in another way. They are
    // dropped before `last` is taken, because resizing the list may move its elements.
    history_.resize(done_);
    Edit* last = done_ > 0 ? &history_[done_ - 1] : nullptr;
    // A step joins the one before it if it is of the same kind, touches it in the text, and
    // nothing has set separate_ since. Typing a at 0 and b at 1 makes one step "ab". Backspace in
    // "abc" takes c at 2, then b at 1: since 1 + 1 is 2, the step becomes "bc" at 1. Delete keeps
    // its position and grows at its end. The joined step keeps the first cursor, which undo
    // returns to.
    const bool joins = last && !separate_ && kind == last->kind && kind != Kind::Other;
    if (joins && kind == Kind::Typing && e.pos == last->pos + last->inserted.size() && e.removed.isEmpty()) {
        last->inserted += e.inserted;
    } else if (joins && kind == Kind::Backspace && e.inserted.isEmpty() && e.pos + e.removed.size() == last->pos) {
        last->pos = e.pos;
        last->removed.prepend(e.removed);
    } else if (joins && kind == Kind::Delete && e.inserted.isEmpty() && e.pos == last->pos) {
        last->removed += e.removed;
    } else {
        history_.append(e);
    }
    // Both are settled before the first signal below, so that a slot that edits or undoes finds
    // the history complete.
    done_ = history_.size();
    separate_ = false;

    announce(e.pos, e.removed, e.inserted);
    invalidate();
    update();
    if (hadSelection)
        notifySelection();
    if (edited)
        Q_EMIT textEdited(text_);
    Q_EMIT textChanged(text_);
    emitCursorMove(oldCursor);
    updateMicroFocus();
}

// A selection is replaced even by an empty string, which removes it. With no selection an empty
// string does nothing, so no empty step enters the history.
void LineBox::insert(const QString& s, Kind kind)
{
    if (hasSelectedText())
        replace(selStart(), selEnd(), s, kind);
    else if (!s.isEmpty())
        replace(cursor_, cursor_, s, kind);
}

// Kind::Other keeps this from joining with other steps: a removed selection comes back with one
// undo of its own.
void LineBox::removeSelection()
{
    if (hasSelectedText()) {
        separate_ = true;
        replace(selStart(), selEnd(), QString(), Kind::Other);
    }
}

// Backspace takes the character (code point) before the cursor.
void LineBox::backspace()
{
    if (hasSelectedText()) {
        removeSelection();
    } else if (cursor_ > 0) {
        // One code point is one unit, or two where a surrogate pair stands before the cursor.
        // After an e followed by a combining accent, Backspace takes the accent and leaves the e,
        // whereas del() before them takes both.
        int from = cursor_ - 1;
        if (from > 0 && text_[from].isLowSurrogate() && text_[from - 1].isHighSurrogate())
            --from;
        replace(from, cursor_, QString(), Kind::Backspace);
    }
}

// Delete takes the whole character shown after the cursor (a letter with its
// accents, an emoji).
void LineBox::del()
{
    if (hasSelectedText())
        removeSelection();
    else if (cursor_ < text_.size())
        replace(cursor_, nextCharacter(cursor_), QString(), Kind::Delete);
}

void LineBox::undo()
{
    // Text still being composed may be committed here, which adds a step. Only then does done_
    // tell what there is to undo.
    commitPreedit();
    if (!done_)
        return;
    // done_ counts the steps in effect: those below it can be undone, those from it on redone.
    // With three steps and done_ at 3, undo reverts the one at index 2 and leaves done_ at 2; redo
    // then applies index 2 again.
    const Edit e = history_[--done_];
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    text_.replace(e.pos, e.inserted.size(), e.removed);
    // Cursor and anchor both return to where they were before the step, so a selection that had
    // been typed over is selected again.
    cursor_ = e.cursorBefore;
    anchor_ = e.anchorBefore;
    // What is typed next starts a step of its own instead of growing the one that undo has now
    // reached.
    separate_ = true;
    announce(e.pos, e.inserted, e.removed);
    invalidate();
    update();
    if (hadSelection || hasSelectedText())
        notifySelection();
    Q_EMIT textEdited(text_);
    Q_EMIT textChanged(text_);
    emitCursorMove(oldCursor);
    updateMicroFocus();
}

void LineBox::redo()
{
    // If the commit puts composed text in, it drops the undone steps, and the test below then
    // finds nothing to redo.
    commitPreedit();
    if (done_ >= history_.size())
        return;
    const Edit e = history_[done_++];
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    text_.replace(e.pos, e.removed.size(), e.inserted);
    // The cursor goes behind the inserted text, as `replace` leaves it, and nothing is selected.
    cursor_ = anchor_ = e.pos + int(e.inserted.size());
    separate_ = true;
    announce(e.pos, e.removed, e.inserted);
    invalidate();
    update();
    if (hadSelection)
        notifySelection();
    Q_EMIT textEdited(text_);
    Q_EMIT textChanged(text_);
    emitCursorMove(oldCursor);
    updateMicroFocus();
}

// With nothing selected the clipboard keeps what it holds.
void LineBox::copy() const
{
    const QString t = selectedText();
    if (!t.isEmpty())
        QGuiApplication::clipboard()->setText(t);
}

void LineBox::cut()
{
    if (hasSelectedText()) {
        copy();
        del();
    }
}

void LineBox::paste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    // An empty clipboard still removes a selection, as `insert` replaces it by nothing. Line
    // breaks in the clip stay in text_; it is the layout that shows them as blanks.
    if (!clip.isEmpty() || hasSelectedText()) {
        separate_ = true;
        insert(clip, Kind::Other);
        separate_ = true;
    }
}

void LineBox::selectAll()
{
    // The anchor stays at 0 and the cursor ends behind the last character. Starting from 0 lets
    // moveCursor see the whole stretch as newly selected; in an empty text nothing changes and
    // nothing is signalled.
    anchor_ = cursor_ = 0;
    moveCursor(int(text_.size()), true);
}

void LineBox::deselect()
{
    // The anchor joins the cursor, which stays in place; so the layout around it remains valid and
    // a repaint is enough.
    if (hasSelectedText()) {
        anchor_ = cursor_;
        update();
        notifySelection();
    }
}

// A place past the end is ignored, while a negative one counts as 0: in a text of 5 characters, 7
// does nothing and -3 goes to the start.
void LineBox::setCursorPosition(int position)
{
    if (position <= text_.size())
        moveCursor(qMax(0, position), false);
}

// The anchor is at `start` and the cursor at the other end, so the sign of `length` says which
// side a later Shift move extends. Start 5 with length -2 puts the anchor at 5 and the cursor at
// 3. The far end is held within the text; a start outside it changes nothing.
void LineBox::setSelection(int start, int length)
{
    commitPreedit();
    if (start < 0 || start > text_.size())
        return;
    const int oldCursor = cursor_;
    if (length > 0) {
        anchor_ = start;
        cursor_ = qMin(start + length, int(text_.size()));
    } else if (length < 0) {
        anchor_ = start;
        cursor_ = qMax(start + length, 0);
    } else {
        anchor_ = cursor_ = start;
    }
    invalidate();
    update();
    notifySelection();
    emitCursorMove(oldCursor);
}

// The way keys and mouse move the cursor. With `mark` the anchor stays and the selection grows or
// shrinks; without it the anchor follows and the selection is gone. `pos` must lie within the
// text, as it isn't checked here.
void LineBox::moveCursor(int pos, bool mark)
{
    commitPreedit();
    // Typing after a move becomes a new undo step, even if the cursor has come back to where the
    // last one ended.
    if (pos != cursor_)
        separate_ = true;
    const int oldCursor = cursor_, oldAnchor = anchor_;
    const bool hadSelection = hasSelectedText();
    cursor_ = pos;
    if (!mark)
        anchor_ = pos;
    if ((hadSelection || hasSelectedText()) && (cursor_ != oldCursor || anchor_ != oldAnchor))
        notifySelection();
    // The text is the same, but the laid-out stretch lies around the cursor and has to follow it.
    if (cursor_ != oldCursor) {
        invalidate();
        update();
    }
    emitCursorMove(oldCursor);
}

void LineBox::emitCursorMove(int from)
{
    if (cursor_ == from)
        return;
    Q_EMIT cursorPositionChanged(from, cursor_);
    // With a selection, the event from notifySelection has already told the screen reader the
    // cursor's place.
    if (!hasSelectedText()) {
        QAccessibleTextCursorEvent event(this, cursor_);
        QAccessible::updateAccessibility(&event);
    }
    updateMicroFocus();
}

void LineBox::notifySelection()
{
    // The blinking cursor hides while text is selected, unless the style wants it, and returns
    // with the focus once nothing is selected. During composition its visibility is left alone.
    if (preedit_.isEmpty()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        setCursorVisible(hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this)
                                           : hasFocus());
    }
    update();
    Q_EMIT selectionChanged();
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(cursor_);
    QAccessible::updateAccessibility(&event);
}

void LineBox::commitPreedit()
{
    if (preedit_.isEmpty())
        return;
    // The input method is asked to finish, and its answer comes through inputMethodEvent, which
    // may change text, cursor and history. Whatever preedit is left after that is discarded
    // without entering the text.
    QGuiApplication::inputMethod()->commit();
    if (preedit_.isEmpty())
        return;
    preedit_.clear();
    preeditCursor_ = 0;
    preeditFormats_.clear();
    invalidate();
    update();
}

// --- Characters and words --------------------------------------------------

// The end of the character shown from `pos` on (one grapheme).
int LineBox::nextCharacter(int pos) const
{
    const int size = int(text_.size());
    if (pos >= size)
        return size;
    // Only a short window is searched, so a step in a line of megabytes stays quick. A boundary
    // inside the window is certain, but one at its end may be the window's own cut through a long
    // character, so the window grows from 32 to 128 to 512 units until the boundary falls inside
    // or the text ends.
    for (int reach = 32;; reach *= 4) {
        int to = qMin(size, pos + reach);
        // The window's end moves past the second half of a surrogate pair, so that the search
        // doesn't see half a character.
        if (to < size && text_[to].isLowSurrogate())
            ++to;
        const QString s = shown(QStringView(text_).mid(pos, to - pos));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
        const int next = int(finder.toNextBoundary());
        // At least one unit is passed, so the result lies beyond `pos` whenever `pos` is before
        // the end.
        if ((next > 0 && next < s.size()) || to == size)
            return pos + qMax(1, next);
    }
}

int LineBox::previousCharacter(int pos) const
{
    if (pos <= 0)
        return 0;
    // The mirror of nextCharacter: a boundary at the very start of the window proves nothing,
    // since the character may begin before it. The window widens until the boundary lies inside it
    // or the window reaches the start of the text.
    for (int reach = 32;; reach *= 4) {
        int from = qMax(0, pos - reach);
        if (from > 0 && text_[from].isLowSurrogate())
            --from;
        const QString s = shown(QStringView(text_).mid(from, pos - from));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
        finder.toEnd();
        const int previous = int(finder.toPreviousBoundary());
        if (previous > 0 || from == 0)
            return from + qMax(0, previous);
    }
}

namespace {

// What QLineEdit's word moves skip: blanks (what the box shows as a blank
// counts as one), and runs of the separators between words.
bool blank(QChar c)
{
    return c.isSpace() || c.unicode() < 0x20 || c == QChar::ObjectReplacementCharacter;
}

bool wordSeparator(QChar c)
{
    return QLatin1String(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

}  // namespace

// Word moves as QLineEdit makes them: over a word or a run of separators,
// then over the blanks after it (back: over the blanks, then the word).
int LineBox::nextWord(int pos) const
{
    const int size = int(text_.size());
    // In "ab, cd" the stops from 0 on are 2, 4 and 6: the word ends at the comma, the comma takes
    // the blank after it along, and the last word runs to the end.
    if (pos < size && wordSeparator(text_[pos])) {
        while (pos < size && wordSeparator(text_[pos]))
            ++pos;
    } else {
        while (pos < size && !blank(text_[pos]) && !wordSeparator(text_[pos]))
            ++pos;
    }
    while (pos < size && blank(text_[pos]))
        ++pos;
    return pos;
}

int LineBox::previousWord(int pos) const
{
    // From 4 in "ab, cd" this passes the blank, then the comma, and stops at 2; the next call
    // passes the word and stops at 0.
    while (pos > 0 && blank(text_[pos - 1]))
        --pos;
    if (pos > 0 && wordSeparator(text_[pos - 1])) {
        while (pos > 0 && wordSeparator(text_[pos - 1]))
            --pos;
    } else {
        while (pos > 0 && !blank(text_[pos - 1]) && !wordSeparator(text_[pos - 1]))
            --pos;
    }
    return pos;
}

void LineBox::selectWordAt(int pos)
{
    // Searching back from one place further finds the word that begins exactly at `pos` instead of
    // the one before it. In "one two three" a `pos` of 4 searches from 5 and starts at 4; nextWord
    // gives 8, and the blank is taken off again, so 4 to 7 is selected.
    int next = pos + 1;
    if (next > text_.size())
        --next;
    const int start = previousWord(next);
    moveCursor(start, false);
    int end = nextWord(start);
    while (end > pos && text_[end - 1].isSpace())
        --end;
    moveCursor(end, true);
}

// A grapheme boundary at or next to `pos`, for the ends of the laid-out
// stretch, judged from the few characters around it.
int LineBox::boundaryNear(int pos, bool forward) const
{
    const int size = int(text_.size());
    if (pos <= 0 || pos >= size)
        return qBound(0, pos, size);
    // Sixteen units on either side are examined, a little more where a surrogate pair would be
    // cut. If `pos` lies inside a character reaching from 99 to 101, the answer is 101 forward and
    // 99 backward, so the stretch widens at both ends and holds that character whole.
    int from = qMax(0, pos - 16), to = qMin(size, pos + 16);
    if (from > 0 && text_[from].isLowSurrogate())
        --from;
    if (to < size && text_[to].isLowSurrogate())
        ++to;
    const QString s = shown(QStringView(text_).mid(from, to - from));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    finder.setPosition(pos - from);
    if (finder.isAtBoundary())
        return pos;
    const qsizetype b = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return b < 0 ? pos : from + int(b);
}

// --- Layout and scrolling --------------------------------------------------

void LineBox::invalidate()
{
    // Just marks the layout; ensureLayout rebuilds it when something next needs it, so several
    // changes before a paint cost one layout. Each change to text, cursor, preedit, font or frame
    // has to come through here.
    dirty_ = true;
}

// Lays out text_ from `from` to `to` as one line, with the preedit inserted at the cursor, which
// must lie in that range. Places in the layout count from `from`, and those behind the cursor are
// shifted by the length of the preedit.
void LineBox::buildLayout(int from, int to) const
{
    from_ = from;
    to_ = to;
    layout_.setFont(font());
    layout_.setText(shown(QStringView(text_).mid(from, to - from)));
    QTextOption option = layout_.textOption();
    option.setTextDirection(layoutDirection());
    // Blanks at the end of the line count in its width, so that the cursor moves on as they are
    // typed.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    const int at = cursor_ - from;
    layout_.setPreeditArea(preedit_.isEmpty() ? -1 : at, preedit_);
    QList<QTextLayout::FormatRange> formats = preeditFormats_;
    // The input method counts its formats from the start of the preedit, the layout from the start
    // of the stretch.
    for (QTextLayout::FormatRange& f : formats)
        f.start += at;
    layout_.setFormats(formats);
    layout_.clearLayout();
    layout_.beginLayout();
    // Given no width, the line takes in the whole stretch and doesn't wrap; its measures are read
    // once the layout has ended.
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    ascent_ = qRound(line.ascent());
    const QFontMetrics fm = fontMetrics();
    // Characters from taller fallback fonts can make the text higher than the font; with no text
    // the font's own height counts.
    textHeight_ = qMax(fm.boundingRect(text_.mid(from, to - from) + preedit_).height(), fm.height());
}

void LineBox::ensureLayout() const
{
    if (!dirty_)
        return;
    const int size = int(text_.size());
    const int oldFrom = from_;
    const bool hadView = shownFrom_ >= 0;
    const int width = qMax(1, contentsRectOfText().width() - 2 * HorizontalMargin);
    // Each side must reach the start or end of the text, or fill the view from the cursor. With
    // the cursor at 1000 of 5000, the stretch runs from about 744 to 1256; if 256 characters are
    // just 128 pixels in a view of 200, the next try reaches 1024 characters each way. The reach
    // grows until both sides do, at the latest with the whole text.
    for (int reach = Reach;; reach *= 4) {
        const int from = cursor_ - reach <= 0 ? 0 : boundaryNear(cursor_ - reach, false);
        const int to = cursor_ + reach >= size ? size : boundaryNear(cursor_ + reach, true);
        buildLayout(from, to);
        const qreal x = cursorX(cursor_);
        const bool left = from == 0 || x >= width;
        const bool right = to == size || layout_.lineAt(0).naturalTextWidth() - x >= width;
        if ((left && right) || (from == 0 && to == size))
            break;
    }
    dirty_ = false;
    // The view keeps its place on the line: where the stretch starts where it
    // did, at the same offset; else at the character it showed first.
    if (!hadView || from_ == oldFrom)
        return;
    // The first character shown now lies outside the stretch, so its x is unknown. An extreme
    // offset stands for "far to that side", and updateScroll brings the cursor in at the right
    // edge for the first case and at the left for the second. A quarter of the range leaves room
    // for its sums without overflow.
    if (shownFrom_ < from_)
        hscroll_ = std::numeric_limits<int>::min() / 4;
    else if (shownFrom_ > to_)
        hscroll_ = std::numeric_limits<int>::max() / 4;
    else
        hscroll_ = qRound(cursorX(shownFrom_) + shownOffset_);
}

// The x of a place of the text in the laid-out stretch (the preedit sits at
// the cursor).
qreal LineBox::cursorX(int pos) const
{
    // Places outside the stretch count as its nearest end, since the layout has no x for them.
    int at = qBound(from_, pos, to_) - from_;
    if (!preedit_.isEmpty() && pos > cursor_)
        at += int(preedit_.size());
    return layout_.lineAt(0).cursorToX(at);
}

// The scrolling rules of QLineEdit, applied as it applies them, at each paint:
// a line that fits shows from its start; else the view follows the cursor, and
// the end of the line stays at the right edge.
void LineBox::updateScroll(const QRect& lineRect) const
{
    ensureLayout();
    const int size = int(text_.size());
    const QTextLine line = layout_.lineAt(0);
    const int at = cursor_ - from_ + (preeditCursor_ > 0 ? preeditCursor_ : 0);
    const int cix = qRound(line.cursorToX(at));
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    const int w = lineRect.width();
    if (from_ == 0 && to_ == size && widthUsed <= w)
        hscroll_ = 0;
    else if (cix - hscroll_ >= w)
        hscroll_ = cix - w + 1;
    else if (cix - hscroll_ < 0 && (to_ < size || hscroll_ < widthUsed))
        hscroll_ = cix;
    else if (to_ == size && widthUsed - hscroll_ < w)
        hscroll_ = widthUsed - w + 1;
    else if (from_ == 0)
        hscroll_ = qMax(0, hscroll_);
    // Remembers the character at the left edge and how far the edge has cut into it, for
    // ensureLayout to find the same view after the stretch has moved. A place inside the preedit
    // counts as the cursor, since the preedit isn't in text_.
    int first = line.xToCursor(hscroll_, QTextLine::CursorOnCharacter);
    if (!preedit_.isEmpty() && first > cursor_ - from_)
        first = qMax(cursor_ - from_, first - int(preedit_.size()));
    shownFrom_ = from_ + first;
    shownOffset_ = hscroll_ - cursorX(shownFrom_);
}

void LineBox::initStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    // A line width of 0 tells the style to draw the box without its frame.
    option->lineWidth = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this) : 0;
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

QRect LineBox::contentsRectOfText() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// The rectangle of the line of text, vertically centred as QLineEdit centres it.
QRect LineBox::lineRect() const
{
    ensureLayout();
    const QRect r = contentsRectOfText();
    // An odd pixel goes above the text: 15 in a height of 20 starts at 3, leaving 2 below.
    const int top = r.y() + (r.height() - textHeight_ + 1) / 2;
    return QRect(r.x() + HorizontalMargin, top, r.width() - 2 * HorizontalMargin, textHeight_);
}

// Where the cursor was drawn at the last paint, as QLineEdit tells it.
QRect LineBox::cursorRect() const
{
    const QRect lr = lineRect();
    const QTextLine line = layout_.lineAt(0);
    const int at = cursor_ - from_ + (preeditCursor_ > 0 ? preeditCursor_ : 0);
    const int cix = qRound(line.cursorToX(at));
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    // Wider than the drawn cursor, by 5 pixels before it and 4 behind, so that updating this
    // rectangle covers the cursor and its edges.
    const QRect r(cix - 5, 0, width + 9, qRound(line.height()) + 1);
    return r.translated(lr.x() - hscroll_, lr.y() - ascent_ + fontMetrics().ascent());
}

int LineBox::cursorPositionAt(const QPoint& pos) const
{
    const QRect lr = lineRect();
    // The preedit takes up places in the layout that text_ doesn't have. With the cursor at 5 in
    // the stretch and 3 characters of preedit, a hit at 7 lies within it and counts as 5, and a
    // hit at 10 counts as 7.
    int at = layout_.lineAt(0).xToCursor(pos.x() - (lr.x() - hscroll_), QTextLine::CursorBetweenCharacters);
    const int c = cursor_ - from_;
    if (!preedit_.isEmpty() && at > c)
        at = qMax(c, at - int(preedit_.size()));
    return qBound(0, from_ + at, int(text_.size()));
}

QRect LineBox::characterRect(int offset) const
{
    if (offset < 0 || offset >= text_.size())
        return QRect();
    // Calling lineRect first brings the layout up to date, so that from_ and to_ can be compared.
    // A character outside the stretch has no known place and gets an empty rectangle.
    const QRect lr = lineRect();
    if (offset < from_ || offset >= to_)
        return QRect();
    const qreal x = cursorX(offset), next = cursorX(nextCharacter(offset));
    return QRect(qRound(lr.x() - hscroll_ + x), lr.y(), qMax(1, qRound(next - x)), lr.height());
}

void LineBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    p.setClipRect(r);
    // lineRect lays the text out and updateScroll then settles hscroll_, so both must come before
    // the place of the text is worked out.
    const QRect lr = lineRect();
    updateScroll(lr);
    // The baseline stays where the box's own font has it, even if a fallback font makes the line
    // taller. With a line ascent of 18 and a font ascent of 15, the line is drawn 3 pixels higher.
    const QPoint topLeft = lr.topLeft() - QPoint(hscroll_, ascent_ - fontMetrics().ascent());
    p.setPen(pal.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // A selection may reach far beyond the laid-out stretch; the part inside is drawn, counted
        // from the start of the stretch.
        const int start = qBound(from_, selStart(), to_), end = qBound(from_, selEnd(), to_);
        if (start < end) {
            QTextLayout::FormatRange o;
            o.start = start - from_;
            o.length = end - start;
            o.format.setBackground(pal.brush(QPalette::Highlight));
            o.format.setForeground(pal.brush(QPalette::HighlightedText));
            selections.append(o);
        }
    }
    layout_.draw(&p, topLeft, selections, r);
    if (cursorVisible_ && blinkOn_ && !hideCursor_) {
        const int at = cursor_ - from_ + (preeditCursor_ > 0 ? preeditCursor_ : 0);
        layout_.drawCursor(&p, topLeft, at, style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
}

// --- Cursor blinking and focus ---------------------------------------------

void LineBox::setCursorVisible(bool visible)
{
    if (cursorVisible_ == visible)
        return;
    cursorVisible_ = visible;
    update(cursorRect());
}

// Starts a new period with the cursor showing, so it stays visible while keys are pressed. A flash
// time of 1000 ms switches it every 500; below 2 there is no timer and the cursor shows steadily.
void LineBox::restartBlinking()
{
    blinkTimer_.stop();
    if (blinkEnabled_) {
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        if (flashTime >= 2)
            blinkTimer_.start(flashTime / 2, this);
    }
    blinkOn_ = true;
    update(cursorRect());
}

void LineBox::setBlinking(bool enabled)
{
    if (blinkEnabled_ == enabled)
        return;
    blinkEnabled_ = enabled;
    // While blinking is on, a change of the system's flash time takes effect at once. The early
    // return above keeps the connection from being made twice.
    if (enabled)
        connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, &LineBox::restartBlinking);
    else
        disconnect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
                   &LineBox::restartBlinking);
    restartBlinking();
}

void LineBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        blinkOn_ = !blinkOn_;
        update(cursorRect());
    } else if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void LineBox::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // Reached by Tab or a shortcut, the box selects its whole text unless a selection is there
    // already. With the mouse the press itself places the cursor, so nothing is selected here.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        if (!hasSelectedText())
            selectAll();
        else
            updateMicroFocus();
    } else if (reason == Qt::MouseFocusReason) {
        updateMicroFocus();
    }
    setBlinking(true);
    QStyleOptionFrame option;
    initStyleOption(&option);
    if ((!hasSelectedText() && preedit_.isEmpty()) ||
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        setCursorVisible(true);
    update();
}

void LineBox::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The selection outlives a change of window or an opened menu; otherwise Cut and Copy in the
    // context menu would find nothing to work on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    setCursorVisible(false);
    setBlinking(false);
    update();
    QWidget::focusOutEvent(event);
}

bool LineBox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ContextMenu:
        // No menu opens during composition, as its commands would act on a text that isn't
        // settled.
        if (!preedit_.isEmpty())
            return true;
        break;
    case QEvent::WindowActivate:
        // A selection kept when the window lost its activity is dropped if the window returns with
        // the focus in another control.
        if (!hasFocus() && hasSelectedText())
            deselect();
        break;
    // Accepting the event claims the key for the box: Qt then sends it as a key press instead of
    // triggering a shortcut of the window. Editing commands, the plain editing keys and the
    // printable keys, whose codes lie below Key_Escape, are claimed this way.
    case QEvent::ShortcutOverride: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::MoveToNextWord) ||
            ke->matches(QKeySequence::MoveToPreviousWord) || ke->matches(QKeySequence::MoveToStartOfLine) ||
            ke->matches(QKeySequence::MoveToEndOfLine) || ke->matches(QKeySequence::MoveToStartOfDocument) ||
            ke->matches(QKeySequence::MoveToEndOfDocument) || ke->matches(QKeySequence::SelectNextWord) ||
            ke->matches(QKeySequence::SelectPreviousWord) || ke->matches(QKeySequence::SelectStartOfLine) ||
            ke->matches(QKeySequence::SelectEndOfLine) || ke->matches(QKeySequence::SelectStartOfBlock) ||
            ke->matches(QKeySequence::SelectEndOfBlock) || ke->matches(QKeySequence::SelectStartOfDocument) ||
            ke->matches(QKeySequence::SelectAll) || ke->matches(QKeySequence::SelectEndOfDocument) ||
            ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut) || ke->matches(QKeySequence::Redo) ||
            ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::DeleteCompleteLine)) {
            ke->accept();
        } else if (ke->modifiers() == Qt::NoModifier || ke->modifiers() == Qt::ShiftModifier ||
                   ke->modifiers() == Qt::KeypadModifier) {
            switch (ke->key()) {
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Left:
            case Qt::Key_Right:
                ke->accept();
                break;
            default:
                if (ke->key() < Qt::Key_Escape)
                    ke->accept();
                break;
            }
        }
        break;
    }
    case QEvent::Show:
        // A box that had the focus before it was shown starts its cursor here.
        if (hasFocus()) {
            setBlinking(true);
            setCursorVisible(true);
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void LineBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
        // A repaint is needed only where the colours of active and inactive windows differ.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
            update();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // These change the widths or the order of the characters, so the stretch must be laid out
        // again.
        invalidate();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// --- Keys and the input method ---------------------------------------------

void LineBox::keyPressEvent(QKeyEvent* event)
{
    bool unknown = false;
    // The key is left to the parent, so that Enter can still press a dialog's default button.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        if (x11Keys() && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
            event->key() == Qt::Key_Insert) {
            const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (!clip.isEmpty() || hasSelectedText()) {
                separate_ = true;
                insert(clip, Kind::Other);
                separate_ = true;
            }
        } else {
            paste();
        }
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        // From 3 in a text of 10 this selects the 7 characters to the end, copies and removes
        // them. At the end nothing is selected, so neither the clipboard nor the text changes.
        setSelection(cursor_, int(text_.size()) - cursor_);
        copy();
        del();
    } else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::MoveToStartOfBlock)) {
        moveCursor(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::MoveToEndOfBlock)) {
        moveCursor(int(text_.size()), false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) || event->matches(QKeySequence::SelectStartOfBlock)) {
        moveCursor(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) || event->matches(QKeySequence::SelectEndOfBlock)) {
        moveCursor(int(text_.size()), true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        // With 2 to 5 selected and the cursor at 5, the right arrow goes to 5, the end of the
        // selection, but under the Windows scheme to the character after the cursor. The left
        // arrow differs in the same way.
        if (hasSelectedText() && !windowsKeys())
            moveCursor(selEnd(), false);
        else
            moveCursor(nextCharacter(cursor_), false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveCursor(nextCharacter(cursor_), true);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (hasSelectedText() && !windowsKeys())
            moveCursor(selStart(), false);
        else
            moveCursor(previousCharacter(cursor_), false);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveCursor(previousCharacter(cursor_), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveCursor(nextWord(cursor_), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveCursor(previousWord(cursor_), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveCursor(nextWord(cursor_), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveCursor(previousWord(cursor_), true);
    } else if (event->matches(QKeySequence::Delete)) {
        del();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        moveCursor(nextWord(cursor_), true);
        del();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        moveCursor(previousWord(cursor_), true);
        // At the start of the text nothing gets selected, and del() would then take the character
        // after the cursor.
        if (hasSelectedText())
            del();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        setSelection(0, int(text_.size()));
        copy();
        del();
    } else if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Backspace) {
            moveCursor(previousWord(cursor_), true);
            del();
        } else {
            unknown = true;
        }
    } else if (event->key() == Qt::Key_Backspace) {
        backspace();
    } else {
        unknown = true;
    }

    if (unknown) {
        // What QLineEdit types: a printable character, a formatting one, one
        // for private use, or a whole surrogate pair; never with Ctrl alone.
        const QString t = event->text();
        bool acceptable = false;
        if (!t.isEmpty()) {
            const QChar c = t.at(0);
            const Qt::KeyboardModifiers m = event->modifiers();
            // Formatting characters are tested first and so pass with any modifiers. Ctrl and
            // Ctrl+Shift refuse the rest, but Ctrl+Alt doesn't, since AltGr arrives that way on
            // some keyboards.
            if (c.category() == QChar::Other_Format)
                acceptable = true;
            else if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier))
                acceptable = false;
            else
                acceptable = c.isPrint() || c.category() == QChar::Other_PrivateUse ||
                             (c.isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate());
        }
        if (acceptable) {
            insert(t, Kind::Typing);
            event->accept();
            restartBlinking();
            return;
        }
        event->ignore();
        return;
    }
    // Where the platform has a selection clipboard, as X11 does, text that a key command left
    // selected goes there for pasting with the middle button.
    if (QGuiApplication::clipboard()->supportsSelection() && hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    event->accept();
    restartBlinking();
}

void LineBox::inputMethodEvent(QInputMethodEvent* event)
{
    // An event that merely moves the cursor in the composition leaves a selection alone. New input
    // removes it as a typing step, and a commit in the same event joins that step: "cat" selected
    // and replaced by "x" comes back with one undo.
    const bool gettingInput =
        !event->commitString().isEmpty() || event->preeditString() != preedit_ || event->replacementLength() > 0;
    if (gettingInput && hasSelectedText())
        replace(selStart(), selEnd(), QString(), Kind::Typing);
    const int size = int(text_.size());
    // The replaced range counts from the cursor and is held within the text: with the cursor at
    // 10, a start of -3 and a length of 3 replace the characters from 7 to 10.
    const int from = qBound(0, cursor_ + event->replacementStart(), size);
    const int to = qBound(from, from + event->replacementLength(), size);
    preedit_.clear();  // the commit goes in before the new preedit
    if (!event->commitString().isEmpty() || to > from) {
        replace(from, to, event->commitString(), Kind::Typing);
    } else if (event->replacementStart() != 0) {
        const int oldCursor = cursor_;
        cursor_ = anchor_ = from;
        emitCursorMove(oldCursor);
    }
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Selection) {
            const int oldCursor = cursor_;
            cursor_ = qBound(0, a.start + a.length, int(text_.size()));
            anchor_ = a.length ? qBound(0, a.start, int(text_.size())) : cursor_;
            notifySelection();
            emitCursorMove(oldCursor);
        }
    }
    preedit_ = event->preeditString();
    // The cursor stands behind the preedit unless a Cursor attribute places it; a length of 0
    // there hides it.
    preeditCursor_ = int(preedit_.size());
    hideCursor_ = false;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = a.start;
            hideCursor_ = !a.length;
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (f.isValid())
                preeditFormats_.append({a.start, a.length, f});
        }
    }
    invalidate();
    update();
    updateMicroFocus();
}

QVariant LineBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The base class's query without an argument; the null variant becomes a null point below,
    // which means the cursor itself.
    return inputMethodQuery(query, QVariant());
}

// The surrounding text is the laid-out stretch around the cursor, and the
// positions in it count from its start: an input method never receives a
// line of megabytes.
QVariant LineBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const QRect c = cursorRect();
        const QRect lr = lineRect();
        return QRect(qRound(lr.x() - hscroll_ + cursorX(anchor_)) - 5, c.y(), c.width(), c.height());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
    // A point asks for the text position under it. The absolute position counts from the start of
    // the text, the other from the start of the stretch: for a stretch from 744 and the cursor at
    // 1000 they are 1000 and 256.
    case Qt::ImCursorPosition: {
        ensureLayout();
        const QPointF pt = argument.toPointF();
        const int pos = !pt.isNull() ? cursorPositionAt(pt.toPoint()) : cursor_;
        return query == Qt::ImAbsolutePosition ? pos : qBound(from_, pos, to_) - from_;
    }
    case Qt::ImSurroundingText:
        ensureLayout();
        return text_.mid(from_, to_ - from_);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return limit_ ? limit_ : std::numeric_limits<int>::max();
    case Qt::ImAnchorPosition:
        ensureLayout();
        return qBound(from_, anchor_, to_) - from_;
    case Qt::ImReadOnly:
        return false;
    case Qt::ImTextBeforeCursor:
        ensureLayout();
        return text_.mid(from_, cursor_ - from_);
    case Qt::ImTextAfterCursor:
        ensureLayout();
        return text_.mid(cursor_, to_ - cursor_);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// --- Mouse, menu, drops ----------------------------------------------------

void LineBox::mousePressEvent(QMouseEvent* event)
{
    mousePressPos_ = event->position().toPoint();
    // A right click leaves cursor and selection alone, so that the menu it opens works on what is
    // selected.
    if (event->button() == Qt::RightButton)
        return;
    // A press soon after a double click and close to it is the third click and selects the whole
    // line.
    if (tripleClickTimer_.isActive() &&
        (event->position().toPoint() - tripleClick_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const bool mark = event->modifiers() & Qt::ShiftModifier;
    moveCursor(cursorPositionAt(event->position().toPoint()), mark);
}

void LineBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    const QPoint p = event->position().toPoint();
    // Dragging far enough below the press selects to the end of the text, far enough above it to
    // the start. With a threshold of 20 and a press at y 10, y 31 is the first to count as below.
    // A threshold of 0 turns this off.
    if (threshold > 0 && p.y() > mousePressPos_.y() + threshold)
        moveCursor(int(text_.size()), true);
    else if (threshold > 0 && p.y() + threshold < mousePressPos_.y())
        moveCursor(0, true);
    else
        moveCursor(cursorPositionAt(p), true);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // The press has already moved the cursor to the clicked place; dropping a selection first
        // makes the clip go in there instead of replacing text.
        deselect();
        const QString clip = clipboard->text(QClipboard::Selection);
        if (!clip.isEmpty()) {
            separate_ = true;
            insert(clip, Kind::Other);
            separate_ = true;
        }
    }
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Any composed text is settled before the point is turned into a position, so the position
    // fits the text that stays.
    commitPreedit();
    selectWordAt(cursorPositionAt(event->position().toPoint()));
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClick_ = event->position().toPoint();
}

// The entries are enabled by the state of the box and the clipboard at this moment and don't
// follow later changes. The menu is a child of the box, but a caller should delete it after use,
// or each call adds one more.
QMenu* LineBox::createStandardContextMenu()
{
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("qt_edit_menu"));
    // Under the context QLineEdit the entries find the translations that Qt brings for its own
    // line edit.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QLineEdit", text); };
    QAction* action = popup->addAction(withShortcut(tr("&Undo"), QKeySequence::Undo));
    action->setEnabled(isUndoAvailable());
    setIcon(action, QStringLiteral("edit-undo"));
    connect(action, &QAction::triggered, this, &LineBox::undo);
    action = popup->addAction(withShortcut(tr("&Redo"), QKeySequence::Redo));
    action->setEnabled(isRedoAvailable());
    setIcon(action, QStringLiteral("edit-redo"));
    connect(action, &QAction::triggered, this, &LineBox::redo);
    popup->addSeparator();
    action = popup->addAction(withShortcut(tr("Cu&t"), QKeySequence::Cut));
    action->setEnabled(hasSelectedText());
    setIcon(action, QStringLiteral("edit-cut"));
    connect(action, &QAction::triggered, this, &LineBox::cut);
    action = popup->addAction(withShortcut(tr("&Copy"), QKeySequence::Copy));
    action->setEnabled(hasSelectedText());
    setIcon(action, QStringLiteral("edit-copy"));
    connect(action, &QAction::triggered, this, &LineBox::copy);
    action = popup->addAction(withShortcut(tr("&Paste"), QKeySequence::Paste));
    action->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    setIcon(action, QStringLiteral("edit-paste"));
    connect(action, &QAction::triggered, this, &LineBox::paste);
    action = popup->addAction(tr("Delete"));
    action->setEnabled(hasSelectedText());
    setIcon(action, QStringLiteral("edit-delete"));
    // Unlike del(), this does nothing without a selection, where del() would take the next
    // character.
    connect(action, &QAction::triggered, this, &LineBox::removeSelection);
    popup->addSeparator();
    action = popup->addAction(withShortcut(tr("Select All"), QKeySequence::SelectAll));
    action->setEnabled(!text_.isEmpty() && !(selStart() == 0 && selEnd() == text_.size()));
    setIcon(action, QStringLiteral("edit-select-all"));
    connect(action, &QAction::triggered, this, &LineBox::selectAll);
    return popup;
}

void LineBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void LineBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
        moveCursor(cursorPositionAt(event->position().toPoint()), false);
        // Shows where the text would land even though the box may not have the focus; dropEvent
        // sets this back to what the focus calls for.
        cursorVisible_ = true;
        update();
    }
}

void LineBox::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    // Null means the drop carries no text.
    if (text.isNull())
        return;
    // Moving without `mark` drops any selection, so the dropped text is inserted at the pointer
    // and replaces nothing.
    moveCursor(cursorPositionAt(event->position().toPoint()), false);
    cursorVisible_ = hasFocus();
    event->acceptProposedAction();
    separate_ = true;
    insert(text, Kind::Other);
    separate_ = true;
}

}  // namespace forms
