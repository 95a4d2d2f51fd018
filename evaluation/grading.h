// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marking of the evaluation, apart from any widget: the answers the pupil
// gave in, each choice question's right or wrong, the four counts, the
// percentage text and the verdict sentence out.

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace grading {

// The pupil's answers: the texts of the five matching boxes, Text1 to Text5,
// as typed; and the option picked in each of the ten choice questions,
// Option1 to Option10, by its index, or none.
struct Answers {
    std::array<QString, 5> matching;
    std::array<std::optional<int>, 10> picked;
};

// The evaluation's counts. After a grading totalCorrect + totalIncorrect is
// 15 and totalCorrect is matchingCorrect + selectionCorrect.
struct Counts {
    qint16 totalCorrect = 0;
    qint16 totalIncorrect = 0;
    qint16 matchingCorrect = 0;
    qint16 selectionCorrect = 0;
    bool operator==(const Counts&) const = default;
};

struct Result {
    std::array<bool, 10> choiceRight;  // Option1 to Option10: its "O", or else its "X"
    Counts counts;
    QString percentage;  // the text of the percentage box
    QString verdict;     // the sentence
};

// The keys of the matching questions, Text1 to Text5: a matching answer is
// right only if its whole text is exactly its key, with no blank before or
// after and no other character. In every choice question the option of index
// 0 is the right one; another one picked, or none, is wrong.
inline constexpr std::array<char, 5> matchingKeys{'3', '1', '4', '5', '2'};

// Grades the answers, the percentage written with the decimal separator of
// the given regional settings.
Result grade(const Answers& answers, const QLocale& locale = QLocale::system());

// The percentage of correct answers, 100 / 15 times totalCorrect in double
// precision, with at most 15 significant digits, no trailing zeros, no bare
// separator, no grouping, and the locale's decimal separator: 11 correct
// answers read "73,3333333333333" under a decimal comma.
QString percentageText(int totalCorrect, const QLocale& locale);

// The verdict sentences.
inline const QString veryGood = QStringLiteral("FELICITACIONES TU PUNTAJE ES MUY BUENO");
inline const QString perfect = QStringLiteral("FELICITACIONES TU PUNTAJE FUE PERFECTO");
inline const QString moreStudy = QStringLiteral("FALTA UN POCO MAS DE ESTUDIO, TE INVITO A REPETIR LA LECCION");

// The sentence for a count of correct answers: 12 to 14 very good, 15
// perfect, below 12 more study.
QString verdict(int totalCorrect);

}  // namespace grading
