// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/icon.h"
#include "app/version.h"
#include "evaluation/form4.h"
#include "forms/instances.h"
#include "forms/units.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"

namespace app {

namespace {

template <class F>
forms::Window* build()
{
    return new F;
}

// The program's four windows, as the toolkit builds them at their first touch.
void defineWindows()
{
    static const bool defined = [] {
        forms::defineWindow("Form1", build<Form1>);
        forms::defineWindow("Form2", build<Form2>);
        forms::defineWindow("Form3", build<Form3>);
        forms::defineWindow("Form4", build<Form4>);
        return true;
    }();
    Q_UNUSED(defined);
}

template <class F>
F* instance(const char* name)
{
    defineWindows();
    return forms::window<F>(name);
}

}  // namespace

Form1* form1()
{
    return instance<Form1>("Form1");
}
Form2* form2()
{
    return instance<Form2>("Form2");
}
Form3* form3()
{
    return instance<Form3>("Form3");
}
Form4* form4()
{
    return instance<Form4>("Form4");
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
    QApplication::setApplicationVersion(QStringLiteral(QUELBRANO_VERSION));
    QApplication::setWindowIcon(iconGroup(QStringLiteral(":/icons/quelbrano.ico")));
    // The name of the installed desktop entry, so the desktop shows the
    // windows with the menu entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELBRANO_APP_ID));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's own colours for whatever the windows leave to the style (the
    // faces of option buttons and check boxes, scroll bars), not the desktop's.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // The program ends by its exit buttons, or when the pupil closes the last
    // window on the screen; a window merely hidden never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    {
        // The start window is mapped before the fonts are registered.
        const forms::FontsRegisteredAfter later;
        form1()->show();
    }
    // The faces the other windows draw in, in the order the pupil meets
    // them, made ready while the pupil reads the start window.
    forms::prepareFaces(form1(), {// The second window.
                                  {"MS Sans Serif", 12, forms::Bold},
                                  {"MS Sans Serif", 13.5, forms::Bold},
                                  {"MS Sans Serif", 13.5, forms::Regular},
                                  {"MS Sans Serif", 18, forms::Bold},
                                  {"MS Sans Serif", 9.75, forms::Bold},
                                  {"MS Sans Serif", 8.25, forms::Regular},
                                  // The third.
                                  {"@Arial Unicode MS", 14.25, forms::Bold},
                                  {"@Arial Unicode MS", 15.75, forms::Bold},
                                  {"Franklin Gothic Medium", 12, forms::Bold},
                                  {"Franklin Gothic Medium", 14.25, forms::Bold},
                                  {"Franklin Gothic Medium Cond", 9.75, forms::Bold},
                                  {"Franklin Gothic Medium Cond", 12, forms::Bold},
                                  {"Franklin Gothic Medium Cond", 14.25, forms::Bold},
                                  // The evaluation's questions; its marks and its
                                  // grade, a few large letters, are left to the
                                  // first paint that shows them.
                                  {"MS Sans Serif", 8.25, forms::Bold}});
}

}  // namespace app
