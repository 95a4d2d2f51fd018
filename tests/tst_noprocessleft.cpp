// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing that the program starts outlives it. The program itself runs, as
// built, on an X server of the test's own (Xvfb) with no session bus in its
// environment, where libdbus would otherwise launch a dbus-daemon; the pupil's
// click on "SALIR" is sent through the X server (xdotool, by XTEST); once the
// program has ended, no process may be left in its session, nor anywhere
// below this test, which adopts every orphan of its descendants.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ProcessInfo {
    int pid, parent, session;
    char state;
    QString name;
};

// Every process of the machine, as /proc tells it.
QList<ProcessInfo> processes()
{
    QList<ProcessInfo> all;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state parent group session ...; the name may hold blanks.
        const QByteArray stat = file.readAll();
        const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 4)
            continue;
        all.append({pid, fields[1].toInt(), fields[3].toInt(), fields[0].at(0),
                    QString::fromLocal8Bit(stat.mid(open + 1, close - open - 1))});
    }
    return all;
}

// A helper program run to its end; its standard output, or a failed test.
QByteArray run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')), p.readAllStandardError().data());
    return p.readAllStandardOutput();
}

// Form1's "SALIR" (Command3): left 13440, top 8160, 1815 by 735 twips, 15
// twips to a pixel; its middle, in the window.
const QPoint salir((13440 + 1815 / 2) / 15, (8160 + 735 / 2) / 15);

}  // namespace

class TestNoProcessLeft : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Orphans of the program's processes come to this test rather than
        // to init, so they can be found whatever session they make.
        QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        for (const char* tool : {"Xvfb", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps").arg(tool)));
    }

    void exitButtonLeavesNoProcessWithoutASessionBus()
    {
        // An X server on a free display, which it writes to its output.
        QProcess xvfb;
        xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        QVERIFY(xvfb.waitForStarted());
        QByteArray display;
        while (!display.endsWith('\n') && xvfb.waitForReadyRead(10000))
            display += xvfb.readAllStandardOutput();
        display = ':' + display.trimmed();
        QVERIFY2(display.size() > 1, "Xvfb gave no display");

        // No session bus, and no bus in the runtime folder either.
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // In a sanitizer build, leaks are looked for on the offscreen
        // platform only: the X libraries keep memory to the end on purpose.
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");

        QProcess program;
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([] { ::setsid(); });  // a session of its own
        program.start(QStringLiteral(QUELBRANO_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const int session = int(program.processId());

        // The pupil clicks "SALIR" on the first window once it is on the screen.
        const QByteArray window = run(QStringLiteral("xdotool"),
                                      {"search", "--sync", "--onlyvisible", "--pid", QString::number(session)}, env)
                                      .split('\n')
                                      .value(0);
        QVERIFY2(!window.isEmpty(), "the program's window did not show");
        run(QStringLiteral("xdotool"),
            {"mousemove", "--sync", "--window", QString::fromLatin1(window), QString::number(salir.x()),
             QString::number(salir.y()), "click", "1"},
            env);
        QVERIFY2(program.waitForFinished(20000), "SALIR did not end the program");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        // What is left, after a moment for anything on its way out.
        QStringList left;
        for (int tries = 0; tries < 20; ++tries) {
            left.clear();
            for (const ProcessInfo& p : processes())
                if (p.state != 'Z' && p.pid != int(xvfb.processId()) &&
                    (p.session == session || p.parent == int(getpid())))
                    left << QStringLiteral("%1 %2").arg(p.pid).arg(p.name);
            if (left.isEmpty())
                break;
            QTest::qWait(100);
        }
        for (const QString& p : left)  // they came from the program: end them
            ::kill(p.section(' ', 0, 0).toInt(), SIGTERM);
        xvfb.terminate();
        xvfb.waitForFinished();
        QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestNoProcessLeft)
#include "tst_noprocessleft.moc"
