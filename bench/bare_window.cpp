// A bare Qt window of Form1's size: shown, painted once, and closed.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1113, 733);
    window.show();
    window.grab();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
