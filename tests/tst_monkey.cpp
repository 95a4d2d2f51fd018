// SPDX-License-Identifier: GPL-3.0-or-later
// Random input over the whole program. From a seed, events are sent the way
// the window system sends them, to whichever window of the program is on the
// screen (the instructions box while it is up): left-button presses and
// releases at random points of the window, so that stacking, covered and
// disabled controls and the modal box behave as for a pupil; keys; Ctrl+A,
// Ctrl+C and Ctrl+V with clipboard contents from empty to 1 MiB; and now and
// then the window's close box. After every event the invariants below are
// checked. On a violation the test prints the seed and the shortest run of
// events that still shows it, found by dropping events and replaying.
//
// Left out, because each runs an event loop of its own that would wait for
// input no one sends: the right button and the menu key (context menus), and
// a release away from its press (a drag of a box's selected text). So a press
// and its release always fall on the same point, and no mouse move is sent.
//
//   QUELBRANO_MONKEY_EVENTS  events for each seed (default 20000)
//   QUELBRANO_MONKEY_SEEDS   the seeds, separated by commas (default 1,2,3)

#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QRadioButton>
#include <QThread>
#include <QWindow>
#include <optional>
#include <random>

#include "evaluation/form4.h"
#include "forms/window.h"
#include "support.h"

namespace {

// The evaluation's four counters, read in this one place.
grading::Counts counters(const Form4* w)
{
    return w->counts();
}

// The evaluation worked out here from the answers, apart from the program's
// own grading: the keys of the five matching boxes (Text1 to Text5), the
// right option of every choice question (index 0), the percentage texts with
// a decimal comma, and the verdicts.
const QString matchingKeys[5] = {"3", "1", "4", "5", "2"};
const int groupSize[10] = {3, 3, 3, 2, 2, 2, 3, 3, 3, 3};
const char* const percentages[16] = {
    "0",  "6,66666666666667", "13,3333333333333", "20", "26,6666666666667", "33,3333333333333",
    "40", "46,6666666666667", "53,3333333333333", "60", "66,6666666666667", "73,3333333333333",
    "80", "86,6666666666667", "93,3333333333333", "100"};

QString verdictFor(int correct)
{
    if (correct == 15)
        return QStringLiteral("FELICITACIONES TU PUNTAJE FUE PERFECTO");
    if (correct >= 12)
        return QStringLiteral("FELICITACIONES TU PUNTAJE ES MUY BUENO");
    return QStringLiteral("FALTA UN POCO MAS DE ESTUDIO, TE INVITO A REPETIR LA LECCION");
}

// The answers on Form4: the texts of Text1 to Text5 and the index picked in
// Option1 to Option10 (-1 for none).
struct Answers {
    QString texts[5];
    int picked[10];
};

// What a grading of those answers must show.
struct Expected {
    int matching = 0, selection = 0;
    bool right[10] = {};
    QString percentage, verdict;
    int correct() const { return matching + selection; }
};

Expected expect(const Answers& a)
{
    Expected e;
    for (int b = 0; b < 5; ++b)
        e.matching += a.texts[b] == matchingKeys[b];
    for (int g = 0; g < 10; ++g) {
        e.right[g] = a.picked[g] == 0;
        e.selection += e.right[g];
    }
    e.percentage = QString::fromLatin1(percentages[e.correct()]);
    e.percentage.replace(QLatin1Char(','), QLocale::system().decimalPoint());
    e.verdict = verdictFor(e.correct());
    return e;
}

// The buttons that end the program.
const QStringList exitButtons{"Form1/Command3", "Form1/Command8", "Form2/Command10",
                              "Form3/Command3", "Form3/Command9", "Form4/SALIR"};

template <class T = QWidget>
T* named(QWidget* w, const QString& name)
{
    return w->findChild<T*>(name);
}

QRadioButton* option(Form4* w, int group, int index)
{
    return named<QRadioButton>(w, QStringLiteral("Option%1(%2)").arg(group).arg(index));
}

QLabel* mark(Form4* w, int group, bool right)
{
    return named<QLabel>(w, QStringLiteral("P%1%2").arg(group).arg(right ? 'C' : 'I'));
}

forms::LineBox* box(Form4* w, int n)
{
    return named<forms::LineBox>(w, QStringLiteral("Text%1").arg(n));
}

Answers answersOn(Form4* w)
{
    Answers a;
    for (int b = 0; b < 5; ++b)
        a.texts[b] = box(w, b + 1)->text();
    for (int g = 0; g < 10; ++g) {
        a.picked[g] = -1;
        for (int i = 0; i < groupSize[g]; ++i)
            if (option(w, g + 1, i)->isChecked())
                a.picked[g] = i;
    }
    return a;
}

// At most one character, and never half of one.
bool atMostOneCharacter(const QString& t)
{
    if (t.size() == 0)
        return true;
    if (t.size() == 1)
        return !t[0].isSurrogate();
    return t.size() == 2 && t[0].isHighSurrogate() && t[1].isLowSurrogate();
}

QString shortText(const QString& t)
{
    QString s = t.left(20);
    s.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return t.size() > 20 ? QStringLiteral("\"%1\"... (%2 units)").arg(s).arg(t.size()) : '"' + s + '"';
}

struct Event {
    enum Kind { Click, Key, Close } kind = Click;
    double x = 0, y = 0;  // click: the place in the window, as a fraction of its width and height
    int key = 0;
    Qt::KeyboardModifiers modifiers = {};
    std::optional<QString> clipboard;  // Ctrl+V: what the clipboard holds first; none: as it is
};

// The text that comes with a key, as a keyboard sends it.
QString keyText(const Event& e)
{
    if (e.modifiers & Qt::ControlModifier)
        return QString();
    if (e.key >= Qt::Key_0 && e.key <= Qt::Key_9)
        return QString(QChar(u'0' + (e.key - Qt::Key_0)));
    if (e.key >= Qt::Key_A && e.key <= Qt::Key_Z)
        return QString(QChar(u'a' + (e.key - Qt::Key_A)));
    switch (e.key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    }
    return QString();
}

QString keyName(const Event& e)
{
    if (e.key == Qt::Key_Backtab)
        return QStringLiteral("Shift+Tab");
    return QKeySequence(QKeyCombination(e.modifiers, Qt::Key(e.key))).toString();
}

// One run of the program under a list of events: generated from a seed as
// it goes, or given.
class Run : public QObject {
public:
    Run(quint64 seed, int count) : rng_(seed), count_(count), generate_(true) {}
    explicit Run(const QList<Event>& events) : events_(events), count_(events.size()), generate_(false) {}

    // Runs the events; false on a violation, which violation() tells, the
    // event before it at failedAt().
    bool exec()
    {
        support::endProgram();
        QApplication::clipboard()->clear();
        clock_ += 10000;
        connect(&forms::Program::instance(), &forms::Program::ended, this, [this] { ended_ = true; });
        app::start();
        QTimer::singleShot(0, this, &Run::step);
        loop_.exec();
        support::endProgram();
        return violation_.isEmpty();
    }

    const QList<Event>& events() const { return events_; }
    QString violation() const { return violation_; }
    // The kind of the violation, without the figures that follow it.
    QString violationKind() const { return violation_.section(QLatin1Char(':'), 0, 0); }
    int failedAt() const { return index_ - 1; }
    const QStringList& log() const { return log_; }
    const QList<int>& starts() const { return starts_; }
    QString seen() const
    {
        QStringList s;
        for (auto i = seen_.begin(); i != seen_.end(); ++i)
            s << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        return s.join(QLatin1String(", "));
    }

private:
    std::mt19937_64 rng_;
    QList<Event> events_;
    int count_;
    bool generate_;
    int index_ = 0;
    int baseLevel_ = 0;
    // Mouse time stamps, in milliseconds: a press follows the last release
    // after 100, so two on one spot make a double click, as a pupil's would.
    static inline quint64 clock_ = 0;
    bool done_ = false;
    bool ended_ = false;
    QEventLoop loop_;
    QString violation_;
    QStringList log_;
    QMap<QString, int> seen_;               // how often each window took an event, gradings, ends
    std::optional<Answers> answersBefore_;  // on Form4 before the last event, while not graded
    QPointer<Form4> gradedForm_;
    QList<int> starts_;                 // the events after which the program started again
    QSet<QString> tried_;               // window/control clicked since the program started
    QString lastHit_;                   // window/control that the last event fell on, or "close box"
    std::optional<Expected> expected_;  // from the grading of gradedForm_

    int below(int n) { return int(rng_() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

    static QWidget* modalBox() { return QApplication::activeModalWidget(); }

    static QList<forms::Window*> windows()
    {
        QList<forms::Window*> all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<forms::Window*>(w))
                all << f;
        return all;
    }

    static Form4* form4()
    {
        for (forms::Window* w : windows())
            if (auto* f = qobject_cast<Form4*>(w))
                return f;
        return nullptr;
    }

    // The window that takes the pupil's input: the instructions box while it
    // is up, or else the one window of the program on the screen.
    static QWidget* target()
    {
        if (QWidget* b = modalBox())
            return b;
        for (forms::Window* w : windows())
            if (w->isVisible())
                return w;
        return nullptr;
    }

    // One event a step. The next step is due before this event is sent, so
    // that steps go on inside the modal box's own event loop.
    void step()
    {
        if (done_)
            return;
        QTimer::singleShot(0, this, &Run::step);
        // At rest is in the run's own event loop, or in the loop of the modal
        // box while it is up; not in a box's loop as it closes.
        const int level = QThread::currentThread()->loopLevel();
        if (baseLevel_ == 0)
            baseLevel_ = level;
        if (level > baseLevel_ && !modalBox())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (const QString v = check(); !v.isEmpty())
            return stop(v);
        if (ended_) {
            // Ended by an exit button or by closing its last window: start again.
            ended_ = false;
            ++seen_[QStringLiteral("ends")];
            tried_.clear();
            starts_ << index_;
            log_ << QStringLiteral("   (the program ended; it starts again)");
            app::start();
            return;
        }
        if (index_ == count_)
            return stop({});
        if (generate_)
            events_ << next();
        const Event e = events_[index_++];
        Form4* f = form4();
        answersBefore_.reset();
        if (f && named(f, "validar")->isEnabled())
            answersBefore_ = answersOn(f);
        send(e);
    }

    void stop(const QString& violation)
    {
        done_ = true;
        violation_ = violation;
        // Unwind a modal box's loop, if one is running, then leave the run.
        if (auto* b = qobject_cast<QDialog*>(modalBox()))
            b->done(0);
        loop_.quit();
    }

    Event next()
    {
        Event e;
        const int what = below(1000);
        if (what < 3) {
            e.kind = Event::Close;
        } else if (what < 500) {
            e.kind = Event::Click;
            QWidget* t = target();
            QList<QWidget*> children, buttons;
            if (t)
                for (QWidget* c : t->findChildren<QWidget*>())
                    if (c->isVisibleTo(t) && c->width() > 0 && c->height() > 0) {
                        children << c;
                        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<forms::ImageBox*>(c)) &&
                            !tried_.contains(t->objectName() + '/' + c->objectName()))
                            buttons << c;
                    }
            // Half of the clicks fall anywhere in the window, half on the
            // rectangle of one of its controls (which may lie under another),
            // for one in two of those a button or a picture not yet tried
            // since the program started, so that the pupil goes on through
            // the windows.
            const auto unit = [this] { return double(rng_() % 1000000) / 1000000.0; };
            const QList<QWidget*>& among = chance(50) && !buttons.isEmpty() ? buttons : children;
            if (t && !among.isEmpty() && chance(50)) {
                QWidget* c = among[below(among.size())];
                const QPoint p = c->mapTo(t, QPoint(below(c->width()), below(c->height())));
                e.x = (p.x() + 0.5) / t->width();
                e.y = (p.y() + 0.5) / t->height();
            } else {
                e.x = unit();
                e.y = unit();
            }
        } else {
            e.kind = Event::Key;
            static const int keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Left, Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Backspace};
            const int k = below(100);
            if (k < 35) {
                e.key = keys[below(std::size(keys))];
                if (e.key == Qt::Key_Backtab)
                    e.modifiers = Qt::ShiftModifier;
            } else if (k < 70) {
                e.key = Qt::Key_0 + below(10);
            } else if (k < 82) {
                e.key = Qt::Key_A + below(26);
            } else {
                e.key = std::array{Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_V}[below(4)];
                e.modifiers = Qt::ControlModifier;
                if (e.key == Qt::Key_V && chance(60))
                    e.clipboard = clipboardText();
            }
        }
        return e;
    }

    // Clipboard contents from empty to 1 MiB: mostly short, now and then long.
    QString clipboardText()
    {
        static const QString pieces[] = {"1",
                                         "2",
                                         "3",
                                         "4",
                                         "5",
                                         "0",
                                         "9",
                                         "a",
                                         "l",
                                         " ",
                                         "é",
                                         "ñ",
                                         QString::fromUtf8("\xF0\x9F\x98\x80"),  // an emoji
                                         QString::fromUtf8("\xD9\xA3"),          // an Arabic-Indic digit
                                         "\r\n",
                                         "\t",
                                         "12"};
        const int kind = below(100);
        if (kind < 10)
            return QString();
        int length = 1 + below(4);
        if (kind >= 90)
            length = 1 << (5 + below(16));  // 32 up to 1 Mi units
        QString s;
        if (kind >= 90 && chance(50))
            return QString(length, QChar(u'0' + below(10)));
        while (s.size() < length)
            s += pieces[below(std::size(pieces))];
        return s.left(length + (s.size() > length && s[length].isLowSurrogate()));
    }

    void send(const Event& e)
    {
        QWidget* t = target();
        if (!t) {
            log_ << QStringLiteral("   (no window to send to)");
            return;
        }
        QPointer<QWindow> window = t->windowHandle();
        const QString where = t == modalBox() ? QStringLiteral("the instructions box") : t->objectName();
        ++seen_[where];
        switch (e.kind) {
        case Event::Click: {
            const QPoint p(qBound(0, int(e.x * t->width()), t->width() - 1),
                           qBound(0, int(e.y * t->height()), t->height() - 1));
            QWidget* under = t->childAt(p);
            while (under && under->objectName().isEmpty())
                under = under->parentWidget();
            lastHit_ = where + '/' + (under ? under->objectName() : QString());
            tried_ << lastHit_;
            log_ << QStringLiteral("click at (%1, %2) of %3%4")
                        .arg(p.x())
                        .arg(p.y())
                        .arg(where, under ? ", on " + under->objectName() : QString());
            const QPointF global = window->mapToGlobal(QPointF(p));
            qt_handleMouseEvent(window, p, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                                int(clock_ += 100));
            if (window)  // the press may have closed it
                qt_handleMouseEvent(window, p, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                                    int(clock_ += 100));
            break;
        }
        case Event::Key: {
            if (e.clipboard)
                QApplication::clipboard()->setText(*e.clipboard);
            QWidget* focus = t->focusWidget();
            lastHit_ = where + '/' + (focus ? focus->objectName() : QString());
            log_ << QStringLiteral("key %1%2 on %3%4")
                        .arg(keyName(e),
                             e.clipboard ? " with the clipboard holding " + shortText(*e.clipboard) : QString(), where,
                             focus ? ", focus on " + focus->objectName() : QString());
            const QString text = keyText(e);
            qt_handleKeyEvent(window, QEvent::KeyPress, e.key, e.modifiers, text);
            if (window)
                qt_handleKeyEvent(window, QEvent::KeyRelease, e.key, e.modifiers, text);
            break;
        }
        case Event::Close:
            log_ << QStringLiteral("close box of %1").arg(where);
            lastHit_ = QStringLiteral("close box");
            window->close();
            break;
        }
    }

    // The invariants, at rest after an event (or while the instructions box
    // waits for the pupil). Empty when they all hold.
    QString check()
    {
        QHash<QByteArray, int> instances;
        QStringList visible;
        for (forms::Window* w : windows()) {
            if (++instances[w->metaObject()->className()] > 1)
                return QStringLiteral("two instances of a window: %1").arg(w->objectName());
            if (w->isVisible())
                visible << w->objectName();
        }
        QWidget* b = modalBox();
        if (ended_) {
            if (!visible.isEmpty() || b)
                return QStringLiteral("windows on the screen after the end: %1").arg(visible.join(' '));
            if (!exitButtons.contains(lastHit_) && lastHit_ != QLatin1String("close box"))
                return QStringLiteral("ended by neither an exit button nor a close box: %1").arg(lastHit_);
            return {};
        }
        if (b && !visible.isEmpty())
            return QStringLiteral("windows behind the instructions box: %1").arg(visible.join(' '));
        if (!b && visible.size() != 1)
            return QStringLiteral("not exactly one window on the screen: %1").arg(visible.join(' '));
        if (Form4* f = form4())
            return checkEvaluation(f);
        return {};
    }

    QString checkEvaluation(Form4* f)
    {
        for (int g = 1; g <= 10; ++g) {
            int picked = 0;
            for (int i = 0; i < groupSize[g - 1]; ++i)
                picked += option(f, g, i)->isChecked();
            if (picked > 1)
                return QStringLiteral("more than one option picked: Option%1").arg(g);
        }
        for (int n : {1, 3})
            if (!atMostOneCharacter(box(f, n)->text()))
                return QStringLiteral("more than one character or half of one: Text%1 %2")
                    .arg(n)
                    .arg(shortText(box(f, n)->text()));

        const grading::Counts c = counters(f);
        const QString results =
            QStringList{named<forms::LineBox>(f, "RC")->text(), named<forms::LineBox>(f, "RI")->text(),
                        named<forms::LineBox>(f, "pr")->text(), named<QLabel>(f, "Label38")->text(),
                        named<QLabel>(f, "Label39")->text(),    named<QLabel>(f, "Label40")->text(),
                        named<QLabel>(f, "Label41")->text(),    named<QLabel>(f, "Label42")->text()}
                .join('|');
        const QString figures = QStringLiteral("%1 %2 %3 %4")
                                    .arg(c.totalCorrect)
                                    .arg(c.totalIncorrect)
                                    .arg(c.matchingCorrect)
                                    .arg(c.selectionCorrect);
        if (named(f, "validar")->isEnabled()) {
            expected_.reset();
            if (c.totalCorrect || c.totalIncorrect || c.matchingCorrect || c.selectionCorrect)
                return QStringLiteral("counters not 0 while not graded: %1").arg(figures);
            for (int g = 1; g <= 10; ++g)
                for (bool right : {true, false})
                    if (mark(f, g, right)->isVisibleTo(f))
                        return QStringLiteral("a mark shows while not graded: %1").arg(mark(f, g, right)->objectName());
            if (results != QLatin1String("|||||||"))
                return QStringLiteral("results show while not graded: %1").arg(results);
            return {};
        }

        // Graded: by the last event, from the answers just before it.
        if (!expected_ || gradedForm_ != f) {
            if (!answersBefore_)
                return QStringLiteral("graded by no click on CALIFICAR");
            expected_ = expect(*answersBefore_);
            gradedForm_ = f;
            ++seen_[QStringLiteral("gradings")];
            seen_[QStringLiteral("correct answers graded")] += expected_->correct();
        }
        const Expected& e = *expected_;
        if (c.totalCorrect + c.totalIncorrect != 15 || c.totalCorrect != c.matchingCorrect + c.selectionCorrect)
            return QStringLiteral("counters that do not add up: %1").arg(figures);
        if (c.matchingCorrect != e.matching || c.selectionCorrect != e.selection)
            return QStringLiteral("counters not those of the answers: %1, not %2 matching and %3 choice")
                .arg(figures)
                .arg(e.matching)
                .arg(e.selection);
        for (int g = 1; g <= 10; ++g) {
            const bool o = mark(f, g, true)->isVisibleTo(f), x = mark(f, g, false)->isVisibleTo(f);
            if (o == x || o != e.right[g - 1])
                return QStringLiteral("wrong marks: Option%1 shows %2")
                    .arg(g)
                    .arg(o && x ? "both"
                         : o    ? "O"
                         : x    ? "X"
                                : "none");
            for (int i = 0; i < groupSize[g - 1]; ++i)
                if (option(f, g, i)->isEnabled() || option(f, g, i)->isChecked())
                    return QStringLiteral("an option not locked after grading: Option%1(%2)").arg(g).arg(i);
        }
        const QString shown = QStringList{QString::number(e.correct()),
                                          QString::number(15 - e.correct()),
                                          e.percentage,
                                          QString::number(e.matching),
                                          "/5",
                                          QString::number(e.selection),
                                          "/10",
                                          e.verdict}
                                  .join('|');
        if (results != shown)
            return QStringLiteral("results not those of the answers: %1, not %2").arg(results, shown);
        if (!named(f, "Label13")->isVisibleTo(f))
            return QStringLiteral("no total after grading");
        return {};
    }
};

QList<int> numbers(const char* variable, const QList<int>& fallback)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return fallback;
    QList<int> list;
    for (const QByteArray& n : value.split(','))
        list << n.trimmed().toInt();
    return list;
}

// Drops events from a failing list for as long as the same violation still
// shows, halving the size of the pieces dropped down to single events.
QList<Event> shrink(QList<Event> events, const QString& kind, int* replays)
{
    QElapsedTimer clock;
    clock.start();
    for (qsizetype piece = events.size() / 2; piece >= 1; piece /= 2) {
        for (qsizetype at = 0; at < events.size() && clock.elapsed() < 300000;) {
            QList<Event> fewer = events;
            fewer.remove(at, qMin(piece, events.size() - at));
            Run replay(fewer);
            ++*replays;
            if (!replay.exec() && replay.violationKind() == kind)
                events = fewer.mid(0, replay.failedAt() + 1);
            else
                at += piece;
        }
    }
    return events;
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomInput_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("count");
        const int count = numbers("QUELBRANO_MONKEY_EVENTS", {20000}).value(0);
        for (int seed : numbers("QUELBRANO_MONKEY_SEEDS", {1, 2, 3}))
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << count;
    }
    void randomInput()
    {
        QFETCH(int, seed);
        QFETCH(int, count);
        // Named first, so that a sanitizer's report, which ends the test
        // at once, can be told apart by its seed.
        qInfo("seed %d: %d events", seed, count);
        QElapsedTimer clock;
        clock.start();
        Run run(seed, count);
        if (run.exec()) {
            qInfo("%d events in %.1f s: %s", count, clock.elapsed() / 1000.0, qPrintable(run.seen()));
            return;
        }
        qInfo("seed %d: after event %d: %s", seed, run.failedAt() + 1, qPrintable(run.violation()));
        // What came before the program's last start is most likely beside
        // the point: first try without it.
        QList<Event> failing = run.events().mid(0, run.failedAt() + 1);
        int replays = 0;
        if (!run.starts().isEmpty()) {
            Run replay(failing.mid(run.starts().last()));
            ++replays;
            if (!replay.exec() && replay.violationKind() == run.violationKind())
                failing = failing.mid(run.starts().last()).mid(0, replay.failedAt() + 1);
        }
        const QList<Event> shortest = shrink(failing, run.violationKind(), &replays);
        Run last(shortest);
        last.exec();
        qInfo("seed %d: the shortest run that still shows it (%lld events, %d replays):", seed,
              qlonglong(shortest.size()), replays);
        for (const QString& line : last.log())
            qInfo("  %s", qPrintable(line));
        qInfo("  => %s", qPrintable(last.violation()));
        QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(run.violation())));
    }
};

int main(int argc, char* argv[])
{
    // The pupil's regional settings write decimals with a comma.
    qputenv("LC_ALL", "es_CO.UTF-8");
    // A long run by hand takes as long as its count asks for, beyond QtTest's
    // five minutes for one test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    QApplication application(argc, argv);
    TestMonkey test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
