#include "marking/answerimperial.h"

#include <cmath>

namespace orv::answerimperial {
namespace {

using Kind = AnswerToken::Kind;

/// The metric unit that a student's unit of miles converts to.
QString metricOf(const QString& unit)
{
    if (unit == u"MILE")
        return QStringLiteral("KM");
    if (unit == u"MILE/H")
        return QStringLiteral("KM/H");
    return {};
}

/// Whether a value written in miles is the metric one converted and rounded to the places that it
/// is written to.
bool isConverted(const QString& miles, const QString& metric)
{
    constexpr double kilometresInAMile = 1.609344;
    bool read = false;
    const double written = miles.toDouble(&read);
    bool readMetric = false;
    const double kilometres = metric.toDouble(&readMetric);
    if (!read || !readMetric)
        return false;
    const qsizetype point = miles.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(miles.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -places);
    return std::abs(written - kilometres / kilometresInAMile) <= half;
}

} // namespace

AnswerTokens withMetricValues(const AnswerTokens& typed, const AnswerTokens& answer)
{
    AnswerTokens converted = typed;
    for (qsizetype at = 0; at + 1 < converted.size(); ++at) {
        if (converted[at].kind != Kind::Number || converted[at + 1].kind != Kind::Unit)
            continue;
        const QString metric = metricOf(converted[at + 1].text);
        if (metric.isEmpty())
            continue;
        for (qsizetype value = 0; value + 1 < answer.size(); ++value) {
            if (answer[value].kind == Kind::Number && answer[value + 1].is(Kind::Unit, metric)
                && isConverted(converted[at].text, answer[value].text)) {
                converted[at] = answer[value];
                converted[at + 1] = answer[value + 1];
                break;
            }
        }
    }
    return converted;
}

} // namespace orv::answerimperial
