/*
 * Checks a command's arguments once, in the constructor, so that later calls to text and number
 * work on a parsed list with its required values present.
 */
#include "server/cli/options.h"

#include "server/failure.h"
#include "server/storage/datafolder.h"

#include <QFile>
#include <QTextStream>

namespace orv::server {

Options::Options(const std::vector<Option>& known, const QStringList& arguments)
{
    // The parser skips the first argument as the program's name, so the list must begin with one;
    // the message about a missing value prints it.
    for (const Option& option : known)
        m_parser.addOption({option.name, option.help, option.placeholder, option.fallback});
    if (!m_parser.parse(arguments))
        throw Failure(m_parser.errorText());
    if (!m_parser.positionalArguments().isEmpty())
        throw Failure(
            QString("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first()));
    for (const Option& option : known) {
        // An option given with an empty value counts as missing too.
        if (option.need == Option::Required && text(option.name).isEmpty())
            throw Failure(QString("%1 needs --%2 %3.")
                              .arg(arguments.first(), option.name, option.placeholder));
    }
}

int Options::number(const char* name, int least, int most) const
{
    bool isNumber = false;
    // A failed conversion gives 0, which can lie within the range, as it does for a port, so the
    // flag is tested as well.
    const int value = text(name).toInt(&isNumber);
    if (!isNumber || value < least || value > most)
        throw Failure(
            QString("--%1 must be a number from %2 to %3.").arg(name).arg(least).arg(most));
    return value;
}

QString existingDataFolder(const Options& options)
{
    const QString folder = options.text("data");
    if (!QFile::exists(DataFolder::databaseFileIn(folder)))
        throw Failure(QString("There is no database in %1: give the folder that the server uses.")
                          .arg(folder));
    return folder;
}

void say(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

} // namespace orv::server
