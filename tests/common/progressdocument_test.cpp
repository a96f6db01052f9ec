/*
 * Checks how ProgressDocument merges titles into a topic, records a score and writes the JSON
 * back, and how forgiving it is when reading entries. Each row gives the text before and after the
 * same two calls: a merge of the titles "a" and "b ", then a record of 7 for "a".
 */
#include "common/progressdocument.h"

#include <QTest>

using namespace orv;

namespace {

constexpr auto kind = ActivityKind::SortIt;

/// Lets the cases be written with single quotes.
QString json(QString text)
{
    return text.replace(u'\'', u'"');
}

} // namespace

class ProgressDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void mergeAndRecord_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // What the two calls give when the topic holds nothing usable: "a" has the recorded 7, and
        // "b " has the 2000 that merge gives to a new title.
        const QString fresh =
            "{'topic':'T','data':[{'title':'a','score':7},{'title':'b ','score':2000}]}";
        QTest::newRow("new topic") << "[]"
                                   << "[" + fresh + "]";
        QTest::newRow("data as text") << "[{'topic':'T','data':'[]'}]"
                                      << "[" + fresh + "]";
        QTest::newRow("no list at all") << "42"
                                        << "[" + fresh + "]";
        // The old score, the text '3', is replaced by the number 7, and the keys of the object are
        // dropped.
        QTest::newRow("keyed data becomes an array")
            << "[{'topic':'T','data':{'0':{'title':'a','score':'3'}}}]"
            << "[" + fresh + "]";
        QTest::newRow("other topics and members stay as they came")
            << "[{'z':1,'topic':'U','data':{'0':{'title':'a','score':'3'}}},5]"
            << "[{'z':1,'topic':'U','data':{'0':{'title':'a','score':'3'}}},5," + fresh + "]";
        // 'b' does not match "b ", so a new entry is added after it. The entry for 'a' gains its
        // score in place and keeps its member x.
        QTest::newRow("wrong shapes are kept, and a trailing space counts")
            << "[{'topic':'T','data':[null,[1],{'title':'b','score':1},{'x':1,'title':'a'}]}]"
            << "[{'topic':'T','data':[null,[1],{'title':'b','score':1},"
               "{'x':1,'title':'a','score':7},{'title':'b ','score':2000}]}]";
    }
    void mergeAndRecord()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ProgressDocument document = ProgressDocument::parse(json(before)).value();
        // Taken before the changes, so that a change reaching a copy would show.
        const ProgressDocument copy = document;
        const QString untouched = copy.toJson();

        document.merge(kind, "T", {"a", "b "});
        document.record(kind, "T", "a", 7);

        QCOMPARE(document.toJson(), json(after));
        QCOMPARE(copy.toJson(), untouched);
    }

    void entriesAreReadLoosely()
    {
        const auto document = ProgressDocument::parse(
            json("[{'topic':'T','data':{'0':{'title':'a','score':'7'},'1':3}},{'topic':'T'},"
                 "{'topic':'T','data':'[]'},{'topic':'T','data':[{'title':'b','score':'x'}]}]"));
        const QList<ProgressEntry> entries = document->entries(kind, "T");
        // Entries are gathered from all four objects of topic T. The bare 3, the missing data and
        // the data given as text add nothing, which leaves a and b. The score '7' is read as a
        // number, and 'x' becomes NaN without losing its entry.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].score, 7.0);
        QVERIFY(qIsNaN(entries[1].score));
    }
};

QTEST_APPLESS_MAIN(ProgressDocumentTest)
#include "progressdocument_test.moc"
