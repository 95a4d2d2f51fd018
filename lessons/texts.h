// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The long lesson texts, one a text box, kept in assets/texts/ as plain text
// files so that a teacher can read and correct them.

#include <QString>

namespace lessons {

// The lesson text of that name (assets/texts/<name>.txt), as stored: UTF-8
// with CR LF line ends.
QString text(const char* name);

}  // namespace lessons
