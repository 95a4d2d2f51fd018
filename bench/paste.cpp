// SPDX-License-Identifier: GPL-3.0-or-later
// A long paste into a matching box without a length limit (Text2): for
// pastes of 32 KiB, 1 MiB and 10 MiB of digits, whether the box keeps the
// whole text, and the milliseconds of the paste, of one repaint of the box,
// of a digit typed at the end, of the cursor moved to the start and of the
// longest wait of the event loop over half a second with the box focused
// (its cursor blinking). Medians over the runs (default 5); it never fails on
// a time.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_paste [runs]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/windows.h"
#include "evaluation/form4.h"
#include "forms/program.h"
#include "lessons/form1.h"

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

template <class F>
double timed(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The longest the event loop keeps a due timer waiting, over a span.
double longestWait(int spanMs)
{
    QElapsedTimer span, gap;
    span.start();
    gap.start();
    double longest = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gap.restart();
        if (span.elapsed() > spanMs)
            loop.quit();
    });
    tick.start(0);
    loop.exec();
    return longest;
}

Form4* openEvaluation()
{
    app::start();
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->findChild<QPushButton*>()->click();
    });
    QTest::mouseClick(app::form1()->findChild<QWidget*>(QStringLiteral("Command4")), Qt::LeftButton);
    Form4* w = app::form4();
    if (!QTest::qWaitForWindowExposed(w))
        std::fprintf(stderr, "bench_paste: Form4 not exposed\n");
    return w;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("%-8s %10s %10s %10s %10s %10s %10s   (ms, medians of %d runs)\n", "paste", "kept", "paste", "repaint",
                "key", "home", "loop wait", runs);
    for (const auto& [name, size] : {std::pair{"32 KiB", 32 << 10}, {"1 MiB", 1 << 20}, {"10 MiB", 10 << 20}}) {
        QList<double> paste, repaint, key, home, wait;
        qsizetype kept = 0;
        for (int r = 0; r < runs; ++r) {
            Form4* w = openEvaluation();
            forms::LineBox* box = w->findChild<forms::LineBox*>(QStringLiteral("Text2"));
            QApplication::clipboard()->setText(QString(size, QLatin1Char('1')));
            box->setFocus();
            QApplication::processEvents();
            paste << timed([&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
            kept = box->text().size();
            repaint << timed([&] { box->repaint(); });
            key << timed([&] {
                QTest::keyClick(box, Qt::Key_1);
                box->repaint();
            });
            home << timed([&] {
                QTest::keyClick(box, Qt::Key_Home);
                box->repaint();
            });
            wait << longestWait(500);
            forms::endProgram();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("%-8s %10lld %10.1f %10.1f %10.1f %10.1f %10.1f\n", name, qlonglong(kept), median(paste),
                    median(repaint), median(key), median(home), median(wait));
        std::fflush(stdout);
    }
    return 0;
}
