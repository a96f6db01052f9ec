// Measures the real server on loopback under four kinds of load: how soon the wrong passwords of
// one address are refused for each kind of user id; forgotten passwords asked for by an outsider;
// a crowd of PDF exports; and guesses from many addresses, while other devices save and teachers
// sign in. Give the paths of other brindleorv-servers to measure those in turn instead of the one
// built beside this, `--rounds N` to measure them N times over, and `--guesses` to measure the
// guesses from many addresses alone. Every loop ends by itself.

#include "bank/bankrecord.h"
#include "common/paths.h"
#include "common/rollingtoken.h"
#include "server/access/passwords.h"
#include "server/calendar.h"
#include "server/services.h"
#include "server/storage/progress.h"
#include "server/storage/schools.h"
#include "tests/server/connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <latch>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <unistd.h>

using namespace orv;
using namespace orv::server;
using namespace std::chrono_literals;
using orv::test::LiveServer;
using Clock = std::chrono::steady_clock;

namespace {

constexpr char schoolCode[] = "LOAD";
constexpr char password[] = "BENCHMARK";
constexpr char wrong[] = "WRONG1";
constexpr int students = 300;
constexpr int staffToGuess = 100;
constexpr int teachers = 20;
constexpr int yearGroup = 10;
constexpr ActivityKind savedKind = ActivityKind::TrueOrFalse;

QString studentId(int i)
{
    return QString("S%1").arg(i);
}

QString staffId(int i)
{
    return QString("T%1").arg(i);
}

QString teacherId(int i)
{
    return QString("TEACH%1").arg(i);
}

QString mailOf(int student)
{
    return QString("s%1@school.example").arg(student);
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double most(const std::vector<double>& values)
{
    return values.empty() ? -1 : std::ranges::max(values);
}

QString status(const LooseValue& reply)
{
    return reply["status"].text();
}

bool isRefusalOfTheId(const QString& reply)
{
    return reply == "Login details not recognised.";
}

void makeSchool(const QString& folder)
{
    Services services(folder);
    const QByteArray hash = hashPassword(password);
    services.database.write([&](Sql& sql) {
        const Id school = schools::add(sql, {0, schoolCode, "Load School", 3, hash});
        for (int i = 0; i < staffToGuess; ++i)
            accounts::add(sql, {0, school, staffId(i), true, hash});
        for (int i = 0; i < teachers; ++i)
            accounts::add(sql, {0, school, teacherId(i), true, hash});
        for (int i = 0; i < students; ++i) {
            accounts::add(sql, {.school = school,
                                .username = studentId(i),
                                .password = services.vault.seal(password),
                                .email = mailOf(i),
                                .leavingYear = leavingYearOf(yearGroup, QDate::currentDate()),
                                .classname = QString("10%1").arg(QChar(u'A' + i / 30)),
                                .adminNumber = "1"});
        }
    });
}

QByteArray address(int block, int i)
{
    return "127.0." + QByteArray::number(block) + '.' + QByteArray::number(i);
}

/// Runs `count` at once, each on a thread and a connection of its own from `from(i)`.
template <typename Work>
void atOnce(int count, const auto& from, const Work& work)
{
    std::latch start(count);
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            const QByteArray peer = from(i);
            start.arrive_and_wait();
            work(i, peer);
        });
    }
}

// Timing -----------------------------------------------------------------------------------------

enum class Kind { Student, Staff, Nobody };

/// One address has `inFlight` wrong passwords in flight at once, half for the candidate and half
/// for an id that names nobody. How soon the candidate's are refused, in ms (the median).
double candidateTime(const LiveServer& server, const QByteArray& peer, const QString& candidate,
                     int inFlight, std::vector<double>& candidateTimes)
{
    std::mutex mutex;
    std::vector<double> own;
    std::vector<double> reference;
    atOnce(
        inFlight, [&](int) { return peer; },
        [&](int i, const QByteArray& from) {
            Connection connection(server, from.constData());
            const QString userid = i % 2 ? QString("NOBODYREF") : candidate;
            QElapsedTimer timer;
            timer.start();
            const QString reply = status(connection.signIn(schoolCode, userid, wrong));
            const double took = millisecondsSince(timer);
            const std::scoped_lock lock(mutex);
            if (isRefusalOfTheId(reply))
                (i % 2 ? reference : own).push_back(took);
        });
    candidateTimes.insert(candidateTimes.end(), own.begin(), own.end());
    return median(own);
}

void timeTheKindsOfId(const LiveServer& server, int inFlight, int block)
{
    struct Candidate
    {
        QString userid;
        Kind kind;
        double time = 0;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < 8; ++i) {
        candidates.push_back({studentId(200 + i), Kind::Student});
        candidates.push_back({staffId(90 + i), Kind::Staff});
        candidates.push_back({QString("GHOST%1").arg(i), Kind::Nobody});
    }
    std::ranges::shuffle(candidates, std::mt19937(7));
    std::array<std::vector<double>, 3> times;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Candidate& candidate = candidates[i];
        candidate.time =
            candidateTime(server, address(block, static_cast<int>(i) + 1), candidate.userid,
                          inFlight, times.at(static_cast<std::size_t>(candidate.kind)));
    }
    // The guess: the eight whose refusals came soonest are students.
    std::ranges::sort(candidates, {}, &Candidate::time);
    const auto found = std::count_if(candidates.begin(), candidates.begin() + 8,
                                     [](const Candidate& c) { return c.kind == Kind::Student; });
    std::printf("%2d wrong passwords in flight from one address, half at a candidate id: refused "
                "after a student id %.0f ms, a staff id %.0f ms, an id of nobody %.0f ms "
                "(medians); of the 8 soonest, %lld students (chance: 2.7)\n",
                inFlight, median(times[0]), median(times[1]), median(times[2]),
                static_cast<long long>(found));
}

// Forgotten passwords
// ------------------------------------------------------------------------------

QString askForPassword(const LiveServer& server, const QByteArray& from, const QString& mail)
{
    return FormReply(Connection(server, from.constData())
                         .post(path::forgottenPassword,
                               encodeForm({{"schoolname", schoolCode}, {"emailaddress", mail}})))
        .var1();
}

/// The password in the newest mail to `to` that is not in `seen`, once one comes within `wait`.
QString mailedPassword(const QString& outbox, const QString& to, QStringList& seen,
                       std::chrono::seconds wait)
{
    const auto end = Clock::now() + wait;
    const QRegularExpression passwordLine("New password: (\\w+)");
    do {
        for (const QFileInfo& file : QDir(outbox).entryInfoList({"*.eml"}, QDir::Files)) {
            if (seen.contains(file.fileName()))
                continue;
            QFile mail(file.filePath());
            if (!mail.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(mail.readAll());
            if (!text.contains("To: " + to + "\r\n"))
                continue;
            seen << file.fileName();
            return passwordLine.match(text).captured(1);
        }
        std::this_thread::sleep_for(250ms);
    } while (Clock::now() < end);
    return {};
}

void askForForgottenPasswords(const LiveServer& server, const QString& outbox)
{
    // Someone else asks for a user's password, a minute after the user did.
    QStringList seen;
    const QString target = mailOf(1);
    askForPassword(server, address(8, 101), target);
    const QString mailed = mailedPassword(outbox, target, seen, 10s);
    std::this_thread::sleep_for(61s);
    askForPassword(server, address(8, 102), target);
    const QString second = mailedPassword(outbox, target, seen, 5s);
    const bool works = !mailed.isEmpty()
                       && status(Connection(server, address(8, 103).constData())
                                     .signIn(schoolCode, studentId(1), mailed))
                              == "success";
    std::printf("A second request a minute after the first: %s; the first mail's password %s\n",
                second.isEmpty() ? "no mail" : "mailed another", works ? "works" : "fails");

    // Ten addresses, each asking three times for an address that names nobody.
    for (int i = 0; i < 30; ++i)
        askForPassword(server, address(8, i / 3 + 1), QString("nobody%1@school.example").arg(i));
    QElapsedTimer timer;
    timer.start();
    askForPassword(server, address(8, 100), mailOf(0));
    const QString first = mailedPassword(outbox, mailOf(0), seen, 60s);
    if (first.isEmpty())
        std::printf("After 30 requests naming nobody from 10 addresses: no mail to a real user "
                    "within 60 s\n");
    else
        std::printf("After 30 requests naming nobody from 10 addresses: a real user's mail in "
                    "%.1f s\n",
                    millisecondsSince(timer) / 1000);
}

// Exports ----------------------------------------------------------------------------------------

/// The server's resident memory and its peak, in MiB.
std::pair<double, double> memoryOf(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {-1, -1};
    double resident = -1;
    double peak = -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "VmRSS:")
            resident = words[1].toDouble() / 1024;
        if (words.size() >= 2 && words[0] == "VmHWM:")
            peak = words[1].toDouble() / 1024;
    }
    return {resident, peak};
}

void exportAtOnce(const LiveServer& server, int count)
{
    const qint64 pid = server.process.processId();
    const LooseValue teacher =
        Connection(server, address(9, 200).constData()).signIn(schoolCode, teacherId(0), password);
    const FormFields query = as(
        teacher,
        {{"yeargroup", QString::number(yearGroup)}, {"classname", "ALL"}, {"topic", "Scoreboard"}});
    // Open once, so that the fonts and the first pages are in memory.
    Connection(server, address(9, 201).constData()).get(page::classPdf, query);
    const double before = memoryOf(pid).first;

    std::atomic<int> drawn = 0;
    std::atomic<int> busy = 0;
    std::atomic<int> failed = 0;
    std::atomic<bool> done = false;
    double highest = 0;
    std::jthread sampler([&] {
        while (!done) {
            highest = std::max(highest, memoryOf(pid).first);
            std::this_thread::sleep_for(50ms);
        }
    });
    QElapsedTimer timer;
    timer.start();
    constexpr int perAddress = 32;
    atOnce(
        count, [&](int i) { return address(9, i / perAddress + 1); },
        [&](int, const QByteArray& from) {
            const QByteArray reply =
                Connection(server, from.constData()).get(page::classPdf, query);
            ++(reply.startsWith("%PDF") ? drawn : reply.contains("busy") ? busy : failed);
        });
    const double took = millisecondsSince(timer) / 1000;
    done = true;
    sampler.join();
    std::this_thread::sleep_for(5s);
    const double soon = memoryOf(pid).first;
    std::this_thread::sleep_for(35s);
    const double later = memoryOf(pid).first;
    std::printf("%d PDF exports of %d students at once: %d drawn, %d told to try again, %d failed, "
                "in %.1f s\n",
                count, students, drawn.load(), busy.load(), failed.load(), took);
    std::printf("  the server's memory: %.0f MiB before, at most %.0f MiB meanwhile, %.0f MiB 5 s "
                "after and %.0f MiB 40 s after\n",
                before, highest, soon, later);
}

// Guesses from many addresses --------------------------------------------------------------------

/// The processor time that the server has used, in seconds.
double processorTimeOf(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the program's name, in brackets, come its state and then, 11th and 12th, its times.
    const QList<QByteArray> fields = stat.readAll().split(')').last().simplified().split(' ');
    constexpr int user = 11;
    constexpr int system = 12;
    if (fields.size() <= system)
        return -1;
    return (fields[user].toDouble() + fields[system].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

MarkBook bookWith(int mark)
{
    MarkBook book(savedKind);
    for (const BankRecord& record : bankTable(savedKind))
        book.set(record, mark);
    return book;
}

struct Saver
{
    QByteArray from;
    QString userid;
    /// As the app does: one connection for as long as the server keeps it, and a save after each
    /// answer, some seconds apart. Otherwise a new connection for each save, a second apart.
    bool asTheApp;
};

struct Saves
{
    std::atomic<int> made = 0;
    std::atomic<int> cut = 0;     ///< no reply
    std::atomic<int> refused = 0; ///< a reply that was not an acceptance
    std::mutex mutex;
    std::vector<double> times;
};

/// Saves until `end`; after a save that fails it signs in again, as its user would. The app sets
/// no time limit of its own on a request, so a save is cut when its connection ends without a
/// reply, or none has come within the minute that `Connection` waits. As the app's network layer
/// does, a save that could not go on a connection that the server had just closed as idle goes
/// again on a new one.
void saveUntil(const LiveServer& server, const Saver& saver, Clock::time_point end, Saves& saves)
{
    const std::array feeds{"&jsonfeed=" + bookWith(0).toJson().toUtf8().toPercentEncoding(),
                           "&jsonfeed=" + bookWith(1).toJson().toUtf8().toPercentEncoding()};
    std::mt19937 random(static_cast<unsigned>(qHash(saver.from)));
    // A true-or-false round: one tap marks an answer, and a right one moves on a second later.
    std::uniform_int_distribution<int> thinking(1000, 3000);
    std::unique_ptr<Connection> kept;
    const auto connection = [&]() -> Connection& {
        if (!kept || !saver.asTheApp)
            kept = std::make_unique<Connection>(server, saver.from.constData());
        return *kept;
    };
    LooseValue user = connection().signIn(schoolCode, saver.userid, password);
    QString seed = user["token"].text();
    for (int i = 0; Clock::now() < end; ++i) {
        const FormFields save{{"questiontosave", QString::number(number(savedKind))},
                              {"activitynum", "1"},
                              {"scoring", QString::number(i % 2)},
                              {"token123", RollingToken(user["idvalue"].text(), seed).text()}};
        QElapsedTimer timer;
        timer.start();
        const QByteArray form = encodeForm(as(user, save)) + feeds.at(i % 2);
        QByteArray body = connection().post(path::saveActivity, form);
        if (body.isEmpty() && saver.asTheApp && kept->lastTimes().reused) {
            kept.reset();
            body = connection().post(path::saveActivity, form);
        }
        const double took = millisecondsSince(timer);
        const QString reply = FormReply(body).success();
        if (isAcceptance(reply)) {
            seed = reply;
            ++saves.made;
            {
                const std::scoped_lock lock(saves.mutex);
                saves.times.push_back(took);
            }
            std::this_thread::sleep_for(saver.asTheApp ? std::chrono::milliseconds(thinking(random))
                                                       : std::chrono::milliseconds(1s));
            continue;
        }
        ++(body.isEmpty() ? saves.cut : saves.refused);
        user = kept->signIn(schoolCode, saver.userid, password);
        seed = user["token"].text();
    }
}

void printSaves(const char* who, Saves& saves)
{
    std::printf("  %s: %d saves, %d cut, %d refused; slowest %.0f ms, median %.0f ms\n", who,
                saves.made.load(), saves.cut.load(), saves.refused.load(), most(saves.times),
                median(saves.times));
}

struct SignIns
{
    std::vector<double> times;
    int failed = 0;
    int busy = 0;
    /// Of the slowest that succeeded.
    Connection::Times slowest{};
};

void note(SignIns& signIns, const LooseValue& reply, double took, const Connection::Times& times)
{
    const QString said = status(reply);
    if (said == "success") {
        if (took > most(signIns.times))
            signIns.slowest = times;
        signIns.times.push_back(took);
    } else if (said.contains("try again")) {
        ++signIns.busy;
    } else {
        ++signIns.failed;
    }
}

void printSignIns(const char* where, const SignIns& signIns)
{
    std::printf("  teachers at %s: %zu signed in, median %.0f ms, slowest %.0f ms (connected at "
                "%.0f, secured at %.0f, answered at %.0f), %d told to try again, %d failed\n",
                where, signIns.times.size(), median(signIns.times), most(signIns.times),
                signIns.slowest.connected, signIns.slowest.secured, signIns.slowest.answered,
                signIns.busy, signIns.failed);
}

struct Guesses
{
    std::atomic<int> made = 0;
    std::atomic<int> busy = 0;
    std::atomic<int> unanswered = 0;
    std::mutex mutex;
    std::vector<double> times;
};

/// Wrong passwords one after another on one connection until `end`, by turns for a staff id and
/// for an id that names nobody.
void guessUntil(const LiveServer& server, const QByteArray& from, int guesser,
                Clock::time_point end, Guesses& guesses)
{
    Connection connection(server, from.constData());
    for (int n = 0; Clock::now() < end; ++n) {
        const QString userid = n % 2 ? staffId((guesser + n) % staffToGuess)
                                     : QString("NOBODY%1").arg(guesser * 1000 + n);
        QElapsedTimer timer;
        timer.start();
        const QString said = status(connection.signIn(schoolCode, userid, wrong));
        const double took = millisecondsSince(timer);
        ++guesses.made;
        if (said.isEmpty())
            ++guesses.unanswered;
        else if (said.contains("try again in a moment"))
            ++guesses.busy;
        const std::scoped_lock lock(guesses.mutex);
        guesses.times.push_back(took);
    }
}

void guessFromManyAddresses(const LiveServer& server, int addresses, int each,
                            std::chrono::seconds length)
{
    // Teachers who have signed in before from their own devices.
    for (int i = 0; i < teachers / 2; ++i)
        Connection(server, address(3, i + 1).constData())
            .signIn(schoolCode, teacherId(i), password);

    const double processorTime = processorTimeOf(server.process.processId());
    const Clock::time_point end = Clock::now() + length;
    Saves saves;
    Saves appSaves;
    Guesses guesses;
    std::mutex mutex;
    SignIns known;
    SignIns strangers;
    {
        constexpr int savers = 40;
        std::vector<std::jthread> threads;
        const int everyone = 2 * savers + addresses * each + teachers;
        threads.reserve(static_cast<std::size_t>(everyone));
        for (int i = 0; i < 2 * savers; ++i) {
            threads.emplace_back([&, i] {
                const bool asTheApp = i >= savers;
                saveUntil(server,
                          {address(asTheApp ? 6 : 2, i % savers + 1), studentId(100 + i), asTheApp},
                          end, asTheApp ? appSaves : saves);
            });
        }
        std::this_thread::sleep_for(1s);
        for (int i = 0; i < addresses * each; ++i) {
            threads.emplace_back(
                [&, i] { guessUntil(server, address(4, i / each + 1), i, end, guesses); });
        }
        // Teachers sign in meanwhile, one each second from the fifth, at their own devices and at
        // new ones.
        const Clock::time_point first = Clock::now() + 5s;
        for (int i = 0; i < teachers; ++i) {
            threads.emplace_back([&, i] {
                std::this_thread::sleep_until(first + i * 1s);
                const bool usual = i % 2 == 0;
                const int teacher = i / 2;
                Connection connection(server, address(usual ? 3 : 5, teacher + 1).constData());
                QElapsedTimer timer;
                timer.start();
                const LooseValue reply =
                    connection.signIn(schoolCode, teacherId(teacher), password);
                const double took = millisecondsSince(timer);
                const std::scoped_lock lock(mutex);
                note(usual ? known : strangers, reply, took, connection.lastTimes());
            });
        }
    }
    std::printf("%d addresses, each with %d wrong passwords in flight, for %lld s: %d refused "
                "(%d as busy), %d unanswered; the slowest refusal %.0f ms, median %.0f ms; the "
                "server used %.0f s of processor time\n",
                addresses, each, static_cast<long long>(length.count()), guesses.made.load(),
                guesses.busy.load(), guesses.unanswered.load(), most(guesses.times),
                median(guesses.times), processorTimeOf(server.process.processId()) - processorTime);
    printSaves("40 other devices saving each second on a new connection", saves);
    printSaves("40 devices saving as the app does", appSaves);
    printSignIns("their usual devices", known);
    printSignIns("new devices", strangers);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QStringList programs = QCoreApplication::arguments().mid(1);
    const bool guessesAlone = programs.removeAll("--guesses") > 0;
    int rounds = 1;
    if (const qsizetype option = programs.indexOf("--rounds");
        option >= 0 && option + 1 < programs.size()) {
        rounds = std::max(1, programs[option + 1].toInt());
        programs.remove(option, 2);
    }
    if (programs.isEmpty())
        programs << test::serverProgram();

    for (int round = 0; round < rounds; ++round) {
        for (const QString& program : programs) {
            // Beside the program, since the usual temporary folder may be held in memory.
            const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/load-benchmark");
            makeSchool(folder.path());
            const LiveServer server(folder.path(), {}, folder.filePath("server.log"), program);
            std::printf("Measuring %s\n", qUtf8Printable(program));
            if (!guessesAlone) {
                timeTheKindsOfId(server, 8, 6);
                timeTheKindsOfId(server, 32, 7);
                askForForgottenPasswords(server, folder.filePath("outbox"));
                exportAtOnce(server, 512);
            }
            guessFromManyAddresses(server, 150, 4, 40s);
            std::fflush(stdout);
        }
    }
    return EXIT_SUCCESS;
}
