// SPDX-License-Identifier: GPL-3.0-or-later
// The first lesson window's inner panel: what it shows when opened, the
// railway picture cycle, the monitoring questions, its ways to the main page,
// to the second window and to the evaluation, the exit, its content and look.
#include <QFontInfo>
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

// The panel's own corner in the window's client area, in twips.
constexpr int panelLeft = 240, panelTop = 120;

// The middle of the picture area (Shape1's rectangle), inside all four pictures.
constexpr int pictureX = 1080 + 5895 / 2, pictureY = 1200 + 4695 / 2;

// The pictures of the cycle, in cycle order.
QList<forms::ImageBox*> pictures(Form1* f)
{
    return {f->Image3, f->Image4, f->Image5, f->Image6};
}

// The names of the pictures the pupil can see on the panel.
QStringList picturesShown(Form1* f)
{
    QStringList shown;
    for (forms::ImageBox* p : pictures(f))
        if (p->isVisibleTo(f->Capabrevantil))
            shown << p->objectName();
    return shown;
}

// A click at a place of the panel (twips), delivered through the window as
// the pupil's mouse would deliver it: it reaches whatever lies on top there.
void clickPanelAt(Form1* f, int xTwips, int yTwips)
{
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      QPoint(forms::px(panelLeft + xTwips), forms::px(panelTop + yTwips)));
}

QColor panelPixel(const QImage& window, int xTwips, int yTwips)
{
    return window.pixelColor(forms::px(panelLeft + xTwips), forms::px(panelTop + yTwips));
}

// "seguir", then back to Form1 the way the second window's "VOLVER" leads.
void awayToTheSecondWindowAndBack(Form1* f)
{
    click(f->Command6);
    app::form2()->hide();
    app::form1()->show();
}

}  // namespace

class TestForm1Panel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

    void firstOpeningShowsTheEngravingAndNoQuestions()
    {
        Form1* f = app::form1();
        QVERIFY(!f->Capabrevantil->isVisibleTo(f));
        click(f->Command2);
        QVERIFY(f->Capabrevantil->isVisibleTo(f));
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
        QVERIFY(f->Shape1->isVisibleTo(f));
        QVERIFY(!f->Frame2->isVisibleTo(f));
        QCOMPARE(f->Capabrevantil->caption(), QString("Relaciones con la historia y la cultura  "));
        QCOMPARE(f->Frame2->caption(), QString("PREGUNTAS DE MONITOREO"));
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
    }

    void captionsAndTooltips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command5") << "Command5"
                                  << "Monitoreo mis logros>>>>>";
        QTest::newRow("Command6") << "Command6"
                                  << "seguir";
        QTest::newRow("Command7") << "Command7"
                                  << "Volver";
        QTest::newRow("Command8") << "Command8"
                                  << "Salir";
        QTest::newRow("Command9") << "Command9"
                                  << "Evaluación";
        QTest::newRow("Label9") << "Label9"
                                << "Conceptualización";
        QTest::newRow("Label10") << "Label10"
                                 << "Se inician las reformas de medio siglo ";
        QTest::newRow("Label11") << "Label11"
                                 << "Haz click en la imagen y podrás ver las diferencias del Ferrocarril de Panamá "
                                    "en sus inicios y la manera como está construido en la actualidad";
        QTest::newRow("Label12") << "Label12"
                                 << "1. ¿Quiénes apoyaron el gobierno de Brevantil?";
        QTest::newRow("Label13") << "Label13"
                                 << "2. ¿A quiénes perjudicó el libre comercio?";
        QTest::newRow("Label14") << "Label14"
                                 << "3. Selecciono, según mi criterio, la reforma del presidente Brevantil que era "
                                    "más importante para el país.";
        QTest::newRow("Label15") << "Label15"
                                 << "¿Sabías que el territorio de Panamá perteneció a la República de  Colombia?. "
                                    "Te invito a investigar sobre el tema";
        QTest::newRow("Image3 tooltip") << "Image3"
                                        << "Ferrocarril de Panamá en sus orígenes";
        QTest::newRow("Image4 tooltip") << "Image4"
                                        << "Vista del Ferrocarril";
        QTest::newRow("Image5 tooltip") << "Image5"
                                        << "Ferrocarril de Panamá";
        QTest::newRow("Image6 tooltip") << "Image6"
                                        << "Una de las estaciones del Ferrocarril de Panamá";
    }
    void captionsAndTooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        verifyCaptionOrTooltip(app::form1()->Capabrevantil, name, text);
    }

    void fontsOfTheTitleAndTheRailwayText()
    {
        Form1* f = app::form1();
        // "@Arial Unicode MS" reads as the upright face, in its bundled stand-in.
        const QFontInfo title(f->Label9->font());
        QCOMPARE(title.family(), QString("Quelbrano Sans"));
        QCOMPARE(title.pixelSize(), 19);  // 14.25 points
        QVERIFY(title.bold());
        const QFontInfo railway(f->Text3->font());
        QCOMPARE(railway.family(), QString("Libre Franklin"));
        QCOMPARE(railway.pixelSize(), 16);  // 12 points
        QVERIFY(railway.bold());
        const QFontInfo government(f->Text2->font());
        QCOMPARE(government.family(), QString("Quelbrano Sans"));
        QCOMPARE(government.pixelSize(), 16);
    }

    void pictureCycle_data()
    {
        QTest::addColumn<int>("state");  // clicks before, from the engraving
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::newRow("first to second") << 0 << "Image3"
                                         << "Image4";
        QTest::newRow("second to third") << 1 << "Image4"
                                         << "Image5";
        QTest::newRow("third to fourth") << 2 << "Image5"
                                         << "Image6";
        QTest::newRow("fourth to first") << 3 << "Image6"
                                         << "Image3";
        QTest::newRow("round again") << 4 << "Image3"
                                     << "Image4";
    }
    void pictureCycle()
    {
        QFETCH(int, state);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        Form1* f = app::form1();
        click(f->Command2);
        for (int i = 0; i < state; ++i) {
            clickPanelAt(f, pictureX, pictureY);
            QCOMPARE(picturesShown(f).size(), 1);
        }
        QCOMPARE(picturesShown(f), QStringList{shown});
        clickPanelAt(f, pictureX, pictureY);
        QCOMPARE(picturesShown(f), QStringList{next});
        // The click reached the picture shown alone: a hidden one is not on top.
        QCOMPARE(f->childAt(forms::px(panelLeft + pictureX), forms::px(panelTop + pictureY))->objectName(), next);
    }

    void outlineTakesNoClickButThePicturesAboveItDo()
    {
        Form1* f = app::form1();
        click(f->Command2);
        // On the outline and on the pale green strip inside it, at the
        // engraving, the click goes through Shape1 to the panel: nothing happens.
        clickPanelAt(f, 1080 + 30, pictureY);
        clickPanelAt(f, 1080 + 90, pictureY);
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
        for (int i = 0; i < 3; ++i)
            clickPanelAt(f, pictureX, pictureY);
        QCOMPARE(picturesShown(f), QStringList{"Image6"});
        // The fourth picture lies over the whole outline: the same place now takes the click.
        clickPanelAt(f, 1080 + 30, pictureY);
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
    }

    void pictureKeptWhilePanelOrWindowIsAway()
    {
        Form1* f = app::form1();
        click(f->Command2);
        clickPanelAt(f, pictureX, pictureY);
        clickPanelAt(f, pictureX, pictureY);
        click(f->Command7);
        click(f->Command2);
        QCOMPARE(picturesShown(f), QStringList{"Image5"});
        awayToTheSecondWindowAndBack(f);
        QVERIFY(f->Capabrevantil->isVisibleTo(f));
        QCOMPARE(picturesShown(f), QStringList{"Image5"});
    }

    void monitoringRevealsTheQuestionsForGood()
    {
        Form1* f = app::form1();
        click(f->Command2);
        click(f->Command5);
        QVERIFY(f->Frame2->isVisibleTo(f));
        for (QWidget* q : {f->Label12, f->Label13, f->Label14})
            QVERIFY(q->isVisibleTo(f));
        click(f->Command5);
        QVERIFY(f->Frame2->isVisibleTo(f));
        click(f->Command7);
        click(f->Command2);
        QVERIFY(f->Frame2->isVisibleTo(f));
        awayToTheSecondWindowAndBack(f);
        QVERIFY(f->Frame2->isVisibleTo(f));
        // The picture cycle is a state of its own.
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
    }

    void backReturnsToTheMainPageAsLeft()
    {
        Form1* f = app::form1();
        click(f->Command1);  // questions of the main page revealed
        click(f->Command2);
        click(f->Command7);
        QVERIFY(!f->Capabrevantil->isVisibleTo(f));
        QVERIFY(f->Frame1->isVisibleTo(f));
        QVERIFY(!f->Image2->isVisibleTo(f));
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
    }

    void followShowsTheSecondWindowAndLeavesThePanelOpen()
    {
        Form1* f = app::form1();
        click(f->Command2);
        click(f->Command6);
        QCOMPARE(visibleWindows(), QStringList{"Form2"});
        QVERIFY(f->Capabrevantil->isVisibleTo(f));
        QCOMPARE(app::form1(), f);
    }

    void evaluationClosesThePanelOnTheWay()
    {
        Form1* f = app::form1();
        click(f->Command2);
        MessageBoxSeen seen;
        answerNextMessageBox(&seen);
        click(f->Command9);
        QCOMPARE(visibleWindows(), QStringList{"Form4"});
        QVERIFY(!f->Capabrevantil->isVisibleTo(f));
        // Back from the evaluation, the pupil finds the main page.
        app::form4()->hide();
        app::form1()->show();
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        QVERIFY(!f->Capabrevantil->isVisibleTo(f));
    }

    void exitEndsTheProgramWithHiddenWindows()
    {
        Form1* f = app::form1();
        app::form2()->hide();  // another window exists, hidden
        click(f->Command2);
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        click(f->Command8);
        QCOMPARE(ended.count(), 1);
        QVERIFY(visibleWindows().isEmpty());
    }

    void clicksOnControlsWithoutHandlerChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label9", "Label10", "Label11", "Label15", "Text2", "Text3", "Capabrevantil"})
            QTest::newRow(name) << name;
    }
    void clicksOnControlsWithoutHandlerChangeNothing()
    {
        QFETCH(QString, name);
        Form1* f = app::form1();
        click(f->Command2);
        QWidget* c = name == "Capabrevantil" ? f->Capabrevantil : control(f->Capabrevantil, name.toLatin1());
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f->Capabrevantil->isVisibleTo(f));
        QVERIFY(!f->Frame2->isVisibleTo(f));
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        // The revealed questions and their frame take no click either.
        click(f->Command5);
        click(f->Label12);
        QTest::mouseClick(f->Frame2, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f->Frame2->isVisibleTo(f));
        QCOMPARE(picturesShown(f), QStringList{"Image3"});
    }

    void lessonTextsScrollButTakeNoTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text2") << "Text2";
        QTest::newRow("Text3") << "Text3";
    }
    void lessonTextsScrollButTakeNoTyping()
    {
        QFETCH(QString, name);
        Form1* f = app::form1();
        click(f->Command2);
        auto* t = control<QTextEdit>(f->Capabrevantil, name.toLatin1());
        QVERIFY(t);
        QVERIFY(takesNoTyping(t));
        QVERIFY(t->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(t->verticalScrollBar()->maximum() > 0);
        // Aligned left, as the box was drawn.
        for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
            QVERIFY(!(b.blockFormat().alignment() & Qt::AlignHCenter));
    }

    void keyboardOrderFollowsTheMainPage()
    {
        Form1* f = app::form1();
        // While the panel is hidden its controls take no focus.
        f->Command4->setFocus();
        QTest::keyClick(f->Command4, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), f->Text1);

        click(f->Command2);
        f->Command4->setFocus();
        QStringList order;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
            order << f->focusWidget()->objectName();
        }
        QCOMPARE(order,
                 (QStringList{"Text2", "Command5", "Command6", "Command7", "Command8", "Command9", "Text3", "Text1"}));
    }

    // The lengths, lines and first words of the two texts stand in
    // tst_lessontexts.
    void governmentTextContent()
    {
        const QString text = lessons::text("form1-text2");
        QStringList all = lines(text);
        QCOMPARE(all.takeLast(), QString());
        QStringList items;
        for (const QString& line : all) {
            QVERIFY2(line.size() <= 51, qPrintable(line));
            const QRegularExpressionMatch m = QRegularExpression("^([1-9])-").match(line);
            if (m.hasMatch())
                items << m.captured(1);
        }
        QCOMPARE(items, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    }

    void railwayTextContent()
    {
        const QString text = lessons::text("form1-text3");
        const QStringList parts = lines(text);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].size(), 501);
        QCOMPARE(parts[1].size(), 292);
        QVERIFY(parts[1].startsWith(' '));
        QVERIFY(parts[1].endsWith(' '));
        QCOMPARE(parts[2], QString());
        QCOMPARE(parts[3], QString());
    }

    void picturesAtTheirSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image3") << "form1-image3" << QSize(333, 496);
        QTest::newRow("Image4") << "form1-image4" << QSize(640, 406);
        QTest::newRow("Image5") << "form1-image5" << QSize(499, 331);
        QTest::newRow("Image6") << "form1-image6" << QSize(198, 208);
    }
    void picturesAtTheirSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        verifyPicture(name, size, Baseline);
    }

    void rendering()
    {
        Form1* f = app::form1();
        click(f->Command2);
        QImage w = f->grab().toImage();
        const QColor paleGreen(0xC0, 0xFF, 0xC0), lightOrange(0xFF, 0xC0, 0x80), black(0, 0, 0);
        QCOMPARE(w.pixelColor(forms::px(120), forms::px(5000)), lightOrange);    // margin left of the panel
        QCOMPARE(w.pixelColor(forms::px(16575), forms::px(5000)), lightOrange);  // margin right of it
        QCOMPARE(w.pixelColor(forms::px(8000), forms::px(45)), lightOrange);     // margin above it
        QCOMPARE(panelPixel(w, 500, 5000), paleGreen);                           // the panel
        QCOMPARE(panelPixel(w, 1200, 500), QColor(0xFF, 0x00, 0x00));            // red title band
        QCOMPARE(panelPixel(w, 15600, 500), QColor(0x00, 0x80, 0x00));           // green title band
        QCOMPARE(panelPixel(w, 7200, 7000), QColor(0x00, 0x80, 0x00));           // green question to the pupil
        // The black outline round the engraving, a pale green strip inside it.
        QCOMPARE(panelPixel(w, 1080 + 30, pictureY), black);
        QCOMPARE(panelPixel(w, 1080 + 5895 - 30, pictureY), black);
        QCOMPARE(panelPixel(w, pictureX, 1200 + 30), black);
        QCOMPARE(panelPixel(w, pictureX, 1200 + 4695 - 30), black);
        QCOMPARE(panelPixel(w, 1080 + 90, pictureY), paleGreen);
        QCOMPARE(panelPixel(w, pictureX, 1200 + 4695 - 150), paleGreen);
        // No question box yet: its place is the panel's pale green.
        QCOMPARE(panelPixel(w, 9720 + 200, 6480 + 2800), paleGreen);

        click(f->Command5);
        w = f->grab().toImage();
        const QColor lightCyan(0x80, 0xFF, 0xFF);
        QCOMPARE(panelPixel(w, 9720 + 200, 6480 + 2800), lightCyan);   // the box, below its questions
        QCOMPARE(panelPixel(w, 9720 + 6400, 6480 + 1000), lightCyan);  // up to the panel's right edge
        QCOMPARE(panelPixel(w, 9720 + 6200, 6480 + 1400), lightCyan);  // behind the questions too

        // The fourth picture lies over the outline.
        for (int i = 0; i < 3; ++i)
            clickPanelAt(f, pictureX, pictureY);
        w = f->grab().toImage();
        const QImage picture = f->Image6->grab().toImage();
        QCOMPARE(panelPixel(w, 1080 + 30, pictureY), picture.pixelColor(forms::px(30), forms::px(pictureY - 1200)));
    }
};

QTEST_MAIN(TestForm1Panel)
#include "tst_form1panel.moc"
