/*
 * Holds the rules for the account boxes to tables of accepted and refused input. A rule is a plain
 * function that returns null for input it takes and a message for input it refuses, so one test
 * body can run them all through a function pointer. Stored passwords and mail addresses have tests
 * of their own, which also call the yes-or-no functions. No window or app is needed.
 */
#include "common/accountfields.h"

#include <QTest>

using namespace orv::accountfields;

using Rule = const char* (*)(const QString&);
// Lets Qt Test keep a function pointer in a table column and fetch it again. It must stand outside
// the class and before the first use of the type.
Q_DECLARE_METATYPE(Rule)

class AccountFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachBoxIsHeldToItsRule_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // The name is what Qt Test prints when a row fails, so it tells the rule and the case
        // apart from the others.
        const auto row = [](const char* name, Rule rule, const QString& typed, bool taken) {
            QTest::newRow(name) << rule << typed << taken;
        };
        row("user id", userIdFault, "AJONES7", true);
        row("user id, empty", userIdFault, "", false);
        row("user id, small letters", userIdFault, "ajones", false);
        // Limits are tested in pairs, the last length taken and the first refused: here 64 and 65.
        row("user id, 64", userIdFault, QString(64, u'A'), true);
        row("user id, 65", userIdFault, QString(65, u'A'), false);
        row("user id, space", userIdFault, "A JONES", false);
        row("class", classNameFault, "10A", true);
        // Requests send ALL as the class name for a whole year group, so a class of that name
        // could not be told from it.
        row("class, the whole year", classNameFault, "ALL", false);
        row("class, empty", classNameFault, "", false);
        row("class, hyphen", classNameFault, "10-A", false);
        row("admission number, small letters", admissionNumberFault, "a77", true);
        row("admission number, space", admissionNumberFault, "a 77", false);
        row("admission number, 65", admissionNumberFault, QString(65, u'7'), false);
        // Having no address is allowed, while a user id, class or year must be given.
        row("mail, none", mailAddressFault, "", true);
        row("mail, two dots", mailAddressFault, "a..b@school.org", false);
        row("year 1", yearGroupFault, "1", true);
        row("year 13", yearGroupFault, "13", true);
        // A leading zero does no harm, but a sign does: "+9" is refused although it could be read
        // as a number.
        row("year 08", yearGroupFault, "08", true);
        row("year 0", yearGroupFault, "0", false);
        row("year 14", yearGroupFault, "14", false);
        row("year, empty", yearGroupFault, "", false);
        row("year, signed", yearGroupFault, "+9", false);
        // Too big for a 32-bit int, so it must be refused and not wrap round into a small year.
        row("year, huge", yearGroupFault, "99999999999999", false);
        row("points, none", pointsFault, "", true);
        row("points, 0", pointsFault, "0", true);
        // Taken from the constant, so both rows stay at the edge if the limit is changed.
        row("points, most", pointsFault, QString::number(mostPoints), true);
        row("points, too many", pointsFault, QString::number(mostPoints + 1), false);
        row("points, negative", pointsFault, "-1", false);
        row("password", chosenPasswordFault, "FRESH-22", true);
        // A plus is refused wherever it stands. The signs =, - and @ are refused only in first
        // place, as the next row shows by taking them inside.
        row("password, a plus", chosenPasswordFault, "A=B-C@D+", false);
        row("password, signs inside", chosenPasswordFault, "A=B-C@D/", true);
        row("password, 7", chosenPasswordFault, "ABCDEF1", false);
        row("password, one character", chosenPasswordFault, "1", false);
        // This row and the three after it have eight characters, the shortest length taken, so it
        // is the first one that gets them refused and not the length.
        row("password, =", chosenPasswordFault, "=ABCDEFG", false);
        row("password, -", chosenPasswordFault, "-ABCDEFG", false);
        row("password, +", chosenPasswordFault, "+ABCDEFG", false);
        row("password, @", chosenPasswordFault, "@ABCDEFG", false);
        row("password, space", chosenPasswordFault, "ABCD EFGH", false);
        row("password, pound", chosenPasswordFault, "ABCD\u00a3EFGH", false);
        row("password, 256", chosenPasswordFault, QString(256, u'A'), true);
        row("password, 257", chosenPasswordFault, QString(257, u'A'), false);
    }

    void eachBoxIsHeldToItsRule()
    {
        QFETCH(Rule, rule);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        const char* fault = rule(typed);
        QCOMPARE(fault == nullptr, taken);
        // A refusal must come with a message of more than ten characters, so an empty or token
        // text fails too.
        QVERIFY(!fault || qstrlen(fault) > 10);
    }

    // Keeps the two checks apart: isPassword must accept short passwords and those that begin with
    // a sign, which chosenPasswordFault refuses. Using the stricter one at sign-in would shut out
    // their owners.
    void storedPasswordsNeedNotBeChosenOnes()
    {
        // Made before the rules for chosen ones, and still typed at sign-in.
        for (const char* old : {"1", "=ABC", "OLDONE", "-x", "@"})
            QVERIFY(isPassword(old) && chosenPasswordFault(old));
        // Some limits hold for old passwords as well: one that is empty or has a space is not a
        // password, and a plus is not a password character.
        QVERIFY(!isPassword("") && !isPassword("A B") && !isPasswordCharacter(u'+'));
    }

    void mailAddressesAreTakenAsAMailServerWould_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        // The address doubles as the name of its row, so a failure prints the address itself.
        const auto row = [](const QString& address, bool taken) {
            QTest::newRow(qPrintable(address)) << address << taken;
        };
        // These include a host without a dot, capitals and a hyphen in the host, and an
        // apostrophe, an underscore and a plus before the @.
        for (const char* good :
             {"a-jones@st-marys.sch.uk", "first.last+homework@school.example",
              "o'brien_2@Mail.School-1.example", "head@localhost", "x@a.b.c.d.example"})
            row(good, true);
        // Each has a single flaw, such as a hyphen or dot at the edge of a part, two dots in a
        // row, a second @ or a quoted name. The last begins with a good address and goes on after
        // a line break, so the whole text must be checked and not just its start.
        for (const char* bad : {"a@-b.example",
                                "a@b-.example",
                                "a@b..example",
                                "a@.b.example",
                                "a@b.example.",
                                ".a@b.example",
                                "a.@b.example",
                                "a..b@c.example",
                                "@b.example",
                                "a@",
                                "a",
                                "a b@c.example",
                                "a@b@c.example",
                                "\"a\"@b.example",
                                "a@[127.0.0.1]",
                                "a,b@c.example",
                                "<a>@b.example",
                                "a@b_c.example",
                                "\u00e9@b.example",
                                "a@b.example\r\nBcc: c@d.example"})
            row(QString::fromUtf8(bad), false);
        // The part before the @ may have 64 characters, and each part of the host between dots 63.
        row(QString(64, u'a') + "@b.example", true);
        row(QString(65, u'a') + "@b.example", false);
        row("a@" + QString(63, u'b') + ".example", true);
        row("a@" + QString(64, u'b') + ".example", false);
    }

    void mailAddressesAreTakenAsAMailServerWould()
    {
        QFETCH(QString, address);
        QFETCH(bool, taken);
        QCOMPARE(isMailAddress(address), taken);
        // Both functions must agree on each address here. The empty one is left out of the table,
        // since mailAddressFault takes it as no address given.
        QCOMPARE(!mailAddressFault(address), taken);
    }
};

// Needs no display, as only plain functions are called.
QTEST_GUILESS_MAIN(AccountFieldsTest)
#include "accountfields_test.moc"
