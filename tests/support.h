#pragma once
// What the GUI tests share: starting the program as main() does, ending it
// between tests, finding controls by name and answering the message box as a
// pupil would.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/windows.h"
#include "forms/program.h"

namespace support {

// Starts the program as main() does and waits for the start window.
inline void startProgram()
{
    app::start();
    QWidget* first = QApplication::activeWindow();
    Q_UNUSED(first);
}

// Ends the program and lets the windows go, so the next test starts afresh.
inline void endProgram()
{
    forms::endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control of that name in the window, or a failed test.
template <class T = QWidget>
T* control(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return c;
}

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// The program's windows that are on the screen, by name.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<forms::Window*>(w))
            names << w->objectName();
    names.sort();
    return names;
}

// What the pupil saw of a message box, answered as soon as it shows.
struct MessageBoxSeen {
    bool shown = false;
    QString title, text, button;
    QStringList windowsBehind;
};

// Arms an answer to the next modal box: when it comes up, it is read and its
// button pressed, as a pupil would.
inline void answerNextMessageBox(MessageBoxSeen* seen)
{
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->windowsBehind = visibleWindows();
        QAbstractButton* ok = box->buttons().value(0);
        seen->button = ok ? ok->text() : QString();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

}  // namespace support
