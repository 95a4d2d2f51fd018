// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/units.h"

#ifdef QUELBRANO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <future>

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

void prepareFonts()
{
#ifdef QUELBRANO_FONTCONFIG
    fontconfigReady = std::async(std::launch::async, [] { FcInit(); });
#endif
}

namespace {

// Waits for the first paint of a window, then loads the engines one by one.
class FacePreparer : public QObject {
public:
    FacePreparer(QWidget* painted, std::initializer_list<Font> faces) : QObject(painted), faces_(faces)
    {
        painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint at hand and its flush to the screen.
            QTimer::singleShot(0, this, &FacePreparer::next);
        }
        return false;
    }

private:
    void next()
    {
        if (faces_.isEmpty())
            return;
        QFontMetrics(font(faces_.takeFirst())).height();
        QTimer::singleShot(0, this, &FacePreparer::next);
    }

    QList<Font> faces_;
};

}  // namespace

void prepareFaces(QWidget* painted, std::initializer_list<Font> faces)
{
    new FacePreparer(painted, faces);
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
