// SPDX-License-Identifier: GPL-3.0-or-later
// The second lesson window: its main page and the panel Capa1 with its
// monitoring reveal, the ways out of both pages, the caption change, the
// focus order, the content and the look.
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/texts.h"
#include "support.h"

using namespace support;

namespace {

// The controls of the window that are not hidden themselves (whatever their
// containers), by name: the state that the handlers change.
QStringList shown(Form2* f)
{
    static const QRegularExpression control("^(Capa|Command|Frame|Image|Label|Shape|Text)\\d*$");
    QStringList names;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (control.match(w->objectName()).hasMatch() && !w->isHidden())
            names << w->objectName();
    names.sort();
    return names;
}

// The names with some taken away and others added.
QStringList changed(QStringList names, const QStringList& hidden, const QStringList& revealed)
{
    for (const QString& name : hidden)
        names.removeAll(name);
    names << revealed;
    names.sort();
    return names;
}

// Whether the widget found at a place belongs to the control.
bool within(QWidget* found, QWidget* control)
{
    return found && (found == control || control->isAncestorOf(found));
}

QColor rgb(quint32 bbggrr)
{
    return forms::colour(bbggrr);
}

// The way the pupil reaches the window: "seguir" on Form1's panel, which
// leaves that panel open in the hidden Form1.
Form2* reachForm2()
{
    app::form1()->Capabrevantil->setVisible(true);
    app::form1()->hide();
    Form2* f = app::form2();
    f->show();
    return QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

// The panel shown and its monitoring questions revealed.
void openAndReveal(Form2* f)
{
    click(f->Command2);
    click(f->Command7);
}

}  // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

    void startState()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        QCOMPARE(visibleWindows(), QStringList{"Form2"});
        QCOMPARE(f->windowTitle(), QString("Aplicativo histórico - I Educativa Bermeloro"));
        QCOMPARE(f->size(), QSize(1124, 705));
        QCOMPARE(f->palette().color(QPalette::Window), rgb(0x00C0FFC0));
        QVERIFY(!f->Capa1->isVisibleTo(f));
        QVERIFY(!f->Frame1->isVisibleTo(f));
        QVERIFY(f->Image2->isVisibleTo(f));
        QCOMPARE(f->focusWidget(), f->Text1);
        // The panel is the first child of the window, over every control of the page.
        QCOMPARE(f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), f->Capa1);
    }

    void mainPageMonitoringSwapsCoatOfArmsForQuestions()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        const QStringList revealed = changed(shown(f), {"Image2"}, {"Frame1"});
        click(f->Command1);
        QCOMPARE(shown(f), revealed);
        for (QWidget* question : QList<QWidget*>{f->Label3, f->Label4, f->Label5})
            QVERIFY(question->isVisibleTo(f));
        click(f->Command1);
        QCOMPARE(shown(f), revealed);
        f->hide();
        f->show();
        QCOMPARE(shown(f), revealed);
        QCOMPARE(f->windowTitle(), QString("Aplicativo histórico - I Educativa Bermeloro"));
    }

    void panelRevealSwapsItsContentForGood()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        click(f->Command2);
        QVERIFY(f->Capa1->isVisibleTo(f));
        // Before the reveal the monitoring button is the panel's only button.
        QStringList buttons;
        for (QPushButton* b : f->Capa1->findChildren<QPushButton*>())
            if (b->isVisibleTo(f))
                buttons << b->text();
        QCOMPARE(buttons, QStringList{"Monitoreo mis logros<<<<<<<<"});
        QCOMPARE(f->Image5->toolTip(), QString("Iglesia de San Francisco en Cali"));
        QCOMPARE(f->Image5->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(
            f->Image6->toolTip(),
            QString("Velandro, Presidente de Colombia. Se distinguió por la creación de la Constitución de 1886."));

        const QStringList before = shown(f);
        const QStringList hidden{"Image6", "Label10", "Label12"};
        const QStringList revealed{"Command6", "Command8", "Command9", "Command10", "Command11",
                                   "Frame1",   "Label11",  "Shape1",   "Shape2",    "Text3"};
        for (const QString& name : hidden)
            QVERIFY2(before.contains(name), qPrintable(name));
        for (const QString& name : revealed)
            QVERIFY2(!before.contains(name), qPrintable(name));
        // The main page's coat of arms is not touched: the questions only cover it.
        const QStringList after = changed(before, hidden, revealed);
        click(f->Command7);
        QCOMPARE(shown(f), after);
        QCOMPARE(f->Image5->toolTip(), QString("Iglesia de San Francisco, en Cali"));
        click(f->Command7);
        QCOMPARE(shown(f), after);
        QCOMPARE(f->Image5->toolTip(), QString("Iglesia de San Francisco, en Cali"));

        // Back to the main page and on to the panel again: as it was left.
        click(f->Command6);
        QCOMPARE(shown(f), changed(after, {"Capa1"}, {}));
        click(f->Command2);
        QCOMPARE(shown(f), after);
    }

    void panelRevealShowsTheMainPageQuestions()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        openAndReveal(f);
        // Beneath the open panel the questions cannot be seen.
        QCOMPARE(pixel(f, 5800, 9800), rgb(0x0080FF80));
        click(f->Command6);
        QVERIFY(f->Frame1->isVisibleTo(f));
        for (QWidget* question : QList<QWidget*>{f->Label3, f->Label4, f->Label5})
            QVERIFY(question->isVisibleTo(f));
        // The green box lies over the coat of arms, between two questions.
        const QPoint between(forms::px(5000), forms::px(8600));
        QVERIFY(f->Image2->geometry().contains(between));
        QCOMPARE(f->childAt(between), f->Frame1);
        QCOMPARE(pixel(f, 5000, 8600), rgb(0x0000FF00));
        QCOMPARE(pixel(f, 5800, 9800), rgb(0x0000FF00));
    }

    void continueChangesTheCaptionForGood()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        click(f->Command2);
        QVERIFY(f->Capa1->isVisibleTo(f));
        QCOMPARE(f->windowTitle(), QString("Historia de Colombia"));
        openAndReveal(f);
        click(f->Command6);
        QVERIFY(!f->Capa1->isVisibleTo(f));
        QCOMPARE(f->windowTitle(), QString("Historia de Colombia"));
        click(f->Command3);  // to Form1 and back
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        app::form1()->hide();
        f->show();
        QCOMPARE(f->windowTitle(), QString("Historia de Colombia"));
        click(f->Command2);
        QCOMPARE(f->windowTitle(), QString("Historia de Colombia"));
    }

    void waysOut_data()
    {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("panelAfter");
        QTest::addColumn<int>("form1Panel");  // Form1's panel open (1) or closed (0) after; -1 not looked at
        QTest::newRow("VOLVER") << false << "Command3" << QStringList{"Form1"} << false << false << 1;
        QTest::newRow("SALIR does nothing") << false << "Command4" << QStringList{"Form2"} << false << false << -1;
        QTest::newRow("EVALUACION") << false << "Command5" << QStringList{"Form4"} << false << false << -1;
        QTest::newRow("panel VOLVER") << true << "Command6" << QStringList{"Form2"} << false << false << -1;
        QTest::newRow("panel CONTINUAR") << true << "Command8" << QStringList{"Form3"} << false << true << -1;
        QTest::newRow("panel INICIO") << true << "Command9" << QStringList{"Form1"} << false << true << 0;
        QTest::newRow("panel SALIR") << true << "Command10" << QStringList{} << true << true << -1;
        QTest::newRow("panel EVALUACIÓN") << true << "Command11" << QStringList{"Form4"} << false << true << -1;
    }
    void waysOut()
    {
        QFETCH(bool, onPanel);
        QFETCH(QString, button);
        QFETCH(QStringList, windows);
        QFETCH(bool, ends);
        QFETCH(bool, panelAfter);
        QFETCH(int, form1Panel);
        Form2* f = reachForm2();
        QVERIFY(f);
        if (onPanel)
            openAndReveal(f);
        const QStringList before = shown(f);
        const QString title = f->windowTitle();
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        MessageBoxSeen seen;
        answerNextMessageBox(&seen);  // the evaluation's instructions, at its first opening

        click(control<QPushButton>(f, button.toLatin1()));
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(visibleWindows(), windows);
        if (ends)
            return;
        if (seen.shown)
            QCOMPARE(seen.windowsBehind, QStringList{});
        if (form1Panel >= 0)
            QCOMPARE(app::form1()->Capabrevantil->isVisibleTo(app::form1()), form1Panel == 1);

        // Form2 keeps its state, and shows it when it is reached again.
        QCOMPARE(app::form2(), f);
        QCOMPARE(changed(shown(f), {"Capa1"}, {}), changed(before, {"Capa1"}, {}));
        QCOMPARE(f->Capa1->isVisibleTo(f), panelAfter);
        QCOMPARE(f->windowTitle(), title);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f && qobject_cast<forms::Window*>(w))
                w->hide();
        f->show();
        QCOMPARE(visibleWindows(), QStringList{"Form2"});
        QCOMPARE(shown(f), changed(before, {"Capa1"}, panelAfter ? QStringList{"Capa1"} : QStringList{}));
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("page");  // 0 main page, 1 panel, 2 panel revealed
        QTest::addColumn<QStringList>("order");
        const QStringList mainPage{"Text1", "Command1", "Command2", "Command3", "Command4", "Command5"};
        QTest::newRow("main page") << 0 << mainPage;
        QTest::newRow("panel") << 1 << mainPage + QStringList{"Text2", "Command7"};
        QTest::newRow("panel revealed") << 2
                                        << mainPage + QStringList{"Command6", "Text2",    "Command7",  "Text3",
                                                                  "Command8", "Command9", "Command10", "Command11"};
    }
    void focusOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Form2* f = reachForm2();
        QVERIFY(f);
        if (page >= 1)
            click(f->Command2);
        if (page == 2)
            click(f->Command7);
        f->Text1->setFocus();
        QStringList seen{f->focusWidget()->objectName()};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
            seen << f->focusWidget()->objectName();
        }
        QCOMPARE(seen, order + QStringList{order.first()});  // and round again
    }

    void stackingFollowsTheDefinition()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        // Neighbours share a row or column of pixels; the one defined earlier lies above.
        const QPoint rowEdge(f->Command5->x(), f->Command5->y() + 10);
        QVERIFY(f->Command4->geometry().contains(rowEdge));
        QCOMPARE(f->childAt(rowEdge), f->Command5);
        const QPoint rowTop(f->Command2->x() + 10, f->Command2->y());
        QVERIFY(f->Command1->geometry().contains(rowTop));
        QCOMPARE(f->childAt(rowTop), f->Command2);
        const QPoint besideHeading(f->Image4->x(), f->Image4->y() + 10);
        QVERIFY(f->Label2->geometry().contains(besideHeading));
        QCOMPARE(f->childAt(besideHeading), f->Image4);

        // The open panel covers every control of the page.
        click(f->Command2);
        for (QWidget* c : QList<QWidget*>{f->Text1, f->Command1, f->Command3, f->Command5, f->Label1, f->Label2,
                                          f->Label6, f->Label7, f->Image1, f->Image2, f->Image3, f->Image4})
            QVERIFY2(within(f->childAt(c->geometry().center()), f->Capa1), qPrintable(c->objectName()));
        // Inside it: the portrait over the foot of its caption, the button over the lesson text.
        const QPoint foot = f->Image6->geometry().topLeft() + QPoint(10, 2);
        QVERIFY(f->Label10->geometry().contains(foot));
        QCOMPARE(f->Capa1->childAt(foot), f->Image6);
        const QPoint textFoot(f->Command7->x() + 10, f->Command7->y());
        QVERIFY(f->Text2->geometry().contains(textFoot));
        QCOMPARE(f->Capa1->childAt(textFoot), f->Command7);
        click(f->Command7);
        const QPoint column(f->Command8->x() + 10, f->Command8->y());
        QVERIFY(f->Command6->geometry().contains(column));
        QCOMPARE(f->Capa1->childAt(column), f->Command8);
    }

    void rendering()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        const QColor window = rgb(0x00C0FFC0), panel = rgb(0x0080FF80);
        click(f->Command2);
        QCOMPARE(pixel(f, 8000, 60), window);     // strip above the panel
        QCOMPARE(pixel(f, 16500, 5000), window);  // strip right of the panel
        QCOMPARE(pixel(f, 3000, 9800), panel);    // under the monitoring button
        QCOMPARE(pixel(f, 7230, 4120), panel);    // where the church's frame comes
        QCOMPARE(pixel(f, 7230, 8120), panel);    // where the question's red outline comes
        QCOMPARE(pixel(f, 15090, 9000), panel);   // where the teal box comes
        click(f->Command7);
        QCOMPARE(pixel(f, 7230, 4120), rgb(0x000040C0));   // thick dark orange frame, left side
        QCOMPARE(pixel(f, 14000, 4120), rgb(0x000040C0));  // and right side
        QCOMPARE(pixel(f, 7380, 4120), panel);             // outline only: the margin inside shows the panel
        QCOMPARE(pixel(f, 7230, 8120), rgb(0x000000FF));   // red outline round the question
        QCOMPARE(pixel(f, 10120, 8400), panel);            // inside it, beside the question
        QCOMPARE(pixel(f, 15090, 9000), rgb(0x00808000));  // teal questions box
    }

    void lockedTextBoxes()
    {
        Form2* f = reachForm2();
        QVERIFY(f);
        openAndReveal(f);
        QCOMPARE(f->Text3->toPlainText(), QString("1-Por qué los liberales y conservadores se unieron \n"
                                                  "para apoyar a Velandro?\n"
                                                  "2-En qué consistió la Regeneración?\n"));
        QCOMPARE(f->Text3->frameShape(), QFrame::NoFrame);
        QCOMPARE(f->Text3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (QTextEdit* t : QList<QTextEdit*>{f->Text1, f->Text2, f->Text3})
            QVERIFY2(takesNoTyping(t), qPrintable(t->objectName()));
        QCOMPARE(f->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f->Text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // The lengths, line counts and first words of the two texts stand in
    // tst_lessontexts; here, how their lines are made.
    void lessonTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("endingInBlank");
        QTest::addColumn<QString>("itemPattern");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("wholeLines");
        QTest::addColumn<QString>("lastLine");  // empty: not looked at
        QTest::newRow("Text1") << "form2-text1" << 5 << 58 << 18 << "^[a-z]-"
                               << QStringList{"a-", "b-", "c-", "d-", "e-", "f-", "g-", "h-", "i-"}
                               << QStringList{"dispuso lo siguiente:"} << QString();
        QTest::newRow("Text2") << "form2-text2" << 5 << 51 << 25 << "^\\d-" << QStringList{"1-", "2-", "3-", "4-"}
                               << QStringList{"Provincias.\t", "¿EN QUÉ CONSISTIÓ LA REGENERACIÓN?",
                                              "Velandro realizó las siguientes reformas:"}
                               << "4-Creó el Banco Nacional";
    }
    void lessonTexts()
    {
        QFETCH(QString, file);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(int, endingInBlank);
        QFETCH(QString, itemPattern);
        QFETCH(QStringList, items);
        QFETCH(QStringList, wholeLines);
        QFETCH(QString, lastLine);
        const QString text = lessons::text(file.toLatin1());
        QStringList lines = text.split("\r\n");
        QCOMPARE(lines.takeLast(), QString());
        int blanks = 0;
        QStringList found;
        const QRegularExpression item(itemPattern);
        for (const QString& line : lines) {
            QVERIFY2(line.size() >= shortest && line.size() <= longest, qPrintable(line));
            blanks += line.endsWith(' ');
            if (item.match(line).hasMatch())
                found << line.left(2);
        }
        QCOMPARE(blanks, endingInBlank);
        QCOMPARE(found, items);
        for (const QString& line : wholeLines)
            QVERIFY2(lines.contains(line), qPrintable(line));
        if (!lastLine.isEmpty())
            QCOMPARE(lines.last(), lastLine);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1 portrait") << "form2-image1" << QSize(361, 600);
        QTest::newRow("Image2 coat of arms") << "form2-image2" << QSize(478, 577);
        QTest::newRow("Image3 flag") << "form2-image3" << QSize(404, 301);
        QTest::newRow("Image4 classroom") << "form2-image4" << QSize(625, 469);
        QTest::newRow("Image5 church") << "form2-image5" << QSize(1024, 663);
        QTest::newRow("Image6 portrait") << "form2-image6" << QSize(297, 400);
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        verifyPicture(name, size, Baseline);
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
