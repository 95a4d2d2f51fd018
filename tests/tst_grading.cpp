// The grading arithmetic and texts, apart from the window: the text of a
// count, the percentage text under a decimal comma and a decimal point, and
// the verdict sentence for every possible count.
#include <QTest>

#include "evaluation/grading.h"

class TestGrading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("one digit") << 5 << "5";
        QTest::newRow("two digits") << 15 << "15";
    }
    void countText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(grading::countText(count), text);
    }

    void percentageText_data()
    {
        QTest::addColumn<int>("totalCorrect");
        QTest::addColumn<QString>("text");  // with a decimal comma
        const char* texts[] = {
            "0",  "6,66666666666667", "13,3333333333333", "20", "26,6666666666667", "33,3333333333333",
            "40", "46,6666666666667", "53,3333333333333", "60", "66,6666666666667", "73,3333333333333",
            "80", "86,6666666666667", "93,3333333333333", "100"};
        for (int count = 0; count <= 15; ++count)
            QTest::addRow("%d correct", count) << count << QString::fromLatin1(texts[count]);
    }
    void percentageText()
    {
        QFETCH(int, totalCorrect);
        QFETCH(QString, text);
        QCOMPARE(grading::percentageText(totalCorrect, QLocale(QLocale::Spanish, QLocale::Colombia)), text);
        QCOMPARE(grading::percentageText(totalCorrect, QLocale(QLocale::German, QLocale::Germany)), text);
        const QString point = QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
        QCOMPARE(grading::percentageText(totalCorrect, QLocale::c()), point);
        QCOMPARE(grading::percentageText(totalCorrect, QLocale(QLocale::English, QLocale::UnitedStates)), point);
    }

    void percentageTextKeepsWesternDigitsAndTakesOnlyTheSeparator()
    {
        // Only the separator follows the regional settings: no grouping, no
        // other digits, no percent sign.
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        QCOMPARE(grading::percentageText(11, arabic), QString("73") + arabic.decimalPoint() + "3333333333333");
        QCOMPARE(grading::percentageText(15, arabic), QString("100"));
    }

    void percentageTextUsesTheUsersSettings()
    {
        QCOMPARE(grading::percentageText(1), grading::percentageText(1, QLocale::system()));
    }

    void verdict_data()
    {
        QTest::addColumn<int>("totalCorrect");
        QTest::addColumn<QString>("sentence");
        for (int count = 0; count <= 15; ++count) {
            const QString sentence = count == 15   ? "FELICITACIONES TU PUNTAJE FUE PERFECTO"
                                     : count >= 12 ? "FELICITACIONES TU PUNTAJE ES MUY BUENO"
                                                   : "FALTA UN POCO MAS DE ESTUDIO, TE INVITO A REPETIR LA LECCION";
            QTest::addRow("%d correct", count) << count << sentence;
        }
    }
    void verdict()
    {
        QFETCH(int, totalCorrect);
        QFETCH(QString, sentence);
        QCOMPARE(grading::verdict(totalCorrect), sentence);
    }
};

QTEST_MAIN(TestGrading)
#include "tst_grading.moc"
