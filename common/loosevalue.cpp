/*
 * Holds JSON as shared, read-only nodes and reads numbers and texts loosely from either form. The
 * public constructors and factories build a document; operator[] and elements() then hand out
 * values that point inside it and share its ownership. text() and number() lean on the free
 * functions at the top, so 7 and "7" read alike. A missing value is a null pointer, which every
 * reader checks before it looks inside.
 */
#include "common/loosevalue.h"

#include "common/json.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace orv {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double leadingNumber(const QRegularExpression& pattern, QStringView text)
{
    // The capture may begin with white space, which toNumber() trims. No match must become NaN
    // here, since toNumber() would turn an empty capture into 0.
    const QRegularExpressionMatch match = pattern.match(text.toString());
    return match.hasMatch() ? toNumber(match.capturedView()) : notANumber;
}

} // namespace

double toNumber(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const double number = digits.toDouble(&ok);
    return ok && std::isfinite(number) ? number : notANumber;
}

double leadingInteger(QStringView text)
{
    static const QRegularExpression integer(R"(^\s*[+-]?[0-9]+)");
    return leadingNumber(integer, text);
}

double leadingDecimal(QStringView text)
{
    // The form with a point is tried first, or "3.5 marks" would stop at 3. ".5" gives 0.5, and
    // "7." gives 7.
    static const QRegularExpression decimal(R"(^\s*[+-]?([0-9]*\.[0-9]+|[0-9]+))");
    return leadingNumber(decimal, text);
}

QString numberText(double number)
{
    constexpr double longestWrittenOut = 1e21;
    // 'f' avoids an exponent for everyday sizes; from 1e21 on, 'g' keeps the text short.
    const char format = std::abs(number) < longestWrittenOut ? 'f' : 'g';
    return QString::number(number, format, QLocale::FloatingPointShortest);
}

LooseValue::LooseValue(std::shared_ptr<const Node> value)
    : m_value(std::move(value))
{}

LooseValue::LooseValue(const QString& text)
    : m_value(std::make_shared<const Json>(text.toStdString()))
{}

LooseValue::LooseValue(const char* text)
    : m_value(std::make_shared<const Json>(text))
{}

LooseValue::LooseValue(int number)
    : LooseValue(qint64{number})
{}

LooseValue::LooseValue(qint64 number)
    : m_value(std::make_shared<const Json>(number))
{}

LooseValue LooseValue::array(const std::vector<LooseValue>& elements)
{
    auto array = std::make_shared<Json>(Json::value_t::array);
    for (const LooseValue& element : elements)
        array->push_back(element.copy());
    return LooseValue(std::move(array));
}

LooseValue LooseValue::object(const std::vector<Member>& members)
{
    auto object = std::make_shared<Json>(Json::value_t::object);
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : members)
        (*object)[key.toStdString()] = value.copy();
    return LooseValue(std::move(object));
}

LooseValue LooseValue::parse(const QString& json)
{
    std::optional<Json> value = parseJson(json);
    return value ? LooseValue(std::make_shared<const Json>(std::move(*value))) : LooseValue();
}

bool LooseValue::isArray() const
{
    return m_value && m_value->is_array();
}

bool LooseValue::isObject() const
{
    return m_value && m_value->is_object();
}

bool LooseValue::isNumber() const
{
    return m_value && m_value->is_number();
}

bool LooseValue::isText() const
{
    return m_value && m_value->is_string();
}

bool LooseValue::isTruthy() const
{
    if (isText())
        return !m_value->get_ref<const std::string&>().empty();
    if (isNumber())
        return number() != 0;
    // 0 and false differ in type and so compare unequal, which is why numbers have their own
    // branch above. Arrays and objects are truthy even when empty, as is the text "0".
    return m_value && !m_value->is_null() && *m_value != false;
}

LooseValue LooseValue::operator[](const QString& key) const
{
    if (!isObject())
        return {};
    const auto member = m_value->find(key.toStdString());
    if (member == m_value->end())
        return {};
    // This shared_ptr points at the member but owns the whole document, so the result stays valid
    // after its parent is gone.
    return LooseValue(std::shared_ptr<const Json>(m_value, &*member));
}

std::vector<LooseValue> LooseValue::elements() const
{
    std::vector<LooseValue> elements;
    if (isArray()) {
        elements.reserve(m_value->size());
        for (const Json& element : *m_value)
            elements.push_back(LooseValue(std::shared_ptr<const Json>(m_value, &element)));
    }
    return elements;
}

QString LooseValue::text() const
{
    if (isText())
        return QString::fromStdString(m_value->get_ref<const std::string&>());
    // A float of 7.0 reads as "7", like the integer. Integers go through toJson() instead, as a
    // double would round those beyond 2^53.
    if (m_value && m_value->is_number_float())
        return numberText(number());
    if (isNumber() || (m_value && m_value->is_boolean()))
        return toJson();
    return {};
}

double LooseValue::number() const
{
    if (isNumber())
        return m_value->get<double>();
    return isText() ? toNumber(text()) : notANumber;
}

QString LooseValue::toJson() const
{
    return m_value ? toJsonText(*m_value) : QStringLiteral("null");
}

Json LooseValue::copy() const
{
    // A missing value becomes a JSON null, so array() keeps its place in the list.
    return m_value ? *m_value : Json();
}

} // namespace orv
