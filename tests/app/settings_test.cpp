/*
 * Checks how settings are read from an ini file, and how a watch picks them up when they appear
 * later. The reading tests write a faulty file and examine the SettingsError that readSettings
 * returns in its variant. The watching test lets real changes on disk raise the noticed signal,
 * but moves time by hand through a Clock, so the delay before reading can be checked to the
 * millisecond.
 */
#include "app/settings.h"
#include "app/settingswatch.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

const QString usable = "server=https://school.example:8443\nscrambler_key=" + QString(56, u'7');

// Replaces the whole content of the file. The count of bytes written is compared with the count of
// characters, so the text must be plain ASCII: one accented letter takes two bytes and would give
// false. The file is closed on return, so a reader then finds all of the text.
bool write(const QString& file, const QString& text)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) == text.size();
}

} // namespace

using namespace orv;

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFaultySettingIsNamed_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("certificateMissing");
        const QString server = "server=https://school.example:8443\n";
        const QString key = "scrambler_key=" + QString(56, u'7') + "\n";
        QTest::newRow("no server") << key << "server" << false;
        QTest::newRow("not https") << "server=http://school.example\n" + key << "server" << false;
        QTest::newRow("no key") << server << "scrambler_key" << false;
        QTest::newRow("short key") << server + "scrambler_key=1234"
                                   << "scrambler_key" << false;
        // Here the named file does not exist, which is the one case in this table that must set
        // certificateMissing.
        QTest::newRow("no certificate beside it") << server + key + "ca_certificate=gone.pem"
                                                  << "ca_certificate" << true;
        // The settings file itself is there, but holds no certificate.
        QTest::newRow("no certificate in the file") << server + key + "ca_certificate=SELF"
                                                    << "ca_certificate" << false;
    }
    void aFaultySettingIsNamed()
    {
        QFETCH(QString, ini);
        QFETCH(QString, named);
        QTemporaryFile file;
        QVERIFY(file.open());
        // Points ca_certificate at the ini file by its bare name, which is looked up in the folder
        // of the ini file. The name is random, so the table of data cannot hold it.
        ini.replace("SELF", QFileInfo(file.fileName()).fileName());
        // The flush matters: readSettings opens the file by its name and would not see text still
        // held in this object's buffer.
        QVERIFY(file.write(ini.toUtf8()) > 0 && file.flush());

        const auto settings = readSettings(file.fileName());
        const auto* error = std::get_if<SettingsError>(&settings);
        QVERIFY(error);
        // The message must quote the setting's name, give the path of the file and stay on one
        // line.
        QVERIFY2(error->message.contains(u'"' + named + u'"')
                     && error->message.contains(file.fileName()) && !error->message.contains('\n'),
                 qPrintable(error->message));
        QTEST(error->certificateMissing, "certificateMissing");
    }

    void aFileThatCannotBeReadSaysWhy()
    {
        // A folder cannot be read as a file, whoever reads it, and says so as a lack of rights
        // would.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("brindleorv.ini"));
        const auto unreadable = readSettings(folder.filePath("brindleorv.ini"));
        QVERIFY(std::get<SettingsError>(unreadable).unreadable);
        QVERIFY(std::get<SettingsError>(unreadable).message.contains("cannot be read: "));

        QVERIFY(QDir(folder.path()).mkdir("school.pem"));
        const QString file = folder.filePath("app.ini");
        QVERIFY(write(file, usable + "\nca_certificate=school.pem"));
        const SettingsError certificate = std::get<SettingsError>(readSettings(file));
        // A certificate that exists but cannot be read is told apart from one that is not there.
        QVERIFY(certificate.unreadable && !certificate.certificateMissing);
        QVERIFY2(certificate.message.contains("school.pem")
                     && certificate.message.contains("cannot be read: ")
                     && !certificate.message.contains('\n'),
                 qPrintable(certificate.message));
    }

    void settingsThatAppearAreReadOnceTheyHaveSettled()
    {
        // On a new account not even the folder of all settings is there yet.
        QTemporaryDir home;
        const QString file = home.filePath(".config/brindleorv/brindleorv.ini");
        Clock clock({2026, 10, 15});
        QStringList read;
        SettingsWatch watch(file, clock, [&](const std::variant<Settings, SettingsError>& got) {
            const auto* error = std::get_if<SettingsError>(&got);
            read.append(error ? error->message : std::get<Settings>(got).server.toString());
        });
        QSignalSpy noticed(&watch, &SettingsWatch::noticed);
        // Waits for the watch to notice a change, then gives the text of the one reading that
        // follows. The count is taken 1 ms before the delay is over, so a reading that comes too
        // early is already in it, and the last millisecond then fails to add one.
        const auto settled = [&] {
            if (!noticed.wait())
                return QString("not noticed");
            clock.advance(SettingsWatch::settle - 1ms);
            const qsizetype before = read.size();
            clock.advance(1ms);
            return read.size() == before + 1 ? read.last() : QString("not read once");
        };

        // The folders are made first, one by one, then the file is saved into them in two goes.
        QVERIFY(QDir(home.path()).mkdir(".config"));
        // With no file yet, the reading already ends in an error that names the first setting it
        // lacks.
        QVERIFY(settled().contains("\"server\""));
        QVERIFY(QDir(home.path()).mkdir(".config/brindleorv"));
        QVERIFY(settled().contains("\"server\""));
        // Half of the settings: the error moves on from the server to the key, which proves that
        // the file was read again.
        QVERIFY(write(file, "server=https://school.example:8443"));
        QVERIFY(settled().contains("\"scrambler_key\""));
        QVERIFY(write(file, usable));
        QCOMPARE(settled(), "https://school.example:8443");
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
