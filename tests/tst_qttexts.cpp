// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts read in Spanish whatever the machine's locale; CTest runs
// this test under LANG=C and under LANG=en_US.UTF-8.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "support.h"

namespace {

// The entries of the context menu the control opens at its centre, as the
// pupil reads them (with the shortcut after a tab), and which are enabled.
QStringList contextMenu(QWidget* w, QStringList* enabled = nullptr)
{
    const QPoint at = w->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList actions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) {
            actions << a->text().remove(QLatin1Char('&'));
            if (enabled && a->isEnabled())
                *enabled << actions.last().section(QLatin1Char('\t'), 0, 0);
        }
    menu->close();
    return actions;
}

}  // namespace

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

    // A matching box offers what QLineEdit offers, enabled as it enables it.
    void contextMenuOfAMatchingBoxIsSpanish()
    {
        support::MessageBoxSeen seen;
        support::answerNextMessageBox(&seen);
        Form4* w = app::form4();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The shortcuts of the offscreen platform's keys (Windows' own).
        const QStringList entries{"Deshacer\tControl+Z",        "Rehacer\tControl+Y", "Cortar\tControl+X",
                                  "Copiar\tControl+C",          "Pegar\tControl+V",   "Borrar",
                                  "Seleccionar todo\tControl+A"};
        QApplication::clipboard()->clear();
        QStringList enabled;
        QCOMPARE(contextMenu(w->Text2, &enabled), entries);
        QCOMPARE(enabled, QStringList());
        w->Text2->setFocus();
        QTest::keyClicks(w->Text2, "12");
        QTest::keyClick(w->Text2, Qt::Key_Left, Qt::ShiftModifier);
        QApplication::clipboard()->setText("3");
        enabled.clear();
        QCOMPARE(contextMenu(w->Text2, &enabled), entries);
        QCOMPARE(enabled, QStringList({"Deshacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}));
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
