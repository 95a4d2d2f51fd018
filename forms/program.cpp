// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/program.h"

#include <QApplication>

#include "forms/instances.h"
#include "forms/messagebox.h"
#include "forms/window.h"

namespace forms {

void messageBox(const QString& text)
{
    auto* box = new MessageBox(QApplication::applicationName(), text);
    // A box that a window's load shows comes up before that window: while the
    // pupil reads it, the window makes its first paint ready.
    if (Window* loading = loadingWindow())
        loading->prepareFirstPaint(box);
    box->exec();
    Window::deleteOnceShownPainted(box);
}

void endProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(w)) {
            window->hide();
            window->deleteLater();
        }
    }
    Q_EMIT Program::instance().ended();
}

Program& Program::instance()
{
    static Program program;
    return program;
}

}  // namespace forms
