#pragma once

#include <QByteArrayView>
#include <QUtf8StringView>

namespace orv {

/// What a JSON text holds, told token by token, in its order, as it is read.
class JsonEvents
{
public:
    virtual ~JsonEvents() = default;

    virtual void startObject() = 0;
    virtual void endObject() = 0;
    virtual void startArray() = 0;
    virtual void endArray() = 0;
    // A name or a string is given with its escapes undone. The view lasts until the next event.

    /// The name of an object's member. Its value comes next.
    virtual void key(QUtf8StringView name) = 0;
    virtual void string(QUtf8StringView text) = 0;
    /// As it is written, such as "-0.5e3". It follows JSON's grammar, and is not too large for a
    /// double, though it may be too close to 0 for one.
    virtual void number(QByteArrayView written) = 0;
    virtual void boolean(bool value) = 0;
    virtual void null() = 0;

protected:
    JsonEvents() = default;
    JsonEvents(const JsonEvents&) = default;
    JsonEvents& operator=(const JsonEvents&) = default;
};

/// Reads one JSON value, with nothing but white space after it, without building a document: the
/// text's UTF-8 is checked, and then the text is read in one pass. This is for long replies, such
/// as a school's list of students, that are read once: the JSON library took several times as long
/// over them. Any depth is read, without recursion. Returns false for a text that is no JSON, or is
/// not UTF-8, having perhaps told some of it. It accepts what the JSON library accepts, but for a
/// text that goes on after a NUL byte, which the library takes for the end of it.
[[nodiscard]] bool readJson(QByteArrayView text, JsonEvents& events);

} // namespace orv
