#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace orv {

/// The whole text as a number. The empty text is 0; anything else that is no number is NaN.
[[nodiscard]] double toNumber(QStringView text);
/// The whole number at the start of the text, or NaN.
[[nodiscard]] double leadingInteger(QStringView text);
/// The decimal number at the start of the text, or NaN.
[[nodiscard]] double leadingDecimal(QStringView text);
/// The shortest decimal form: "7", "3.3".
[[nodiscard]] QString numberText(double number);

/// A JSON value from the app server, which writes 7 and "7" interchangeably. Reading never fails:
/// what is absent or of the wrong type reads as missing. Copies are cheap and immutable.
class LooseValue
{
public:
    using Member = std::pair<QString, LooseValue>;

    /// A missing value.
    LooseValue() = default;
    LooseValue(const QString& text);
    LooseValue(const char* text);
    LooseValue(int number);
    LooseValue(qint64 number);

    [[nodiscard]] static LooseValue array(const std::vector<LooseValue>& elements);
    [[nodiscard]] static LooseValue object(const std::vector<Member>& members);
    /// A missing value if the text is no JSON.
    [[nodiscard]] static LooseValue parse(const QString& json);

    [[nodiscard]] bool isMissing() const { return !m_value; }
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    /// Present, and none of "", 0, false and null.
    [[nodiscard]] bool isTruthy() const;

    /// An object's member.
    [[nodiscard]] LooseValue operator[](const QString& key) const;
    /// An array's elements.
    [[nodiscard]] std::vector<LooseValue> elements() const;

    /// A text as it is, a number or a boolean written out, anything else as the empty text.
    [[nodiscard]] QString text() const;
    /// A number as it is, a text through toNumber(), anything else as NaN.
    [[nodiscard]] double number() const;
    /// Without white space. A missing value is written as null.
    [[nodiscard]] QString toJson() const;

private:
    using Node = nlohmann::ordered_json;

    explicit LooseValue(std::shared_ptr<const Node> value);
    [[nodiscard]] Node copy() const;

    /// Points into the document that it was read from, and keeps all of that alive.
    std::shared_ptr<const Node> m_value;
};

} // namespace orv
