// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide services of the windows: the modal message box and the end
// of the program.

#include <QObject>
#include <QString>

namespace forms {

// Shows the text in a modal box with an OK button alone and no icon, titled
// with the application's title, and waits until the pupil dismisses it.
void messageBox(const QString& text);

// Ends the program at once: every window, hidden ones too, is closed, and
// Program::ended() tells main() to leave the event loop, so no further event
// runs.
void endProgram();

class Program : public QObject {
    Q_OBJECT
public:
    static Program& instance();
Q_SIGNALS:
    void ended();
};

}  // namespace forms
