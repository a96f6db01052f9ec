#include "classes/studentaccountrecord.h"

#include "common/json.h"
#include "common/loosevalue.h"

#include <array>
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

/// Reads the list as it is parsed, with no document in between: a school's list runs to
/// thousands of students, and building the document and reading it back took most of the time
/// between the reply and the list on screen. Values are read as LooseValue reads them: a number
/// or a boolean is written out, and anything else that is no text is empty.
class StudentListReader final : public nlohmann::json_sax<Json>
{
public:
    std::vector<StudentAccountRecord> students;

    bool null() override { return take({}); }
    bool boolean(bool value) override
    {
        return take(value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    bool number_integer(number_integer_t value) override { return take(QString::number(value)); }
    bool number_unsigned(number_unsigned_t value) override { return take(QString::number(value)); }
    bool number_float(number_float_t value, const string_t&) override
    {
        return take(numberText(value));
    }
    bool string(string_t& value) override { return take(QString::fromStdString(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override
    {
        if (m_depth == student - 1)
            students.emplace_back();
        else if (!take({}))
            return false;
        ++m_depth;
        return true;
    }
    bool end_object() override { return end(); }
    bool start_array(std::size_t) override
    {
        if (m_depth > 0)
            take({});
        ++m_depth;
        return true;
    }
    bool end_array() override { return end(); }

    bool key(string_t& name) override
    {
        m_member = nullptr;
        for (const Member& known : members) {
            if (known.key == name)
                m_member = &known;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    /// The depth of a student's own members.
    static constexpr int student = 2;

    /// A value at the current depth. At the top it is no list; among the students it is a student
    /// who is not an object, and so has nothing; deeper down it is part of a member's value.
    bool take(const QString& text)
    {
        if (m_depth == 0)
            return false;
        if (m_depth == student - 1)
            students.emplace_back();
        if (m_depth == student && m_member)
            set(students.back(), *m_member, text);
        return true;
    }

    bool end()
    {
        --m_depth;
        if (m_depth == student)
            m_member = nullptr; // the rest of a member that was an object or an array
        return true;
    }

    static void set(StudentAccountRecord& student, const Member& member, const QString& text)
    {
        if (member.text)
            student.*member.text = text;
        else if (member.detail)
            student.details.*member.detail = text;
        else
            student.mayReset = toNumber(text) == 1;
    }

    int m_depth = 0;
    const Member* m_member = nullptr;
};

} // namespace

std::optional<std::vector<StudentAccountRecord>> readStudents(QByteArrayView utf8)
{
    StudentListReader reader;
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &reader))
        return std::nullopt;
    return std::move(reader.students);
}

} // namespace orv
