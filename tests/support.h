// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GUI tests share: starting the program as main() does, ending it
// between tests, finding controls by name and answering the message box as a
// pupil would.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/windows.h"
#include "forms/program.h"
#include "forms/units.h"

namespace support {

// Starts the program as main() does; true once the start window is on the screen.
inline bool startProgram()
{
    app::start();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible())
            return QTest::qWaitForWindowExposed(w);
    return false;
}

// Ends the program and lets the windows go, so the next test starts afresh.
inline void endProgram()
{
    forms::endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control of that name in the window; where there is none, the test
// fails here (and the null pointer returned stops it at its next use).
template <class T = QWidget>
T* control(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c) {
        const QByteArray message = "no control " + QByteArray(name) + " in " + window->objectName().toLatin1();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return c;
}

// The caption of the button or the label of that name in the container, or
// else the control's tooltip (a picture's), is the text.
inline void verifyCaptionOrTooltip(QWidget* container, const QString& name, const QString& text)
{
    QWidget* c = control(container, qPrintable(name));
    QVERIFY(c);
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        QCOMPARE(b->text(), text);
    else if (auto* l = qobject_cast<QLabel*>(c))
        QCOMPARE(l->text(), text);
    else
        QCOMPARE(c->toolTip(), text);
}

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// True when keys typed into the (locked) text box change nothing.
inline bool takesNoTyping(QTextEdit* t)
{
    const QString before = t->toPlainText();
    t->setFocus();
    QTest::keyClicks(t, "abc");
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Delete);
    QTest::keyClick(t, Qt::Key_Return);
    return t->toPlainText() == before;
}

// A lesson text split at its CR LF line ends; the text's last line end leaves
// an empty entry at the end.
inline QStringList lines(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

// The encoding of a JPEG file as its first frame header says it:
// 0xC0 baseline, 0xC2 progressive, 0 none found.
inline int jpegFrameKind(const QByteArray& data)
{
    qsizetype i = 2;  // after the start-of-image marker
    while (i + 4 <= data.size() && quint8(data[i]) == 0xFF) {
        const quint8 marker = quint8(data[i + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        i += 2 + (quint8(data[i + 2]) << 8 | quint8(data[i + 3]));
    }
    return 0;
}

constexpr int Baseline = 0xC0;
constexpr int Progressive = 0xC2;

// The picture of that name in assets/pictures decodes to its size, stored in
// the form given (Baseline or Progressive).
inline void verifyPicture(const QString& name, QSize size, int form)
{
    QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    const QByteArray data = file.readAll();
    QCOMPARE(QImage::fromData(data, "JPEG").size(), size);
    QCOMPARE(jpegFrameKind(data), form);
}

// The pixel that the pupil sees at a place of a window, in twips from its
// top-left corner.
inline QColor pixel(QWidget* w, int xTwips, int yTwips)
{
    return w->grab().toImage().pixelColor(forms::px(xTwips), forms::px(yTwips));
}

// What the screen shows of a window, and the window as it paints itself now,
// in one format to compare.
inline QImage onScreen(QWidget* w)
{
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage drawn(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The program's windows that are on the screen, by name.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<forms::Window*>(w))
            names << w->objectName();
    names.sort();
    return names;
}

// What the pupil saw of a message box, answered as soon as it shows.
struct MessageBoxSeen {
    bool shown = false;
    QString title, text, button;
    QStringList windowsBehind;
};

// Arms an answer to the next modal box: when it comes up, it is read and its
// button pressed, as a pupil would.
inline void answerNextMessageBox(MessageBoxSeen* seen)
{
    QTimer::singleShot(0, [seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen->shown = true;
        seen->title = box->windowTitle();
        const QList<QLabel*> texts = box->findChildren<QLabel*>();
        seen->text = texts.size() == 1 ? texts.first()->text() : QString();
        seen->windowsBehind = visibleWindows();
        const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        QPushButton* ok = buttons.size() == 1 ? buttons.first() : nullptr;
        seen->button = ok ? ok->text() : QString();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

}  // namespace support
