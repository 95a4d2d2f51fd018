// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server shows of a window is what the window draws: run on a
// real X server (Xvfb), where Qt keeps part of a window's picture on the
// server (a scrolled text box) and sends the rest from its own memory.
#include <QScreen>
#include <QScrollBar>

#include "forms/window.h"
#include "lessons/form1.h"
#include "support.h"

class TstOnScreen : public QObject {
    Q_OBJECT

    // How many pixels of the window on the screen differ from its grab.
    static int differingOnScreen(QWidget* window)
    {
        QTest::qWait(50);  // the server has taken in the last paint
        const QImage screen =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != drawn.size())
            return -1;
        int n = 0;
        for (int y = 0; y < screen.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x)
                n += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        return n;
    }

private Q_SLOTS:
    void cleanup() { support::endProgram(); }

    // The lesson text scrolled line by line, with a button pressed and let go
    // elsewhere between the steps, and the window uncovered afterwards.
    void scrolledTextShownAsDrawn()
    {
        QVERIFY(support::startProgram());
        QWidget* form1 = app::form1();
        auto* text = support::control<QTextEdit>(form1, "Text1");
        auto* button = support::control<QPushButton>(form1, "Command2");
        QVERIFY(text && button);
        QCOMPARE(differingOnScreen(form1), 0);
        for (int step = 0; step < 6; ++step) {
            text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QTest::qWait(20);
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().bottomRight() + QPoint(40, 40));
            QTest::qWait(20);
        }
        QVERIFY(text->verticalScrollBar()->value() > 0);
        QCOMPARE(differingOnScreen(form1), 0);

        QWidget cover;
        cover.setGeometry(form1->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        QCOMPARE(differingOnScreen(form1), 0);
    }
};

QTEST_MAIN(TstOnScreen)
#include "tst_onscreen.moc"
