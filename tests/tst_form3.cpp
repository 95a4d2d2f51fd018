// SPDX-License-Identifier: GPL-3.0-or-later
// The third lesson window: its main page on the origin of the parties and its
// inner panel Capagondalbe on the government of Gondalbe.
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"
#include "lessons/texts.h"
#include "support.h"

using namespace support;

namespace {

// Shows the Form3 that app::form3() hands out and waits for it to reach the screen. The caller
// gets a borrowed pointer; the tests here never delete it.
Form3* shownForm3()
{
    Form3* w = app::form3();
    w->show();
    // A plain warning, because QVERIFY expands to a bare return and would not compile in a
    // function that returns a pointer. After a timeout the test carries on with the window as it
    // is.
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("Form3 not exposed");
    return w;
}

// Clicks the controls named in turn: "Command5", or "Capagondalbe/Command7"
// for a control inside a container. The evaluation's instructions box, should
// a click bring it up, is answered as a pupil would.
void clickPath(QWidget* window, const QStringList& path)
{
    // Steps are looked up one at a time, after the click before them, since a click may be what
    // reveals the next control. A failed QVERIFY2 leaves clickPath alone: the test is marked
    // failed, but the calling test function runs on.
    for (const QString& step : path) {
        QWidget* w = window;
        // Walks down from the window: for "Capagondalbe/Command7" the first turn finds
        // Capagondalbe in the window, the second finds Command7 inside Capagondalbe. Once a name
        // is missing, w stays null to the end of the path and the check below reports the whole
        // step.
        for (const QString& name : step.split(QLatin1Char('/')))
            w = w ? control(w, name.toLatin1().constData()) : nullptr;
        QVERIFY2(w, qPrintable(step));
        QVERIFY2(w->isVisibleTo(window), qPrintable(step + " is hidden"));
        // Static, so that the address handed over stays valid after this function returns, even
        // when no box came up to be answered. The answer is arranged before the click because a
        // modal box would keep the click from returning.
        static MessageBoxSeen seen;
        answerNextMessageBox(&seen);
        click(w);
    }
}

// A missing control counts as not shown. In mainPageStates a wrong name still fails, since each of
// its rows expects the control to be visible in at least one of the two states.
bool shown(QWidget* window, const char* name)
{
    QWidget* w = control(window, name);
    return w && w->isVisibleTo(window);
}

// The line starts "1-", "2-", ... of a text, as numbers.
QList<int> numberedLines(const QString& text)
{
    QList<int> numbers;
    // The multiline option lets ^ match after each line break and not just at the start of the
    // text. One digit must stand directly before the dash, so "1-a\n2-b" gives {1, 2}, while a
    // line starting "10-" gives nothing.
    static const QRegularExpression item(QStringLiteral("^(\\d)-"), QRegularExpression::MultilineOption);
    for (auto m = item.globalMatch(text); m.hasNext();)
        numbers << m.next().captured(1).toInt();
    return numbers;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns by name through QFETCH or
// QTEST. The class has no fields, so what tests share is the program's own windows.
class TestForm3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each row of a table as well as before each plain test, with cleanup after it, so
    // every row has its own startProgram and endProgram. If the check fails, the test function
    // itself is skipped.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

    void windowAndFirstFocus()
    {
        Form3* w = shownForm3();
        QCOMPARE(w->windowTitle(), QString("Aplicativo Histórico- Inst. Educativa Bermeloro- Grado Quinto"));
        QCOMPARE(w->size(), QSize(989, 690));
        QCOMPARE(w->focusWidget(), w->Text1);
        // The panel starts closed; Command2 opens it, and Command2 itself is hidden until Command5
        // has been clicked.
        QVERIFY(!w->Capagondalbe->isVisibleTo(w));
    }

    // Tab runs along the window's order over what is visible: the lesson state
    // offers the two lists and "monitoreo mis logros>>>>" alone.
    void keyboardOrder_data()
    {
        // Each order begins with the stop after Text1 and ends on Text1, so it describes one full
        // round: an extra, missing or swapped stop makes some comparison fail. With the panel
        // open, the main page's buttons and Text3 remain in the round.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("lesson") << QStringList{} << QStringList{"Text2", "Command5", "Text1"};
        QTest::newRow("questions, panel open")
            << QStringList{"Command5", "Command2"}
            << QStringList{"Text2",    "Command1", "Command2", "Command3", "Command4", "Command5", "Text3",
                           "Command6", "Text4",    "Command7", "Command8", "Command9", "Text1"};
    }
    void keyboardOrder()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, order);
        Form3* w = shownForm3();
        clickPath(w, clicks);
        // The clicks may have moved the focus, so the round is started from a known place.
        w->Text1->setFocus();
        for (const QString& next : order) {
            // The focus widget is asked for anew on every turn: the key has to go to the control
            // that the previous Tab reached. Comparing object names makes a failure say which
            // control got the focus instead.
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            QCOMPARE(w->focusWidget()->objectName(), next);
        }
    }

    // The main page before and after "monitoreo mis logros>>>>", and after a
    // second click, which changes nothing.
    void mainPageStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // Three groups: what the first click on Command5 hides, what it reveals, and what it
        // leaves alone. A control added to the main page belongs in exactly one of them.
        for (const char* name : {"Image1", "Label6", "Shape1", "Shape2", "Label8"})
            QTest::newRow(name) << name << true << false;
        for (const char* name : {"Text3", "Command1", "Command2", "Command3", "Command4"})
            QTest::newRow(name) << name << false << true;
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7", "Text1", "Text2", "Command5"})
            QTest::newRow(name) << name << true << true;
    }
    void mainPageStates()
    {
        QFETCH(QString, name);
        QFETCH(bool, before);
        QFETCH(bool, after);
        Form3* w = shownForm3();
        const QByteArray n = name.toLatin1();
        QCOMPARE(shown(w, n), before);
        click(w->Command5);
        QCOMPARE(shown(w, n), after);
        click(w->Command5);
        QCOMPARE(shown(w, n), after);
        // Command5 changes the page without opening the panel.
        QVERIFY(!w->Capagondalbe->isVisibleTo(w));
    }

    // The panel's two toggles: the paintings at one place, the house and the
    // question frame at another. On the frame, only its own surface (caption,
    // margins, the gap between its two questions) turns it back. A click is
    // "Name", "Name@x,y", or "Name@x,y>x,y": pressed at one place, released at
    // the other (outside the control, no click).
    void panelToggles_data()
    {
        // The four flags form two pairs, image2 with image4 and image3 with frame1. Within a pair
        // exactly one flag is true in every row, and no click on one pair alters the other.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("image2");
        QTest::addColumn<bool>("image4");
        QTest::addColumn<bool>("image3");
        QTest::addColumn<bool>("frame1");
        QTest::newRow("at first") << QStringList{} << true << false << true << false;
        QTest::newRow("painting") << QStringList{"Image2"} << false << true << true << false;
        QTest::newRow("painting back") << QStringList{"Image2", "Image4"} << true << false << true << false;
        QTest::newRow("painting again") << QStringList{"Image2", "Image4", "Image2"} << false << true << true << false;
        QTest::newRow("house") << QStringList{"Image3"} << true << false << false << true;
        // Clicked twice, so that a toggle on the label would be caught at the first click or at
        // the second, when the frame would already be gone.
        QTest::newRow("Label12 does nothing")
            << QStringList{"Image3", "Label12", "Label12"} << true << false << false << true;
        QTest::newRow("Label13 does nothing") << QStringList{"Image3", "Label13"} << true << false << false << true;
        QTest::newRow("frame caption") << QStringList{"Image3", "Frame1@20,5"} << true << false << true << false;
        QTest::newRow("frame left margin") << QStringList{"Image3", "Frame1@3,100"} << true << false << true << false;
        QTest::newRow("frame right margin")
            << QStringList{"Image3", "Frame1@253,100"} << true << false << true << false;
        QTest::newRow("frame bottom margin")
            << QStringList{"Image3", "Frame1@100,170"} << true << false << true << false;
        QTest::newRow("between the questions")
            << QStringList{"Image3", "Frame1@100,72"} << true << false << true << false;
        QTest::newRow("house again") << QStringList{"Image3", "Frame1@3,100", "Image3"} << true << false << false
                                     << true;
        QTest::newRow("independent") << QStringList{"Image2", "Image3"} << false << true << false << true;
        // Coordinates are relative to the control pressed, so x = -20 lies left of the frame, and
        // y = -20 in the painting's row lies above the painting. Both rows expect the state from
        // before the press.
        QTest::newRow("frame released outside")
            << QStringList{"Image3", "Frame1@3,100>-20,100"} << true << false << false << true;
        QTest::newRow("painting released outside")
            << QStringList{"Image2@100,100>100,-20"} << true << false << true << false;
    }
    void panelToggles()
    {
        QFETCH(QStringList, clicks);
        Form3* w = shownForm3();
        click(w->Command5);
        click(w->Command2);
        for (const QString& c : clicks) {
            // Without an "@" the split gives a single part, the name, and the control gets an
            // ordinary click. "Frame1@3,100>-20,100" gives "Frame1" and "3,100>-20,100", and the
            // loop below turns the latter into the points (3,100) and (-20,100).
            const QStringList at = c.split(QLatin1Char('@'));
            QWidget* target = control(w->Capagondalbe, at[0].toLatin1().constData());
            QVERIFY(target && target->isVisibleTo(w));
            if (at.size() == 1) {
                click(target);
                continue;
            }
            QList<QPoint> places;
            for (const QString& place : at[1].split(QLatin1Char('>'))) {
                const QStringList xy = place.split(QLatin1Char(','));
                places << QPoint(xy[0].toInt(), xy[1].toInt());
            }
            // QTest sends the press straight to the widget it is given, even where a child covers
            // that point. A null childAt shows that a pupil's press there would reach the control
            // itself and not one of its children.
            QCOMPARE(target->childAt(places[0]), nullptr);  // the control's own surface
            QTest::mousePress(target, Qt::LeftButton, {}, places[0]);
            // With one place given, value() falls back to it, so press and release coincide.
            QTest::mouseRelease(target, Qt::LeftButton, {}, places.value(1, places[0]));
        }
        // QTEST compares with the column of that name in the current row, which is why the four
        // flags need no QFETCH.
        QTEST(w->Image2->isVisibleTo(w), "image2");
        QTEST(w->Image4->isVisibleTo(w), "image4");
        QTEST(w->Image3->isVisibleTo(w), "image3");
        QTEST(w->Frame1->isVisibleTo(w), "frame1");
        // Hidden widgets keep their geometry, so the places can be compared whichever half of a
        // pair is showing.
        QCOMPARE(w->Image4->geometry(), w->Image2->geometry());
        QCOMPARE(w->Frame1->geometry(), w->Image3->geometry());
        QVERIFY(w->Capagondalbe->isVisibleTo(w));
        // isVisibleTo asks whether a control is hidden, not whether something covers it. The main
        // page's Text3 therefore still counts as visible while the panel is open.
        QVERIFY(w->Text3->isVisibleTo(w));
    }

    void lockedTexts()
    {
        Form3* w = shownForm3();
        // Command5 reveals Text3 and Command2 opens the panel, so the boxes are tried in the state
        // in which the pupil meets them.
        clickPath(w, {"Command5", "Command2"});
        for (QTextEdit* t : {w->Text1, w->Text2, w->Text3, w->Text4})
            QVERIFY2(takesNoTyping(t), qPrintable(t->objectName()));
    }

    void checkBoxesStayUnticked()
    {
        Form3* w = shownForm3();
        click(w->Command5);
        click(w->Command2);
        for (QCheckBox* c : {w->Check1, w->Check2}) {
            QVERIFY(c->isVisibleTo(w));
            // Three attempts on each box: an ordinary click, a click near its left end, and the
            // space bar. A disabled check box ignores them all, which the two checks below
            // confirm.
            click(c);
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));  // on the box itself
            QTest::keyClick(c, Qt::Key_Space);
            QVERIFY(!c->isEnabled());
            QVERIFY(!c->isChecked());
        }
        QVERIFY(w->Capagondalbe->isVisibleTo(w));
    }

    void volverThenContinuarShowsThePanelAsLeft()
    {
        Form3* w = shownForm3();
        // Switches both pairs away from their first state before closing the panel, so that a
        // panel reset on closing or reopening would be noticed.
        clickPath(w, {"Command5", "Command2", "Capagondalbe/Image2", "Capagondalbe/Image3", "Capagondalbe/Command6"});
        QVERIFY(!w->Capagondalbe->isVisibleTo(w));
        QVERIFY(w->Text3->isVisibleTo(w));
        QVERIFY(!w->Image1->isVisibleTo(w));
        QVERIFY(w->Command2->isVisibleTo(w));
        click(w->Command2);
        // The pairs can be checked only now: while the panel is closed, nothing inside it is
        // visible to the window.
        QVERIFY(w->Capagondalbe->isVisibleTo(w));
        QVERIFY(w->Image4->isVisibleTo(w) && !w->Image2->isVisibleTo(w));
        QVERIFY(w->Frame1->isVisibleTo(w) && !w->Image3->isVisibleTo(w));
    }

    // Each way out of the window leaves one window on the screen; the next
    // showing of Form3 (as Form2's panel brings it) shows the page it was left
    // on, on the panel after "INICIO" and "CONTINUAR".
    void waysOut_data()
    {
        // "window" is the one name visibleWindows() must return after the clicks; "panelAfter" is
        // the state of the panel when Form3 is shown again. The panel's Command6 closes the panel
        // and stays on Form3, while Command7 and Command8 leave the window with the panel open.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("panelAfter");
        QTest::newRow("VOLVER") << QStringList{"Command5", "Command1"} << "Form2" << false;
        QTest::newRow("EVALUACIÓN") << QStringList{"Command5", "Command4"} << "Form4" << false;
        QTest::newRow("panel VOLVER") << QStringList{"Command5", "Command2", "Capagondalbe/Command6"} << "Form3"
                                      << false;
        QTest::newRow("panel INICIO") << QStringList{"Command5", "Command2", "Capagondalbe/Command8"} << "Form1"
                                      << true;
        QTest::newRow("panel CONTINUAR") << QStringList{"Command5", "Command2", "Capagondalbe/Command7"} << "Form4"
                                         << true;
    }
    void waysOut()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, window);
        QFETCH(bool, panelAfter);
        // The program starts with Form1 on the screen. Hidden here, it can appear in the list
        // below only if a click brought it back.
        app::form1()->hide();
        Form3* w = shownForm3();
        clickPath(w, clicks);
        QCOMPARE(visibleWindows(), QStringList{window});

        // Clears the screen of whichever window the click led to before Form3 is shown again. The
        // cast passes over top-level widgets that are not windows of the program.
        for (QWidget* other : QApplication::topLevelWidgets())
            if (qobject_cast<forms::Window*>(other) && other != w)
                other->hide();
        w->show();
        QCOMPARE(w->Capagondalbe->isVisibleTo(w), panelAfter);
        QVERIFY(w->Text3->isVisibleTo(w));  // the page stays in its questions state
        QVERIFY(!w->Image1->isVisibleTo(w));
    }

    void volverShowsForm2WithItsPanel()
    {
        app::form1()->hide();
        Form2* f2 = app::form2();
        f2->show();
        QWidget* capa1 = control(f2, "Capa1");
        QVERIFY(capa1);
        // A child's own shown state survives the hiding of its window. Capa1 is thus open inside a
        // hidden Form2, and the last check fails if Command1 closes it on the way back.
        capa1->show();
        f2->hide();
        Form3* w = shownForm3();
        clickPath(w, {"Command5", "Command1"});
        QCOMPARE(visibleWindows(), QStringList{"Form2"});
        QVERIFY(capa1->isVisibleTo(f2));
    }

    // Form1 shown again by Form3's "INICIO" keeps its panel open, where the
    // "INICIO" of Form2's panel closes it.
    void inicioAndForm1sPanel_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("panelOpen");
        QTest::newRow("Form3") << "Form3" << QStringList{"Command5", "Command2", "Capagondalbe/Command8"} << true;
        QTest::newRow("Form2") << "Form2" << QStringList{"Command2", "Capa1/Command7", "Capa1/Command9"} << false;
    }
    void inicioAndForm1sPanel()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, clicks);
        Form1* f1 = app::form1();
        // No show() is needed, as init has already put Form1 on the screen; the wait just makes
        // sure it is there before the click.
        QVERIFY(QTest::qWaitForWindowExposed(f1));
        click(f1->Command2);
        QVERIFY(f1->Capabrevantil->isVisibleTo(f1));
        // Form1 leaves the screen with its panel open, so the test sees both that the clicks bring
        // Form1 back and what they do to the panel.
        f1->hide();
        // The two branches have unrelated pointer types. Casting one to the common base lets the
        // other convert to it; without the cast the conditional would not compile.
        forms::Window* start = from == "Form3" ? static_cast<forms::Window*>(app::form3()) : app::form2();
        start->show();
        QVERIFY(QTest::qWaitForWindowExposed(start));
        clickPath(start, clicks);
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        QTEST(f1->Capabrevantil->isVisibleTo(f1), "panelOpen");
    }

    void exitButtonsEndTheProgram_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("SALIR") << QStringList{"Command5", "Command3"};
        QTest::newRow("panel SALIR") << QStringList{"Command5", "Command2", "Capagondalbe/Command9"};
    }
    void exitButtonsEndTheProgram()
    {
        QFETCH(QStringList, clicks);
        app::form1()->hide();  // still there, hidden
        Form3* w = shownForm3();
        // The spy has to exist before the clicks, since it records only signals sent after it was
        // made. The count must be exactly 1: a second "ended" is as wrong as none.
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        clickPath(w, clicks);
        QCOMPARE(ended.count(), 1);
        QVERIFY(visibleWindows().isEmpty());
    }

    void faces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("Command5") << "Command5"
                                  << "Libre Franklin" << 19;
        QTest::newRow("Text1") << "Text1"
                               << "Archivo Narrow" << 16;
        QTest::newRow("Text2") << "Text2"
                               << "Archivo Narrow" << 16;
        QTest::newRow("Label8") << "Label8"
                                << "Archivo Narrow" << 19;
        QTest::newRow("Frame1") << "Frame1"
                                << "Archivo Narrow" << 13;
        QTest::newRow("Label1") << "Label1"
                                << "Quelbrano Sans" << 19;
        QTest::newRow("Label2") << "Label2"
                                << "Quelbrano Sans" << 21;
        QTest::newRow("Capagondalbe") << "Capagondalbe"
                                      << "Quelbrano Sans" << 19;
        QTest::newRow("Text3") << "Text3"
                               << "Quelbrano Sans" << 18;
    }
    void faces()
    {
        QFETCH(QString, name);
        QWidget* c = control(app::form3(), name.toLatin1().constData());
        QVERIFY(c);
        QTEST(c->font().family(), "family");
        // font() tells what was asked for, QFontInfo what the system matched. If the bundled face
        // were not loaded, the first check would still pass and this one would show the
        // substitute.
        QTEST(QFontInfo(c->font()).family(), "family");  // the bundled face is the one drawn
        // pixelSize() is -1 for a font sized in points, so this also holds the controls to sizes
        // given in pixels.
        QTEST(c->font().pixelSize(), "pixels");
        QCOMPARE(c->font().weight(), QFont::Bold);
    }

    // A subset is a Modified Version under the fonts' licence (SIL OFL 1.1)
    // and may not carry a Reserved Font Name: Liberation Sans reserves
    // "Liberation", so its subsets go by a name of our own.
    void bundledFontsCarryNoReservedName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::newRow("regular") << ":/fonts/QuelbranoSans-Regular.ttf"
                                 << "Quelbrano Sans";
        QTest::newRow("bold") << ":/fonts/QuelbranoSans-Bold.ttf"
                              << "Quelbrano Sans";
        QTest::newRow("Libre Franklin") << ":/fonts/LibreFranklin-Bold.ttf"
                                        << "Libre Franklin";
        QTest::newRow("Archivo Narrow") << ":/fonts/ArchivoNarrow-Bold.ttf"
                                        << "Archivo Narrow";
    }
    void bundledFontsCarryNoReservedName()
    {
        QFETCH(QString, file);
        QFile font(file);
        QVERIFY(font.open(QIODevice::ReadOnly));
        const QByteArray data = font.readAll();
        // Registers the bytes just read, so the family comes from this very file and not from a
        // face the program has loaded. The id is -1 if the data is no usable font, and the
        // registration is withdrawn once the family has been read.
        const int id = QFontDatabase::addApplicationFontFromData(data);
        QVERIFY(id >= 0);
        QTEST(QFontDatabase::applicationFontFamilies(id).value(0), "family");
        QFontDatabase::removeApplicationFont(id);
        // Nowhere in the font's names, in one-byte or in UTF-16 form.
        const QString reserved("Liberation");
        QVERIFY(!data.contains(reserved.toLatin1()));
        // Builds the UTF-16 big-endian form, a zero byte before each letter: "Li" becomes 00 4C 00
        // 69. Taking the low byte alone is enough because the word is plain ASCII.
        QByteArray wide;
        for (QChar c : reserved)
            wide.append('\0').append(char(c.unicode()));
        QVERIFY(!data.contains(wide));
    }

    // Archivo Narrow spaces its lines wider than the narrow Franklin face it
    // stands for; the narrow texts keep that face's spacing, about 1.13 em,
    // so the same lines fit in the same boxes.
    void narrowTextsKeepTheSpacingOfTheirFace()
    {
        Form3* f = app::form3();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // A text box: 16-pixel text, a line every 18 pixels.
        QAbstractTextDocumentLayout* layout = f->Text1->document()->documentLayout();
        // A block is a paragraph and may wrap onto several lines, so the lines of the first three
        // blocks are counted rather than assumed. If they wrap to 5 lines, the fourth block must
        // start 5 x 18 = 90 pixels below the first.
        const QTextBlock first = f->Text1->document()->begin();
        const QTextBlock fourth = first.next().next().next();
        int lines = 0;
        for (QTextBlock b = first; b != fourth; b = b.next())
            lines += b.layout()->lineCount();
        // A block not yet laid out has no lines. Three blocks must give at least three, otherwise
        // the comparison below would prove nothing.
        QVERIFY(lines >= 3);
        QCOMPARE(layout->blockBoundingRect(fourth).top() - layout->blockBoundingRect(first).top(), 18.0 * lines);
        // A label: 19-pixel text, a line every 21 pixels. The tops of its
        // three lines of ink lie 21 pixels apart (give or take an accent).
        const QImage label = f->Label8->grab().toImage();
        QList<int> tops;
        bool inkAbove = false;
        // Scans the picture row by row, leaving out the outermost pixels. A row has ink if one of
        // its pixels is darker than grey 80, and a line of text begins at an inked row that
        // follows an empty one. Ink in rows 3-17, 24-38 and 45-59 would give the tops 3, 24 and
        // 45.
        for (int y = 1; y < label.height() - 1; ++y) {
            bool ink = false;
            for (int x = 1; x < label.width() - 1 && !ink; ++x)
                ink = qGray(label.pixel(x, y)) < 80;
            if (ink && !inkAbove)
                tops << y;
            inkAbove = ink;
        }
        // Must come before the next check, which reads tops[2]. From the first top to the third
        // there are two line steps, 2 x 21 = 42, so 39 to 45 pass.
        QCOMPARE(tops.size(), 3);
        QVERIFY2(qAbs(tops[2] - tops[0] - 42) <= 3, qPrintable(QString::number(tops[2] - tops[0])));
    }

    void noDropPointer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("noDrop");
        QTest::newRow("Image1") << "Image1" << true;
        QTest::newRow("Label12") << "Label12" << true;
        QTest::newRow("Label13") << "Label13" << true;
        QTest::newRow("Image2") << "Image2" << false;
    }
    void noDropPointer()
    {
        QFETCH(QString, name);
        QWidget* c = control(app::form3(), name.toLatin1().constData());
        QVERIFY(c);
        // cursor() falls back to the parent's cursor when a widget has none of its own.
        // WA_SetCursor makes sure that the pointer was set on this very control.
        QTEST(c->testAttribute(Qt::WA_SetCursor) && c->cursor().shape() == Qt::ForbiddenCursor, "noDrop");
    }

    // The numbered items of the long texts; their lengths, lines and first
    // words stand in tst_lessontexts.
    void lessonTexts_data()
    {
        // "items" is the highest number expected, counted from 1 without a gap. Zero means that no
        // line of the text may start with a digit and a dash.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("items");
        QTest::newRow("Text1") << "form3-text1" << 8;
        QTest::newRow("Text2") << "form3-text2" << 8;
        QTest::newRow("Label3") << "form3-label3" << 0;
        QTest::newRow("Label8") << "form3-label8" << 0;
        QTest::newRow("Text4") << "form3-text4" << 5;
    }
    void lessonTexts()
    {
        QFETCH(QString, file);
        QFETCH(int, items);
        const QString text = lessons::text(file.toLatin1().constData());
        QList<int> expected;
        for (int i = 1; i <= items; ++i)
            expected << i;
        // Comparing whole lists catches a lost, repeated or misplaced item, which a mere count
        // could miss. The carriage returns are removed from a copy, since remove() changes the
        // string it is called on and the text is still needed below.
        QCOMPARE(numberedLines(QString(text).remove(QLatin1Char('\r'))), expected);
        if (file == "form3-text4")
            QVERIFY(text.contains(QLatin1String("1.931.800")));
    }

    // Text3: eleven lines, of which the first four and the sixth and seventh
    // end with a blank; 306 characters with their CR LF.
    void monitoringQuestions()
    {
        const QString shownText = app::form3()->Text3->toPlainText();
        QStringList lines = shownText.split(QLatin1Char('\n'));
        // The text ends with a line break, so the split leaves an empty piece at the end. It is
        // taken off here, before the eleven lines are counted.
        QCOMPARE(lines.takeLast(), QString());  // the last line has its line break too
        QCOMPARE(lines.size(), 11);
        QList<int> blankEnded;
        // Line numbers are counted from 1, as in the comment above.
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(QLatin1Char(' ')))
                blankEnded << i + 1;
        QCOMPARE(blankEnded, (QList<int>{1, 2, 3, 4, 6, 7}));
        // toPlainText() separates lines with a bare LF, so the CR LF pairs are put back for the
        // count: ten between the eleven lines, and 2 more characters for the break after the last.
        QCOMPARE(lines.join(QLatin1String("\r\n")).size() + 2, 306);
        QCOMPARE(lines.first(), QString("1-¿Cuáles ideas de los "));
        QCOMPARE(lines.last(), QString("2-Escribe el nombre de algunos de sus líderes."));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("form");
        // Image4 is the one progressive JPEG of the four; the others are baseline. A picture saved
        // again in the other form would not match its row.
        QTest::newRow("Image1") << "form3-image1" << QSize(810, 529) << Baseline;
        QTest::newRow("Image2") << "form3-image2" << QSize(350, 536) << Baseline;
        QTest::newRow("Image3") << "form3-image3" << QSize(400, 279) << Baseline;
        QTest::newRow("Image4") << "form3-image4" << QSize(350, 449) << Progressive;
    }
    void pictures()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(int, form);
        verifyPicture(picture, size, form);
    }

    // The second painting, a progressive JPEG, decodes and shows on the panel.
    void progressivePictureShows()
    {
        // Loads the picture directly first. An image that fails to decode has no size, so the test
        // would stop here, before the window is involved.
        const QImage image(QStringLiteral(":/pictures/form3-image4.jpg"));
        QCOMPARE(image.size(), QSize(350, 449));

        Form3* w = shownForm3();
        clickPath(w, {"Command5", "Command2", "Capagondalbe/Image2"});
        QVERIFY(w->Image4->isVisibleTo(w));
        const QImage seen = w->Image4->grab().toImage();
        // Image4 takes the same place as Image2, whose picture has other proportions (350x536
        // against 350x449). The expected image is therefore stretched to the control's size
        // without keeping its own proportions.
        const QImage expected = image.scaled(seen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The places are fractions of the control's size, so they stay inside the picture if the
        // layout changes. The red, green and blue differences are added up, and a sum below 30
        // allows for small differences in smoothing.
        for (const QPointF& at : {QPointF(0.5, 0.5), QPointF(0.25, 0.3), QPointF(0.75, 0.7), QPointF(0.3, 0.8)}) {
            const QPoint p(int(at.x() * seen.width()), int(at.y() * seen.height()));
            const QColor a = seen.pixelColor(p), b = expected.pixelColor(p);
            QVERIFY2(qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30,
                     qPrintable(QString("at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // Places of the layout tables (window twips) and the colour the pupil sees there.
    void rendering_data()
    {
        // The point (14360, 3120) is used twice: with the panel closed it shows the orange band,
        // with the panel open the panel's colour. Together the two rows prove that the panel is
        // drawn over the main page.
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<uint>("colour");
        QTest::newRow("orange band") << false << 14360 << 3120 << 0x000080FFu;
        QTest::newRow("outline left of Image1") << false << 6150 << 5100 << 0x00800000u;
        QTest::newRow("outline over Image1's top") << false << 8000 << 3630 << 0x00800000u;
        QTest::newRow("white strip left of the panel") << true << 180 << 3120 << 0x00FFFFFFu;
        QTest::newRow("white strip above the panel") << true << 5000 << 60 << 0x00FFFFFFu;
        QTest::newRow("panel over the orange band") << true << 14360 << 3120 << 0x0080C0FFu;
        QTest::newRow("panel's left margin") << true << 560 << 3120 << 0x0080C0FFu;
    }
    void rendering()
    {
        QFETCH(bool, panel);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(uint, colour);
        Form3* w = shownForm3();
        if (panel)
            clickPath(w, {"Command5", "Command2"});
        // forms::px turns the table's twips into pixels of the picture. grab() paints the window
        // into an image of its own, so other windows on the screen cannot disturb the colour,
        // which has to match exactly.
        QCOMPARE(w->grab().toImage().pixelColor(forms::px(x), forms::px(y)), forms::colour(colour));
    }
};

// Supplies main() with the application object the widgets need. The generated moc code is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
