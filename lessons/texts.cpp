// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/texts.h"

#include <QFile>

namespace lessons {

// Reads a Qt resource without text mode, so the stored line ends reach the caller unchanged.
QString text(const char* name)
{
    QFile file(QStringLiteral(":/texts/%1.txt").arg(QString::fromLatin1(name)));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

}  // namespace lessons
