// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "forms/window.h"

namespace forms {

void messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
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
