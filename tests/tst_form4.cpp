// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation window: the instructions at the first opening, the fifteen
// questions, the grading with its marks, counts, percentage and verdict, the
// lock, and "Regresa" with its reset. Driven through the real widgets, from
// Form1's "EVALUACION" as the pupil opens it.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>

#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "support.h"

using namespace support;

namespace {

const QString instructions = QStringLiteral(
    " INSTRUCCIONES: la siguiente evaluación consta de 15 preguntas: 5 de apareamiento y  10 de seleción múltiple "
    "y verdadero y falso, se debe seleccionar una respuesta en cada pregunta, de lo contrario esta sera tomada como "
    "equivocada, si tienes alguna duda puedes hacer click en el botón Regresar que te permitirá consultar de nuevo "
    "los temas");

const QString perfect = QStringLiteral("FELICITACIONES TU PUNTAJE FUE PERFECTO");

// Options in each group, Option1 to Option10.
const int groupSize[10] = {3, 3, 3, 2, 2, 2, 3, 3, 3, 3};

// The pupil's picks, one a group (Option1 first): an index, or -1 for none.
using Picks = QList<int>;
const Picks none{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
const Picks allRight{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const QStringList keys{"3", "1", "4", "5", "2"};
// One character outside the Basic Multilingual Plane: two UTF-16 units.
const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

QString optionName(int group, int index)
{
    return QStringLiteral("Option%1(%2)").arg(group).arg(index);
}

QList<QRadioButton*> options(Form4* w)
{
    QList<QRadioButton*> all;
    for (int g = 1; g <= 10; ++g)
        for (int i = 0; i < groupSize[g - 1]; ++i)
            all << control<QRadioButton>(w, qPrintable(optionName(g, i)));
    return all;
}

QList<forms::LineBox*> boxes(Form4* w)
{
    return {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
}

// Types into a box as the pupil does: keys for Latin letters and digits,
// the input method for other scripts.
void type(QWidget* box, const QString& text)
{
    bool latin = true;
    for (QChar c : text)
        latin = latin && c.unicode() < 0x80;
    if (latin) {
        QTest::keyClicks(box, text);
    } else {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
}

// Drives a box with steps as the pupil makes them: "type:<text>" types it
// (keys, or the input method for other scripts), "clip:<text>" puts the text
// on the clipboard, and anything else is a key with its modifiers, as
// QKeySequence writes it ("Shift+Left", "Ctrl+Z").
void drive(QWidget* box, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith("type:")) {
            type(box, step.mid(5));
        } else if (step.startsWith("clip:")) {
            QApplication::clipboard()->setText(step.mid(5));
        } else {
            const QKeyCombination key = QKeySequence::fromString(step)[0];
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
        }
    }
}

void answer(Form4* w, const QStringList& texts, const Picks& picks)
{
    for (int b = 0; b < 5; ++b)
        type(boxes(w)[b], texts[b]);
    for (int g = 1; g <= 10; ++g)
        if (picks[g - 1] >= 0)
            click(control<QRadioButton>(w, qPrintable(optionName(g, picks[g - 1]))));
}

QLabel* mark(Form4* w, int group, bool correct)
{
    return control<QLabel>(w, qPrintable(QStringLiteral("P%1%2").arg(group).arg(correct ? 'C' : 'I')));
}

QStringList visibleMarks(Form4* w)
{
    QStringList names;
    for (int g = 1; g <= 10; ++g)
        for (bool correct : {true, false})
            if (mark(w, g, correct)->isVisibleTo(w))
                names << mark(w, g, correct)->objectName();
    return names;
}

}  // namespace

class TestForm4 : public QObject {
    Q_OBJECT

    // Opens the evaluation from Form1's "EVALUACION"; at the first opening
    // the instructions box is answered as the pupil would.
    Form4* open(MessageBoxSeen* seen = nullptr)
    {
        MessageBoxSeen ignored;
        answerNextMessageBox(seen ? seen : &ignored);
        click(app::form1()->Command4);
        Form4* w = app::form4();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("Form4 not exposed");
        // With no box to answer, the armed answer runs now, while what it
        // writes to still exists, and finds nothing.
        QCoreApplication::processEvents();
        return w;
    }

    // The state of an open, ungraded evaluation with nothing answered.
    void verifyOpenAndEmpty(Form4* w, bool fifteenShown)
    {
        for (QRadioButton* o : options(w)) {
            QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
            QVERIFY2(o->isEnabled(), qPrintable(o->objectName()));
        }
        QCOMPARE(visibleMarks(w), QStringList());
        for (forms::LineBox* box : boxes(w))
            QCOMPARE(box->text(), QString());
        for (forms::LineBox* box : {w->RC, w->RI, w->pr})
            QCOMPARE(box->text(), QString());
        for (QLabel* l : {w->Label38, w->Label39, w->Label40, w->Label41, w->Label42})
            QCOMPARE(l->text(), QString());
        QCOMPARE(w->Label13->isVisibleTo(w), fifteenShown);
        QVERIFY(w->validar->isEnabled());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(w->SALIR->isEnabled());
        QVERIFY(w->counts() == grading::Counts());
    }

    // The focus stops met by pressing Tab from the focused control until the
    // focus comes round again.
    QStringList tabStops(Form4* w)
    {
        QStringList stops{w->focusWidget()->objectName()};
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            if (w->focusWidget()->objectName() == stops.first())
                break;
            stops << w->focusWidget()->objectName();
        }
        return stops;
    }

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QLocale::system().decimalPoint(), QString(",")); }
    void init() { startProgram(); }
    void cleanup() { endProgram(); }

    void firstOpeningShowsTheInstructionsAloneThenTheEmptyEvaluation()
    {
        MessageBoxSeen seen;
        Form4* w = open(&seen);
        QVERIFY(seen.shown);
        QCOMPARE(seen.windowsBehind, QStringList());
        QCOMPARE(seen.title, QApplication::applicationName());
        QCOMPARE(seen.text, instructions);
        QCOMPARE(seen.text.size(), 339);

        QCOMPARE(visibleWindows(), QStringList{"Form4"});
        QCOMPARE(w->windowTitle(), QString("EVALUACIÓN"));
        QCOMPARE(w->size(), QSize(1045, 703));
        verifyOpenAndEmpty(w, false);
        QCOMPARE(w->focusWidget(), w->Command1);
    }

    // While the pupil reads the instructions, the evaluation makes its first
    // paint ready unseen: shown after a box read at leisure, it stands in
    // the same place and shows on the screen what one shown at once shows.
    void firstOpeningLooksTheSameHoweverLongTheBoxIsRead_data()
    {
        QTest::addColumn<int>("readFor");  // ms the box stays up
        QTest::newRow("dismissed at once") << 0;
        QTest::newRow("read a while") << 400;
    }

    void firstOpeningLooksTheSameHoweverLongTheBoxIsRead()
    {
        QFETCH(int, readFor);
        bool shown = false, ready = false;
        QTimer::singleShot(readFor, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = true;
                ready = app::form4()->testAttribute(Qt::WA_WState_Created);
                click(box->findChild<QPushButton*>());
            }
        });
        click(app::form1()->Command4);
        Form4* w = app::form4();
        QVERIFY(shown);
        QCOMPARE(ready, readFor > 0);  // a box read a while gave the window time to get ready
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();

        // Centred as its client area is, the frame's corner where the client
        // area's would be.
        QRect centred(QPoint(), w->size());
        centred.moveCenter(w->screen()->availableGeometry().center());
        QCOMPARE(w->frameGeometry().topLeft(), centred.topLeft());
        QCOMPARE(w->focusWidget(), w->Command1);
        verifyOpenAndEmpty(w, false);
        // What the screen shows is the window as it paints itself now.
        QCOMPARE(onScreen(w), drawn(w));
    }

    // The marking itself stands in tst_grading; here the window shows what
    // it gives back, for answers typed and picked as the pupil does.
    void grading_data()
    {
        QTest::addColumn<QStringList>("texts");  // Text1 to Text5
        QTest::addColumn<Picks>("picks");
        QTest::newRow("nothing answered") << QStringList{"", "", "", "", ""} << none;
        QTest::newRow("everything right") << keys << allRight;
        QTest::newRow("11 correct") << keys << Picks{0, 0, 0, 0, 0, 0, 1, 2, -1, 1};
        QTest::newRow("digit of another script, typed")
            << QStringList{"3", "1", "4", QString::fromUtf8("٥"), QString::fromUtf8("２")} << allRight;
    }

    void grading()
    {
        QFETCH(QStringList, texts);
        QFETCH(Picks, picks);
        grading::Answers answers;
        for (int b = 0; b < 5; ++b)
            answers.matching[b] = texts[b];
        for (int g = 0; g < 10; ++g)
            if (picks[g] >= 0)
                answers.picked[g] = picks[g];
        const grading::Result expected = grading::grade(answers);

        Form4* w = open();
        answer(w, texts, picks);
        click(w->validar);

        QStringList marks;
        for (int g = 1; g <= 10; ++g)
            marks << QStringLiteral("P%1%2").arg(g).arg(expected.choiceRight[g - 1] ? 'C' : 'I');
        QCOMPARE(visibleMarks(w), marks);
        QVERIFY(w->counts() == expected.counts);
        QCOMPARE(w->Label38->text(), QString::number(expected.counts.matchingCorrect));
        QCOMPARE(w->Label39->text(), QString("/5"));
        QCOMPARE(w->Label40->text(), QString::number(expected.counts.selectionCorrect));
        QCOMPARE(w->Label41->text(), QString("/10"));
        QVERIFY(w->Label13->isVisibleTo(w));
        QCOMPARE(w->Label13->text(), QString("15"));
        QCOMPARE(w->RC->text(), QString::number(expected.counts.totalCorrect));
        QCOMPARE(w->RI->text(), QString::number(expected.counts.totalIncorrect));
        QCOMPARE(w->pr->text(), expected.percentage);
        QCOMPARE(w->Label42->text(), expected.verdict);
        for (QLabel* l : {w->Label38, w->Label39, w->Label40, w->Label41})  // no score cut off
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName()));

        // The lock: the picks are gone and nothing can be picked or graded
        // again; the typed answers stay.
        QVERIFY(!w->validar->isEnabled());
        QVERIFY(w->SALIR->isEnabled());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);  // the pointer is free again
        for (QRadioButton* o : options(w)) {
            QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
            QVERIFY2(!o->isEnabled(), qPrintable(o->objectName()));
        }
        for (int b = 0; b < 5; ++b)
            QCOMPARE(boxes(w)[b]->text(), texts[b]);
    }

    void afterGradingNothingCanBePickedOrCountedAgain()
    {
        Form4* w = open();
        answer(w, keys, allRight);
        click(w->validar);
        click(w->Option1[0]);
        click(w->Option3[2]);
        QVERIFY(!w->Option1[0]->isChecked());
        QVERIFY(!w->Option3[2]->isChecked());
        click(w->validar);
        QTest::keyClick(w->validar, Qt::Key_Space);
        QCOMPARE(w->RC->text(), QString("15"));
        QCOMPARE(int(w->counts().totalCorrect), 15);
        QCOMPARE(int(w->counts().totalIncorrect), 0);
    }

    void optionsExcludeEachOtherOnlyWithinTheirGroup()
    {
        Form4* w = open();
        click(w->Option5[0]);  // "Liberal" of question 5
        click(w->Option6[0]);  // "Liberal" of question 6
        QVERIFY(w->Option5[0]->isChecked());
        QVERIFY(w->Option6[0]->isChecked());
        click(w->Option3[2]);
        click(w->Option3[0]);
        QVERIFY(w->Option3[0]->isChecked());
        QVERIFY(!w->Option3[2]->isChecked());
        QVERIFY(!w->Option3[1]->isChecked());
        // A click anywhere on the option's rectangle picks it, also beyond
        // the end of its caption.
        QRadioButton* o = w->Option1[0];
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 3, o->height() / 2));
        QVERIFY(o->isChecked());
    }

    void matchingBoxesTakeAnyTextUpToTheirLimit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Text1 holds one character") << "Text1"
                                                   << "12"
                                                   << "1";
        QTest::newRow("Text3 holds one character") << "Text3"
                                                   << "12"
                                                   << "1";
        QTest::newRow("Text2 holds a line") << "Text2"
                                            << "12"
                                            << "12";
        QTest::newRow("Text4 holds a line") << "Text4"
                                            << "12"
                                            << "12";
        QTest::newRow("Text5 holds a line") << "Text5"
                                            << "12"
                                            << "12";
        QTest::newRow("a letter") << "Text1"
                                  << "a"
                                  << "a";
        QTest::newRow("blanks and letters") << "Text4"
                                            << " x 7 "
                                            << " x 7 ";
        // Typed through the input method: a character outside the Basic
        // Multilingual Plane is one character, kept whole.
        QTest::newRow("an emoji in Text1") << "Text1" << emoji << emoji;
        QTest::newRow("a digit, then an emoji in Text3") << "Text3"
                                                         << "4" + emoji << "4";
        QTest::newRow("an emoji, then a digit in Text3") << "Text3" << emoji + "4" << emoji;
    }
    void matchingBoxesTakeAnyTextUpToTheirLimit()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Form4* w = open();
        auto* b = control<forms::LineBox>(w, qPrintable(box));
        type(b, typed);
        QCOMPARE(b->text(), kept);
    }

    // What each box keeps of a paste into it when empty: Text1 and Text3 the
    // first character, whole; the other three everything, line ends too.
    void whatEachBoxKeepsOfAPaste_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QString long40k(40000, QLatin1Char('7'));
        const QString lines = QStringLiteral("3\r\n1\r\n");
        const struct {
            const char* name;
            QString pasted, keptByOne, keptByLine;
        } inputs[] = {
            {"nothing", "", "", ""},
            {"one character", "3", "3", "3"},
            {"two characters", "31", "3", "31"},
            {"40,000 characters", long40k, "7", long40k},
            {"an emoji", emoji, emoji, emoji},
            {"a digit, then an emoji", "3" + emoji, "3", "3" + emoji},
            {"an emoji, then a digit", emoji + "3", emoji, emoji + "3"},
            {"several lines", lines, "3", lines},
        };
        for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
            const bool one = QByteArray(box) == "Text1" || QByteArray(box) == "Text3";
            for (const auto& in : inputs)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(box, in.name)))
                    << box << in.pasted << (one ? in.keptByOne : in.keptByLine);
        }
    }
    void whatEachBoxKeepsOfAPaste()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Form4* w = open();
        auto* b = control<forms::LineBox>(w, qPrintable(box));
        QApplication::clipboard()->setText(pasted);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->text().size(), kept.size());
        QCOMPARE(b->text(), kept);
    }

    // Editing with the keys, as QLineEdit edits: each row's steps, then the
    // text, the cursor and the selection the pupil sees.
    void editingKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        const QString e = QString::fromUtf8("e\xCC\x81");  // e and a combining acute: one character shown
        const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // thumb and skin tone
        QTest::newRow("Backspace takes the emoji whole")
            << "Text2" << QStringList{"type:1" + emoji, "Backspace"} << "1" << 1 << "";
        QTest::newRow("Backspace takes one code point")
            << "Text2" << QStringList{"type:" + e, "Backspace"} << "e" << 1 << "";
        QTest::newRow("Backspace takes the skin tone alone")
            << "Text4" << QStringList{"type:" + thumb, "Backspace"} << thumb.left(2) << 2 << "";
        QTest::newRow("Delete takes the accented letter whole")
            << "Text2" << QStringList{"type:" + e + "1", "Home", "Delete"} << "1" << 0 << "";
        QTest::newRow("Delete takes the thumb with its tone")
            << "Text5" << QStringList{"type:" + thumb + "2", "Home", "Delete"} << "2" << 0 << "";
        QTest::newRow("Right steps over the accented letter")
            << "Text2" << QStringList{"type:" + e + "1", "Home", "Right"} << e + "1" << 2 << "";
        QTest::newRow("Left steps over the emoji")
            << "Text2" << QStringList{"type:1" + emoji, "Left"} << "1" + emoji << 1 << "";
        QTest::newRow("selection replaced by a digit")
            << "Text2" << QStringList{"type:12345", "Shift+Left", "Shift+Left", "9"} << "1239" << 4 << "";
        QTest::newRow("Shift+Home selects to the start")
            << "Text4" << QStringList{"type:123", "Left", "Shift+Home"} << "123" << 0 << "12";
        QTest::newRow("Ctrl+A, then a digit") << "Text5" << QStringList{"type:123", "Ctrl+A", "7"} << "7" << 1 << "";
        QTest::newRow("Ctrl+A, then Delete") << "Text2" << QStringList{"type:123", "Ctrl+A", "Delete"} << "" << 0 << "";
        // As on Windows, and on the offscreen platform the tests run on.
        QTest::newRow("Right after a selection moves on from the cursor")
            << "Text2" << QStringList{"type:123", "Home", "Shift+Right", "Shift+Right", "Right"} << "123" << 3 << "";
        QTest::newRow("Ctrl+Right by word")
            << "Text2" << QStringList{"type:12 34 5", "Home", "Ctrl+Right"} << "12 34 5" << 3 << "";
        QTest::newRow("Ctrl+Right over a word, then over separators")
            << "Text4" << QStringList{"type:12,,34", "Home", "Ctrl+Right", "Ctrl+Right"} << "12,,34" << 4 << "";
        QTest::newRow("Ctrl+Shift+Left selects a word")
            << "Text2" << QStringList{"type:12 34", "Ctrl+Shift+Left"} << "12 34" << 3 << "34";
        QTest::newRow("Ctrl+Backspace takes a word")
            << "Text4" << QStringList{"type:12 34", "Ctrl+Backspace"} << "12 " << 3 << "";
        QTest::newRow("typing undone at once") << "Text2" << QStringList{"type:123", "Ctrl+Z"} << "" << 0 << "";
        QTest::newRow("a move parts two typings")
            << "Text2" << QStringList{"type:12", "Left", "type:3", "Ctrl+Z"} << "12" << 1 << "";
        QTest::newRow("undo brings back the selection typed over")
            << "Text2" << QStringList{"type:12345", "Shift+Left", "Shift+Left", "type:9", "Ctrl+Z"} << "12345" << 3
            << "45";
        QTest::newRow("backspaces undone at once")
            << "Text4" << QStringList{"type:1234", "Backspace", "Backspace", "Ctrl+Z"} << "1234" << 4 << "";
        QTest::newRow("undo, then redo") << "Text2" << QStringList{"type:12", "Ctrl+Z", "Ctrl+Shift+Z"} << "12" << 2
                                         << "";
        QTest::newRow("a paste undone apart from the typing")
            << "Text2" << QStringList{"clip:45", "type:12", "Ctrl+V", "Ctrl+Z"} << "12" << 2 << "";
        QTest::newRow("Shift+Insert pastes")
            << "Text5" << QStringList{"clip:45", "type:1", "Shift+Ins"} << "145" << 3 << "";
        QTest::newRow("Ctrl+X cuts the selection")
            << "Text2" << QStringList{"type:123", "Shift+Left", "Ctrl+X", "End", "Ctrl+V"} << "123" << 3 << "";
        QTest::newRow("Text1: a second digit is not kept") << "Text1" << QStringList{"type:3", "4"} << "3" << 1 << "";
        QTest::newRow("Text1: typed over its digit")
            << "Text1" << QStringList{"type:3", "Ctrl+A", "4"} << "4" << 1 << "";
        QTest::newRow("Text3: an emoji, Backspace")
            << "Text3" << QStringList{"type:" + emoji, "Backspace"} << "" << 0 << "";
    }
    void editingKeys()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        Form4* w = open();
        auto* b = control<forms::LineBox>(w, qPrintable(box));
        b->setFocus();
        drive(b, steps);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->cursorPosition(), cursor);
        QCOMPARE(b->selectedText(), selected);
    }

    // A box draws as Qt's QLineEdit draws with the same palette, font and
    // place, pixel for pixel: focused, with its cursor; with a selection;
    // scrolled along a line longer than the box; disabled.
    void boxesDrawAsQtLineEditsDo_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        const QString digits = QStringLiteral("0123456789").repeated(4);
        QTest::newRow("a digit, focused") << "Text2" << QStringList{"type:7"} << true;
        QTest::newRow("a selection") << "Text4" << QStringList{"type:12345", "Shift+Left", "Shift+Left"} << true;
        QTest::newRow("at the end of a long line") << "Text5" << QStringList{"type:" + digits} << true;
        QTest::newRow("back along a long line")
            << "Text5" << QStringList{"type:" + digits, "Home", "End", "Left", "Left", "Left", "Left", "Left", "Left"}
            << true;
        QTest::newRow("an emoji and an accent")
            << "Text2" << QStringList{"type:" + emoji + QString::fromUtf8("é")} << true;
        QTest::newRow("disabled, with text") << "Text4" << QStringList{"type:15"} << false;
    }
    void boxesDrawAsQtLineEditsDo()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        Form4* w = open();
        auto* b = control<forms::LineBox>(w, qPrintable(box));
        QLineEdit qt(b->parentWidget());
        qt.setGeometry(b->geometry());
        qt.setPalette(b->palette());
        qt.setFont(b->font());
        qt.setTextMargins(0, 0, 0, 0);
        qt.show();
        QImage images[2];
        QWidget* const boxes[2] = {b, &qt};
        for (int i = 0; i < 2; ++i) {
            boxes[i]->setFocus();
            drive(boxes[i], steps);
            boxes[i]->setEnabled(enabled);
            images[i] = boxes[i]->grab().toImage();
        }
        QCOMPARE(images[0], images[1]);
    }

    // A line of a mebibyte is kept whole, and the box shows its end, the
    // cursor after it, as a box holding only its last characters shows them.
    // (Glyphs sit at fractions of a pixel, kept in 64ths: lines whose lengths
    // differ by a multiple of 64 characters draw their ends alike.)
    void aLongLineShowsItsEnd()
    {
        Form4* w = open();
        const QString end = QStringLiteral("2345678");
        const QString line = QString((1 << 20) - end.size(), QLatin1Char('1')) + end;
        QApplication::clipboard()->setText(line);
        w->Text2->setFocus();
        QTest::keyClick(w->Text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->Text2->text().size(), line.size());
        QCOMPARE(w->Text2->text(), line);
        QCOMPARE(w->Text2->cursorPosition(), line.size());
        const QImage atEnd = w->Text2->grab().toImage();
        w->Text4->setFocus();
        type(w->Text4, line.right(64));
        w->Text2->setFocus();
        QTest::keyClick(w->Text2, Qt::Key_1);
        QTest::keyClick(w->Text2, Qt::Key_Backspace);
        QCOMPARE(w->Text2->grab().toImage(), atEnd);
        w->Text4->setFocus();
        QCOMPARE(w->Text4->grab().toImage(), atEnd);
        // At its start the box shows other digits.
        QTest::keyClick(w->Text4, Qt::Key_Home);
        QVERIFY(w->Text4->grab().toImage() != atEnd);
        w->Text2->setFocus();
        QTest::keyClick(w->Text2, Qt::Key_Home);
        QCOMPARE(w->Text2->cursorPosition(), 0);
        QTest::keyClick(w->Text2, Qt::Key_End);
        QCOMPARE(w->Text2->grab().toImage(), atEnd);
    }

    // The mouse places the cursor where it is pressed, a drag selects, a
    // double click selects the word.
    void mousePlacesTheCursor()
    {
        Form4* w = open();
        forms::LineBox* b = w->Text2;
        b->setFocus();
        type(b, "12");
        const int y = b->height() / 2;
        const int start = 1 + 2;  // the frame, then the margin before the text
        const int one = b->fontMetrics().horizontalAdvance(QLatin1Char('1'));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(start, y));
        QCOMPARE(b->cursorPosition(), 0);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(start + one, y));
        QCOMPARE(b->cursorPosition(), 1);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 2, y));
        QCOMPARE(b->cursorPosition(), 2);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(start, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(start + one, y), b->mapToGlobal(QPointF(start + one, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(start + one, y));
        QCOMPARE(b->selectedText(), QString("1"));
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(start, y));
        QCOMPARE(b->selectedText(), QString("12"));
    }

    void aVeryLongPasteIsKeptWholeAndIsAWrongAnswer()
    {
        Form4* w = open();
        QApplication::clipboard()->setText(QString(200000, QLatin1Char('1')));
        QTest::keyClick(w->Text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->Text2->text(), QString(200000, QLatin1Char('1')));
        click(w->validar);
        QCOMPARE(w->RI->text(), QString("15"));
    }

    void regresaBeforeGradingKeepsEverythingForTheNextOpening()
    {
        Form4* w = open();
        type(w->Text1, "3");
        type(w->Text4, "7");
        click(w->Option2[1]);
        click(w->Option9[0]);
        click(w->Command1);
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        QVERIFY(w->validar->isEnabled());
        QVERIFY(w->counts() == grading::Counts());

        MessageBoxSeen seen;
        QCOMPARE(open(&seen), w);
        QVERIFY(!seen.shown);
        QCOMPARE(visibleWindows(), QStringList{"Form4"});
        QCOMPARE(w->Text1->text(), QString("3"));
        QCOMPARE(w->Text4->text(), QString("7"));
        QVERIFY(w->Option2[1]->isChecked());
        QVERIFY(w->Option9[0]->isChecked());
        QCOMPARE(visibleMarks(w), QStringList());

        click(w->validar);  // counts from 0: Text1 and Option9(0) are right
        QCOMPARE(w->RC->text(), QString("2"));
        QCOMPARE(w->RI->text(), QString("13"));
    }

    void regresaAfterGradingResetsForANewAttempt()
    {
        Form4* w = open();
        answer(w, keys, allRight);
        click(w->validar);
        type(w->Text2, "9");  // still editable after grading; the results stay
        QCOMPARE(w->Text2->text(), QString("19"));
        QCOMPARE(w->RC->text(), QString("15"));
        click(w->Command1);
        QCOMPARE(visibleWindows(), QStringList{"Form1"});

        MessageBoxSeen seen;
        open(&seen);
        QVERIFY(!seen.shown);
        verifyOpenAndEmpty(w, true);

        // Answers given without grading survive another "Regresa".
        answer(w, keys, allRight);
        click(w->Command1);
        open();
        QCOMPARE(w->Text5->text(), QString("2"));
        QVERIFY(w->Option10[0]->isChecked());

        // A second grading counts from 0, not on top of the first.
        click(w->validar);
        QCOMPARE(w->RC->text(), QString("15"));
        QCOMPARE(w->RI->text(), QString("0"));
        QCOMPARE(w->Label42->text(), perfect);
    }

    void regresaShowsForm1AsItWasLeft()
    {
        // Form1 left on its inner panel, the evaluation opened the way the
        // other lesson windows open it.
        app::form1()->Capabrevantil->setVisible(true);
        MessageBoxSeen seen;
        answerNextMessageBox(&seen);
        app::form1()->hide();
        app::form4()->show();
        QVERIFY(seen.shown);
        click(app::form4()->Command1);
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        QVERIFY(app::form1()->Capabrevantil->isVisibleTo(app::form1()));
    }

    void salirEndsTheProgram()
    {
        Form4* w = open();
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        click(w->SALIR);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(visibleWindows(), QStringList());
    }

    void tabStopsInOrder()
    {
        Form4* w = open();
        const QStringList stops = tabStops(w);
        // One stop a group, entered at its first option in the keyboard order.
        QStringList expected{"Command1", "Text5", "Text4", "Text3", "Text2", "Text1", "Option3(0)", "validar"};
        for (int g = 10; g >= 1; --g)
            if (g != 3)
                expected << optionName(g, groupSize[g - 1] - 1);
        expected << "SALIR";
        QCOMPARE(stops, expected);

        click(w->validar);
        w->Command1->setFocus();
        QCOMPARE(tabStops(w), (QStringList{"Command1", "Text5", "Text4", "Text3", "Text2", "Text1", "SALIR"}));
    }

    void rendering()
    {
        Form4* w = open();
        const QImage before = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(before.pixelColor(3, 3), QColor(255, 128, 0));  // the orange window
        const QPoint band = w->Label42->geometry().center();
        QCOMPARE(before.pixelColor(band), QColor(64, 64, 64));  // the empty verdict band
        // "Label19" lies under Frame8 and never shows.
        auto* label20 = control<QLabel>(w, "Label20");
        QVERIFY(w->childAt(label20->geometry().center()) != label20);

        // The marks that overlap their question labels lie above them.
        const QStringList overlapping{"P1C", "P4I", "P6C", "P6I", "P7C", "P7I"};
        auto overlap = [w](const QString& name) {
            auto* m = control<QLabel>(w, qPrintable(name));
            auto* question = control<QLabel>(m->parentWidget(), qPrintable("Label" + name.mid(1, 1)));
            const QRect r = m->geometry() & question->geometry();
            return QRect(m->parentWidget()->mapTo(w, r.topLeft()), r.size());
        };
        for (const QString& name : overlapping)
            QCOMPARE(w->childAt(overlap(name).center())->objectName(), "Label" + name.mid(1, 1));
        answer(w, keys, allRight);
        click(w->validar);
        for (const QString& name : QStringList{"P1C", "P6C", "P7C"})
            QCOMPARE(w->childAt(overlap(name).center())->objectName(), name);
        click(w->Command1);
        open();
        answer(w, keys, none);
        click(w->validar);
        for (const QString& name : QStringList{"P4I", "P6I", "P7I"})
            QCOMPARE(w->childAt(overlap(name).center())->objectName(), name);

        // The opaque "X" of question 10 covers the end of the question text
        // with the frame's green: where the text was, only the mark shows.
        const QImage after = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect covered = overlap("P4I");
        // Pixels of dark text: black or grey, not the red of an "X".
        const auto dark = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.value() < 140 && c.hsvSaturation() < 60;
                }
            return n;
        };
        QVERIFY(dark(before.copy(covered)) > 0);
        QCOMPARE(dark(after.copy(covered)), 0);
        const QRect p4i(w->P4I->mapTo(w, QPoint(0, 0)), w->P4I->size());
        QCOMPARE(after.copy(p4i), w->P4I->grab().toImage().convertToFormat(QImage::Format_RGB32));
        // The "X" of question 9 has no background: the frame's light blue
        // shows round the letter.
        QCOMPARE(after.pixelColor(w->P10I->mapTo(w, QPoint(2, 2))), QColor(128, 128, 255));
        // The incorrect count, on its white box, is readable.
        const QImage ri = w->RI->grab().toImage();
        QVERIFY(dark(ri.copy(ri.rect().adjusted(4, 4, -4, -4))) > 0);
    }
};

int main(int argc, char* argv[])
{
    // The pupil's regional settings write decimals with a comma.
    qputenv("LC_ALL", "es_CO.UTF-8");
    QApplication application(argc, argv);
    TestForm4 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form4.moc"
