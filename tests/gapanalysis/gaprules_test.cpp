/*
 * Checks the colour given to a mark, the decoding of skill texts and the acceptance of template
 * files. Each template case starts from one valid text and makes a single replacement in it, so a
 * row shows what that one difference does.
 */
#include "gapanalysis/sheetrules.h"
#include "gapanalysis/templatefile.h"

#include <QTest>

using namespace orv;

class GapRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void colours()
    {
        // Each case is a mark, its maximum and the expected frame. A mark above its maximum gives
        // 2, so 1 out of 0 does too, while 0 out of 0 gives 6. Numbers are read leniently: "003"
        // out of " 4 marks" counts as 3 out of 4 and gives 6.
        const std::tuple<const char*, const char*, int> cases[] = {
            {"5", "4", 2}, {"3", "4", 6}, {"2", "4", 7}, {"1", "4", 4},   {"5", "6", 6},
            {"4", "6", 7}, {"0", "0", 6}, {"1", "0", 2}, {"3", "n/a", 4}, {"003", " 4 marks", 6}};
        for (const auto& [mark, maximum, frame] : cases)
            QVERIFY2(colourcode(mark, maximum) == frame, qPrintable(QString(mark) + "/" + maximum));
    }

    void skillEscapesAreUndoneInOrder()
    {
        // The run of > becomes % first, and only then can %2B become +, so the order of the steps
        // matters. The two @ at the end are too short a run to be changed.
        QCOMPARE(decodeSkill("a@@@@@@@@@@b----------c~~~~~~~~~~d>>>>>>>>>>e>>>>>>>>>>2Bf"
                             "££££££££££££££g@@"),
                 "a,b'c'd%e+f&g@@");
    }

    void templateFiles_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("read"); // name, board and last line; empty if it is rejected
        const QString usual = "Paper 1;2;Links,a,b";
        QTest::newRow("CR LF") << "\n"
                               << "\r\n"
                               << usual;
        QTest::newRow("CR") << "\n"
                            << "\r" << usual;
        // The id is compared as a number, so 012 matches the expected 12, but "12 b" further down
        // does not.
        QTest::newRow("leading zeros") << "Id,12"
                                       << "Id,012" << usual;
        // Board names are matched by case: AQA gives 2, while aqa is taken as an unknown board and
        // gives 5.
        QTest::newRow("board in other case") << "AQA"
                                             << "aqa"
                                             << "Paper 1;5;Links,a,b";
        // Quotes have no special meaning, so the name still ends at the first comma and keeps its
        // opening quote.
        QTest::newRow("quotes stay") << "Paper 1"
                                     << "\"One, two\""
                                     << "\"One;2;Links,a,b";
        // The whole school number has to match; 77 merely begins with the expected 7.
        QTest::newRow("another school") << "School,7"
                                        << "School,77"
                                        << "";
        QTest::newRow("another template") << "Id,12"
                                          << "Id,12 b"
                                          << "";
        QTest::newRow("a bar shifts the lines") << "Paper 1"
                                                << "Paper|1"
                                                << "";
        QTest::newRow("no name") << "Name,Paper 1"
                                 << "Name"
                                 << "";
        QTest::newRow("a line short") << "\nLinks,a,b"
                                      << ""
                                      << "";
    }
    void templateFiles()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The replacement applies to every match, so the line end cases change all the line ends
        // at once.
        QString text = "Title\nSchool,7\n\n\n\n\nName,Paper 1\nYear,10\nBoard,AQA\nId,12\n"
                       "Q\nS\nM\nF1\nA1\nF2\nA2\nLinks,a,b";
        const auto file = readTemplateFile(text.replace(from, to).toUtf8(), "7", 12);
        // A rejected file gives an empty string, which is what the empty "read" column expects.
        QTEST(file ? QString("%1;%2;%3")
                         .arg(file->gapname)
                         .arg(file->gapexamboard)
                         .arg(file->lines.back())
                   : QString(),
              "read");
    }
};

QTEST_APPLESS_MAIN(GapRulesTest)
#include "gaprules_test.moc"
