// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding the pictures of the image boxes to the size they are drawn at, on
// threads kept for the pictures. A JPEG with a restart marker after every row
// of blocks (as tools/render-pictures writes them) is decoded in bands of
// rows on several threads at once, to the very pixels Qt's JPEG reader gives.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>

namespace forms {

// A picture (a file, or a file of the resources) decoded to a size in device
// pixels; a null image when it cannot be decoded. Where it is at least twice
// that size, the JPEG decoder scales it while it decodes, as far as it can;
// the rest of the way it is scaled smoothly. Decoded on the picture threads.
std::future<QImage> decodePictureOnThread(const QString& file, QSize size);

// The same, waited for.
QImage decodePicture(const QString& file, QSize size);

// Whether a JPEG can be decoded in bands: one sequential scan of its colour
// channels, with a restart marker after every row of blocks.
bool decodesInBands(const QByteArray& jpeg);

}  // namespace forms
