// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader meets in the windows. Qt's own controls (buttons,
// option buttons, text boxes) are named by their captions, or by the name set
// below; the program's own control kinds get these roles and names:
//
//   Frame     a group named by its caption; a frame without caption by the
//             name its definition gives (nameBy, below);
//   ImageBox  a picture named by its tooltip, or where it has none by the few
//             words of what it shows that its definition gives;
//   Label     static text named by its caption, or by the name its
//             definition gives for what the caption stands for (a mark "O"
//             is "Correcta"); while its caption is empty, by what it will show;
//   LineBox   editable text named by the name its window sets (nameBy,
//             below), its line as its value, read and edited as text;
//   Shape, Line  decoration: separators, which a screen reader passes over.

#include <QString>

class QWidget;

namespace forms {

// Makes the program's control kinds known to Qt's accessibility; done once,
// before the first window is built.
void installAccessibility();

// Names the control `control` of the window by the caption of the label
// `label` beside it or over it, as the pupil reads it (blanks and line ends
// folded into one blank); `format` may add to it ("%1, casilla 1").
void nameBy(QWidget* window, const char* control, const char* label, const QString& format = QStringLiteral("%1"));

}  // namespace forms
