#include "app/settings.h"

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
        const QString server = "server=https://school.example:8443\n";
        const QString key = "scrambler_key=" + QString(56, u'7') + "\n";
        QTest::newRow("no server") << key << "server";
        QTest::newRow("not https") << "server=http://school.example\n" + key << "server";
        QTest::newRow("no key") << server << "scrambler_key";
        QTest::newRow("short key") << server + "scrambler_key=1234"
                                   << "scrambler_key";
        QTest::newRow("no certificate") << server + key + "ca_certificate=gone.pem"
                                        << "ca_certificate";
    }
    void aFaultySettingIsNamed()
    {
        QFETCH(QString, ini);
        QFETCH(QString, named);
        QTemporaryFile file;
        QVERIFY(file.open() && file.write(ini.toUtf8()) > 0 && file.flush());

        const auto settings = readSettings(file.fileName());
        const auto* error = std::get_if<SettingsError>(&settings);
        QVERIFY(error);
        QVERIFY2(error->message.contains(u'"' + named + u'"')
                     && error->message.contains(file.fileName()) && !error->message.contains('\n'),
                 qPrintable(error->message));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
