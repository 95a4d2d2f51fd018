// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/grading.h"

namespace grading {

Result grade(const Answers& answers, const QLocale& locale)
{
    Result result;
    Counts& c = result.counts;
    for (std::size_t i = 0; i < answers.matching.size(); ++i) {
        if (answers.matching[i] == QString(QLatin1Char(matchingKeys[i]))) {
            c.totalCorrect += 1;
            c.matchingCorrect += 1;
        } else {
            c.totalIncorrect += 1;
        }
    }
    for (std::size_t i = 0; i < answers.picked.size(); ++i) {
        result.choiceRight[i] = answers.picked[i] == 0;
        if (result.choiceRight[i]) {
            c.totalCorrect += 1;
            c.selectionCorrect += 1;
        } else {
            c.totalIncorrect += 1;
        }
    }
    result.percentage = percentageText(c.totalCorrect, locale);
    result.verdict = verdict(c.totalCorrect);
    return result;
}

QString percentageText(int totalCorrect, const QLocale& locale)
{
    const double quotient = 100.0 / 15.0;
    const double percentage = quotient * double(totalCorrect);
    // Digits as written everywhere, with the user's separator between the
    // whole and the decimal part; 'g' drops trailing zeros and a bare point.
    QString text = QString::number(percentage, 'g', 15);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString verdict(int totalCorrect)
{
    // Three tests, each on its own; the ranges do not overlap.
    QString sentence;
    if (totalCorrect >= 12 && totalCorrect < 15)
        sentence = veryGood;
    if (totalCorrect == 15)
        sentence = perfect;
    if (totalCorrect < 12)
        sentence = moreStudy;
    return sentence;
}

}  // namespace grading
