/*
 * Checks the text conversions behind the app's requests and replies: form fields, password
 * scrambling, the token, numbers inside text and loosely typed JSON. The tests share no state, and
 * nearly all compare against results written out in full.
 */
#include "common/form.h"
#include "common/loosevalue.h"
#include "common/passwordscrambler.h"
#include "common/rollingtoken.h"

#include <QTest>

using namespace orv;

class ProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void formsKeepOrderAndEscapeBase64()
    {
        // The name z comes twice, so neither sorting nor merging by name would pass. The plus sign
        // has to be escaped, since decoding turns a bare + into a space.
        const FormFields fields{{"z", "a+b/c=="}, {"a", "£5 & up"}, {"z", ""}};
        QCOMPARE(encodeForm(fields), "z=a%2Bb%2Fc%3D%3D&a=%C2%A35%20%26%20up&z=");
        QVERIFY(decodeForm(encodeForm(fields)) == fields);
    }

    void aReplyGivesTheFirstValueOfAName()
    {
        // Parts without a name or without an equals sign are skipped. %65 is the letter e, so
        // succ%65ss is the first real success and wins over the later 2.
        const FormReply reply("=x&success&succ%65ss=a+b%26&success=2&&var1=&");
        QCOMPARE(reply.success(), "a b&");
        QCOMPARE(reply.value("var1"), QString(""));
        QVERIFY(!reply.value("x") && !FormReply("").value("success"));
        QCOMPARE(decodeForm("=x&a&b=1&&b=2&").size(), 2);
        // Broken escapes stay as they are: %41 and %4a become A and J, while %zz and %4% are left
        // alone.
        QCOMPARE(FormReply("v=%41%4a%zz%4%").value("v"), "AJ%zz%4%");
    }

    void signInRepliesAreOnlyPercentDecoded()
    {
        const FormReply reply("var1=a+b%20c&d");
        QCOMPARE(reply.var1(), "a b c");
        // Unlike var1, this runs on past the & and leaves the + as it is.
        QCOMPARE(reply.var1ToEnd(), "a+b c&d");
        QVERIFY(!reply.value("success"));
    }

    void scramblerKeyRunsOnePlaceBehindAndWraps()
    {
        // The code of a key digit is added to that of each character. The first place uses the
        // last digit: A is 65 and '9' is 57, giving 122 or z. The second uses the first digit,
        // giving r. The key has 56 digits, so places 57 and 58 give z and r again.
        const auto scrambler = PasswordScrambler::withKey("1" + QString(54, u'0') + "9");
        const QString password(58, u'A');
        const QString scrambled = scrambler->scramble(password);
        QCOMPARE(QByteArray::fromBase64(scrambled.toLatin1()), "zr" + QByteArray(54, 'q') + "zr");
        QCOMPARE(scrambler->unscramble(scrambled), password);
        // 126 plus 57 is 183, which is past ASCII but still a single byte.
        QCOMPARE(scrambler->scramble("~"), "tw==");

        QVERIFY(!PasswordScrambler::withKey(QString(55, u'1')));
        QVERIFY(!PasswordScrambler::withKey(QString(55, u'1') + "x"));
    }

    void tokenIsTheDigestOfUserAndSeed()
    {
        // This is the MD5 digest of "abc", so the seed follows the user with nothing in between.
        QCOMPARE(RollingToken("a", "bc").text(), "900150983cd24fb0d6963f7d28e17f72");
    }

    void numbersInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("whole");
        QTest::addColumn<double>("integer");
        QTest::addColumn<double>("decimal");
        // NaN stands for no number. QTEST takes two NaNs as equal, so it can be an expected value.
        const double none = qQNaN();
        QTest::newRow("empty") << "" << 0.0 << none << none;
        QTest::newRow("leading zeros") << "007" << 7.0 << 7.0 << 7.0;
        QTest::newRow("decimal") << " 3.30" << 3.3 << 3.0 << 3.3;
        QTest::newRow("letters after") << "-12.5 marks" << none << -12.0 << -12.5;
        QTest::newRow("letters first") << "v4" << none << none << none;
        QTest::newRow("infinity") << "inf" << none << none << none;
    }
    void numbersInText()
    {
        QFETCH(QString, text);
        QTEST(toNumber(text), "whole");
        QTEST(leadingInteger(text), "integer");
        QTEST(leadingDecimal(text), "decimal");
    }

    void looseValues_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("truthy");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0" << false << "0";
        QTest::newRow("zero as text") << R"("0")" << true << "0";
        QTest::newRow("empty text") << R"("")" << false << "";
        QTest::newRow("false") << "false" << false << "false";
        QTest::newRow("null") << "null" << false << "";
        QTest::newRow("whole decimal") << "12.0" << true << "12";
        // This is 2 to the power 53 plus 1, which a double cannot hold, so the digits must not
        // pass through one.
        QTest::newRow("long id") << "9007199254740993" << true << "9007199254740993";
        QTest::newRow("array") << "[]" << true << "";
        QTest::newRow("no JSON") << "{" << false << "";
        // The brackets balance, yet the text must read like broken JSON instead of exhausting the
        // stack.
        QTest::newRow("endless nesting")
            << QString(100000, u'[') + QString(100000, u']') << false << "";
    }
    void looseValues()
    {
        QFETCH(QString, json);
        const LooseValue value = LooseValue::parse(json);
        QTEST(value.isTruthy(), "truthy");
        QTEST(value.text(), "text");
        // Looking up a member of something that has none gives a missing value, which can be
        // looked into again, so chains need no checks.
        QVERIFY(value["member"]["deeper"].isMissing());
    }
};

QTEST_APPLESS_MAIN(ProtocolTest)
#include "protocol_test.moc"
