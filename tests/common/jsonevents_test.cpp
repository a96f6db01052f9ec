/*
 * Runs readJson and the nlohmann SAX parser over the same bytes and compares both the verdict and
 * the events. Two recorders write each event as the same short string, so the two lists can be
 * compared directly. One comparison function serves both a table of fixed texts and a loop of
 * randomly damaged ones. The remaining tests cover what that comparison leaves out: the digits of
 * a number as written, a NUL byte inside the text, and nesting a million levels deep.
 */
#include "common/json.h"
#include "common/jsonevents.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orv;

namespace {

/// Numbers are traced by their value, which is what a reader of the text may rely on.
QString numberTrace(double value)
{
    // Seventeen significant digits tell apart any two different doubles, so a reader that rounds
    // the last bit differently gives a different trace.
    return u'#' + QString::number(value, 'g', 17);
}

// Keys end in a colon and have no quotes, while string values are wrapped in quotes, so equal text
// in the two roles cannot be confused: {"a":"a"} is recorded as {, a:, "a" and }.
class Trace final : public JsonEvents
{
public:
    QStringList events;

    void startObject() override { events += "{"; }
    void endObject() override { events += "}"; }
    void startArray() override { events += "["; }
    void endArray() override { events += "]"; }
    void key(QUtf8StringView name) override { events += name.toString() + u':'; }
    void string(QUtf8StringView text) override { events += u'"' + text.toString() + u'"'; }
    void number(QByteArrayView written) override
    {
        // Each number is kept twice: 2E3 goes here as "2E3" and into the events as #2000. Only the
        // second form can be compared, because the library's integer callbacks give a value and no
        // text.
        writtenNumbers += written.toByteArray();
        events += numberTrace(written.toByteArray().toDouble());
    }
    void boolean(bool value) override { events += value ? "true" : "false"; }
    void null() override { events += "null"; }

    QByteArrayList writtenNumbers;
};

/// The same trace, from the JSON library.
class LibraryTrace final : public nlohmann::json_sax<Json>
{
public:
    QStringList events;

    bool null() override { return add("null"); }
    bool boolean(bool value) override { return add(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override
    {
        // The library sorts numbers into integers, unsigned integers and floats, while Trace
        // converts everything to double. The cast puts both on the same footing: 9007199254740993
        // becomes 9007199254740992 on either side.
        return add(numberTrace(static_cast<double>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return add(numberTrace(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override
    {
        return add(numberTrace(value));
    }
    bool string(string_t& value) override
    {
        return add(u'"' + QString::fromStdString(value) + u'"');
    }
    // Binary values come only from the library's binary formats, so JSON text does not lead here.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return add("{"); }
    bool end_object() override { return add("}"); }
    bool start_array(std::size_t) override { return add("["); }
    bool end_array() override { return add("]"); }
    bool key(string_t& name) override { return add(QString::fromStdString(name) + u':'); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        // Returning false makes sax_parse return false. The library also reports a number beyond
        // the range of a double this way, so such a text counts as not read.
        return false;
    }

private:
    bool add(const QString& event)
    {
        events += event;
        // True tells the parser to go on; false would stop it and look like a rejected text.
        return true;
    }
};

/// Whether each reads the text, and what each makes of it.
void compareWithLibrary(const QByteArray& text)
{
    Trace ours;
    LibraryTrace library;
    const bool read = readJson(text, ours);
    const bool libraryRead = Json::sax_parse(text.begin(), text.end(), &library);
    if (read != libraryRead)
        QFAIL(qPrintable(QString("read %1 where the library %2: %3")
                             .arg(read ? "it" : "nothing", libraryRead ? "did" : "did not",
                                  QString::fromLatin1(text.toPercentEncoding("{}[]\":,")))));
    // Events are compared only when both have read the text. After a rejection, each list holds
    // whatever came before its reader gave up, and those points may differ.
    if (read)
        QCOMPARE(ours.events, library.events);
}

} // namespace

class JsonEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheLibraryDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Raw literals pass their backslashes on to the reader; ordinary ones hold actual bytes,
        // such as a byte order mark or broken UTF-8. In the long numbers the exponent decides: 1
        // with 400 zeros and e-200 is 1e200 and fits a double, while with e-50 it is 1e350 and
        // does not.
        const QList<QByteArray> texts{
            R"( {"a" : [1, -0, 2.5e-3, 1E+2, 18446744073709551616, true, false, null], "b":{}} )",
            "[[], {}, [[{\"\":\"\"}]], \"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]",
            R"(["\u00e9\u20AC\ud83d\ude00", "é€😀"])",
            "\xEF\xBB\xBF[1]",
            // At the ends of what a double holds.
            "[1.7976931348623157e308, -1e-400, 0e999999999999999999999, 1" + QByteArray(308, '0')
                + ", 0." + QByteArray(400, '0') + "1, 1" + QByteArray(400, '0') + "e-200]",
            "[1.7976931348623159e308]",
            "[-1e400]",
            "[2" + QByteArray(308, '0') + "]",
            "[1" + QByteArray(400, '0') + "e-50]",
            "[0.1e99999999999999999999]",
            // Each of these is no JSON.
            "",
            " ",
            "[1,]",
            R"({"a":1,})",
            "[1 2]",
            R"({"a" 1})",
            R"({1:2})",
            "[01]",
            "[1.]",
            "[.5]",
            "[1e]",
            "[-]",
            "[+1]",
            "[tru]",
            "[nul]",
            "[1]]",
            "[1] x",
            "[\"\x01\"]",
            R"(["\x"])",
            R"(["\u12"])",
            R"(["\ud83d"])",
            R"(["\ude00"])",
            R"(["\ud83d\u0041"])",
            "[\"\xC3\"]",
            "[\"\xED\xA0\x80\"]",
            "[\"\xC0\xAF\"]",
            "[\"\xFF\"]",
            "\xEF\xBB[1]",
        };
        // Percent encoding keeps the row names printable: the control byte in the string shows as
        // %01.
        for (const QByteArray& text : texts)
            QTest::newRow(text.toPercentEncoding("{}[]\":, ").left(40).constData()) << text;
    }

    void readsAsTheLibraryDoes()
    {
        QFETCH(QByteArray, text);
        compareWithLibrary(text);
    }

    void numbersAreGivenAsWritten()
    {
        Trace trace;
        QVERIFY(readJson("[-0,1.50,2E3,18446744073709551616]", trace));
        QCOMPARE(trace.writtenNumbers,
                 QByteArrayList({"-0", "1.50", "2E3", "18446744073709551616"}));
    }

    void aNulByteEndsNothing()
    {
        // The JSON library stops at a NUL, and so would read this.
        Trace trace;
        // The length is given because a plain literal would end at the NUL. The five bytes are
        // [1], the NUL and x.
        QVERIFY(!readJson(QByteArray("[1]\0x", 5), trace));
    }

    void changedTextsAreReadAsTheLibraryReadsThem()
    {
        // Random damage to a text that has a little of everything.
        const QByteArray whole =
            R"({"a":[1,-2.5e3,"x\u00e9\ud83d\ude00\n",true,false,null,{}],"b":{"c":[0.5]}})";
        // The last bytes are a control character, a lone continuation byte and the two halves of
        // é, so damage can both break UTF-8 and form it anew.
        const QByteArray alphabet = "{}[]\",:\\ u0123456789eE.-+tfnl\x01\x80\xC3\xA9";
        // The fixed seed gives the same 4000 texts on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int round = 0; round < 4000; ++round) {
            QByteArray text = whole;
            // One to three changes are made, fewer if a truncation at 0 empties the text, since an
            // empty text has no position left to pick.
            for (int change = 1 + random.bounded(3); change > 0 && !text.isEmpty(); --change) {
                const qsizetype at = random.bounded(text.size());
                const char c = alphabet[random.bounded(alphabet.size())];
                switch (random.bounded(4)) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, c);
                    break;
                case 2:
                    text.remove(at, 1);
                    break;
                default:
                    text.truncate(at);
                    break;
                }
            }
            compareWithLibrary(text);
            // QFAIL and QCOMPARE return only from compareWithLibrary, so the loop has to look for
            // the failure itself.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void anyDepthIsRead()
    {
        struct Depth final : JsonEvents
        {
            int now = 0;
            int deepest = 0;
            void startObject() override {}
            void endObject() override {}
            void startArray() override { deepest = std::max(deepest, ++now); }
            void endArray() override { --now; }
            void key(QUtf8StringView) override {}
            void string(QUtf8StringView) override {}
            void number(QByteArrayView) override {}
            void boolean(bool) override {}
            void null() override {}
        };
        // A reader that used a call frame for each level would be likely to run out of stack here.
        constexpr int depth = 1'000'000;
        Depth nested;
        QVERIFY(readJson(QByteArray(depth, '[') + QByteArray(depth, ']'), nested));
        QCOMPARE(nested.deepest, depth);
        QCOMPARE(nested.now, 0);
        // One closing bracket is missing, so the text must be rejected however deep it is. The
        // counters are not read again after this.
        QVERIFY(!readJson(QByteArray(depth, '[') + QByteArray(depth - 1, ']'), nested));
    }
};

QTEST_GUILESS_MAIN(JsonEventsTest)
#include "jsonevents_test.moc"
