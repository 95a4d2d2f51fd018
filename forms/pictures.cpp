// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/pictures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QResource>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/smoothscale.h"

namespace forms {

namespace {

// The pictures are decoded on threads of their own and handed to the main
// thread. glibc's malloc raises its threshold for giving large blocks a
// mapping of their own each time such a block is freed, so that later
// pictures, and the decoder's full-size images freed on those threads, would
// stay in the threads' arenas. A fixed threshold gives each picture a mapping
// that is returned when it is freed.
void keepLargeBlocksApart()
{
#ifdef __GLIBC__
    static const bool set = mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Q_UNUSED(set);
#endif
}

// The threads that decode pictures, kept from one picture to the next so
// that a picture shown does not wait for a thread to be started. They are
// few, since each keeps a heap of small blocks of its own; a picture is
// decoded in bands on as many of them as it has bands, and none of them ever
// waits for another.
QThreadPool& pictureThreads()
{
    static QThreadPool* const threads = [] {
        static QThreadPool pool;
        pool.setExpiryTimeout(-1);
        pool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 4));
        return &pool;
    }();
    return *threads;
}

quint16 bigEndian16(const uchar* p)
{
    return quint16(p[0] << 8 | p[1]);
}

// A baseline JPEG read as far as decoding it in bands needs: the bytes up to
// its scan's data, where its height is written in them, and where the data of
// each row of blocks starts (after the restart marker that ends the row above).
struct Rows {
    int width = 0, height = 0;
    int rowHeight = 0;        // pixels in a row of blocks
    int channels = 0;         // 1 (grey) or 3 (colour)
    qsizetype header = 0;     // bytes before the scan's data
    qsizetype heightAt = 0;   // offset of the frame's height
    QList<qsizetype> starts;  // of each row's data
    qsizetype end = 0;        // of the marker that ends the picture
};

// Reads the rows of a JPEG; false when it cannot be decoded in bands.
bool findRows(const QByteArray& jpeg, Rows& rows)
{
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return false;
    int maxH = 0, maxV = 0, interval = 0;
    bool frame = false;
    qsizetype i = 2;
    for (;;) {
        if (i + 4 > n || d[i] != 0xFF)
            return false;
        const uchar marker = d[i + 1];
        if (marker == 0xFF) {  // a fill byte
            ++i;
            continue;
        }
        const int length = bigEndian16(d + i + 2);
        if (length < 2 || i + 2 + length > n)
            return false;
        const uchar* s = d + i + 4;
        const int payload = length - 2;
        if (marker == 0xC0 || marker == 0xC1) {  // sequential, Huffman-coded
            if (frame || payload < 6)
                return false;
            rows.heightAt = i + 5;
            rows.height = bigEndian16(s + 1);
            rows.width = bigEndian16(s + 3);
            rows.channels = s[5];
            if ((rows.channels != 1 && rows.channels != 3) || payload < 6 + 3 * rows.channels)
                return false;
            for (int c = 0; c < rows.channels; ++c) {
                maxH = qMax(maxH, s[7 + 3 * c] >> 4);
                maxV = qMax(maxV, s[7 + 3 * c] & 15);
            }
            // A grey picture's blocks are its rows' only unit when unsampled.
            if (rows.channels == 1 && (maxH != 1 || maxV != 1))
                return false;
            frame = true;
        } else if (marker >= 0xC2 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
            return false;  // progressive, lossless, hierarchical or arithmetic-coded
        } else if (marker == 0xDD) {
            if (payload < 2)
                return false;
            interval = bigEndian16(s);
        } else if (marker == 0xDA) {
            if (!frame || payload < 1 || s[0] != rows.channels)
                return false;  // one scan of every channel
            i += 2 + length;
            break;
        } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) {
            return false;
        }
        i += 2 + length;
    }
    if (rows.width <= 0 || rows.height <= 0 || maxH < 1 || maxH > 4 || maxV < 1 || maxV > 4)
        return false;
    const int blocksPerRow = (rows.width + 8 * maxH - 1) / (8 * maxH);
    rows.rowHeight = 8 * maxV;
    const int count = (rows.height + rows.rowHeight - 1) / rows.rowHeight;
    if (interval != blocksPerRow || count < 2)
        return false;
    rows.header = i;
    rows.starts = {i};
    // The scan's data: a restart marker after every row but the last, in
    // turn RST0 to RST7, then the end of the picture.
    for (qsizetype p = i;;) {
        const void* ff = std::memchr(d + p, 0xFF, size_t(n - p));
        if (!ff)
            return false;
        p = static_cast<const uchar*>(ff) - d;
        if (p + 1 >= n)
            return false;
        const uchar m = d[p + 1];
        if (m == 0x00) {  // a stuffed 0xFF of the data
            p += 2;
        } else if (m == 0xFF) {
            p += 1;
        } else if (m >= 0xD0 && m <= 0xD7 && m == 0xD0 + (rows.starts.size() - 1) % 8) {
            p += 2;
            rows.starts.append(p);
        } else if (m == 0xD9) {
            rows.end = p;
            break;
        } else {
            return false;
        }
    }
    return rows.starts.size() == count;
}

// A JPEG of the rows of blocks [first, last) alone, declared `height` pixels
// high: the header, the rows' data, their restart markers numbered from RST0.
QByteArray bandOf(const QByteArray& jpeg, const Rows& rows, int first, int last, int height)
{
    const qsizetype from = rows.starts[first];
    const qsizetype to = last < rows.starts.size() ? rows.starts[last] - 2 : rows.end;
    QByteArray band;
    band.reserve(rows.header + (to - from) + 2);
    band.append(jpeg.constData(), rows.header);
    band[rows.heightAt] = char(height >> 8);
    band[rows.heightAt + 1] = char(height & 0xFF);
    band.append(jpeg.constData() + from, to - from);
    for (int r = first + 1; r < last; ++r)
        band[rows.header + rows.starts[r] - 1 - from] = char(0xD0 + (r - first - 1) % 8);
    band.append("\xFF\xD9", 2);
    return band;
}

// The rows of an image that bands are decoded into, each into its own rows.
struct Target {
    uchar* bits;
    int width, height;
    qsizetype bytesPerLine;
    QImage::Format format;
};

// Decodes the rows of blocks [first, last) of the picture, scaled down by
// `scale` (1, 2, 4 or 8) while decoding, into their rows of the image. The band
// is decoded from a row of blocks above it to one below it, where there are
// such rows, and keeps only its own: the colours of a row are drawn from the
// rows beside it.
bool decodeBand(const QByteArray& jpeg, const Rows& rows, int first, int last, int scale, const Target& image)
{
    const int count = int(rows.starts.size());
    const int from = qMax(0, first - 1), to = qMin(count, last + 1);
    const int top = first * rows.rowHeight;
    // The last band's height rounded up to whole rows of the scaled picture,
    // from the blocks' padding below the picture, as the whole picture's last
    // row is decoded.
    const int own = (qMin(rows.height, last * rows.rowHeight) - top + scale - 1) / scale * scale;
    const int above = (first - from) * rows.rowHeight;
    const int height = qMin(qMax(rows.height, top + own), to * rows.rowHeight) - from * rows.rowHeight;
    const int y = top / scale;
    if (above + own > height || height > 0xFFFF || y + own / scale > image.height)
        return false;
    QByteArray band = bandOf(jpeg, rows, from, to, height);
    QBuffer buffer(&band);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setClipRect(QRect(0, above, rows.width, own));
    if (scale > 1)
        reader.setScaledSize(QSize(rows.width / scale, own / scale));
    // The reader decodes into an image of the band's size and format in place.
    uchar* const bits = image.bits + y * image.bytesPerLine;
    QImage part(bits, image.width, own / scale, image.bytesPerLine, image.format);
    return reader.read(&part) && part.constBits() == bits;
}

// A picture to decode in bands: its rows of blocks, the scale it is decoded
// at, the image its bands are decoded into and how many bands it has.
struct Bands {
    QByteArray jpeg;
    Rows rows;
    int scale = 1;
    QImage image;
    Target target = {};
    int count = 0;
    // Where the picture is shrunk to its size, its bands are scaled as they
    // are decoded: the rows of the scaled picture drawn from one band alone
    // by that band's thread, those drawn from two bands by the thread of the
    // band done second. Rows [edges[2b], edges[2b + 1]) are drawn from band b
    // alone, rows [edges[2b + 1], edges[2b + 2]) from bands b and b + 1.
    std::unique_ptr<SmoothScale> shrink;
    QImage scaled;
    uchar* scaledBits = nullptr;
    std::vector<int> edges;
    std::unique_ptr<QAtomicInt[]> acrossLeft;  // bands of the two still to be decoded

    bool decode(int band) const
    {
        const int blocks = int(rows.starts.size());
        return decodeBand(jpeg, rows, blocks * band / count, blocks * (band + 1) / count, scale, target);
    }
};

// Plans the bands of the picture; false when it cannot be decoded in bands.
bool planBands(Bands& bands, QSize size)
{
    Rows& rows = bands.rows;
    if (!findRows(bands.jpeg, rows))
        return false;
    // Qt's JPEG reader scales while decoding by a number of eighths; bands are
    // decoded at one over a power of two, which must divide the width.
    int scale = 1;
    if (rows.width >= 2 * size.width() && rows.height >= 2 * size.height()) {
        const qreal f = qMin(qreal(rows.width) / size.width(), qreal(rows.height) / size.height());
        const int eighths = qBound(1, qCeil(8 / f), 8);
        if (eighths != 1 && eighths != 2 && eighths != 4)
            return false;
        scale = 8 / eighths;
    }
    if (rows.width % scale != 0)
        return false;
    QImage& image = bands.image;
    image = QImage((rows.width + scale - 1) / scale, (rows.height + scale - 1) / scale,
                   rows.channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    bands.scale = scale;
    bands.target = {image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()};
    // A band of at least six rows of blocks, on as many threads as there are.
    bands.count = qBound(1, int(rows.starts.size()) / 6, pictureThreads().maxThreadCount());
    return true;
}

// Whether the decoded picture is scaled to its size by the program's own
// smooth scale (shrunk, at least one way, in colour) rather than by Qt's.
bool shrunkOurselves(const QImage& image, QSize size)
{
    return image.size() != size && image.format() == QImage::Format_RGB32 && SmoothScale::covers(image.size(), size);
}

// Plans the scale of the picture's bands as they are decoded, where the
// picture is shrunk to its size and no row of the scaled picture is drawn
// from more than two bands; otherwise the picture is scaled once decoded.
void planScaleInBands(Bands& bands, QSize size)
{
    const QImage& image = bands.image;
    if (!shrunkOurselves(image, size))
        return;
    auto shrink = std::make_unique<SmoothScale>(image.size(), size);
    const int blocks = int(bands.rows.starts.size());
    const int count = bands.count;
    std::vector<int> tops(count);  // the first row of each band in the decoded picture
    for (int b = 0; b < count; ++b)
        tops[b] = blocks * b / count * bands.rows.rowHeight / bands.scale;
    const auto bandOf = [&tops](int row) {
        return int(std::upper_bound(tops.begin(), tops.end(), row) - tops.begin()) - 1;
    };
    // Row y of the scaled picture is drawn from band b alone (2b) or from
    // bands b and b + 1 (2b + 1), which grows with y.
    std::vector<int> edges(2 * count + 1, size.height());
    int at = 0;
    for (int y = 0; y < size.height(); ++y) {
        const int last = shrink->lastRowFor(y);
        if (last >= image.height())
            return;
        const int first = bandOf(shrink->firstRowFor(y)), second = bandOf(last);
        if (second - first > 1)
            return;
        for (const int kind = first + second; at <= kind; ++at)
            edges[at] = y;
    }
    bands.scaled = QImage(size, QImage::Format_RGB32);
    if (bands.scaled.isNull())
        return;
    bands.scaledBits = bands.scaled.bits();
    bands.edges = edges;
    bands.acrossLeft.reset(new QAtomicInt[count]);
    for (int b = 0; b < count; ++b)
        bands.acrossLeft[b].storeRelaxed(2);
    bands.shrink = std::move(shrink);
}

// The picture decoded whole, as Qt's reader decodes it. libjpeg scales while
// it decodes where it can at least halve the picture, which is then quicker;
// its scaling by other factors is slower than decoding the picture whole and
// scaling it smoothly.
QImage decodedWhole(const QString& file, QSize size)
{
    QImageReader reader(file);
    const QSize stored = reader.size();
    if (stored.width() >= 2 * size.width() && stored.height() >= 2 * size.height())
        reader.setScaledSize(size);
    return reader.read();
}

// The decoded picture at its size.
QImage scaledTo(QImage image, QSize size)
{
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Decodes the picture whole and, where it is shrunk, scales it in as many
// ranges of rows as there are picture threads, each on one of them, the one
// done last handing it over; otherwise as scaledTo.
void decodeWholeThenScale(const QString& file, QSize size, std::promise<QImage> decoded)
{
    struct Scaling {
        QImage image, scaled;
        uchar* scaledBits = nullptr;
        std::unique_ptr<SmoothScale> shrink;
        QAtomicInt left = 0;
        std::promise<QImage> decoded;
    };
    auto s = std::make_shared<Scaling>();
    s->image = decodedWhole(file, size);
    const QImage& image = s->image;
    const int count = qint64(image.width()) * image.height() >= (1 << 16) ? pictureThreads().maxThreadCount() : 1;
    if (image.isNull() || !shrunkOurselves(image, size) || count < 2) {
        decoded.set_value(scaledTo(s->image, size));
        return;
    }
    s->scaled = QImage(size, QImage::Format_RGB32);
    if (s->scaled.isNull()) {
        decoded.set_value(s->scaled);
        return;
    }
    s->scaled.setDotsPerMeterX(image.dotsPerMeterX());
    s->scaled.setDotsPerMeterY(image.dotsPerMeterY());
    s->scaledBits = s->scaled.bits();
    s->shrink = std::make_unique<SmoothScale>(image.size(), size);
    s->decoded = std::move(decoded);
    s->left.storeRelaxed(count);
    const auto part = [s, count](int i) {
        const int h = s->scaled.height();
        s->shrink->scaleRows(s->image, s->scaledBits, s->scaled.bytesPerLine(), h * i / count, h * (i + 1) / count);
        if (!s->left.deref())
            s->decoded.set_value(s->scaled);
    };
    for (int i = 1; i < count; ++i)
        pictureThreads().start([part, i] { part(i); });
    part(0);
}

// The picture's bytes, read in place where it is uncompressed in the resources.
QByteArray bytesOf(const QString& file)
{
    const QResource resource(file);
    if (resource.isValid())
        return resource.uncompressedData();
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

bool decodesInBands(const QByteArray& jpeg)
{
    Rows rows;
    return findRows(jpeg, rows);
}

std::future<QImage> decodePictureOnThread(const QString& file, QSize size)
{
    keepLargeBlocksApart();
    // The bands are decoded at once, and scaled as they are where they can
    // be; the one that is done last hands the picture over.
    struct Decoding : Bands {
        QString file;
        QSize size;
        QAtomicInt left = 0, failed = 0;
        std::promise<QImage> decoded;
    };
    auto d = std::make_shared<Decoding>();
    d->file = file;
    d->size = size;
    d->jpeg = bytesOf(file);
    std::future<QImage> decoded = d->decoded.get_future();
    if (!planBands(*d, size)) {
        pictureThreads().start([d] { decodeWholeThenScale(d->file, d->size, std::move(d->decoded)); });
        return decoded;
    }
    planScaleInBands(*d, size);
    d->left.storeRelaxed(d->count);
    for (int b = 0; b < d->count; ++b) {
        pictureThreads().start([d, b] {
            if (!d->decode(b))
                d->failed.storeRelaxed(1);
            if (d->shrink) {
                d->shrink->scaleRows(d->image, d->scaledBits, d->scaled.bytesPerLine(), d->edges[2 * b],
                                     d->edges[2 * b + 1]);
                for (const int a : {b - 1, b})
                    if (a >= 0 && a + 1 < d->count && !d->acrossLeft[a].deref())
                        d->shrink->scaleRows(d->image, d->scaledBits, d->scaled.bytesPerLine(), d->edges[2 * a + 1],
                                             d->edges[2 * a + 2]);
            }
            if (d->left.deref())
                return;
            if (d->failed.loadRelaxed())
                decodeWholeThenScale(d->file, d->size, std::move(d->decoded));
            else
                d->decoded.set_value(d->shrink ? d->scaled : scaledTo(d->image, d->size));
        });
    }
    return decoded;
}

QImage decodePicture(const QString& file, QSize size)
{
    return decodePictureOnThread(file, size).get();
}

}  // namespace forms
