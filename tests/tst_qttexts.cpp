// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts read in Spanish whatever the machine's locale; CTest runs
// this test under LANG=C and under LANG=en_US.UTF-8.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "lessons/form1.h"
#include "support.h"

class TestQtTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(support::startProgram()); }
    void cleanup() { support::endProgram(); }

    void contextMenuOfALessonTextIsSpanish()
    {
        QVERIFY2(QLocale::system().language() != QLocale::Spanish, "the test runs under a locale that is not Spanish");
        QTextEdit* text = support::control<QTextEdit>(app::form1(), "Text1");
        QVERIFY(text);
        const QPoint at = text->viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, text->viewport()->mapToGlobal(at));
        QApplication::sendEvent(text->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList actions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                actions << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        menu->close();
        QCOMPARE(actions, QStringList({"Copiar", "Seleccionar todo"}));
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
