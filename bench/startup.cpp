// Starts the program as main() does, lets Form1 paint once, and quits.
#include <QApplication>
#include <QTimer>

#include "app/windows.h"
#include "lessons/form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::start();
    app::form1()->grab();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
