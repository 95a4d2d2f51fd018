// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>

#include "app/version.h"
#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"

namespace app {

namespace {

template <class F>
F* instance(QPointer<F>& slot)
{
    if (!slot) {
        slot = new F;
        if constexpr (requires(F * f) { f->onLoad(); })
            slot->onLoad();
    }
    return slot;
}

QPointer<Form1> slot1;
QPointer<Form2> slot2;
QPointer<Form3> slot3;
QPointer<Form4> slot4;

}  // namespace

Form1* form1()
{
    return instance(slot1);
}
Form2* form2()
{
    return instance(slot2);
}
Form3* form3()
{
    return instance(slot3);
}
Form4* form4()
{
    return instance(slot4);
}

void start()
{
    // Qt's own texts (the context menu of a text, a dialog's buttons) in
    // Spanish, whatever the machine's locale: Qt's translation is embedded.
    static QTranslator* qtSpanish = nullptr;
    if (!qtSpanish) {
        qtSpanish = new QTranslator(qApp);
        if (qtSpanish->load(QStringLiteral(":/translations/qtbase_es.qm")))
            QCoreApplication::installTranslator(qtSpanish);
    }
    QApplication::setApplicationName(QStringLiteral(QUELBRANO_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(QUELBRANO_PRODUCT_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelbrano.ico")));
    // The name of the installed desktop entry, so the desktop shows the
    // windows with the menu entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quelbrano.Quelbrano"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends by its exit buttons, or when the pupil closes the last
    // window on the screen; a window merely hidden never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    form1()->show();
}

}  // namespace app
