#include "shell/rememberedloginstore.h"

#include "platform/clip.h"
#include "shell/prompts.h"

namespace orv {
namespace {

// For the sake of existing files, the user id lies in the column "password".
constexpr char createTable[] =
    "CREATE TABLE IF NOT EXISTS students (id INTEGER PRIMARY KEY AUTOINCREMENT, userid TEXT, "
    "password TEXT, school TEXT, user TEXT)";
constexpr char selectRows[] = "SELECT id, userid, password, school, user FROM students ORDER BY id";
constexpr char deleteRow[] = "DELETE FROM students WHERE id=";
constexpr char insertRow[] =
    "INSERT INTO students (password,school,user) VALUES (@password,@school,@user)";

/// A null string would be stored as NULL.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QString("") : text;
}

} // namespace

RememberedLoginStore::RememberedLoginStore(LocalDatabase& database, Clip& loginscreen)
    : m_database(database)
    , m_loginscreen(loginscreen)
{}

void RememberedLoginStore::openDatabase()
{
    m_chainRunning = true;
    run(createTable, {}, [this](const Rows&) {
        run(selectRows, {}, [this](const Rows& rows) { onSelected(rows); });
    });
}

void RememberedLoginStore::decidetoaddnew()
{
    // Two chains at once would each insert a row.
    if (std::exchange(m_chainRunning, true))
        m_writeWaiting = true;
    else
        addnew();
}

void RememberedLoginStore::run(const QString& statement, const QVariantList& values,
                               std::function<void(const Rows&)> next)
{
    m_database.execute(statement, values,
                       [this, next = std::move(next)](const std::optional<Rows>& rows) {
                           if (rows)
                               next(*rows);
                           else
                               endChain();
                       });
}

void RememberedLoginStore::onSelected(const Rows& rows)
{
    fillSignInScreen(rows);
    Clip& screen = m_loginscreen;
    Prompts::showIfEmpty(screen["schoolname"], screen["schoolnameprompt"],
                         tr("Please enter your Brindle id"));
    Prompts::showIfEmpty(screen["username"], screen["usernameprompt"],
                         tr("Please enter the userid"));
    Prompts::showIfEmpty(screen["passwordid"], screen["passwordprompt"], Prompts::password());
    addnew();
}

void RememberedLoginStore::addnew()
{
    if (!m_internaldatabaseids.isEmpty()) {
        run(deleteRow + QString::number(m_internaldatabaseids.last()), {}, [this](const Rows&) {
            m_internaldatabaseids.removeLast();
            addnew();
        });
        return;
    }

    const QVariantList values{textValue(m_loginscreen["username"].text()),
                              textValue(m_loginscreen["schoolname"].text()), textValue({})};
    run(insertRow, values, [this](const Rows&) {
        run(selectRows, {}, [this](const Rows& rows) {
            fillSignInScreen(rows);
            endChain();
        });
    });
}

void RememberedLoginStore::fillSignInScreen(const Rows& rows)
{
    m_internaldatabaseids.clear();
    for (const QVariantMap& row : rows)
        m_internaldatabaseids.append(row["id"].toLongLong());

    // While a write waits, the boxes hold the newer ids that it is to store.
    if (rows.isEmpty() || m_writeWaiting)
        return;
    m_loginscreen["schoolname"].setText(rows.first()["school"].toString());
    m_loginscreen["username"].setText(rows.first()["password"].toString());
    m_loginscreen["passwordid"].setText({});
}

void RememberedLoginStore::endChain()
{
    m_chainRunning = std::exchange(m_writeWaiting, false);
    if (m_chainRunning)
        addnew();
}

} // namespace orv
