#pragma once

#include <QCommandLineParser>

#include <vector>

namespace orv::server {

struct Option
{
    enum Need { Optional, Required };

    const char* name;
    const char* placeholder;
    const char* help;
    Need need = Optional;
    const char* fallback = "";
};

/// The values given to one command. Throws a `Failure` for anything that it does not take.
class Options
{
public:
    Options(const std::vector<Option>& known, const QStringList& arguments);

    [[nodiscard]] bool has(const char* name) const { return m_parser.isSet(name); }
    [[nodiscard]] QString text(const char* name) const { return m_parser.value(name); }
    [[nodiscard]] int number(const char* name, int least, int most) const;

private:
    QCommandLineParser m_parser;
};

/// The folder that --data names, which must hold the server's database already: a mistyped one is
/// neither to pass for an empty school nor to be made anew.
[[nodiscard]] QString existingDataFolder(const Options& options);

/// Writes a line to standard output at once.
void say(const QString& line);

} // namespace orv::server
