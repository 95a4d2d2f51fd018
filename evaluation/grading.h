#pragma once
// The arithmetic and the texts of the evaluation's results, apart from any
// widget: the text of a count, the percentage of correct answers and the
// verdict sentence.

#include <QLocale>
#include <QString>

namespace grading {

// A count as its decimal digits alone: "0" to "15".
QString countText(int count);

// The percentage of correct answers, 100 / 15 times totalCorrect in double
// precision, with at most 15 significant digits, no trailing zeros, no bare
// separator, no grouping, and the decimal separator of the user's regional
// settings: 11 correct answers read "73,3333333333333" under a decimal comma.
QString percentageText(int totalCorrect);
// The same with the decimal separator of the given locale.
QString percentageText(int totalCorrect, const QLocale& locale);

// The verdict sentences.
inline const QString veryGood = QStringLiteral("FELICITACIONES TU PUNTAJE ES MUY BUENO");
inline const QString perfect = QStringLiteral("FELICITACIONES TU PUNTAJE FUE PERFECTO");
inline const QString moreStudy = QStringLiteral("FALTA UN POCO MAS DE ESTUDIO, TE INVITO A REPETIR LA LECCION");

// The sentence for a count of correct answers: 12 to 14 very good, 15
// perfect, below 12 more study.
QString verdict(int totalCorrect);

}  // namespace grading
