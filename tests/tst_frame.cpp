// SPDX-License-Identifier: GPL-3.0-or-later
// The application frame: start-up, the one instance of each window, the
// window defaults, the message box and the end of the program.
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/icon.h"
#include "evaluation/form4.h"
#include "forms/instances.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"
#include "support.h"

using namespace support;

class TestFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startProgram(); }
    void cleanup() { endProgram(); }

    void startsOnForm1Alone()
    {
        QCOMPARE(visibleWindows(), QStringList{"Form1"});
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<forms::Window*>(w) != nullptr;
        QCOMPARE(windows, 1);
        QCOMPARE(QApplication::applicationName(), QString("Quelbrano1"));
        QCOMPARE(QApplication::applicationVersion(), QString("1.00"));
        // The installed desktop entry's name, by which the desktop finds the window's icon.
        QCOMPARE(QGuiApplication::desktopFileName(), QString("org.quelbrano.Quelbrano"));
    }

    void iconGroupHasItsThreeImages()
    {
        // 32 x 32 in two colours, 32 x 32 and 16 x 16 in sixteen, as the
        // icon directory lists them; and each one decodes.
        QFile file(":/icons/quelbrano.ico");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(ico.mid(0, 6), QByteArray("\0\0\1\0\3\0", 6));
        QList<QList<int>> images;
        for (int i = 0; i < 3; ++i) {
            const auto* e = reinterpret_cast<const uchar*>(ico.constData()) + 6 + 16 * i;
            images.append({e[0], e[1], e[6] | e[7] << 8});
        }
        QCOMPARE(images, (QList<QList<int>>{{32, 32, 1}, {32, 32, 4}, {16, 16, 4}}));
        QImageReader reader(&file);
        file.seek(0);
        int decoded = 0;
        do
            decoded += !reader.read().isNull();
        while (reader.jumpToNextImage());
        QCOMPARE(decoded, 3);
    }

    // The window icon the program reads from its icon group is the icon Qt's
    // own reader makes of it: the same sizes, in the same order, and pixels.
    void windowIconIsTheIconGroupAsQtReadsIt()
    {
        const QString file(":/icons/quelbrano.ico");
        const QIcon qts(file);
        const QIcon ours = app::iconGroup(file);
        QCOMPARE(ours.availableSizes(), qts.availableSizes());
        QCOMPARE(ours.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
        for (const QSize size : qts.availableSizes())
            QCOMPARE(ours.pixmap(size).toImage(), qts.pixmap(size).toImage());
        QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), qts.pixmap(32).toImage());
    }

    void windowDefaults()
    {
        Form1* w = app::form1();
        QCOMPARE(w->size(), QSize(1113, 733));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags f = w->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        const QPoint centre = w->screen()->availableGeometry().center();
        QVERIFY(qAbs(w->frameGeometry().center().x() - centre.x()) <= 3);
        QVERIFY(qAbs(w->frameGeometry().center().y() - centre.y()) <= 3);
    }

    void aWindowMovedByTheWindowManagerGoesBack()
    {
        Form1* w = app::form1();
        const QPoint home = w->pos();
        // The window system moves the window, as a drag by its title bar would.
        const QPoint client = w->geometry().topLeft();
        w->windowHandle()->setPosition(client + QPoint(40, 30));
        QTest::qWait(50);
        QCOMPARE(w->pos(), home);
        QCOMPARE(w->geometry().topLeft(), client);
    }

    void theProgramGoesOnAfterTheInstructionsBox()
    {
        // At the first opening of the evaluation the instructions box is the
        // only window on the screen; dismissing it neither ends the program
        // nor leaves it without a window.
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        MessageBoxSeen seen;
        QTimer::singleShot(0, [&] {
            answerNextMessageBox(&seen);
            app::form1()->Command4->click();
        });
        // The event loop of the program: a quit on the box's closing would
        // end it before this timer with code 0.
        QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(seen.shown);
        QVERIFY(seen.windowsBehind.isEmpty());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(visibleWindows(), QStringList{"Form4"});
    }

    void oneInstancePerWindow()
    {
        QCOMPARE(app::form1(), app::form1());
        QCOMPARE(app::form2(), app::form2());
        QCOMPARE(app::form3(), app::form3());
    }

    void firstTouchRunsTheLoadOncePerCreation()
    {
        // Form4's load shows the instructions box: once at its first touch,
        // not at later ones, and again after the window was closed.
        MessageBoxSeen first, second, third;
        answerNextMessageBox(&first);
        Form4* f = app::form4();
        QVERIFY(first.shown);
        QVERIFY(!f->isVisible());  // the load ran before anything else: nothing shown yet
        answerNextMessageBox(&second);
        f->show();
        QCoreApplication::processEvents();
        QCOMPARE(app::form4(), f);
        QVERIFY(!second.shown);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        answerNextMessageBox(&third);
        QVERIFY(app::form4() != nullptr);
        QVERIFY(third.shown);
    }

    void endProgramClosesHiddenWindowsToo()
    {
        app::form2()->hide();
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        forms::endProgram();
        QCOMPARE(ended.count(), 1);
        QVERIFY(visibleWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<forms::Window*>(w));
    }

    void closingTheLastVisibleWindowEndsTheProgram()
    {
        app::form2()->hide();  // exists, hidden
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        app::form1()->close();
        QCOMPARE(ended.count(), 1);
    }

    void closingAWindowBuildsItAfreshAtItsNextTouch()
    {
        Form1* first = app::form1();
        first->Command1->click();
        app::form2()->show();  // another window on the screen: the program runs on
        QSignalSpy ended(&forms::Program::instance(), &forms::Program::ended);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ended.count(), 0);
        Form1* second = app::form1();
        QVERIFY(second->Image2->isVisibleTo(second));
        QVERIFY(!second->Frame1->isVisibleTo(second));
    }

    // Once a window has painted, the texts of its hidden panel are laid out
    // while the pupil reads: the panel then opens exactly as one laid out at
    // its opening.
    void aPanelLaidOutAheadDrawsAsAtItsOpening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Form1") << "Form1"
                               << "Capabrevantil";
        QTest::newRow("Form2") << "Form2"
                               << "Capa1";
        QTest::newRow("Form3") << "Form3"
                               << "Capagondalbe";
    }

    void aPanelLaidOutAheadDrawsAsAtItsOpening()
    {
        QFETCH(QString, window);
        QFETCH(QString, panel);
        const auto build = [&] {
            endProgram();
            forms::Window* w = forms::window(qPrintable(window));
            w->show();
            return w;
        };
        // Opened before the event loop has run: laid out as it opens.
        forms::Window* w = build();
        control(w, qPrintable(panel))->show();
        const QImage atOpening = w->grab().toImage();

        w = build();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* p = control(w, qPrintable(panel));
        const QList<QTextEdit*> boxes = p->findChildren<QTextEdit*>();
        QVERIFY(!boxes.isEmpty());
        QTRY_VERIFY(std::none_of(boxes.begin(), boxes.end(),
                                 [](QTextEdit* t) { return t->testAttribute(Qt::WA_PendingResizeEvent); }));
        QVERIFY(!p->isVisible());
        p->show();
        QCOMPARE(w->grab().toImage(), atOpening);
    }

    void messageBoxHasTheTitleAndOneButton()
    {
        MessageBoxSeen seen;
        answerNextMessageBox(&seen);
        forms::messageBox("texto");
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("Quelbrano1"));
        QCOMPARE(seen.text, QString("texto"));
        QCOMPARE(seen.button, QString("Aceptar"));
    }

    // The box looks as Qt's own message box with the same text and button
    // looks, and stands in the same place: Qt's is the model ours is
    // measured against, text wrapped or not.
    void messageBoxLooksAsQtsOwn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "texto";
        QTest::newRow("one line") << "Una línea entera, más ancha que el título de la caja";
        QTest::newRow("wrapped") << QString(
            " Un texto largo, de varias líneas, con dos  blancos seguidos, acentos y eñes: "
            "la caja lo parte en palabras a la anchura que le da la pantalla, y "
            "ninguna palabra es más ancha que la caja");
    }

    void messageBoxLooksAsQtsOwn()
    {
        QFETCH(QString, text);
        struct Seen {
            QRect place;
            QImage look;
        };
        const auto seeNextBox = [](Seen* seen) {
            QTimer::singleShot(0, [seen] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                seen->place = box->geometry();
                seen->look = box->grab().toImage();
                box->done(0);
            });
        };
        Seen qts, ours;
        seeNextBox(&qts);
        QMessageBox model(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::NoButton);
        model.addButton("Aceptar", QMessageBox::AcceptRole);
        model.exec();
        seeNextBox(&ours);
        forms::messageBox(text);
        QVERIFY(!qts.look.isNull());
        QCOMPARE(ours.place, qts.place);
        QCOMPARE(ours.look, qts.look);
    }

    // The pupil can select the box's text with the mouse, as in Qt's own
    // box: a word double-clicked shows selected, and the selection gone, the
    // text draws as before.
    void messageBoxSelectionLooksAsQtsOwn_data() { messageBoxLooksAsQtsOwn_data(); }

    void messageBoxSelectionLooksAsQtsOwn()
    {
        QFETCH(QString, text);
        struct Seen {
            QImage selected, cleared;
        };
        // The box's text by its name (Qt's box holds an icon label too), or its one label.
        const auto selectInNextBox = [](Seen* seen, const QString& name) {
            QTimer::singleShot(0, [seen, name] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QLabel* label = box ? box->findChild<QLabel*>(name) : nullptr;
                if (!label)
                    return;
                // In the first word of the first line.
                const QFontMetrics metrics(label->font());
                const QPoint word(metrics.horizontalAdvance(label->text().left(3)), metrics.height() / 2);
                QTest::mouseDClick(label, Qt::LeftButton, {}, word);
                seen->selected = box->grab().toImage();
                label->setSelection(0, 0);
                seen->cleared = box->grab().toImage();
                box->done(0);
            });
        };
        Seen qts, ours;
        selectInNextBox(&qts, "qt_msgbox_label");
        QMessageBox model(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::NoButton);
        model.addButton("Aceptar", QMessageBox::AcceptRole);
        model.exec();
        selectInNextBox(&ours, QString());
        forms::messageBox(text);
        QVERIFY(!qts.selected.isNull());
        QVERIFY(qts.selected != qts.cleared);
        QCOMPARE(ours.selected, qts.selected);
        QCOMPARE(ours.cleared, qts.cleared);
    }

    // A dismissed box does not linger hidden: once the window shown after it
    // is on the screen, the box is gone, and with it its native window.
    void aDismissedBoxGoesOnceTheWindowAfterItIsShown()
    {
        const auto boxes = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += w->objectName() == QLatin1String("messageBox");
            return n;
        };
        MessageBoxSeen seen;
        answerNextMessageBox(&seen);
        click(app::form1()->Command4);
        QVERIFY(seen.shown);
        QVERIFY(QTest::qWaitForWindowExposed(app::form4()));
        QTRY_COMPARE(boxes(), 0);
    }

    // Each way a pupil has of dismissing the box dismisses it, and the
    // program goes on.
    void messageBoxIsDismissedByEachWay_data()
    {
        QTest::addColumn<int>("key");  // 0: the close box; -1: a click on the button
        QTest::newRow("click") << -1;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("close box") << 0;
    }

    void messageBoxIsDismissedByEachWay()
    {
        QFETCH(int, key);
        bool shown = false, stayed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            auto* button = box->findChild<QPushButton*>();
            // Keys go to the button, which has the focus once the box is active.
            QWidget* focus = box->focusWidget() ? box->focusWidget() : button;
            if (key == -1)
                QTest::mouseClick(button, Qt::LeftButton);
            else if (key == 0)
                box->close();
            else
                QTest::keyClick(focus, Qt::Key(key));
            // A box that stays is closed here, so that the test fails rather
            // than waits for ever.
            QTimer::singleShot(0, box, [&, box] {
                stayed = true;
                box->done(0);
            });
        });
        forms::messageBox("texto");
        QVERIFY(shown);
        QVERIFY(!stayed);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
