// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets: every object in the accessible tree of each
// window and page has a name, but decoration: outlines and lines, which the
// tree shows as separators, and the plain widgets inside Qt's scrolling text
// boxes (the text's surface and the scroll bars' holders), which a screen
// reader passes over.

#include <QAccessible>

#include "evaluation/form4.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"
#include "support.h"

namespace {

// Tests the names, roles and text interfaces that the program's windows offer through QAccessible.
// Helpers fetch a window by name, find a control in it and query its interface; one of them goes
// through a whole tree and gathers its findings in a Walk. The data functions list windows and
// controls with the expected results, and the test of the same name runs once for each row. Every
// run starts the program anew and ends it afterwards, so no test relies on what another has
// clicked.
struct Walk {
    int objects = 0;
    QStringList unnamed;
};

// Gives one line for the failure message. An interface need not have a QObject behind it; then the
// name and class stay empty and the role number alone identifies it.
QString describe(QAccessibleInterface* iface)
{
    QObject* o = iface->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(o ? o->objectName() : QString(), o ? QString::fromLatin1(o->metaObject()->className()) : QString())
        .arg(int(iface->role()));
}

// Tells which objects may go without a name. The comparison of meta-objects is exact, so a widget
// class with a meta-object of its own still needs a name, and so does a plain widget that can take
// the focus. The check of o has to come before its use.
bool decoration(QAccessibleInterface* iface)
{
    if (iface->role() == QAccessible::Separator)
        return true;
    QObject* o = iface->object();
    return iface->role() == QAccessible::Client && o && o->metaObject() == &QWidget::staticMetaObject &&
           !static_cast<QWidget*>(o)->focusPolicy();
}

// Goes depth first and counts every object, decoration included. A name of spaces alone counts as
// missing because it is trimmed first. The children of decoration are visited too, so an unnamed
// control inside it is still found. The first interface must not be null.
void walk(QAccessibleInterface* iface, Walk& seen)
{
    ++seen.objects;
    if (!decoration(iface) && iface->text(QAccessible::Name).trimmed().isEmpty())
        seen.unnamed << describe(iface);
    // A null child is passed over, so the recursion receives valid interfaces only.
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            walk(child, seen);
}

// An empty control name stands for the window itself, which lets one data table hold both. For an
// unknown name support::control has already failed the test, and null is returned.
QAccessibleInterface* accessible(QWidget* window, const char* control)
{
    QWidget* w = *control ? support::control(window, control) : window;
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// Without an interface the name is empty, so the caller's comparison fails instead of the test
// crashing.
QString name(QWidget* window, const char* control)
{
    QAccessibleInterface* iface = accessible(window, control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Fetches a window, with Form4 as the answer to any name but the first three. The reply to a
// message box is armed beforehand, because a modal box opened while the window is being made would
// hold up the call until someone pressed its button. The casts give the branches one common type.
QWidget* window(const QString& name)
{
    support::MessageBoxSeen ignored;
    support::answerNextMessageBox(&ignored);
    return name == "Form1"   ? static_cast<QWidget*>(app::form1())
           : name == "Form2" ? static_cast<QWidget*>(app::form2())
           : name == "Form3" ? static_cast<QWidget*>(app::form3())
                             : static_cast<QWidget*>(app::form4());
}

}  // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, and cleanup after it, also
    // when the test has failed.
    void init() { QVERIFY(support::startProgram()); }
    void cleanup() { support::endProgram(); }

    // An empty page means the window as it first opens; otherwise it is the name of the panel to
    // make visible.
    void everyObjectHasANameButDecoration_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::newRow("Form1 main page") << "Form1"
                                         << "";
        QTest::newRow("Form1 inner panel") << "Form1"
                                           << "Capabrevantil";
        QTest::newRow("Form2 main page") << "Form2"
                                         << "";
        QTest::newRow("Form2 inner panel") << "Form2"
                                           << "Capa1";
        QTest::newRow("Form3 main page") << "Form3"
                                         << "";
        QTest::newRow("Form3 inner panel") << "Form3"
                                           << "Capagondalbe";
        QTest::newRow("Form4") << "Form4"
                               << "";
    }

    void everyObjectHasANameButDecoration()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        // The fetched variable hides the function of the same name, so the function needs the
        // leading colons.
        QWidget* w = ::window(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The panel is made visible directly, without the buttons that lead to it, so this test
        // does not depend on the click handlers.
        if (!page.isEmpty())
            support::control(w, qPrintable(page))->setVisible(true);
        Walk seen;
        walk(QAccessible::queryAccessibleInterface(w), seen);
        // Guards against an empty pass: a tree that held little more than the window would have no
        // unnamed objects either.
        QVERIFY2(seen.objects > 20, qPrintable(QString::number(seen.objects)));
        QVERIFY2(seen.unnamed.isEmpty(), qPrintable(seen.unnamed.join(QLatin1String("\n"))));
    }

    // Names and roles taken from what the pupil sees beside or on the control.
    void namesComeFromWhatThePupilSees_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The role column is an int, so the roles are converted once here and the rows stay short.
        const int text = QAccessible::EditableText, group = QAccessible::Grouping, picture = QAccessible::Graphic,
                  label = QAccessible::StaticText;
        QTest::newRow("window by its caption") << "Form4"
                                               << "" << int(QAccessible::Window) << "EVALUACIÓN";
        QTest::newRow("lesson text by its heading")
            << "Form1"
            << "Text1" << text << "Cuáles fueron las reformas de medio siglo (1850)";
        QTest::newRow("lesson text of a panel") << "Form3"
                                                << "Text4" << text << "El gobierno de Gondalbe (1841-1845)";
        // Text3 is hidden on a new Form3, and this test shows no window: the name has to be there
        // before the pupil opens the questions.
        QTest::newRow("hidden questions") << "Form3"
                                          << "Text3" << text << "Preguntas de monitoreo";
        QTest::newRow("frame by its caption") << "Form1"
                                              << "Frame1" << group << "Preguntas de monitoreo";
        QTest::newRow("inner panel by its caption")
            << "Form1"
            << "Capabrevantil" << group << "Relaciones con la historia y la cultura";
        QTest::newRow("picture by its tooltip") << "Form1"
                                                << "Image5" << picture << "Ferrocarril de Panamá";
        QTest::newRow("picture without tooltip") << "Form2"
                                                 << "Image2" << picture << "Escudo de los Estados Unidos de Colombia";
        QTest::newRow("question frame by its question")
            << "Form4"
            << "Frame3" << group << "1. Es característico de los gobiernos conservadores";
        QTest::newRow("matching box") << "Form4"
                                      << "Text1" << text << "Brevantil, casilla 1";
        QTest::newRow("last matching box") << "Form4"
                                           << "Text5" << text << "Trevinal, casilla 5";
        QTest::newRow("RC") << "Form4"
                            << "RC" << text << "RESPUESTAS CORRECTAS:";
        QTest::newRow("pr") << "Form4"
                            << "pr" << text << "PORCENTAJE";
        QTest::newRow("mark O") << "Form4"
                                << "P3C" << label << "Correcta";
        QTest::newRow("mark X") << "Form4"
                                << "P10I" << label << "Incorrecta";
        // Before grading, a score label is named by what it is for; namesFollowTheirControls
        // checks that the name becomes the score afterwards.
        QTest::newRow("score before grading") << "Form4"
                                              << "Label38" << label << "Respuestas correctas de apareamiento";
        QTest::newRow("verdict before grading") << "Form4"
                                                << "Label42" << label << "Concepto";
        // Separators are expected to have an empty name, the case that decoration() lets through.
        QTest::newRow("outline") << "Form1"
                                 << "Shape1" << int(QAccessible::Separator) << "";
        QTest::newRow("line") << "Form4"
                              << "Line2" << int(QAccessible::Separator) << "";
    }

    void namesComeFromWhatThePupilSees()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QAccessibleInterface* iface = accessible(::window(window), qPrintable(control));
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // Collects the radio buttons among the direct children of the group and skips its other
    // children. The names are sorted, so the order of the children does not matter, but a missing
    // or extra option fails.
    void questionGroupHoldsItsOptions()
    {
        QAccessibleInterface* group = accessible(::window("Form4"), "Frame3");
        QVERIFY(group);
        QStringList options;
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->role() == QAccessible::RadioButton)
                options << group->child(i)->text(QAccessible::Name);
        options.sort();
        QCOMPARE(options, QStringList({"Libertad de cultos", "Libertad de prensa",
                                       "Valoración  excesiva de la iglesia católica"}));
    }

    // A matching box is read and edited through the text interfaces over its
    // whole line.
    void aMatchingBoxIsReadAndEditedAsText()
    {
        auto* evaluation = static_cast<Form4*>(::window("Form4"));
        evaluation->show();
        QVERIFY(QTest::qWaitForWindowExposed(evaluation));
        forms::LineBox* box = evaluation->Text2;
        // Typing "12" and then Backspace leaves "1", the value that the interface has to report.
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Backspace);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface->state().editable);
        QCOMPARE(iface->text(QAccessible::Value), QString("1"));
        QAccessibleTextInterface* text = iface->textInterface();
        QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
        QVERIFY(text && editable);
        // Inserting 1000 sevens after the "1" gives 1001 characters. The end of a range is
        // exclusive, so 999 to 1001 is the last two, "77", and 0 to 2 is "17".
        editable->insertText(1, QString(1000, QLatin1Char('7')));
        QCOMPARE(text->characterCount(), 1001);
        QCOMPARE(text->text(999, 1001), QString("77"));
        text->setSelection(0, 0, 2);
        QCOMPARE(box->selectedText(), QString("17"));
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(QList<int>({start, end}), QList<int>({0, 2}));
        // Position 1001 is behind the last character, whose own index is 1000.
        text->setCursorPosition(1001);
        QCOMPARE(box->cursorPosition(), 1001);
        QVERIFY(!text->characterRect(1000).isEmpty());
        // Replaces the whole line, which shows that the range may reach from the first character
        // to the very end.
        editable->replaceText(0, 1001, "3");
        QCOMPARE(box->text(), QString("3"));
    }

    // The instructions box is an alert, named by its title, its text said
    // as its value and again by the text itself; its button by its caption.
    void messageBoxIsAnAlert()
    {
        // Stays -1 if no box comes up, so the comparison of roles fails.
        int role = -1;
        QString title, value;
        QStringList children;  // the buttons and texts inside, by role and name
        // Armed before the box opens, because messageBox returns only after the box is answered.
        // The locals captured by reference are therefore still alive when this runs.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            role = iface->role();
            title = iface->text(QAccessible::Name);
            value = iface->text(QAccessible::Value);
            // Goes through the tree with a stack instead of recursion and records buttons and
            // static texts at any depth below the box.
            QList<QAccessibleInterface*> stack{iface};
            while (!stack.isEmpty()) {
                QAccessibleInterface* i = stack.takeLast();
                for (int c = 0; c < i->childCount(); ++c) {
                    QAccessibleInterface* child = i->child(c);
                    if (child->role() == QAccessible::PushButton || child->role() == QAccessible::StaticText)
                        children << QStringLiteral("%1 %2").arg(int(child->role())).arg(child->text(QAccessible::Name));
                    stack << child;
                }
            }
            // Comes last, since the click closes the box whose interfaces are read above.
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        forms::messageBox("texto");
        QCOMPARE(role, int(QAccessible::AlertMessage));
        QCOMPARE(title, QString("Quelbrano1"));
        QCOMPARE(value, QString("texto"));
        QStringList expected{QStringLiteral("%1 Aceptar").arg(int(QAccessible::PushButton)),
                             QStringLiteral("%1 texto").arg(int(QAccessible::StaticText))};
        expected.sort();
        // The stack visits the children in an order of its own, so both lists are sorted before
        // they are compared. The match is exact: one button and one text, no more.
        children.sort();
        QCOMPARE(children, expected);
    }

    // A name follows what the control shows when a handler changes it.
    void namesFollowTheirControls()
    {
        Form2* second = app::form2();
        second->show();
        support::click(second->Command2);  // "CONTINUAR": the inner panel
        // Command7 is in the panel that the click before has opened; its handler changes Image5,
        // and the name has to change with it.
        support::click(support::control(second, "Command7"));
        QCOMPARE(name(second, "Image5"), QString("Iglesia de San Francisco, en Cali"));

        auto* evaluation = static_cast<Form4*>(::window("Form4"));
        evaluation->show();
        // Nothing has been answered, so grading gives 0 out of 5.
        support::click(evaluation->validar);
        QCOMPARE(name(evaluation, "Label38"), QString("0"));
        QCOMPARE(name(evaluation, "Label39"), QString("/5"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
