// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/units.h"

#ifdef QUELBRANO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QWidget>
#include <future>
#include <memory>
#include <utility>

#include "forms/idle.h"

namespace forms {

QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QColor colour(quint32 value)
{
    if (value & 0x80000000u) {
        switch (value & 0xFF) {
        case WindowBackground:
            return QColor(255, 255, 255);
        case WindowText:
            return QColor(0, 0, 0);
        case ButtonFace:
            return QColor(240, 240, 240);
        case ButtonShadow:
            return QColor(160, 160, 160);
        case GrayText:
            return QColor(109, 109, 109);
        case ButtonText:
            return QColor(0, 0, 0);
        case ButtonHighlight:
            return QColor(255, 255, 255);
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

#ifdef QUELBRANO_FONTCONFIG
std::future<void> fontconfigReady;
#endif
int fontsRegisteredAfter = 0;  // FontsRegisteredAfter alive

void loadBundledFonts()
{
    static const bool loaded = [] {
#ifdef QUELBRANO_FONTCONFIG
        if (fontconfigReady.valid())
            fontconfigReady.wait();
#endif
        for (const char* file : {":/fonts/QuelbranoSans-Regular.ttf", ":/fonts/QuelbranoSans-Bold.ttf",
                                 ":/fonts/LibreFranklin-Bold.ttf", ":/fonts/ArchivoNarrow-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(loaded);
}

}  // namespace

FontsRegisteredAfter::FontsRegisteredAfter()
{
    ++fontsRegisteredAfter;
}

FontsRegisteredAfter::~FontsRegisteredAfter()
{
    if (--fontsRegisteredAfter == 0)
        loadBundledFonts();
}

void prepareFonts()
{
#ifdef QUELBRANO_FONTCONFIG
    fontconfigReady = std::async(std::launch::async, [] { FcInit(); });
#endif
}

namespace {

// The characters the windows' texts are written in.
const char16_t* const textCharacters =
    u"abcdefghijklmnopqrstuvwxyzáéíñóúü"
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚ"
    u"0123456789.,;:¿?¡!()\"'-%/";

// A widget never shown, painted into an image: it draws the characters of the
// texts in a face, each at the same fraction of a pixel, as a widget of a
// window draws them, so that the font engine renders and keeps the same
// glyphs the windows will draw.
class GlyphCanvas : public QWidget {
public:
    QFont face;
    qreal fraction = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(face);
        const QRawFont raw = QRawFont::fromFont(painter.font());
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUtf16(textCharacters));
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(QList<QPointF>(glyphs.size(), QPointF(fraction, raw.ascent())));
        painter.drawGlyphRun(QPointF(), run);
    }
};

// Makes the faces ready one by one, a pass of the event loop a step: the first
// step of a face loads its engine, the second shapes its characters, the
// next ones draw them, a quarter of a pixel a step (lines place their glyphs
// at quarters of a pixel).
class FacePreparer {
public:
    FacePreparer(QWidget* painted, QList<QFont> faces) : painted_(painted), faces_(std::move(faces)) {}

    // One step; false once every face is ready.
    bool step()
    {
        if (faces_.isEmpty())
            return false;
        if (step_ == 0) {
            QFontMetrics(faces_.first()).height();
        } else if (step_ == 1) {
            // Its shaper, whose tables the first text laid out in the face
            // would otherwise wait to have read.
            QFontMetricsF(faces_.first()).horizontalAdvance(QString::fromUtf16(textCharacters));
        } else {
            if (!canvas_) {
                const qreal ratio = painted_->devicePixelRatioF();
                canvas_ = std::make_unique<GlyphCanvas>();
                canvas_->resize(64, 64);
                image_ = QImage(QSize(64, 64) * ratio, QImage::Format_ARGB32_Premultiplied);
                image_.setDevicePixelRatio(ratio);
            }
            canvas_->face = faces_.first();
            canvas_->fraction = (step_ - 2) / 4.0;
            canvas_->render(&image_);
        }
        if (++step_ == 6) {
            step_ = 0;
            faces_.removeFirst();
        }
        return true;
    }

private:
    QWidget* painted_;
    QList<QFont> faces_;
    int step_ = 0;
    std::unique_ptr<GlyphCanvas> canvas_;
    QImage image_;
};

}  // namespace

void prepareFaces(QWidget* painted, std::initializer_list<Font> faces)
{
    QList<QFont> fonts;
    for (const Font& f : faces)
        fonts.append(font(f));
    // The message box's, which is the application's own.
    for (const char* kind : {"QLabel", "QPushButton"})
        if (!fonts.contains(QApplication::font(kind)))
            fonts.append(QApplication::font(kind));
    auto preparer = std::make_shared<FacePreparer>(painted, std::move(fonts));
    inPassesAfterFirstPaint(painted, [preparer] { return preparer->step(); });
}

QString substituteFamily(const QString& face)
{
    // "@Arial Unicode MS" is the vertical-writing form of "Arial Unicode MS":
    // it turns only East Asian characters, so it reads as the upright face.
    if (face == QLatin1String("Franklin Gothic Medium"))
        return QStringLiteral("Libre Franklin");
    if (face == QLatin1String("Franklin Gothic Medium Cond"))
        return QStringLiteral("Archivo Narrow");
    // "MS Sans Serif" and "Arial Unicode MS": Quelbrano Sans, our subset of
    // Liberation Sans (renamed, as its licence asks), has Arial's metrics.
    return QStringLiteral("Quelbrano Sans");
}

int namedFaceSpacing(const QFont& font)
{
    // Archivo Narrow spaces its lines at 1.37 em; "Franklin Gothic Medium
    // Cond", which it stands for, at about 1.13 em.
    if (font.family() == QLatin1String("Archivo Narrow") && font.pixelSize() > 0)
        return qRound(font.pixelSize() * 1.13);
    return 0;
}

int lineSpacing(const QFont& font)
{
    const int spacing = namedFaceSpacing(font);
    return spacing > 0 ? spacing : QFontMetrics(font).lineSpacing();
}

QFont font(const Font& f)
{
    if (fontsRegisteredAfter == 0)
        loadBundledFonts();
    QFont font(substituteFamily(QString::fromUtf8(f.face)));
    font.setPixelSize(qRound(f.points * 96.0 / 72.0));
    font.setWeight(QFont::Weight(f.weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    // Hinted vertically only, glyphs keep their design advances, so the lines
    // break alike on every machine: full hinting (FreeType's default on
    // Windows, or a desktop's choice) rounds each advance and widens the lines.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace forms
