#include "common/jsonevents.h"

#include "common/hexdigit.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace orv {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void appendUtf8(std::string& out, char32_t point)
{
    const auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | (point >> 6));
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | (point >> 12));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | (point >> 18));
        byte(0x80 | ((point >> 12) & 0x3F));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

/// Whether a number, as JSON writes it, is too large for a double. The JSON library refuses such a
/// number, and reads one that is too close to 0 as 0.
bool overflows(QByteArrayView written)
{
    double value = 0;
    if (std::from_chars(written.begin(), written.end(), value).ec != std::errc::result_out_of_range)
        return false;
    // Out of range, it is either above 1e308 or below 1e-323: its first significant digit's place
    // tells which.
    qsizetype exponentAt = written.indexOf('e');
    if (exponentAt < 0)
        exponentAt = written.indexOf('E');
    const QByteArrayView mantissa = written.first(exponentAt < 0 ? written.size() : exponentAt);
    const qsizetype point = mantissa.contains('.') ? mantissa.indexOf('.') : mantissa.size();
    const qsizetype first =
        std::ranges::find_if(mantissa, [](char c) { return c >= '1' && c <= '9'; })
        - mantissa.begin();
    // The number lies between 10 to the power of place - 1 and 10 to the power of place.
    qint64 place = first < point ? point - first : point - first + 1;
    if (exponentAt >= 0) {
        const QByteArrayView exponent = written.sliced(exponentAt + 1);
        constexpr qint64 farEnough = qint64(1) << 40; // saturates, beyond any text's length
        qint64 size = 0;
        for (const char c : exponent) {
            if (isDigit(c))
                size = std::min(size * 10 + (c - '0'), farEnough);
        }
        place += exponent.startsWith('-') ? -size : size;
    }
    return place > 0;
}

class Reader
{
public:
    Reader(QByteArrayView text, JsonEvents& events)
        : m_at(text.begin())
        , m_end(text.end())
        , m_events(events)
    {}

    bool read()
    {
        constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
        if (QByteArrayView(m_at, m_end).startsWith(byteOrderMark))
            m_at += byteOrderMark.size();
        do {
            if (!value())
                return false;
            if (!m_valueNext && !closeContainers())
                return false;
        } while (!m_open.empty());
        skipSpace();
        return m_at == m_end;
    }

private:
    enum class Container : char { Object, Array };

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    /// Skips white space, and then the character if it is next.
    bool skipPast(char expected)
    {
        skipSpace();
        if (m_at == m_end || *m_at != expected)
            return false;
        ++m_at;
        return true;
    }

    /// A scalar or an empty object or array, or the opening of one that holds a value, which
    /// is then read next.
    bool value()
    {
        skipSpace();
        if (m_at == m_end)
            return false;
        m_valueNext = false;
        switch (*m_at) {
        case '{':
            ++m_at;
            m_events.startObject();
            if (skipPast('}')) {
                m_events.endObject();
                return true;
            }
            m_open.push_back(Container::Object);
            return memberName();
        case '[':
            ++m_at;
            m_events.startArray();
            if (skipPast(']')) {
                m_events.endArray();
                return true;
            }
            m_open.push_back(Container::Array);
            m_valueNext = true; // its first element
            return true;
        case '"':
            return string([this](QUtf8StringView text) { m_events.string(text); });
        case 't':
            return literal("true", [this] { m_events.boolean(true); });
        case 'f':
            return literal("false", [this] { m_events.boolean(false); });
        case 'n':
            return literal("null", [this] { m_events.null(); });
        default:
            return number();
        }
    }

    /// A member's name and its colon. Its value is read next.
    bool memberName()
    {
        skipSpace();
        if (m_at == m_end || *m_at != '"'
            || !string([this](QUtf8StringView name) { m_events.key(name); }) || !skipPast(':'))
            return false;
        m_valueNext = true;
        return true;
    }

    /// After a value: closes what it ends, until another value is to be read or nothing is
    /// open.
    bool closeContainers()
    {
        while (!m_open.empty()) {
            const bool inObject = m_open.back() == Container::Object;
            if (skipPast(',')) {
                m_valueNext = !inObject;
                return inObject ? memberName() : true;
            }
            if (!skipPast(inObject ? '}' : ']'))
                return false;
            m_open.pop_back();
            if (inObject)
                m_events.endObject();
            else
                m_events.endArray();
        }
        return true;
    }

    template <typename Tell>
    bool literal(QByteArrayView word, Tell tell)
    {
        if (!QByteArrayView(m_at, m_end).startsWith(word))
            return false;
        m_at += word.size();
        tell();
        return true;
    }

    bool number()
    {
        const char* start = m_at;
        const auto digits = [this] {
            const char* first = m_at;
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
            return m_at != first;
        };
        const auto skip = [this](char c) {
            const bool found = m_at != m_end && *m_at == c;
            m_at += found ? 1 : 0;
            return found;
        };
        skip('-');
        const char* integer = m_at;
        if (skip('0')) {
            // No other digit may follow a leading nought.
        } else if (!digits()) {
            return false;
        }
        constexpr qsizetype digitsOfTheLargestDouble = 309;
        bool mayOverflow = m_at - integer >= digitsOfTheLargestDouble;
        if (skip('.') && !digits())
            return false;
        if (skip('e') || skip('E')) {
            if (!skip('+'))
                skip('-');
            if (!digits())
                return false;
            mayOverflow = true;
        }
        const QByteArrayView written(start, m_at);
        if (mayOverflow && overflows(written))
            return false;
        m_events.number(written);
        return true;
    }

    /// From its opening quote, told with its escapes undone.
    template <typename Tell>
    bool string(Tell tell)
    {
        const char* start = ++m_at;
        while (m_at != m_end && *m_at != '"' && *m_at != '\\'
               && static_cast<unsigned char>(*m_at) >= 0x20)
            ++m_at;
        if (m_at == m_end)
            return false;
        if (*m_at == '"') {
            tell(QUtf8StringView(start, m_at++));
            return true;
        }
        m_scratch.assign(start, m_at);
        while (m_at != m_end && *m_at != '"') {
            const char c = *m_at++;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                m_scratch += c;
            } else if (!escape()) {
                return false;
            }
        }
        if (m_at == m_end)
            return false;
        ++m_at;
        tell(QUtf8StringView(m_scratch.data(), m_scratch.size()));
        return true;
    }

    /// What follows a backslash.
    bool escape()
    {
        if (m_at == m_end)
            return false;
        switch (const char c = *m_at++) {
        case '"':
        case '\\':
        case '/':
            m_scratch += c;
            return true;
        case 'b':
            m_scratch += '\b';
            return true;
        case 'f':
            m_scratch += '\f';
            return true;
        case 'n':
            m_scratch += '\n';
            return true;
        case 'r':
            m_scratch += '\r';
            return true;
        case 't':
            m_scratch += '\t';
            return true;
        case 'u':
            return codePoint();
        default:
            return false;
        }
    }

    /// After "\u". A surrogate must come in a pair, each half escaped.
    bool codePoint()
    {
        const int first = hexUnit();
        if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF))
            return false;
        if (first < 0xD800 || first > 0xDBFF) {
            appendUtf8(m_scratch, static_cast<char32_t>(first));
            return true;
        }
        if (!QByteArrayView(m_at, m_end).startsWith("\\u"))
            return false;
        m_at += 2;
        const int second = hexUnit();
        if (second < 0xDC00 || second > 0xDFFF)
            return false;
        appendUtf8(m_scratch, 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10)
                                  + (static_cast<char32_t>(second) - 0xDC00));
        return true;
    }

    /// Four hex digits, or -1.
    int hexUnit()
    {
        if (m_end - m_at < 4)
            return -1;
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(*m_at++);
            if (digit < 0)
                return -1;
            unit = unit * 16 + digit;
        }
        return unit;
    }

    const char* m_at;
    const char* m_end;
    JsonEvents& m_events;
    std::vector<Container> m_open;
    /// Whether a value is to be read next, rather than a comma or the end of what is open.
    bool m_valueNext = false;
    std::string m_scratch; ///< a string with escapes, undone
};

} // namespace

bool readJson(QByteArrayView text, JsonEvents& events)
{
    // Outside its strings JSON is ASCII, so this checks the strings as they are written.
    return text.isValidUtf8() && Reader(text, events).read();
}

} // namespace orv
