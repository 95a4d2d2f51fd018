// SPDX-License-Identifier: GPL-3.0-or-later
// The first lesson window's main page: its start state, the monitoring swap,
// the way to the panel and to the evaluation, the exit, its content and look.
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/texts.h"
#include "support.h"

using namespace support;

namespace {

// What the page shows: the four states that handlers change.
struct PageState {
    // The tests write these values by position, so the order matters: PageState{false, true,
    // false} means panel shut, questions shown, picture hidden. Swapping two fields would still
    // compile and would change what the tests expect.
    bool panel, questions, picture;
    bool operator==(const PageState&) const = default;
};

PageState pageState(Form1* f)
{
    // isVisibleTo(f) asks whether a control would show if f itself were shown, so the answer holds
    // even while the window is hidden. It ignores covering: a picture beneath the open panel still
    // counts as visible.
    return {f->Capabrevantil->isVisibleTo(f), f->Frame1->isVisibleTo(f), f->Image2->isVisibleTo(f)};
}

}  // namespace

// Qt Test runs the private slots as tests, except init, cleanup and those ending in _data, which
// supply the rows for the test of the same name. Tests share no state of their own; they reach the
// window through app::form1().
class TestForm1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row, so every row begins from a newly started program.
    // If the start fails, QVERIFY makes Qt Test skip the test body.
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

    void startState()
    {
        Form1* f = app::form1();
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        QCOMPARE(f->windowTitle(),
                 QString("Aplicativo de historia en el grado quinto de la Institución educativa Bermeloro"));
        QCOMPARE(f->size(), QSize(1113, 733));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QVERIFY((pageState(f) == PageState{false, false, true}));
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    void captionsAndTooltips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command1") << "Command1"
                                  << "MONITOREO MIS CONOCIMIENTOS";
        QTest::newRow("Command2") << "Command2"
                                  << "CONTINUAR";
        QTest::newRow("Command3") << "Command3"
                                  << "SALIR";
        QTest::newRow("Command4") << "Command4"
                                  << "EVALUACION";
        QTest::newRow("Label1") << "Label1"
                                << "Conceptualización";
        QTest::newRow("Label2") << "Label2"
                                << "Cuáles fueron las reformas de medio siglo (1850)";
        QTest::newRow("Label4") << "Label4"
                                << "Haz click en el monitoreo para ver las preguntas";
        QTest::newRow("Label5") << "Label5"
                                << "¢\t¿Qué se pretendía con las reformas de mitad de siglo?";
        QTest::newRow("Label6") << "Label6"
                                << "¢\t¿Qué reformas afectaron a la Iglesia? ¿Por qué?";
        QTest::newRow("Label7") << "Label7"
                                << "¢\t¿Cómo se benefició el país con las reformas de medio siglo?";
        QTest::newRow("Image1 tooltip") << "Image1"
                                        << "Campamento de la Comisión Corográfica en Yarumito. Acuarela de Ulbredo";
        QTest::newRow("Image2 tooltip") << "Image2"
                                        << "En Colombia la esclavitud fue abolida a mediados del siglo XIX";
    }
    void captionsAndTooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The name column picks the control and the row title is only a label, so the "Image1
        // tooltip" row looks up plain Image1.
        verifyCaptionOrTooltip(app::form1(), name, text);
    }

    void instructionsBand()
    {
        const QString text = app::form1()->Label8->text();
        // The length is checked along with the start, a middle part and the end, so text added or
        // lost between those parts is noticed too. QString counts UTF-16 units, and an accented
        // letter written as one character counts as one.
        QCOMPARE(text.size(), 303);
        QVERIFY(text.startsWith("Antes de hacer el monitoreo, lee con detenimiento el texto de la parte derecha.si"));
        QVERIFY(text.contains("pulsa en el botón \"Continuar\". Si no deseas"));
        QVERIFY(
            text.endsWith("pulsa\"Salir\".Te recomiendo no realizar la Evaluación hasta tanto no hayas "
                          "estudiado todo el aplicativo"));
    }

    // The swap goes one way: a second click on Command1 must leave the questions showing, not
    // bring the picture back.
    void monitoringSwapsPictureForQuestionsForGood()
    {
        Form1* f = app::form1();
        click(f->Command1);
        QVERIFY((pageState(f) == PageState{false, true, false}));
        click(f->Command1);
        QVERIFY((pageState(f) == PageState{false, true, false}));
        // The questions stay after the panel opens and closes, and after leaving the window.
        f->Capabrevantil->setVisible(true);
        f->Capabrevantil->setVisible(false);
        f->hide();
        f->show();
        QVERIFY((pageState(f) == PageState{false, true, false}));
    }

    void continueShowsThePanelOverTheWholePage()
    {
        Form1* f = app::form1();
        click(f->Command2);
        // The picture stays true here because the panel lies over it and does not hide it.
        QVERIFY((pageState(f) == PageState{true, false, true}));
        const QRect panel = f->Capabrevantil->geometry();
        // geometry() is relative to a widget's parent, so this containment test means something
        // only while the panel and these controls share one parent.
        for (QWidget* c : QList<QWidget*>{f->Command1, f->Command4, f->Text1, f->Label8, f->Image1, f->Image2,
                                          f->Label1, f->Label2, f->Frame1})
            QVERIFY2(panel.contains(c->geometry()), qPrintable(c->objectName()));
        // The panel is the topmost child of the window.
        QCOMPARE(f->childAt(f->Image1->geometry().center()) == f->Image1, false);
    }

    void evaluationHidesTheWindowAndComesBackAsLeft()
    {
        Form1* f = app::form1();
        click(f->Command1);
        MessageBoxSeen seen;
        // The answer has to be arranged before the click that brings the box up, and seen must
        // live until the box has been answered.
        answerNextMessageBox(&seen);
        click(f->Command4);
        QCOMPARE(visibleWindows(), QStringList{"Form4"});
        app::form4()->hide();
        app::form1()->show();
        // The same pointer must come back: the window was hidden, not rebuilt, which is why the
        // questions revealed earlier are still there.
        QCOMPARE(app::form1(), f);
        QVERIFY((pageState(f) == PageState{false, true, false}));
    }

    void exitEndsTheProgramWithHiddenWindows()
    {
        app::form2()->hide();  // another window exists, hidden
        // The spy records only signals sent after it is connected, so it must exist before the
        // exit button is clicked.
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        click(app::form1()->Command3);
        QCOMPARE(ended.count(), 1);
        QVERIFY(visibleWindows().isEmpty());
    }

    void clicksOnControlsWithoutHandlerChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Image1", "Image2", "Label1", "Label2", "Label3", "Label4", "Label8", "Text1"})
            QTest::newRow(name) << name;
    }
    void clicksOnControlsWithoutHandlerChangeNothing()
    {
        QFETCH(QString, name);
        Form1* f = app::form1();
        click(control(f, name.toLatin1()));
        QVERIFY((pageState(f) == PageState{false, false, true}));
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        // The revealed questions and their frame take no click either.
        click(f->Command1);
        click(f->Label5);
        QTest::mouseClick(f->Frame1, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY((pageState(f) == PageState{false, true, false}));
    }

    void lessonTextScrollsButTakesNoTyping()
    {
        QTextEdit* t = app::form1()->Text1;
        QVERIFY(takesNoTyping(t));
        // Typing is refused, but the reader can still select text with the mouse.
        QVERIFY(t->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A maximum above zero means the text is taller than its view, so there is something to
        // scroll.
        QVERIFY(t->verticalScrollBar()->maximum() > 0);
        // Every line is centred.
        for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Its length, lines and first words stand in tst_lessontexts.
    void lessonTextContent()
    {
        const QString text = lessons::text("form1-text1");
        QStringList lines = support::lines(text);
        // The text ends with a line break, which leaves an empty last entry; it is taken off
        // before the lines are measured.
        QCOMPARE(lines.takeLast(), QString());
        int items = 0;
        for (const QString& line : lines) {
            QVERIFY2(line.size() <= 70, qPrintable(line));
            // The bool adds 1 for a line opening with a quotation mark and a tab, and 0 otherwise.
            items += line.startsWith("\"\t");
        }
        QCOMPARE(items, 12);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!lines[i].startsWith("\""));
        QVERIFY(lines[6].startsWith("\"\t"));
    }

    void picturesAtTheirSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << "form1-image1" << QSize(537, 388);
        QTest::newRow("Image2") << "form1-image2" << QSize(480, 350);
    }
    void picturesAtTheirSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        verifyPicture(name, size, Baseline);
    }

    void noDropPointer()
    {
        Form1* f = app::form1();
        for (QWidget* w : QList<QWidget*>{f->Image1, f->Label5, f->Label6, f->Label7})
            QCOMPARE(w->cursor().shape(), Qt::ForbiddenCursor);
        // A widget with no cursor of its own reports its parent's, so this also shows that no
        // forbidden pointer is passed down to these four.
        for (QWidget* w : QList<QWidget*>{f->Frame1, f->Image2, f->Text1, f->Label8})
            QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void rendering()
    {
        Form1* f = app::form1();
        // The coordinates run far past the window's 1113 by 733 pixels, so pixel() takes them in a
        // finer unit. The order of checks matters: these four need the start state, before either
        // click changes the page.
        QCOMPARE(pixel(f, 500, 500), QColor(0xFF, 0xC0, 0x80));      // light orange margin
        QCOMPARE(pixel(f, 1200, 1400), QColor(0xFF, 0x00, 0x00));    // red instructions band
        QCOMPARE(pixel(f, 7800, 1000), QColor(0xFF, 0x80, 0x80));    // salmon title, right end
        QCOMPARE(pixel(f, 13000, 10700), QColor(0xFF, 0xC0, 0x80));  // margin under the picture
        click(f->Command1);
        // This point shows the frame's colour only after Command1 has revealed the questions, and
        // must be read before Command2 lays the panel over them.
        QCOMPARE(pixel(f, 13300, 10200), QColor(0x80, 0xFF, 0x80));  // light green questions frame
        click(f->Command2);
        QCOMPARE(pixel(f, 120, 5000), QColor(0xFF, 0xC0, 0x80));  // margin left of the panel
        // With the check at 120, this places the panel's left edge between 120 and 400.
        QCOMPARE(pixel(f, 400, 5000), QColor(0xC0, 0xFF, 0xC0));  // pale green panel
    }
};

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
