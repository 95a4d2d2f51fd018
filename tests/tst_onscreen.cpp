// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server shows of a window is what the window draws: run on a
// real X server (Xvfb), where Qt keeps part of a window's picture on the
// server (a scrolled text box) and sends the rest from its own memory.
#include <QScrollBar>

#include "forms/window.h"
#include "lessons/form1.h"
#include "support.h"

using namespace support;

class TstOnScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { endProgram(); }

    // The lesson text scrolled line by line, with a button pressed and let go
    // elsewhere between the steps, and the window uncovered afterwards.
    void scrolledTextShownAsDrawn()
    {
        QVERIFY(startProgram());
        QWidget* form1 = app::form1();
        auto* text = control<QTextEdit>(form1, "Text1");
        auto* button = control<QPushButton>(form1, "Command2");
        QVERIFY(text && button);
        QTest::qWait(50);  // the server has taken in the last paint, here and below
        QCOMPARE(onScreen(form1), drawn(form1));
        for (int step = 0; step < 6; ++step) {
            text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QTest::qWait(20);
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().bottomRight() + QPoint(40, 40));
            QTest::qWait(20);
        }
        QVERIFY(text->verticalScrollBar()->value() > 0);
        QTest::qWait(50);
        QCOMPARE(onScreen(form1), drawn(form1));

        QWidget cover;
        cover.setGeometry(form1->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        QTest::qWait(50);
        QCOMPARE(onScreen(form1), drawn(form1));
    }
};

QTEST_MAIN(TstOnScreen)
#include "tst_onscreen.moc"
