// SPDX-License-Identifier: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only
// Copyright (C) 2016 The Qt Company Ltd.
// Copyright (C) 2004, 2005 Daniel M. Duley (see forms/smoothscale.cpp)
#pragma once
// Qt's smooth scale of an opaque picture (QImage::scaled with
// Qt::SmoothTransformation, of a QImage::Format_RGB32 image), to the very
// same pixels, a range of rows at a time: a row of the scaled picture can be
// made as soon as the few rows of the picture it is drawn from are there,
// while the rest is still being decoded. Taken from Qt 6.4's qimagescale.cpp
// and qimagescale_sse4.cpp: the arithmetic of its SSE4.1 path for opaque
// pictures, with that path where the processor has SSE4.1 and otherwise its
// plain path, in unsigned arithmetic as the SSE4.1 one does.

#include <QImage>
#include <QList>
#include <QSize>

namespace forms {

class SmoothScale {
public:
    // Whether the scale from one size to another is covered: shrinking at
    // least one way. Enlarging both ways is left to Qt's QImage::scaled.
    static bool covers(QSize from, QSize to);

    // The processor's SSE4.1 where it has it, or the plain arithmetic (the
    // same pixels; the tests hold the plain one to them too).
    enum class Arithmetic { Fastest, Plain };

    SmoothScale(QSize from, QSize to, Arithmetic arithmetic = Arithmetic::Fastest);

    // The first and last row of the picture that row y of the scaled one is
    // drawn from.
    int firstRowFor(int y) const { return rows_[y]; }
    int lastRowFor(int y) const;

    // Makes the rows [first, last) of the scaled picture, RGB32 at `to`,
    // `bytesPerLine` apart, from `from` (of the picture's size, RGB32). Several
    // threads can make ranges of rows of one picture at once.
    void scaleRows(const QImage& from, uchar* to, qsizetype bytesPerLine, int first, int last) const;

private:
    QSize from_, to_;
    Arithmetic arithmetic_;
    QList<int> columns_, columnWeights_;  // of each column of the scaled picture
    QList<int> rows_, rowWeights_;        // of each row
};

}  // namespace forms
