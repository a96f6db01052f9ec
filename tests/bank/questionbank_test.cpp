/*
 * Checks how a bank table is cut down to the records that a server's list names, and how a bank
 * keeps its lists from one reply to the next. Lists go in as JSON text and results come out as
 * activity numbers joined by spaces, so a wrong order or a changed number of repeats fails as
 * surely as a wrong choice.
 */
#include "bank/questionbank.h"

#include <QTest>

using namespace orv;

namespace {

QString ids(const AvailableSet& set)
{
    QStringList ids;
    for (const BankRecord* record : set)
        ids.append(record->activitynum);
    return ids.join(u' ');
}

} // namespace

class QuestionBankTest : public QObject
{
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("ids");
        QTest::newRow("bank order") << R"([{"title":40},{"title":3},{"title":"1"}])"
                                    << "1 40";
        // The number 12 and the text "12" name the same record, and it is given once for each of
        // them.
        QTest::newRow("named twice") << R"([{"title":12},{"title":"12"}])"
                                     << "12 12";
        // Texts must agree exactly: a leading zero, a trailing space or a fraction finds nothing.
        QTest::newRow("near misses") << R"([{"title":"012"},{"title":"12 "},{"title":12.5}])"
                                     << "";
        QTest::newRow("wrong shapes") << R"([12,null,{"title":null},{"id":12}])"
                                      << "";
        QTest::newRow("no array") << R"({"title":12})"
                                  << "";
    }
    void filter()
    {
        QFETCH(QString, list);
        const std::vector<BankRecord> table{
            {.activitynum = "1"}, {.activitynum = "12"}, {.activitynum = "40"}};
        QTEST(ids(filterTable(table, LooseValue::parse(list))), "ids");
    }

    void aReplyReplacesOnlyTheListsThatItCarries()
    {
        QuestionBank bank;
        bank.receive(*readAvailableLists(LooseValue::object(
            {{"sortit", R"([{"title":7}])"}, {"sequencing", R"([{"title":1}])"}})));
        // The empty sortit leaves the earlier 7 standing, while sequencing goes from 1 to 17.
        bank.receive(*readAvailableLists(
            LooseValue::object({{"sortit", ""}, {"sequencing", R"([{"title":17}])"}})));

        QCOMPARE(ids(bank.available(ActivityKind::SortIt)), "7");
        QCOMPARE(ids(bank.available(ActivityKind::Sequencing)), "17");
        QCOMPARE(bank.booklist2(), QStringList({"Climate Change", "Ecosystems"}));
        QVERIFY(!readAvailableLists(LooseValue::object({{"sortit", "[{"}})));
    }
};

QTEST_APPLESS_MAIN(QuestionBankTest)
#include "questionbank_test.moc"
