#include "app/settings.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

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
        ini.replace("SELF", QFileInfo(file.fileName()).fileName());
        QVERIFY(file.write(ini.toUtf8()) > 0 && file.flush());

        const auto settings = readSettings(file.fileName());
        const auto* error = std::get_if<SettingsError>(&settings);
        QVERIFY(error);
        QVERIFY2(error->message.contains(u'"' + named + u'"')
                     && error->message.contains(file.fileName()) && !error->message.contains('\n'),
                 qPrintable(error->message));
        QTEST(error->certificateMissing, "certificateMissing");
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
