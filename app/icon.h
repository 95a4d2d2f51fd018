// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's window icon, read from its icon group.

#include <QIcon>
#include <QString>

namespace app {

// The images of an icon group (.ico) whose images are bitmaps of at most 256
// colours, as Qt's own reader gives them, keeping for each size the image of
// the most colours. The group is read by the program itself, without looking
// for Qt's image plugins, which the start of the program need not wait for.
// An image the group does not hold as such a bitmap is left out.
QIcon iconGroup(const QString& file);

}  // namespace app
