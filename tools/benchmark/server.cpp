// Measures the real server over HTTPS on loopback, against bare SQLite on the same disk, and again
// after one device has flooded it with sign-ins. Exits with 1 if a save fails or a target is
// missed.

#include "bank/bankrecord.h"
#include "common/paths.h"
#include "common/rollingtoken.h"
#include "server/access/passwords.h"
#include "server/calendar.h"
#include "server/services.h"
#include "server/storage/privatefile.h"
#include "server/storage/progress.h"
#include "server/storage/schools.h"
#include "tests/server/connection.h"
#include "tools/benchmark/signinfloods.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <latch>

using namespace orv;
using namespace orv::server;
using namespace orv::server::benchmark;
using orv::test::LiveServer;

namespace {

constexpr int savers = 200;
constexpr int savesEach = 40;
/// The students of Years 7 to 11: 2,000 in all.
constexpr std::array yearSizes{100, 200, 400, 500, 800};
constexpr int firstYear = 7;
/// The kind with the largest document.
constexpr ActivityKind savedKind = ActivityKind::Matching;

MarkBook fullBook(ActivityKind kind, int mark)
{
    MarkBook book(kind);
    for (const BankRecord& record : bankTable(kind))
        book.set(record, mark);
    return book;
}

template <typename Work>
double secondsFor(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// Every student has a mark for every record.
void makeSchool(const QString& folder)
{
    Services services(folder);
    PerKind<StoredProgress> full;
    for (const ActivityKind kind : activityKinds)
        full[kind] = StoredProgress(fullBook(kind, 1));
    const QByteArray hash = hashPassword(password);

    services.database.write([&](Sql& sql) {
        const Id school = schools::add(sql, {0, schoolCode, "Big School", 3, hash});
        accounts::add(sql, {0, school, "TEACHER", true, hash});
        for (int i = 0; i < staffToGuess; ++i)
            accounts::add(sql, {0, school, staffId(i), true, hash});
        int count = 0;
        for (int year = firstYear; const int size : yearSizes) {
            for (int i = 0; i < size; ++i) {
                const Id id = accounts::add(sql, {0,
                                                  school,
                                                  QString("S%1").arg(count++),
                                                  false,
                                                  services.vault.seal(password),
                                                  {},
                                                  leavingYearOf(year, QDate::currentDate()),
                                                  QString::number(i / 30),
                                                  "1"});
                for (const ActivityKind kind : activityKinds)
                    progress::store(sql, id, kind, full[kind]);
            }
            ++year;
        }
    });
}

/// One durable commit for each document. They alternate, since SQLite skips a write of equal bytes.
double bareCommitsPerSecond(const QString& file, const std::array<QByteArray, 2>& documents)
{
    writePrivateFile(file, {});
    Sql sql(file);
    sql.script(
        "PRAGMA secure_delete = OFF; CREATE TABLE documents (id INTEGER PRIMARY KEY, body BLOB)");
    return savers * savesEach / secondsFor([&] {
               for (int i = 0; i < savers * savesEach; ++i)
                   sql.run("REPLACE INTO documents VALUES (?, ?)",
                           {i % savers, documents.at(i / savers % 2 ? 1 : 0)});
           });
}

/// Each from an address of its own, as a device on the school's network would be.
QByteArray addressOf(int student)
{
    return "127.0.2." + QByteArray::number(student + 1);
}

/// A device that saves on each of its connections with a sign-in of its own, one answer after
/// another, while the others save. Like the app, it stops at a refusal.
struct Device
{
    QByteArray address;
    std::vector<LooseValue> signIns;
    std::atomic<int> saves = 0;
    std::atomic<int> errors = 0;
    std::atomic<qint64> nanoseconds = 0;
};

/// Saves until `enough`, given the saves sent and refused so far, says so, and counts the refusals.
int saveRepeatedly(Connection& connection, const LooseValue& user,
                   const std::array<QByteArray, 2>& feeds, const auto& enough)
{
    int errors = 0;
    QString seed = user["token"].text();
    for (std::size_t i = 0; !enough(i, errors); ++i) {
        const FormFields save{{"questiontosave", QString::number(number(savedKind))},
                              {"activitynum", "1"},
                              {"scoring", QString::number(i % 2)},
                              {"token123", RollingToken(user["idvalue"].text(), seed).text()}};
        const QString reply =
            FormReply(
                connection.post(path::saveActivity, encodeForm(as(user, save)) + feeds.at(i % 2)))
                .success();
        if (isAcceptance(reply))
            seed = reply;
        else
            ++errors;
    }
    return errors;
}

double savesPerSecond(const LiveServer& server, const std::array<QByteArray, 2>& documents,
                      std::atomic<int>& errors, Device* device = nullptr)
{
    const std::array feeds{"&jsonfeed=" + documents[0].toPercentEncoding(),
                           "&jsonfeed=" + documents[1].toPercentEncoding()};
    std::latch start(1);
    std::atomic<bool> finished = false;
    std::vector<std::jthread> deviceSaving;
    for (const LooseValue& user : device ? device->signIns : std::vector<LooseValue>()) {
        if (user["status"].text() != "success")
            continue;
        deviceSaving.emplace_back([&, user] {
            Connection connection(server, device->address.constData());
            start.wait();
            QElapsedTimer timer;
            timer.start();
            device->errors +=
                saveRepeatedly(connection, user, feeds, [&](std::size_t i, int refused) {
                    if (!finished && refused == 0)
                        return false;
                    device->saves += static_cast<int>(i) - refused;
                    return true;
                });
            device->nanoseconds += timer.nsecsElapsed();
        });
    }
    std::vector<std::jthread> students;
    students.reserve(savers);
    for (int student = 0; student < savers; ++student) {
        const QByteArray address = addressOf(student);
        const LooseValue user = Connection(server, address.constData())
                                    .signIn(schoolCode, QString("S%1").arg(student * 10), password);
        students.emplace_back([&, user, address] {
            Connection connection(server, address.constData());
            start.wait();
            errors += saveRepeatedly(connection, user, feeds,
                                     [](std::size_t i, int) { return i == savesEach; });
        });
    }
    const double rate = savers * savesEach / secondsFor([&] {
                            start.count_down();
                            students.clear();
                        });
    finished = true;
    return rate;
}

double megabytesOf(const QString& database)
{
    return static_cast<double>(QFileInfo(database).size() + QFileInfo(database + "-wal").size())
           / (1 << 20);
}

/// One student's device signs in on all its connections for a minute, and then saves while the
/// others do. Whether the others still make `share` of the saves that they made without it.
bool othersSaveDespiteAFlood(const LiveServer& server, const QString& database,
                             const std::array<QByteArray, 2>& documents, double share)
{
    // Measured again just before, since the machine may be busier than at the start.
    std::atomic<int> errors = 0;
    const double without = savesPerSecond(server, documents, errors);
    std::printf("Before the flood, the others: %.0f saves a second\n", without);
    const double before = megabytesOf(database);
    Device device{.address = "127.0.0.9"};
    const Flood flood = floodSignIns(server, device.address, "S1", std::chrono::seconds(60));
    device.signIns = flood.latest;
    std::printf("One device signing in on %d connections for 60 s: %d signed in, %d refused\n",
                connectionsOfADevice, flood.signIns, flood.refused);
    std::printf("Database and its log: %.1f MiB before, %.1f MiB after\n", before,
                megabytesOf(database));

    const double quiet = savesPerSecond(server, documents, errors);
    std::printf("After it, the others: %.0f saves a second (%.2f times as many as before)\n", quiet,
                quiet / without);
    const double meanwhile = savesPerSecond(server, documents, errors, &device);
    std::printf("While that device saves: %.0f saves a second (%.2f times), %d errors\n", meanwhile,
                meanwhile / without, errors.load());
    std::printf("  its own: %d saves, %.0f ms each; %d of its sign-ins refused\n",
                device.saves.load(),
                static_cast<double>(device.nanoseconds) / 1e6 / std::max(1, device.saves.load()),
                device.errors.load());
    return errors == 0 && meanwhile >= share * without;
}

/// Whether a student costs the largest year group's report no more than the smallest's, give or
/// take.
bool reportsGrowWithTheirStudents(const LiveServer& server)
{
    Connection connection(server);
    const LooseValue teacher = connection.signIn(schoolCode, "TEACHER", password);
    std::vector<double> perStudent;
    bool shown = true;
    for (int year = firstYear; const int size : yearSizes) {
        const FormFields query = as(teacher, {{"yeargroup", QString::number(year++)},
                                              {"classname", "ALL"},
                                              {"activity", "8"},
                                              {"chosenbook", "ALL"}});
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < 5; ++i)
            best = std::min(best, secondsFor([&] {
                                shown &=
                                    connection.get(page::classAnalysis, query).contains("Topics");
                            }));
        std::printf("Summary of all topics, %3d students: %5.1f ms\n", size, best * 1000);
        perStudent.push_back(best / size);
    }
    return shown && perStudent.back() <= 1.25 * perStudent.front();
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    // Beside the program, since the usual temporary folder may be held in memory.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/benchmark");
    makeSchool(folder.path());
    // Into a file, since nothing here reads its log as it comes, and a full pipe would stop it.
    const LiveServer server(folder.path(), {}, folder.filePath("server.log"));

    const std::array documents{fullBook(savedKind, 0).toJson().toUtf8(),
                               fullBook(savedKind, 1).toJson().toUtf8()};
    std::atomic<int> errors = 0;
    const double bare = bareCommitsPerSecond(folder.filePath("bare.db"), documents);
    const double served = savesPerSecond(server, documents, errors);
    std::printf("Documents of %lld bytes, %d students at once\n", documents[0].size(), savers);
    std::printf("Bare SQLite: %.0f commits a second\n", bare);
    std::printf("The server:  %.0f saves a second (%.2f times that), %d errors\n", served,
                served / bare, errors.load());

    const bool linear = reportsGrowWithTheirStudents(server);
    timeGuesses(server, std::chrono::seconds(20));
    const bool shared =
        othersSaveDespiteAFlood(server, DataFolder::databaseFileIn(folder.path()), documents, 0.8);
    return errors == 0 && served >= bare / 2 && linear && shared ? EXIT_SUCCESS : EXIT_FAILURE;
}
