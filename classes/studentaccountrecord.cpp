#include "classes/studentaccountrecord.h"

#include "common/jsonevents.h"
#include "common/loosevalue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace orv {
namespace {

/// The members of a listed student that the app keeps, each with where it goes.
struct Member
{
    std::string_view key;
    QString StudentAccountRecord::*text = nullptr;
    QString StudentDetails::*detail = nullptr;
};

constexpr std::array members{
    Member{.key = "id", .text = &StudentAccountRecord::id},
    Member{.key = "name", .detail = &StudentDetails::userid},
    Member{.key = "classname", .detail = &StudentDetails::classname},
    Member{.key = "email", .detail = &StudentDetails::email},
    Member{.key = "alteruserid", .detail = &StudentDetails::adminnumber},
    Member{.key = "yeargroup", .detail = &StudentDetails::yeargroup},
    Member{.key = "password", .text = &StudentAccountRecord::password},
    Member{.key = "currentscore", .text = &StudentAccountRecord::currentscore},
    Member{.key = "totalscore", .text = &StudentAccountRecord::totalscore},
    Member{.key = "updated"},
};

/// Whether a number is written as an integer that fits 64 bits, other than "-0".
bool isPlainInteger(QByteArrayView written)
{
    if (written.contains('.') || written.contains('e') || written.contains('E') || written == "-0")
        return false;
    std::int64_t signedValue = 0;
    std::uint64_t value = 0;
    const auto [end, error] = written.startsWith('-')
                                  ? std::from_chars(written.begin(), written.end(), signedValue)
                                  : std::from_chars(written.begin(), written.end(), value);
    return error == std::errc() && end == written.end();
}

/// Reads the list as it is parsed, with no document in between: a school's list runs to
/// thousands of students, and building the document and reading it back took most of the time
/// between the reply and the list on screen. Values are read as LooseValue reads them: a number
/// or a boolean is written out, and anything else that is no text is empty.
class StudentListReader final : public JsonEvents
{
public:
    std::vector<StudentAccountRecord> students;
    /// Whether the text is a list at all.
    bool isList = false;

    void startObject() override
    {
        if (m_depth == student - 1)
            students.emplace_back();
        else
            take({});
        ++m_depth;
    }
    void endObject() override { end(); }
    void startArray() override
    {
        if (m_depth == 0)
            isList = true;
        else
            take({});
        ++m_depth;
    }
    void endArray() override { end(); }

    void key(QUtf8StringView name) override
    {
        const auto known =
            std::ranges::find(members, std::string_view(name.data(), name.size()), &Member::key);
        m_member = known == members.end() ? nullptr : &*known;
    }

    void string(QUtf8StringView text) override { take(text); }
    /// As LooseValue writes a number: an integer in full, and anything else at its shortest.
    void number(QByteArrayView written) override
    {
        if (isPlainInteger(written)) {
            take(QUtf8StringView(written.data(), written.size()));
            return;
        }
        double value = 0;
        if (std::from_chars(written.begin(), written.end(), value).ec != std::errc())
            value = written.startsWith('-') ? -0.0 : 0.0; // too close to 0 for a double
        take(numberText(value).toUtf8());
    }
    void boolean(bool value) override { take(value ? "true" : "false"); }
    void null() override { take({}); }

private:
    /// The latest value of a member, which the next student may share.
    struct LastValue
    {
        std::string bytes;
        QString text;
    };

    /// The depth of a student's own members.
    static constexpr int student = 2;

    /// A value at the current depth. Among the students it is a student who is not an object, and
    /// so has nothing; deeper down it is part of a member's value.
    void take(QUtf8StringView text)
    {
        if (m_depth == student - 1)
            students.emplace_back();
        if (m_depth == student && m_member)
            set(students.back(), *m_member, text);
    }

    void end()
    {
        --m_depth;
        if (m_depth == student)
            m_member = nullptr; // the rest of a member that was an object or an array
    }

    void set(StudentAccountRecord& student, const Member& member, QUtf8StringView text)
    {
        const std::string_view bytes(text.data(), static_cast<std::size_t>(text.size()));
        if (!member.text && !member.detail) {
            student.mayReset = bytes == "1" || toNumber(text.toString()) == 1;
            return;
        }
        // Students of a class share much of their record, which then shares its memory.
        LastValue& last = m_lastValues[static_cast<std::size_t>(&member - members.data())];
        if (last.bytes != bytes || last.text.isNull() != text.isNull()) {
            last.bytes = bytes;
            last.text = text.toString();
        }
        if (member.text)
            student.*member.text = last.text;
        else
            student.details.*member.detail = last.text;
    }

    int m_depth = 0;
    const Member* m_member = nullptr;
    std::array<LastValue, members.size()> m_lastValues;
};

} // namespace

std::optional<std::vector<StudentAccountRecord>> readStudents(QByteArrayView utf8)
{
    StudentListReader reader;
    if (!readJson(utf8, reader) || !reader.isList)
        return std::nullopt;
    return std::move(reader.students);
}

} // namespace orv
