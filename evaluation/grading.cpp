#include "evaluation/grading.h"

namespace grading {

QString countText(int count)
{
    return QString::number(count);
}

QString percentageText(int totalCorrect)
{
    return percentageText(totalCorrect, QLocale::system());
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
