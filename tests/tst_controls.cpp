// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls draw where they work lazily: a picture first shown after
// its window was built, a caption that changes, a text laid out as its window
// first paints and painted once then, a picture decoded in bands, a picture
// that cannot be decoded, and a button drawn raised again after its release.
#include <QDir>
#include <QImageReader>
#include <QScrollBar>
#include <algorithm>

#include "forms/controls.h"
#include "forms/instances.h"
#include "forms/pictures.h"
#include "forms/smoothscale.h"
#include "forms/window.h"
#include "lessons/form1.h"
#include "support.h"

using namespace support;

namespace {

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest =
                std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// True when every pixel of the image is that colour.
bool allOf(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// A window of the program's kind, with a light orange back colour.
struct TestWindow : forms::Window {
    TestWindow() : forms::Window("Test", QStringLiteral("Prueba"), 0x0080C0FF, 6000, 4000) {}
};
const QColor lightOrange(0xFF, 0xC0, 0x80);

// Counts the paint events of a widget.
struct PaintsCounted : QObject {
    explicit PaintsCounted(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A locked text box with a vertical scroll bar, of paragraphs numbered from 0.
QTextEdit* lockedTextBox(QWidget* window, int paragraphs, const QString& paragraph)
{
    QStringList text;
    for (int i = 0; i < paragraphs; ++i)
        text << paragraph.arg(i);
    return forms::textBox(window, {.name = "Text1",
                                   .left = 120,
                                   .top = 120,
                                   .width = 3000,
                                   .height = 3600,
                                   .caption = text.join(QStringLiteral("\r\n")),
                                   .locked = true,
                                   .scrollBars = forms::ScrollBars::Vertical});
}

// A picture decoded whole by Qt's reader, as the image boxes once did: scaled
// by libjpeg while decoding where it is at least twice the size, the rest of
// the way smoothly.
QImage decodedWhole(const QString& file, QSize size)
{
    QImageReader reader(file);
    const QSize stored = reader.size();
    if (stored.width() >= 2 * size.width() && stored.height() >= 2 * size.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { endProgram(); }

    // The second railway picture is hidden when its window is built; the
    // first time it shows, it is drawn as its picture, stretched to its box.
    void pictureShownAfterBuilding()
    {
        QVERIFY(startProgram());
        Form1* f = app::form1();
        click(f->Command2);
        click(f->Image3);
        QVERIFY(f->Image4->isVisible());
        const QImage drawn = f->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!allOf(drawn, QColor(0xC0, 0xFF, 0xC0)));
        const QImage picture = QImage(QStringLiteral(":/pictures/form1-image4.jpg"))
                                   .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(largestDifference(drawn, picture) <= 24, "the picture drawn is not the stored one");
    }

    // A window other than the start window gives back its decoded pictures
    // when hidden; shown again, it draws them as before.
    void picturesDrawnAgainWhenTheirWindowComesBack()
    {
        QVERIFY(startProgram());
        Form1* f1 = app::form1();
        click(f1->Command2);
        click(f1->Command6);
        QWidget* f2 = forms::window("Form2");
        QVERIFY(QTest::qWaitForWindowExposed(f2));
        auto* shield = control(f2, "Image2");
        const QImage first = shield->grab().toImage();
        QVERIFY(!allOf(first, QColor(0xC0, 0xFF, 0xC0)));
        click(control(f2, "Command3"));  // "VOLVER", to the first window
        QVERIFY(!f2->isVisible());
        QTRY_VERIFY(!f2->testAttribute(Qt::WA_WState_Created));  // it has given back its native window
        click(f1->Command6);                                     // "seguir", to the second again
        QVERIFY(QTest::qWaitForWindowExposed(f2));
        QCOMPARE(shield->grab().toImage(), first);
    }

    // A caption that changes is laid out and drawn anew, exactly as a label
    // built with that caption.
    void captionChanged()
    {
        TestWindow window;
        const forms::Def def{.name = "Label1",
                             .left = 240,
                             .top = 240,
                             .width = 3000,
                             .height = 735,
                             .caption = QStringLiteral("Primera"),
                             .back = 0x00FFFFFF,
                             .font = {"MS Sans Serif", 12, forms::Bold},
                             .centred = true};
        forms::Label* changed = forms::label(&window, def);
        forms::Def other = def;
        other.name = "Label2";
        other.top = 1200;
        other.caption = QStringLiteral("¿Quiénes apoyaron el gobierno?");
        forms::Label* built = forms::label(&window, other);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = changed->grab().toImage();
        changed->setText(other.caption);
        const QImage after = changed->grab().toImage();
        QVERIFY(after != before);
        QCOMPARE(after, built->grab().toImage());
    }

    // A text box's scroll bar looks exactly as Qt's own, wherever its slider
    // stands, and again once it has moved back.
    void scrollBarDrawnAsQtDrawsIt_data()
    {
        QTest::addColumn<double>("at");
        QTest::newRow("top") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("bottom") << 1.0;
    }
    void scrollBarDrawnAsQtDrawsIt()
    {
        QFETCH(double, at);
        TestWindow window;
        QTextEdit* text = lockedTextBox(&window, 60, QStringLiteral("Línea %1 del texto de prueba"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(qRound(at * bar->maximum()));
        // Qt's bar in the same place of the same text box.
        QScrollBar qts(Qt::Vertical, bar->parentWidget());
        qts.setGeometry(bar->geometry());
        qts.setRange(bar->minimum(), bar->maximum());
        qts.setPageStep(bar->pageStep());
        qts.setSingleStep(bar->singleStep());
        qts.setValue(bar->value());
        QCOMPARE(bar->grab().toImage(), qts.grab().toImage());
        bar->setValue(0);
        qts.setValue(0);
        QCOMPARE(bar->grab().toImage(), qts.grab().toImage());
    }

    // A text box shown with its window lays its lines out at its first paint:
    // once painted, its lines and its scroll bar are those of a box laid out
    // at its width at once.
    void textLaidOutAtItsWidthWhenFirstPainted()
    {
        TestWindow window;
        QTextEdit* text =
            lockedTextBox(&window, 40, QStringLiteral("Párrafo %1, con palabras bastantes para ocupar varias líneas"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        text->grab();
        QTextEdit qts(&window);
        qts.setFont(text->font());
        qts.setFrameStyle(text->frameStyle());
        qts.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        qts.setGeometry(text->geometry());
        qts.setPlainText(text->toPlainText());
        qts.show();
        QCOMPARE(text->document()->pageSize().width(), qreal(text->viewport()->width()));
        QCOMPARE(text->document()->size(), qts.document()->size());
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        QCOMPARE(text->verticalScrollBar()->maximum(), qts.verticalScrollBar()->maximum());
        QCOMPARE(text->verticalScrollBar()->pageStep(), qts.verticalScrollBar()->pageStep());
    }

    // A text box shown with its window is painted once at that showing: its
    // lines are laid out before the window paints, so laying them out marks
    // nothing of the box, its text or its scroll bar to be painted again.
    void textBoxPaintedOnceWhenItsWindowIsShown()
    {
        TestWindow window;
        QTextEdit* text = lockedTextBox(&window, 40, QStringLiteral("Párrafo %1 del texto de prueba"));
        PaintsCounted viewport(text->viewport()), bar(text->verticalScrollBar());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(viewport.paints, 1);
        // A second paint asked for by the layout would have come by now.
        QTest::qWait(50);
        QCOMPARE(viewport.paints, 1);
        QCOMPARE(bar.paints, 1);
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
    }

    // An option button on its own back colour looks exactly as one drawn
    // over the same colour, whichever state it is in.
    void optionButtonDrawnAsOnItsBackColour_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("empty") << false << true << false;
        QTest::newRow("picked") << true << true << false;
        QTest::newRow("disabled") << false << false << false;
        QTest::newRow("disabled, picked") << true << false << false;
        QTest::newRow("pressed") << false << true << true;
    }
    void optionButtonDrawnAsOnItsBackColour()
    {
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        TestWindow window;
        forms::OptionButton* options[2];
        forms::Frame* frames[2];
        for (int i = 0; i < 2; ++i) {
            // Each in a frame of its own, so that picking one leaves the other.
            frames[i] = forms::frame(&window, {.name = "Frame",
                                               .left = 120,
                                               .top = 120 + 1200 * i,
                                               .width = 4000,
                                               .height = 900,
                                               .back = 0x0080C0FF,
                                               .border = forms::Border::None});
            options[i] = forms::optionButton(frames[i], {.name = "Option",
                                                         .left = 120,
                                                         .top = 240,
                                                         .width = 3600,
                                                         .height = 255,
                                                         .caption = QStringLiteral("Brevantil"),
                                                         .back = 0x0080C0FF,
                                                         .font = {"MS Sans Serif", 8.25, forms::Bold}});
        }
        // The second lets its frame fill the colour beneath it.
        options[1]->setAutoFillBackground(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (forms::OptionButton* o : options) {
            o->clearFocus();  // the focus frame is drawn round one caption only
            o->setValue(checked);
            o->setEnabled(enabled);
            o->setDown(pressed);
        }
        const QImage seen = window.grab().toImage();
        QCOMPARE(seen.copy(frames[0]->geometry()), seen.copy(frames[1]->geometry()));
    }

    // Every picture of the program, at sizes that take each way of decoding
    // (larger, smaller, scaled by libjpeg to a half, a quarter, an eighth, or
    // by three eighths, which bands cannot), decodes to exactly the pixels Qt's
    // reader gives for the whole picture; every baseline one has the restart
    // markers that let it be decoded in bands.
    void picturesDecodedInBands_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList names = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("form*.jpg")});
        QVERIFY(names.size() >= 16);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << QStringLiteral(":/pictures/") + name;
    }
    void picturesDecodedInBands()
    {
        QFETCH(QString, file);
        const bool progressive = file.endsWith(QLatin1String("/form3-image4.jpg"));  // the one progressive picture
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(forms::decodesInBands(f.readAll()), !progressive);
        const QSize stored = QImageReader(file).size();
        // Enlarged, shrunk, and stretched one way while shrunk the other, as
        // most pictures are in their boxes.
        const QList<QSizeF> factors = {{1.05, 1.05}, {0.75, 0.75}, {0.45, 0.45}, {0.3, 0.3},  {0.2, 0.2},
                                       {0.1, 0.1},   {1.05, 0.7},  {0.7, 1.05},  {0.9, 0.35}, {0.35, 0.9}};
        for (const QSizeF& factor : factors) {
            const QSize size(qRound(stored.width() * factor.width()), qRound(stored.height() * factor.height()));
            const QByteArray what = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
            const QImage bands = forms::decodePicture(file, size);
            QVERIFY2(!bands.isNull(), what.constData());
            QVERIFY2(bands == decodedWhole(file, size), what.constData());
        }
    }

    // The program's own smooth scale gives Qt's pixels in either arithmetic,
    // for every way it covers: shrunk both ways, and shrunk one way while
    // kept or enlarged the other.
    void smoothScaleAsQts_data()
    {
        QTest::addColumn<QSize>("to");
        QTest::newRow("shrunk") << QSize(263, 402);
        QTest::newRow("shrunk much") << QSize(35, 54);
        QTest::newRow("wider, shorter") << QSize(368, 375);
        QTest::newRow("narrower, taller") << QSize(245, 563);
        QTest::newRow("as wide, shorter") << QSize(350, 351);
    }
    void smoothScaleAsQts()
    {
        QFETCH(QSize, to);
        const QImage from = QImage(QStringLiteral(":/pictures/form3-image2.jpg")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(from.size(), QSize(350, 536));
        QVERIFY(forms::SmoothScale::covers(from.size(), to));
        const QImage qts = from.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const auto arithmetic : {forms::SmoothScale::Arithmetic::Fastest, forms::SmoothScale::Arithmetic::Plain}) {
            QImage ours(to, QImage::Format_RGB32);
            forms::SmoothScale(from.size(), to, arithmetic)
                .scaleRows(from, ours.bits(), ours.bytesPerLine(), 0, to.height());
            QVERIFY2(ours == qts, arithmetic == forms::SmoothScale::Arithmetic::Plain ? "plain" : "fastest");
        }
    }

    // A button released is drawn raised again on the screen, together with
    // what its click changes, whether the release clicks it or not, and
    // whether its click leaves its window on the screen or not.
    void buttonDrawnRaisedAfterRelease_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<bool>("hidesWindow");
        QTest::newRow("click") << true << false;
        QTest::newRow("released elsewhere") << false << false;
        QTest::newRow("click that hides the window") << true << true;
    }
    void buttonDrawnRaisedAfterRelease()
    {
        QFETCH(bool, onButton);
        QFETCH(bool, hidesWindow);
        TestWindow window;
        forms::CommandButton* button = forms::commandButton(&window, {.name = "Command1",
                                                                      .left = 600,
                                                                      .top = 600,
                                                                      .width = 1800,
                                                                      .height = 600,
                                                                      .caption = "CONTINUAR",
                                                                      .back = 0x0000FF00,
                                                                      .graphical = true});
        QLabel* shown = forms::label(&window, {.name = "Label1",
                                               .left = 600,
                                               .top = 1800,
                                               .width = 1800,
                                               .height = 600,
                                               .visible = false,
                                               .caption = "Hola",
                                               .back = 0x00FFFFFF});
        QObject::connect(button, &QPushButton::clicked, &window, [&] {
            shown->setVisible(true);
            if (hidesWindow)
                window.hide();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Whether the button was down at each of its paints from the press on.
        struct Paints : QObject {
            QList<bool> down;
            bool eventFilter(QObject* o, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    down.append(static_cast<QPushButton*>(o)->isDown());
                return false;
            }
        } paints;
        button->installEventFilter(&paints);
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(paints.down, QList<bool>{true});
        QTest::mouseRelease(button, Qt::LeftButton, {},
                            onButton ? button->rect().center() : button->rect().bottomRight() + QPoint(40, 40));
        QCOMPARE(!shown->isHidden(), onButton);
        if (hidesWindow) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QTRY_VERIFY(paints.down.size() > 1);
        QVERIFY(!paints.down.last());
    }

    // A picture that fails to decode leaves an empty box in the window's back
    // colour, inside its border when it has one.
    void corruptPicture_data()
    {
        QTest::addColumn<bool>("border");
        QTest::newRow("no border") << false;
        QTest::newRow("single border") << true;
    }
    void corruptPicture()
    {
        QFETCH(bool, border);
        QVERIFY(QImageReader(QStringLiteral(":/pictures/corrupt.jpg")).read().isNull());
        TestWindow window;
        forms::ImageBox* box =
            forms::imageBox(&window, {.name = "Image1",
                                      .left = 600,
                                      .top = 600,
                                      .width = 1800,
                                      .height = 1200,
                                      .border = border ? forms::Border::Single : forms::Border::Usual,
                                      .picture = "corrupt"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = box->grab().toImage();
        const int inset = border ? 1 : 0;
        QVERIFY(allOf(drawn.copy(QRect(QPoint(), drawn.size()).adjusted(inset, inset, -inset, -inset)), lightOrange));
        if (border) {
            QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() / 2), QColor(Qt::black));
        }
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
