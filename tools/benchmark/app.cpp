#include "bank/bankrecord.h"
#include "common/paths.h"
#include "common/progressdocument.h"
#include "platform/stage.h"
#include "tests/support/testapp.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

using namespace orv;
using namespace orv::test;

namespace {

constexpr int runs = 15;

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double median(const std::function<double()>& measure, std::size_t count = runs)
{
    std::vector<double> values(count);
    std::ranges::generate(values, measure);
    return median(std::move(values));
}

void report(const char* measure, double value, double against, const char* unit, double limit)
{
    std::printf("%-34s %7.1f against %7.1f %-3s  %5.2f times, at most %.2f: %s\n", measure, value,
                against, unit, value / against, limit,
                value / against <= limit ? "met" : "NOT MET");
}

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double residentMebibytes(qint64 process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    const auto line = QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll());
    return line.captured(1).toDouble() / 1024;
}

/// From the start of the action to the end of the next frame.
double timeToFrame(QQuickWindow& window, const Action& action)
{
    QTest::qWait(100);
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    action();
    window.update();
    loop.exec();
    return milliseconds(timer);
}

/// A program of its own, whose frames are counted from what Qt Quick logs.
class Program
{
public:
    explicit Program(const QString& name, const QStringList& arguments = {})
    {
        static const QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.render*=true");
        environment.insert("XDG_DATA_HOME", home.path());
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);

        QElapsedTimer timer;
        timer.start();
        m_process.start(QCoreApplication::applicationDirPath() + u'/' + name, arguments);
        // The render loop can report a turn before it has anything to draw.
        const QRegularExpression drawnAndShown("(?s)time in renderer.*frame rendered in");
        QString log;
        while (!log.contains(drawnAndShown) && m_process.waitForReadyRead())
            log += m_process.readAll();
        timeToFirstFrame = milliseconds(timer);
    }
    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    qsizetype newFrames() { return m_process.readAll().count("frame rendered in"); }
    [[nodiscard]] double memory() const { return residentMebibytes(m_process.processId()); }

    double timeToFirstFrame = 0;

private:
    QProcess m_process;
};

QString fullDocument(ActivityKind kind)
{
    ProgressDocument document;
    for (const BankRecord& record : bankTable(kind))
        document.merge(kind, record.topic, {record.key});
    return document.toJson();
}

QString manyStudents(int count)
{
    std::vector<LooseValue> students;
    for (int id = 1; id <= count; ++id) {
        students.push_back(LooseValue::object({{"id", id},
                                               {"name", QString("STUDENT%1").arg(id)},
                                               {"yeargroup", "10"},
                                               {"classname", "10A"},
                                               {"password", "ABCD2345"},
                                               {"email", ""},
                                               {"alteruserid", id},
                                               {"tier", ""},
                                               {"currentscore", "12"},
                                               {"totalscore", "340"},
                                               {"updated", 1}}));
    }
    return LooseValue::array(students).toJson();
}

void enterMultipleChoice(TestApp& app)
{
    app.signInAsStudent({{"datajson3", fullDocument(ActivityKind::MultipleChoice)}});
    app.tap("takeatest");
    app.tapRow("textselection", "Natural Hazards");
    app.tap("activityselection/activity3", 2s);
}

void goOnToTheNextQuestion(TestApp& app)
{
    app.network.take(path::saveActivity).reply("success", "seed");
    app.wait(2s);
    for (const char* onward : {"nextqu", "greatjob/submitbutton"}) {
        if (app.shows(onward))
            app.tap(onward);
    }
}

} // namespace

/// Prints each figure as a ratio to something that is measured in the same run.
class AppBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void theRealProgram()
    {
        const DemoServer server;
        const QStringList arguments{"--config", server.appIni()};
        // In turns, so that both meet the same machine.
        std::vector<double> bareStarts;
        const double start = median([&] {
            bareStarts.push_back(Program("bare-window").timeToFirstFrame);
            return Program("brindleorv", arguments).timeToFirstFrame;
        });
        report("Start to first frame", start, median(bareStarts), "ms", 1.3);

        const Login login = server.student();
        qsizetype idleFrames = 0;
        const auto memoryAtMenu = [&] {
            Program app("brindleorv", arguments);
            QTest::qWait(2500);
            QProcess::execute("xdotool",
                              {"mousemove", "400", "242", "click", "1", "key", "ctrl+a"});
            for (const QString& entry : {login.school + u'\t', login.userid + u'\t'}) {
                QProcess::execute("xdotool", {"type", entry});
                QProcess::execute("xdotool", {"key", "ctrl+a"});
            }
            QProcess::execute("xdotool", {"type", login.password});
            QProcess::execute("xdotool", {"key", "Return"});
            QTest::qWait(2500);
            app.newFrames();
            QTest::qWait(2000);
            idleFrames += app.newFrames();
            return app.memory();
        };
        const auto bareMemory = [] {
            const Program bare("bare-window");
            QTest::qWait(1000);
            return bare.memory();
        };
        report("Memory at the main menu", median(memoryAtMenu, 3), median(bareMemory, 3), "MiB",
               1.3);
        std::printf("%-34s %7lld in 6 s\n", "Frames while nothing moves", idleFrames);
    }

    void longLists()
    {
        TestApp app;
        app.signInAsStaff();
        const auto opening = [&app](const Action& open) {
            return median([&] {
                app.tap("classlists");
                return timeToFrame(app.stage().window(), open);
            });
        };
        const QByteArray students = encodeForm({{"success", manyStudents(2000)}});

        const double topics = opening([&] { app.tap("takeatest"); });
        report("Opening 896 text options", opening([&] { app.tap("classlistmenu/textselect"); }),
               topics, "ms", 2);
        report("Opening 2,000 students", opening([&] {
                   app.tap("classlistmenu/editastudent", 0ms);
                   app.network.take(path::searchStudents).replyRaw(students);
                   app.wait();
               }),
               topics, "ms", 2);
    }

    void tapToFrame()
    {
        const auto tapOn = [](QQuickWindow& window, QPointF point) {
            return timeToFrame(
                window, [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint()); });
        };
        const double bare = [&] {
            QQmlApplicationEngine engine(QUrl("qrc:/BareWindow.qml"));
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
            return median([&] { return tapOn(*window, {240, 400}); });
        }();

        TestApp app;
        enterMultipleChoice(app);
        const auto answer = [&] {
            const double time =
                tapOn(app.stage().window(), app.centre(app.item("multiplechoice/answer1")));
            goOnToTheNextQuestion(app);
            return time;
        };
        report("Tap on an answer to its mark", median(answer), bare, "ms", 1.5);
    }

    void memoryOverManyAnswers()
    {
        TestApp app;
        enterMultipleChoice(app);
        const auto memoryAfter = [&app](int answers) {
            for (int given = 0; given < answers; ++given) {
                app.tap("multiplechoice/answer1", 0ms);
                goOnToTheNextQuestion(app);
            }
            return residentMebibytes(QCoreApplication::applicationPid());
        };
        const double early = memoryAfter(200);
        report("Memory after 2,000 answers", memoryAfter(1800), early, "MiB", 1.05);
    }
};

int main(int argc, char* argv[])
{
    // The tests run off screen, but this measures the real window system and renderer.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
    const QGuiApplication application(argc, argv);
    AppBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "app.moc"
