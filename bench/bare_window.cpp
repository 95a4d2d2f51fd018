// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of Form1's size, with the window flags, style and back
// colour of the program's windows and nothing in it: the yardstick of the
// start-up benchmark. It stays on the screen until it is ended.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(1113, 733);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x80));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    window.show();
    return application.exec();
}
