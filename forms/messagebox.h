// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: a text and one "Aceptar" button, no icon, titled
// with the application's title, modal. It looks and behaves as Qt's
// QMessageBox does with such a text and button: the same size and place on the
// screen, the text broken into the same lines, the same keys, an alert for a
// screen reader. Unlike QMessageBox, which lays its text out dozens of times
// while it fits the box to it, it measures the text once, lays it out in a
// document of its own once, for its height, and draws it from that document.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace forms {

class MessageBox : public QDialog {
    Q_OBJECT
public:
    MessageBox(const QString& title, const QString& text);

    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;
#ifdef Q_OS_WIN
    void keyPressEvent(QKeyEvent* event) override;
#endif

private:
    QLabel* label_;
    QDialogButtonBox* buttons_;
    QPushButton* button_;

    void place();
};

}  // namespace forms
