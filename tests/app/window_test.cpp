#include "tests/support/demoserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace orv::test;

// The program fills the display, and is known only by its pixels, as a person knows it.

namespace {

constexpr QRgb brand = 0xFF0B5563;
constexpr QRgb band = 0xFFE6E9E5;
constexpr QRgb white = 0xFFFFFFFF;

QImage display()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool isBlank(const QImage& image, QRect area)
{
    QImage blank = image.copy(area);
    blank.fill(blank.pixel(0, 0));
    return image.copy(area) == blank;
}

bool showsSignIn(const QImage& image)
{
    return image.pixel(240, 152) == white && image.pixel(60, 470) == brand;
}

/// The start screen's card, with no sign-in button on it.
bool showsSettingsMissing(const QImage& image)
{
    return image.pixel(240, 152) == white && image.pixel(60, 430) == white
           && image.pixel(60, 470) != brand && !isBlank(image, {40, 220, 400, 40});
}

/// Where a point of the stage is on the display, with the stage scaled whole into all of it.
QPoint onDisplay(QPointF point)
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    const double scale = std::min(size.width() / 480.0, size.height() / 800.0);
    return QPointF((size.width() - 480 * scale) / 2 + point.x() * scale,
                   (size.height() - 800 * scale) / 2 + point.y() * scale)
        .toPoint();
}

/// On any display: the sign-in card, from its left edge to its right, with paper beside it.
bool showsWholeSignInCard(const QImage& image)
{
    const auto at = [&](QPointF point) { return image.pixel(onDisplay(point)); };
    return at({30, 300}) == white && at({450, 300}) == white && at({10, 300}) != white
           && at({470, 300}) != white && at({60, 470}) == brand;
}

bool showsMenu(const QImage& image)
{
    // With the start page under it.
    return image.pixel(2, 2) == band && !isBlank(image, {400, 10, 70, 30})
           && image.pixel(30, 200) == white && image.pixel(6, 200) != white;
}

bool showsStaffButtons(const QImage& image)
{
    return image.pixel(2, 2) == band && !isBlank(image, {180, 10, 60, 30});
}

bool showsPrivacyPage(const QImage& image)
{
    return image.pixel(2, 775) == brand && image.pixel(2, 2) != band
           && !isBlank(image, {30, 600, 400, 100});
}

bool showsLogoutOptions(const QImage& image)
{
    return image.pixel(260, 400) == brand;
}

bool showsOpenTab(const QImage& image, int tab)
{
    return image.pixel(20 + tab * 117, 60) == brand && !isBlank(image, {0, 112, 480, 200});
}

/// Waits until the display shows this and has come to rest.
template <typename Test>
bool comesToShow(Test test)
{
    constexpr int steadyLooks = 30;
    const QRect menuAndCardTop(0, 0, 480, 200);
    QImage last;
    int steady = 0;
    return QTest::qWaitFor(
        [&] {
            const QImage now = display();
            steady = test(now) && now.copy(menuAndCardTop) == last ? steady + 1 : 0;
            last = now.copy(menuAndCardTop);
            return steady == steadyLooks;
        },
        60'000);
}

void xdotool(const QStringList& arguments)
{
    QCOMPARE(QProcess::execute("xdotool", arguments), 0);
}

void click(int x, int y)
{
    xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

void typeInto(int y, const QString& text)
{
    click(400, y);
    xdotool({"key", "ctrl+a", "type", text});
}

void submitPassword(const Login& login)
{
    typeInto(366, login.password);
    xdotool({"key", "Return"});
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As a device has them: copies of the server's app.ini and of the certificate that it
        // names, side by side in a folder of their own.
        const QString certificate =
            QSettings(m_server.appIni(), QSettings::IniFormat).value("ca_certificate").toString();
        QVERIFY(m_device.isValid() && QFile::copy(m_server.appIni(), deviceSettings())
                && QFile::copy(QFileInfo(m_server.appIni()).dir().filePath(certificate),
                               m_device.filePath(certificate)));
    }
    void cleanup() { stop(); }

    void bothRolesSignInAndTheIdsAreRemembered()
    {
        start();
        signIn(m_server.student());
        QVERIFY(comesToShow(showsMenu));
        QVERIFY(!showsStaffButtons(display()));

        click(365, 786);
        QVERIFY(comesToShow(showsPrivacyPage));
        click(240, 775);
        QVERIFY(comesToShow(showsMenu));

        click(430, 25);
        QVERIFY(comesToShow(showsLogoutOptions));
        click(330, 400);
        signIn(m_server.teacher());
        QVERIFY(comesToShow(showsStaffButtons));
        for (int tab = 0; tab < 4; ++tab) {
            click(64 + tab * 117, 78);
            QVERIFY(comesToShow([tab](const QImage& image) { return showsOpenTab(image, tab); }));
        }
        QCOMPARE(m_app.state(), QProcess::Running);
        stop();

        // Only the password is asked for at the next start.
        start();
        QVERIFY(comesToShow(showsSignIn));
        submitPassword(m_server.teacher());
        QVERIFY(comesToShow(showsStaffButtons));
    }

    void theWindowFitsTheScreen()
    {
        // Without a window manager to fit it, as on a small device, the window fits itself.
        start();
        QVERIFY(comesToShow(showsWholeSignInCard));
    }

    void withoutSettingsTheStartScreenSaysWhichFileToGet()
    {
        // On a new account, not even the folder of all settings is there.
        const QString folder = m_home.filePath(".config/brindleorv");
        start(folder + "/brindleorv.ini");
        QVERIFY(comesToShow(showsSettingsMissing));
        QCOMPARE(m_app.state(), QProcess::Running);
        // Where the sign-in button would be, a tap does nothing.
        click(240, 470);
        QTest::qWait(1000);
        QVERIFY(comesToShow(showsSettingsMissing));

        // Saved while the app waits for them, the settings are taken up at once.
        const QString certificate =
            QSettings(deviceSettings(), QSettings::IniFormat).value("ca_certificate").toString();
        QVERIFY(QDir().mkpath(folder)
                && QFile::copy(m_device.filePath(certificate), folder + u'/' + certificate)
                && QFile::copy(deviceSettings(), folder + "/brindleorv.ini"));
        signIn(m_server.student());
        QVERIFY(comesToShow(showsMenu));
    }

private:
    void start(const QString& settings = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_home.path());
        environment.insert("XDG_CACHE_HOME", m_home.path());
        m_app.setProcessEnvironment(environment);
        m_app.setProcessChannelMode(QProcess::ForwardedChannels);
        m_app.start(QCoreApplication::applicationDirPath() + "/brindleorv",
                    {"--config", settings.isEmpty() ? deviceSettings() : settings});
    }

    [[nodiscard]] QString deviceSettings() const { return m_device.filePath("brindleorv.ini"); }

    void stop()
    {
        m_app.terminate();
        m_app.waitForFinished();
    }

    static void signIn(const Login& login)
    {
        QVERIFY(comesToShow(showsSignIn));
        typeInto(242, login.school);
        typeInto(304, login.userid);
        submitPassword(login);
    }

    DemoServer m_server;
    QTemporaryDir m_home;
    QTemporaryDir m_device;
    QProcess m_app;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
