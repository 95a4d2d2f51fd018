// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/icon.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QtEndian>
#include <algorithm>
#include <utility>

namespace app {

namespace {

// Decodes the images of an icon group by hand and gathers them into one QIcon. iconGroup loads the
// whole file, walks its 16-byte directory entries and passes each image's bytes to bitmap, which
// checks every size before it decodes. An image bitmap turns down comes back null and is skipped,
// while a bad group header gives an empty icon. word and dword check no bounds, so their callers
// do that first.
quint16 word(const uchar* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 dword(const uchar* p)
{
    return qFromLittleEndian<quint32>(p);
}

// One image of the group: a device-independent bitmap of 1, 4 or 8 bits a
// pixel, rows from the bottom up, then its mask of one bit a pixel, where a
// set bit is a transparent pixel.
QImage bitmap(const uchar* data, qint64 size, int* bits)
{
    if (size < 40 || dword(data) != 40)
        return {};
    const qint32 width = qint32(dword(data + 4));
    const qint32 height = qint32(dword(data + 8)) / 2;  // the picture and its mask
    const int depth = word(data + 14);
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || dword(data + 16) != 0 ||
        (depth != 1 && depth != 4 && depth != 8))
        return {};
    // A count of zero means the full palette, so 16 colours at 4 bits.
    const quint32 colours = dword(data + 32) ? dword(data + 32) : 1u << depth;
    if (colours > (1u << depth))
        return {};
    // Rows are padded to whole 4-byte units: 17 pixels at 4 bits are 68 bits, so 12 bytes, and
    // their mask row takes 4.
    const qint64 rowBytes = ((qint64(width) * depth + 31) / 32) * 4;
    const qint64 maskBytes = ((qint64(width) + 31) / 32) * 4;
    const qint64 palette = 40, pixels = palette + 4 * qint64(colours), mask = pixels + rowBytes * height;
    // The loops below read without further checks and rely on this one.
    if (mask + maskBytes * height > size)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = data + pixels + rowBytes * (height - 1 - y);
        const uchar* maskRow = data + mask + maskBytes * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const int shift = 8 - depth - (x * depth) % 8;
            const quint32 index = (row[x * depth / 8] >> shift) & ((1u << depth) - 1);
            // A palette may be shorter than the depth allows, so a larger index takes its last
            // colour.
            const uchar* c = data + palette + 4 * qMin(index, colours - 1);
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            out[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(c[2], c[1], c[0]);
        }
    }
    *bits = depth;
    return image;
}

}  // namespace

QIcon iconGroup(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray ico = f.readAll();
    const auto* data = reinterpret_cast<const uchar*>(ico.constData());
    const qint64 size = ico.size();
    if (size < 6 || word(data) != 0 || word(data + 2) != 1)
        return {};
    const int count = word(data + 4);
    if (6 + 16 * qint64(count) > size)
        return {};
    // The image of the most colours of each size, in the order the sizes come.
    QList<std::pair<QImage, int>> best;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = data + 6 + 16 * i;
        const quint32 length = dword(entry + 8), offset = dword(entry + 12);
        // The offset is tested first, so the subtraction cannot wrap below zero.
        if (offset >= quint64(size) || length > quint64(size) - offset)
            continue;
        int bits = 0;
        const QImage image = bitmap(data + offset, length, &bits);
        if (image.isNull())
            continue;
        auto same =
            std::find_if(best.begin(), best.end(), [&](const auto& b) { return b.first.size() == image.size(); });
        // On equal depth the earlier image stays.
        if (same == best.end())
            best.append({image, bits});
        else if (bits > same->second)
            *same = {image, bits};
    }
    QIcon icon;
    for (const auto& [image, bits] : best)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace app
