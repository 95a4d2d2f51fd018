// SPDX-License-Identifier: GPL-3.0-or-later
// The ten long lesson texts: each begins with its words, has its length and
// its lines (each ended by CR LF, the last one too), and is what its control
// shows. What is particular to one text stands in its window's test.
#include <QLabel>
#include <QTextEdit>

#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"
#include "lessons/texts.h"
#include "support.h"

using namespace support;

namespace {

struct LessonText {
    const char* file;  // in assets/texts
    const char* control;
    const char* firstWords;
    int characters;  // CR LF counted as two
    int lines;       // CR LF line ends
};

const LessonText texts[] = {
    {"form1-text1", "Text1", "Trevinal gobernó de 1849 a 1853. Fue elegido con el apoyo", 1050, 21},
    {"form1-text2", "Text2", "Durante el gobierno de Brevantil se definieron los \r\nprincipios liberales y", 1137, 27},
    {"form1-text3", "Text3", "Terminado originalmente en 1855, el ferrocarril de Panamá se convirtió en", 799, 3},
    {"form2-text1", "Text1", "En 1857 llegó al poder el conservador Lutesca.", 1441, 32},
    {"form2-text2", "Text2", "Se puso en peligro la unidad del pais, porque", 1476, 37},
    {"form3-text1", "Text1", "1-Conservar las instituciones, costumbres y tradiciones coloniales", 459, 8},
    {"form3-text2", "Text2", "1-Eliminar las instituciones y tradiciones  heredadas de la Colonia", 332, 8},
    {"form3-label3", "Label3", " Un partido político es una organización de ciudadanos que comparten ideas,", 573, 0},
    {"form3-label8", "Label8", "En 1848 se publicó el programa del partido liberal y en 1849", 232, 0},
    {"form3-text4", "Text4", "El general Gondalbe fue elegido", 1008, 27},
};

QWidget* windowOf(const char* file)
{
    switch (file[4]) {
    case '1':
        return app::form1();
    case '2':
        return app::form2();
    default:
        return app::form3();
    }
}

}  // namespace

class TestLessonTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startProgram(); }
    void cleanup() { endProgram(); }

    void lessonText_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(texts)); ++i)
            QTest::newRow(texts[i].file) << i;
    }
    void lessonText()
    {
        QFETCH(int, index);
        const LessonText& t = texts[index];
        const QString text = lessons::text(t.file);
        QVERIFY(text.startsWith(QString::fromUtf8(t.firstWords)));
        QCOMPARE(int(text.size()), t.characters);
        QCOMPARE(int(text.count(QLatin1String("\r\n"))), t.lines);
        QCOMPARE(int(text.count(QLatin1Char('\r'))), t.lines);  // no CR or LF alone
        QCOMPARE(int(text.count(QLatin1Char('\n'))), t.lines);
        if (t.lines > 0)
            QVERIFY(text.endsWith(QLatin1String("\r\n")));

        // The control shows the text as it is; a text box ends each line
        // with its own break.
        QWidget* c = control(windowOf(t.file), t.control);
        if (auto* box = qobject_cast<QTextEdit*>(c))
            QCOMPARE(box->toPlainText(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        else
            QCOMPARE(qobject_cast<QLabel*>(c)->text(), text);
    }
};

QTEST_MAIN(TestLessonTexts)
#include "tst_lessontexts.moc"
