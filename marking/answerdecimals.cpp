/*
 * Does arithmetic on the digit characters themselves, so no value passes through a binary fraction
 * and none is rounded. Each function shifts or drops the decimal point, works on whole digits,
 * puts the point back and hands the result to shortestNumber, which tidies the spare zeros that
 * the padding leaves.
 */
#include "marking/answerdecimals.h"

#include "marking/answernumbers.h"

#include <algorithm>

namespace orv::answerdecimals {

QString scaled(const QString& digits, int zeros)
{
    if (digits.contains(u':'))
        return digits;
    // Padding makes sure there are enough digits to move across the point: "0.6" by 3 gives "600",
    // so the whole part becomes "0600" and no fraction is left. "1.2345" by 3 gives "1234" and
    // "5".
    QString fraction = digits.section(u'.', 1).leftJustified(zeros, u'0');
    const QString whole = digits.section(u'.', 0, 0) + fraction.first(zeros);
    fraction.remove(0, zeros);
    return shortestNumber(fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

QString shrunk(const QString& digits, int places)
{
    // The sign is set aside first, as zeros padded in front of it would leave it in the middle of
    // the digits.
    if (digits.contains(u':') || digits.startsWith(u'-'))
        return digits.startsWith(u'-') ? u'-' + shrunk(digits.sliced(1), places) : digits;
    // One digit more than `places` keeps a whole part after the chop: "600" by 3 becomes "0600",
    // which splits into "0" and "600".
    QString whole = digits.section(u'.', 0, 0).rightJustified(places + 1, u'0');
    const QString fraction = whole.sliced(whole.size() - places) + digits.section(u'.', 1);
    whole.chop(places);
    return shortestNumber(fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

// The factor must not be negative, since the remainder of a negative carry is no digit.
QString multiplied(const QString& digits, int factor)
{
    if (factor == 1 || digits.contains(u':'))
        return digits;
    if (digits.startsWith(u'-'))
        return u'-' + multiplied(digits.sliced(1), factor);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype places = point < 0 ? 0 : digits.size() - point - 1;
    QString product = QString(digits).remove(u'.');
    qint64 carry = 0;
    for (qsizetype at = product.size() - 1; at >= 0; --at) {
        // Long multiplication from the right with the whole factor at once. For "1.5" times 60 the
        // digits are "15": 300 leaves 0 and carries 30, then 90 leaves 0 and carries 9, giving
        // "900" and, with one place, "90.0".
        carry += qint64{product[at].digitValue()} * factor;
        product[at] = QChar(u'0' + static_cast<char16_t>(carry % 10));
        carry /= 10;
    }
    if (carry > 0)
        product.prepend(QString::number(carry));
    if (places > 0)
        product.insert(product.size() - places, u'.');
    return shortestNumber(product);
}

QString sum(const QString& first, const QString& second)
{
    const qsizetype places =
        std::max(first.section(u'.', 1).size(), second.section(u'.', 1).size());
    const auto digits = [places](const QString& number) {
        return number.section(u'.', 0, 0) + number.section(u'.', 1).leftJustified(places, u'0');
    };
    QString left = digits(first);
    QString right = digits(second);
    // The extra column takes the last carry, which the loop would otherwise drop: "95" and "7" are
    // added as "095" and "007".
    const qsizetype width = std::max(left.size(), right.size()) + 1;
    left = left.rightJustified(width, u'0');
    right = right.rightJustified(width, u'0');
    int carry = 0;
    for (qsizetype at = width - 1; at >= 0; --at) {
        carry += left[at].digitValue() + right[at].digitValue();
        left[at] = QChar(u'0' + static_cast<char16_t>(carry % 10));
        carry /= 10;
    }
    if (places > 0)
        left.insert(left.size() - places, u'.');
    return shortestNumber(left);
}

} // namespace orv::answerdecimals
