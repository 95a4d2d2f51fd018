// SPDX-License-Identifier: GPL-3.0-or-later
// One fresh run of the program, timed from inside: the start up to Form1
// painted, then every first visit of a window and every handler of a button
// or a picture, each from the click until the window it changes has painted,
// and the peak resident memory after the start and after every window has
// been visited. It prints one line a figure, for bench/measure:
//   time <what> <milliseconds>
//   memory <what> <KiB>
//   part <what> <milliseconds>   (a share of the figure before it)
// "Painted" is the end of the last paint event of the window and its
// controls; a window counts as painted once no further paint follows for a
// moment. With QUELBRANO_BENCH_SERVER=1 in the environment, on X, it is the
// moment the X server has handled everything sent after that paint, its
// pixels among them: the end of a paint leaves the pixels with the server,
// which copies them to the screen after, and how much of that copying the
// program waits for depends on how the pixels travel (MIT-SHM or not).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#ifdef QUELBRANO_BENCH_XCB
#include <xcb/xcb.h>
#endif

#include "app/sessionbus.h"
#include "app/windows.h"
#include "evaluation/form4.h"
#include "forms/units.h"
#include "forms/window.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"

namespace {

QElapsedTimer clock_;

double now()
{
    return clock_.nsecsElapsed() / 1e6;
}

struct Painted {
    int count = 0;
    double last = 0;
};

// With QUELBRANO_BENCH_SERVER=1: sends the X server a request with a reply
// after each event in which a window painted (the paint's pixels went out
// before it), and notes on a thread of its own when each reply comes back.
class ServerWatch {
public:
    ServerWatch()
    {
#ifdef QUELBRANO_BENCH_XCB
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
            x_ = x11->connection();
        if (x_)
            thread_ = std::thread([this] { watch(); });
#endif
    }
    ~ServerWatch()
    {
        if (!thread_.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool active() const
    {
        return thread_.joinable();
    }

    void sent(QWidget* window)
    {
#ifdef QUELBRANO_BENCH_XCB
        const unsigned int sequence = xcb_get_input_focus(x_).sequence;
        xcb_flush(x_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.emplace_back(window, sequence);
            ++pending_;
        }
        wake_.notify_one();
#else
        Q_UNUSED(window);
#endif
    }
    // Whether every reply has come back, and when the last one for the window did.
    bool settled()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_ == 0;
    }
    double handled(QWidget* window)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return handled_.value(window, 0);
    }

private:
#ifdef QUELBRANO_BENCH_XCB
    void watch()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            const auto [window, sequence] = queue_.front();
            queue_.pop_front();
            lock.unlock();
            std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus_cookie_t{sequence}, nullptr));
            lock.lock();
            handled_[window] = now();
            --pending_;
        }
    }
    xcb_connection_t* x_ = nullptr;
#endif
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<QWidget*, unsigned int>> queue_;
    QHash<QWidget*, double> handled_;
    int pending_ = 0;
    bool ending_ = false;
};

// The application that notes when each window has last finished a paint event.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    QHash<QWidget*, Painted> painted;
    std::unique_ptr<ServerWatch> server;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // A paint is flushed to the screen once the event it is part of (an
        // expose, an update request, a press that repaints a button) is done,
        // counted within the event loop at hand (the instructions box runs
        // one of its own).
        if (!server)
            return paintNoted(receiver, event);
        int& depth = depths_[QThread::currentThread()->loopLevel()];
        ++depth;
        const bool result = paintNoted(receiver, event);
        if (--depth == 0 && !paintedNow_.isEmpty()) {
            for (QWidget* window : std::exchange(paintedNow_, {}))
                server->sent(window);
        }
        return result;
    }

    // When the window counts as painted.
    double last(QWidget* window) const
    {
        const double paint = painted.value(window).last;
        return server ? std::max(paint, server->handled(window)) : paint;
    }
    bool settled() const { return !server || server->settled(); }

private:
    bool paintNoted(QObject* receiver, QEvent* event)
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        const bool result = QApplication::notify(receiver, event);
        Painted& p = painted[window];
        ++p.count;
        p.last = now();
        if (server && !paintedNow_.contains(window))
            paintedNow_.append(window);
        return result;
    }

    QHash<int, int> depths_;
    QList<QWidget*> paintedNow_;
};

Application* application;

constexpr double settle = 40;     // ms without a paint after which a window counts as painted
constexpr double give_up = 3000;  // ms

// Runs the event loop until the window has painted after the count given and
// then stayed still; the time of its last paint, or -1.
double waitPainted(QWidget* window, int countBefore)
{
    const double start = now();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const Painted p = application->painted.value(window);
        if (p.count > countBefore && now() - p.last > settle && application->settled())
            return application->last(window);
        if (now() - start > give_up)
            return -1;
        QThread::usleep(100);
    }
}

void print(const char* kind, const QString& what, double value)
{
    std::printf("%s %s %.3f\n", kind, qPrintable(what), value);
    std::fflush(stdout);
}

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QWidget* control(QWidget* window, const char* name)
{
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

// The program's window on the screen.
QWidget* visibleWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<forms::Window*>(w))
            return w;
    return nullptr;
}

// Clicks the control (at a point of its own, where its children would take
// the click at its middle) and waits for the window on the screen after it;
// prints the time as "<window> <control>" and returns false when the control
// is missing or not on the screen.
bool handler(QWidget* window, const char* name, QPoint at = QPoint())
{
    QWidget* c = control(window, name);
    const QString what = window->objectName() + QLatin1Char('.') + QString::fromLatin1(name);
    if (!c || !c->isVisible()) {
        std::fprintf(stderr, "inside: %s is not on the screen\n", qPrintable(what));
        return false;
    }
    const QHash<QWidget*, Painted> before = application->painted;
    const double start = now();
    QTest::mouseClick(c, Qt::LeftButton, {}, at);
    // A handler that leaves for another window is timed until that one has painted.
    QWidget* shown = window->isVisible() ? window : visibleWindow();
    const double end = shown ? waitPainted(shown, before.value(shown).count) : -1;
    if (end >= 0)
        print("time", what, end - start);
    return true;
}

// Clicks the control that opens a window for the first time and waits for
// that window to paint.
void firstVisit(QWidget* from, const char* name, QWidget* (*to)())
{
    QWidget* c = control(from, name);
    const double start = now();
    QTest::mouseClick(c, Qt::LeftButton);
    QWidget* window = to();
    const double end = waitPainted(window, 0);
    if (end >= 0)
        print("time", QStringLiteral("visit.") + window->objectName(), end - start);
}

// The evaluation's first visit: the click, up to its instructions box painted;
// then, from the box's button, up to the window painted. The time the box
// stays on the screen is left out.
void firstVisitWithBox(QWidget* from, const char* name)
{
    double boxPainted = -1, accepted = -1;
    int paintedBefore = 0;  // by the window, before it is shown
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        const Painted p = application->painted.value(box);
        if (p.count > 0 && now() - p.last > settle && application->settled()) {
            boxPainted = application->last(box);
            accepted = now();
            // While the box is up the window paints itself ahead, off the
            // screen: only its paints once shown count.
            paintedBefore = application->painted.value(app::form4()).count;
            box->findChild<QPushButton*>()->click();
        }
    });
    watch.start();
    QWidget* c = control(from, name);
    const double start = now();
    QTest::mouseClick(c, Qt::LeftButton);
    watch.stop();
    QWidget* window = app::form4();
    const double end = waitPainted(window, paintedBefore);
    if (end >= 0 && boxPainted >= 0) {
        print("time", QStringLiteral("visit.Form4"), (boxPainted - start) + (end - accepted));
        print("part", QStringLiteral("visit.Form4.box"), boxPainted - start);
        print("part", QStringLiteral("visit.Form4.window"), end - accepted);
    }
}

QWidget* form2()
{
    return app::form2();
}
QWidget* form3()
{
    return app::form3();
}

}  // namespace

int main(int argc, char* argv[])
{
    clock_.start();
    // As the program's own start: fontconfig reads its configuration on a
    // thread once the application has connected to the display.
    app::leaveAbsentSessionBusAlone();
    Application app(argc, argv);
    application = &app;
    forms::prepareFonts();
    if (qgetenv("QUELBRANO_BENCH_SERVER") == "1") {
        app.server = std::make_unique<ServerWatch>();
        if (!app.server->active()) {
            std::fprintf(stderr, "inside: QUELBRANO_BENCH_SERVER=1 needs the program on X\n");
            app.server.reset();
        }
    }

    double start = now();
    app::start();
    QWidget* f1 = app::form1();
    double end = waitPainted(f1, 0);
    print("time", QStringLiteral("start.Form1"), end - start);
    // The same from the top of main(), the application's construction with it.
    print("time", QStringLiteral("main.Form1"), end);
    print("memory", QStringLiteral("start"), peakKiB());

    // The first lesson window: its questions, its panel and its pictures.
    handler(f1, "Command1");
    handler(f1, "Command2");
    handler(f1, "Image3");
    handler(f1, "Image4");
    handler(f1, "Image5");
    handler(f1, "Image6");
    handler(f1, "Command5");
    handler(f1, "Command7");
    handler(f1, "Command2");
    firstVisit(f1, "Command6", form2);

    // The second: its questions, its panel and the panel's questions.
    QWidget* f2 = app::form2();
    handler(f2, "Command1");
    handler(f2, "Command2");
    handler(f2, "Command7");
    handler(f2, "Command6");
    handler(f2, "Command2");
    firstVisit(f2, "Command8", form3);

    // The third: its page, its panel, the panel's pictures and questions.
    QWidget* f3 = app::form3();
    handler(f3, "Command5");
    handler(f3, "Command2");
    handler(f3, "Image2");
    handler(f3, "Image4");
    handler(f3, "Image3");
    if (QWidget* frame = control(f3, "Frame1"))
        handler(f3, "Frame1", QPoint(3, frame->height() - 4));
    handler(f3, "Command6");
    firstVisitWithBox(f3, "Command4");

    // The evaluation graded, and the way back.
    QWidget* f4 = app::form4();
    handler(f4, "validar");
    handler(f4, "Command1");
    print("memory", QStringLiteral("all"), peakKiB());
    return 0;
}
