// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "forms/window.h"

namespace forms {

void messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("messageBox"));
    // A button of our own rather than Qt's standard OK, which takes the
    // desktop's icon theme's OK icon where the desktop has one: the box looks
    // the same on every machine, and no icon theme is searched.
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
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
