// SPDX-License-Identifier: GPL-3.0-or-later
// The marking apart from the window: answers in, each choice question's mark,
// the four counts, the percentage text and the verdict out; the percentage
// text under a decimal comma and a decimal point, and the verdict sentence
// for every possible count.
#include <QTest>

#include "evaluation/grading.h"

namespace {

constexpr int None = -1;  // no option picked in the group

grading::Answers answers(const QStringList& texts, const QList<int>& picks)
{
    grading::Answers a;
    for (int i = 0; i < 5; ++i)
        a.matching[i] = texts[i];
    for (int g = 0; g < 10; ++g)
        if (picks[g] != None)
            a.picked[g] = picks[g];
    return a;
}

const QStringList keys{"3", "1", "4", "5", "2"};
const QString veryGood = QStringLiteral("FELICITACIONES TU PUNTAJE ES MUY BUENO");
const QString perfect = QStringLiteral("FELICITACIONES TU PUNTAJE FUE PERFECTO");
const QString moreStudy = QStringLiteral("FALTA UN POCO MAS DE ESTUDIO, TE INVITO A REPETIR LA LECCION");
const QList<int> allRight{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// One case of the table: the answers, then what the grading gives back.
struct Case {
    const char* row;
    QStringList texts;  // Text1 to Text5
    QList<int> picks;   // Option1 to Option10: the index picked, or None
    const char* marks;  // Option1 to Option10: 'O' right, 'X' wrong
    int matching, selection, correct, incorrect;
    const char* percentage;  // with a decimal comma
    QString verdict;
};

// Keys with one matching answer replaced, everything else right.
QStringList keysWith(int box, const QString& text)
{
    QStringList texts = keys;
    texts[box] = text;
    return texts;
}

const Case cases[] = {
    {"nothing answered",
     {"", "", "", "", ""},
     {None, None, None, None, None, None, None, None, None, None},
     "XXXXXXXXXX",
     0,
     0,
     0,
     15,
     "0",
     moreStudy},
    {"everything right", keys, allRight, "OOOOOOOOOO", 5, 10, 15, 0, "100", perfect},
    {"everything wrong",
     {"1", "2", "3", "4", "5"},
     {1, 2, 1, 1, 1, 1, 2, 1, 2, 1},
     "XXXXXXXXXX",
     0,
     0,
     0,
     15,
     "0",
     moreStudy},
    {"11 correct", keys, {0, 0, 0, 0, 0, 0, 1, 2, None, 1}, "OOOOOOXXXX", 5, 6, 11, 4, "73,3333333333333", moreStudy},
    {"12 correct",
     {"3", "1", "4", "5", "9"},
     {0, 0, 0, 0, 0, 0, 0, 0, 2, None},
     "OOOOOOOOXX",
     4,
     8,
     12,
     3,
     "80",
     veryGood},
    {"14 correct", keys, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, "OOOXOOOOOO", 5, 9, 14, 1, "93,3333333333333", veryGood},
    {"all matching right, no option",
     keys,
     {None, None, None, None, None, None, None, None, None, None},
     "XXXXXXXXXX",
     5,
     0,
     5,
     10,
     "33,3333333333333",
     moreStudy},
    // One wrong matching answer beside fourteen right ones.
    {"blank before the key", keysWith(1, " 1"), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333", veryGood},
    {"blank after the key", keysWith(1, "1 "), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333", veryGood},
    {"key twice", keysWith(1, "11"), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333", veryGood},
    {"look-alike letter", keysWith(1, "l"), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333", veryGood},
    {"another digit in a one-character box", keysWith(0, "8"), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333",
     veryGood},
    {"empty one-character box", keysWith(2, ""), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333", veryGood},
    {"digit of another script", keysWith(3, QString::fromUtf8("٥")), allRight, "OOOOOOOOOO", 4, 10, 14, 1,
     "93,3333333333333", veryGood},
    {"full-width digit", keysWith(4, QString::fromUtf8("２")), allRight, "OOOOOOOOOO", 4, 10, 14, 1, "93,3333333333333",
     veryGood},
    // A wrong pick in a group of two, and one in a group of three, each beside
    // fourteen right answers.
    {"second of two options",
     keys,
     {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
     "OOOOOXOOOO",
     5,
     9,
     14,
     1,
     "93,3333333333333",
     veryGood},
    {"third of three options",
     keys,
     {0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
     "OOXOOOOOOO",
     5,
     9,
     14,
     1,
     "93,3333333333333",
     veryGood},
};

}  // namespace

class TestGrading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void grade_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(cases[i].row) << i;
    }
    void grade()
    {
        QFETCH(int, index);
        const Case& c = cases[index];
        const grading::Result r =
            grading::grade(answers(c.texts, c.picks), QLocale(QLocale::Spanish, QLocale::Colombia));
        QString marks;
        for (bool right : r.choiceRight)
            marks += right ? 'O' : 'X';
        QCOMPARE(marks, QString::fromLatin1(c.marks));
        QCOMPARE(int(r.counts.matchingCorrect), c.matching);
        QCOMPARE(int(r.counts.selectionCorrect), c.selection);
        QCOMPARE(int(r.counts.totalCorrect), c.correct);
        QCOMPARE(int(r.counts.totalIncorrect), c.incorrect);
        QCOMPARE(r.percentage, QString::fromLatin1(c.percentage));
        QCOMPARE(r.verdict, c.verdict);
    }

    void gradeUsesTheUsersSettings()
    {
        const grading::Answers a = answers(keys, {0, 0, 0, 0, 0, 0, 1, 2, None, 1});
        QCOMPARE(grading::grade(a).percentage, grading::grade(a, QLocale::system()).percentage);
        QCOMPARE(grading::grade(a, QLocale::c()).percentage, QString("73.3333333333333"));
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

    void verdict_data()
    {
        QTest::addColumn<int>("totalCorrect");
        QTest::addColumn<QString>("sentence");
        for (int count = 0; count <= 15; ++count) {
            const QString sentence = count == 15 ? perfect : count >= 12 ? veryGood : moreStudy;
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
