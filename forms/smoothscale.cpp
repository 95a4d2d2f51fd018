// SPDX-License-Identifier: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only
// Copyright (C) 2016 The Qt Company Ltd.
//
// Taken from Qt 6.4's src/gui/painting/qimagescale.cpp and
// qimagescale_sse4.cpp, which carry this notice:
//
// Copyright (C) 2004, 2005 Daniel M. Duley
//
// Redistribution and use in source and binary forms, with or without
// modification, are permitted provided that the following conditions
// are met:
//
// 1. Redistributions of source code must retain the above copyright
//    notice, this list of conditions and the following disclaimer.
// 2. Redistributions in binary form must reproduce the above copyright
//    notice, this list of conditions and the following disclaimer in the
//    documentation and/or other materials provided with the distribution.
//
// THIS SOFTWARE IS PROVIDED BY THE AUTHOR ``AS IS'' AND ANY EXPRESS OR
// IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES
// OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED.
// IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY DIRECT, INDIRECT,
// INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT
// NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE,
// DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY
// THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT
// (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF
// THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.
//
// Qt's notes: ported from Imlib2's scaling code, (C) Carsten Haitzler and
// various contributors, with the modifications (C) Daniel M. Duley.
#include "forms/smoothscale.h"

#include <QVarLengthArray>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace forms {

namespace {

// The first pixel of the picture each pixel of the scaled one starts at
// (qimageCalcXPoints, qimageCalcYPoints).
QList<int> starts(int s, int d)
{
    QList<int> p(d);
    const bool up = d >= s;
    qint64 val = up ? 0x8000 * qint64(s) / d - 0x8000 : 0;
    const qint64 inc = (qint64(s) << 16) / d;
    for (int i = 0; i < d; ++i) {
        p[i] = int(qMax(qint64(0), val >> 16));
        val += inc;
    }
    return p;
}

// The weights of the pixels each pixel of the scaled one is drawn from
// (qimageCalcApoints): enlarging, the share of the next pixel out of 256;
// shrinking, the share of the first pixel and of each full pixel after it,
// out of 1 << 14, the latter in the upper half.
QList<int> weights(int s, int d, bool up)
{
    QList<int> p(d);
    if (up) {
        qint64 val = 0x8000 * qint64(s) / d - 0x8000;
        const qint64 inc = (qint64(s) << 16) / d;
        for (int i = 0; i < d; ++i) {
            const int pos = int(val >> 16);
            p[i] = pos < 0 || pos >= s - 1 ? 0 : int((val >> 8) - ((val >> 8) & 0xffffff00));
            val += inc;
        }
    } else {
        qint64 val = 0;
        const qint64 inc = (qint64(s) << 16) / d;
        const int cp = ((d << 14) + s - 1) / s;
        for (int i = 0; i < d; ++i) {
            const int ap = int(((0x10000 - (val & 0xffff)) * cp) >> 16);
            p[i] = ap | (cp << 16);
            val += inc;
        }
    }
    return p;
}

// The three channels of a pixel, summed with weights.
struct Sum {
    quint32 r = 0, g = 0, b = 0;

    void add(quint32 pixel, quint32 weight)
    {
        r += qRed(pixel) * weight;
        g += qGreen(pixel) * weight;
        b += qBlue(pixel) * weight;
    }
};

// The pixels from `pix` on, `step` apart, under a shrinking weight: the
// first one's share, then whole shares, and the rest to the last one.
Sum shrunk(const quint32* pix, int first, int whole, qsizetype step)
{
    Sum s;
    s.add(*pix, quint32(first));
    int j;
    for (j = (1 << 14) - first; j > whole; j -= whole) {
        pix += step;
        s.add(*pix, quint32(whole));
    }
    pix += step;
    s.add(*pix, quint32(j));
    return s;
}

// Two sums mixed, the second's share out of 256.
Sum mixed(const Sum& a, const Sum& b, quint32 share)
{
    return {(a.r * (256 - share) + b.r * share) >> 8, (a.g * (256 - share) + b.g * share) >> 8,
            (a.b * (256 - share) + b.b * share) >> 8};
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QUELBRANO_SCALE_SSE4 1

// The same with the four channels of a pixel at once, as Qt does where the
// processor has SSE4.1.
__attribute__((target("sse4.1"))) inline __m128i shrunk4(const quint32* pix, int first, int whole, qsizetype step)
{
    __m128i sum = _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(*pix))), _mm_set1_epi32(first));
    int j;
    for (j = (1 << 14) - first; j > whole; j -= whole) {
        pix += step;
        sum =
            _mm_add_epi32(sum, _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(*pix))), _mm_set1_epi32(whole)));
    }
    pix += step;
    return _mm_add_epi32(sum, _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(*pix))), _mm_set1_epi32(j)));
}

__attribute__((target("sse4.1"))) inline quint32 opaque4(__m128i sum)
{
    sum = _mm_packus_epi32(sum, sum);
    sum = _mm_packus_epi16(sum, sum);
    return quint32(_mm_cvtsi128_si32(sum)) | 0xff000000;
}

__attribute__((target("sse4.1"))) void scaleRows4(const quint32* const* rows, const int* rowWeights, const int* columns,
                                                  const int* columnWeights, bool upX, bool upY, qsizetype sow, int dw,
                                                  uchar* to, qsizetype bytesPerLine, int first, int last)
{
    const __m128i v256 = _mm_set1_epi32(256);
    for (int y = first; y < last; ++y) {
        const quint32* row = rows[y - first];
        auto* out = reinterpret_cast<quint32*>(to + y * bytesPerLine);
        const int cy = rowWeights[y] >> 16, yap = rowWeights[y] & 0xffff;
        for (int x = 0; x < dw; ++x) {
            const quint32* pix = row + columns[x];
            const int cx = columnWeights[x] >> 16, xap = columnWeights[x] & 0xffff;
            __m128i s;
            if (upX) {
                s = shrunk4(pix, yap, cy, sow);
                if (columnWeights[x] > 0) {
                    const __m128i share = _mm_set1_epi32(columnWeights[x]);
                    const __m128i next = _mm_mullo_epi32(shrunk4(pix + 1, yap, cy, sow), share);
                    s = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi32(s, _mm_sub_epi32(v256, share)), next), 8);
                }
                s = _mm_srli_epi32(s, 14);
            } else if (upY) {
                s = shrunk4(pix, xap, cx, 1);
                if (rowWeights[y] > 0) {
                    const __m128i share = _mm_set1_epi32(rowWeights[y]);
                    const __m128i next = _mm_mullo_epi32(shrunk4(pix + sow, xap, cx, 1), share);
                    s = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi32(s, _mm_sub_epi32(v256, share)), next), 8);
                }
                s = _mm_srli_epi32(s, 14);
            } else {
                s = _mm_mullo_epi32(_mm_srli_epi32(shrunk4(pix, xap, cx, 1), 4), _mm_set1_epi32(yap));
                int j;
                for (j = (1 << 14) - yap; j > cy; j -= cy) {
                    pix += sow;
                    s = _mm_add_epi32(s,
                                      _mm_mullo_epi32(_mm_srli_epi32(shrunk4(pix, xap, cx, 1), 4), _mm_set1_epi32(cy)));
                }
                pix += sow;
                s = _mm_add_epi32(s, _mm_mullo_epi32(_mm_srli_epi32(shrunk4(pix, xap, cx, 1), 4), _mm_set1_epi32(j)));
                s = _mm_srli_epi32(s, 24);
            }
            out[x] = opaque4(s);
        }
    }
}
#endif

}  // namespace

bool SmoothScale::covers(QSize from, QSize to)
{
    return !from.isEmpty() && !to.isEmpty() && (to.width() < from.width() || to.height() < from.height());
}

SmoothScale::SmoothScale(QSize from, QSize to, Arithmetic arithmetic)
    : from_(from),
      to_(to),
      arithmetic_(arithmetic),
      columns_(starts(from.width(), to.width())),
      columnWeights_(weights(from.width(), to.width(), to.width() >= from.width())),
      rows_(starts(from.height(), to.height())),
      rowWeights_(weights(from.height(), to.height(), to.height() >= from.height()))
{
}

int SmoothScale::lastRowFor(int y) const
{
    if (to_.height() >= from_.height())  // the row and, where it has a share, the next
        return rows_[y] + (rowWeights_[y] > 0 ? 1 : 0);
    const int whole = rowWeights_[y] >> 16, first = rowWeights_[y] & 0xffff;
    int last = rows_[y] + 1;
    for (int j = (1 << 14) - first; j > whole; j -= whole)
        ++last;
    return last;
}

void SmoothScale::scaleRows(const QImage& from, uchar* to, qsizetype bytesPerLine, int first, int last) const
{
    const qsizetype sow = from.bytesPerLine() / 4;
    const int dw = to_.width();
    const bool upX = to_.width() >= from_.width(), upY = to_.height() >= from_.height();
#ifdef QUELBRANO_SCALE_SSE4
    static const bool sse4 = __builtin_cpu_supports("sse4.1");
    if (sse4 && arithmetic_ == Arithmetic::Fastest) {
        QVarLengthArray<const quint32*, 512> rows(last - first);
        for (int y = first; y < last; ++y)
            rows[y - first] = reinterpret_cast<const quint32*>(from.constScanLine(rows_[y]));
        scaleRows4(rows.constData(), rowWeights_.constData(), columns_.constData(), columnWeights_.constData(), upX,
                   upY, sow, dw, to, bytesPerLine, first, last);
        return;
    }
#endif
    for (int y = first; y < last; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(from.constScanLine(rows_[y]));
        auto* out = reinterpret_cast<quint32*>(to + y * bytesPerLine);
        const int cy = rowWeights_[y] >> 16, yap = rowWeights_[y] & 0xffff;
        for (int x = 0; x < dw; ++x) {
            const quint32* pix = row + columns_[x];
            const int cx = columnWeights_[x] >> 16, xap = columnWeights_[x] & 0xffff;
            Sum s;
            if (upX) {  // shrinking the rows only
                s = shrunk(pix, yap, cy, sow);
                if (columnWeights_[x] > 0)
                    s = mixed(s, shrunk(pix + 1, yap, cy, sow), quint32(columnWeights_[x]));
                s = {s.r >> 14, s.g >> 14, s.b >> 14};
            } else if (upY) {  // shrinking the columns only
                s = shrunk(pix, xap, cx, 1);
                if (rowWeights_[y] > 0)
                    s = mixed(s, shrunk(pix + sow, xap, cx, 1), quint32(rowWeights_[y]));
                s = {s.r >> 14, s.g >> 14, s.b >> 14};
            } else {  // shrinking both ways: each row's sum shrunk again down the column
                const auto add = [&s](const Sum& line, quint32 weight) {
                    s.r += (line.r >> 4) * weight;
                    s.g += (line.g >> 4) * weight;
                    s.b += (line.b >> 4) * weight;
                };
                add(shrunk(pix, xap, cx, 1), quint32(yap));
                int j;
                for (j = (1 << 14) - yap; j > cy; j -= cy) {
                    pix += sow;
                    add(shrunk(pix, xap, cx, 1), quint32(cy));
                }
                pix += sow;
                add(shrunk(pix, xap, cx, 1), quint32(j));
                s = {s.r >> 24, s.g >> 24, s.b >> 24};
            }
            out[x] = qRgb(int(s.r), int(s.g), int(s.b));
        }
    }
}

}  // namespace forms
