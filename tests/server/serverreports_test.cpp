/*
 * Drives a TestServer through its teacher and student pages and checks what comes back as HTML,
 * CSV, PDF and mail. Most tests sign in as one of the server's ready-made users, store marks or a
 * template, fetch a report and compare its text. Others hand tables straight to toHtml and toPdf
 * to check the layout alone. Template tests go in a circle: export the CSV, cut it up as the app
 * would, post it back and read the database. PDF tests that need poppler's command line tools skip
 * when these are not installed.
 */
#include "tests/server/testserver.h"

#include "bank/bankrecord.h"
#include "server/render/html.h"
#include "server/render/pdf.h"
#include "server/storage/markbook.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;
using namespace orv::server;

namespace {

// The same three fields select the gap sheet of class 10A for its page, its CSV and its PDF, so a
// test can ask for all three with one query and compare them.
FormFields classSheet(const TestServer& server)
{
    return {{"yeargroup", "10"},
            {"classname", "10A"},
            {"gapanalysisnumber", QString::number(server.sheet.id)}};
}

// Splitting at CRLF drops the line ends, so index 0 holds the first line of the CSV. A field with
// a line break of its own would shift every later index, and replaceFrom finds its fields by
// position.
QStringList exportedTemplate(TestServer& server)
{
    const FormFields query{{"gapid", QString::number(server.sheet.id)}};
    return QString::fromUtf8(
               server.get(server.teacher, page::gapTemplateCsv, query, "text/csv").body)
        .split("\r\n");
}

/// Sends the file as the app does: second fields cut at the next comma, and whole lines.
QString replaceFrom(TestServer& server, const QStringList& lines)
{
    // Counts lines from 1, as a spreadsheet numbers its rows: second(7) reads lines[6]. The cut
    // takes no notice of quotes, so a comma inside a name would end the field early. The name that
    // makeAwkward sets has one, and it survives only if the export writes it in some other form.
    const auto second = [&](int line) { return lines[line - 1].section(u',', 1, 1); };
    FormFields fields{{"gapname", second(7)},
                      {"gapyeargroup", second(8)},
                      {"gapexamboard", "2"},
                      {"gapid", second(10)}};
    // Here the count is an index from 0, unlike in second(). The eight keys take lines[10] to
    // lines[17], which are the eleventh to the eighteenth line of the CSV, so the order of the
    // keys must match the order of the rows. The lines go whole, with their heading cell, and the
    // server has to split them. A list of fewer than 18 lines would be read past its end.
    int line = 10;
    for (const char* key : {"questionnumbers", "questionobjectives", "questionmarks", "FF1",
                            "FF1answers", "FF2", "FF2answers", "weblinks"})
        fields.push_back({key, lines[line++]});
    return server.post(server.teacher, path::replaceGapTemplate, fields);
}

// Changes the sheet both in memory and in the database, so that server.sheet stays the value to
// compare with after a round trip.
void makeAwkward(TestServer& server)
{
    server.sheet.name = "=Rivers, \"coasts\" <b>é";
    // Each value tries something different: a leading -, = or @, which a spreadsheet may take for
    // a formula, text that already starts with an apostrophe, and commas, double quotes, markup
    // and a comma within a link. "'=quoted" matters beside "=1+1": if import stripped each leading
    // apostrophe without export having added one, the two kinds could no longer be told apart.
    server.sheet.questions[0] = {"-1",   "<script>, \"x\" & 5%",    4, "=1+1", "'=quoted", "@home",
                                 "'tis", "https://a.example/?b=1,2"};
    server.services.database.write([&](Sql& sql) { gaps::replace(sql, server.sheet); });
}

// The line feed is part of the pattern so that the page tree's "/Type /Pages" is not counted. It
// works only while the page dictionaries are written uncompressed with the type at the end of a
// line.
qsizetype pageCount(const QByteArray& pdf)
{
    return pdf.count("/Type /Page\n");
}

} // namespace

// Qt Test runs each private slot as a test of its own. Tests that need a server build a fresh one,
// so marks, mail and the clock never carry over from one to the next, while m_fonts lives as long
// as the whole run.
class ServerReportsTest : public QObject
{
    Q_OBJECT

    PdfFonts m_fonts;

private slots:
    void classAnalysisCountsTheClassesMarks()
    {
        TestServer server;
        // Ann and Ben are in 10A and Cat is in 10B. One right of two gives 10A its "2 50%", and
        // two right of three gives all classes their "3 67%".
        server.save(server.ann, 1, 1);
        server.save(server.ben, 1, 0);
        server.save(server.cat, 1, 1);
        const BankRecord* record = bankRecord(ActivityKind::TrueOrFalse, 1);
        const auto analysis = [&](const char* classname, const char* activity,
                                  const QString& topic) {
            return server.read(server.teacher, page::classAnalysis,
                               {{"yeargroup", "10"},
                                {"classname", classname},
                                {"activity", activity},
                                {"chosenbook", topic}});
        };
        QVERIFY(analysis("10A", "2", record->topic).contains(record->key.simplified() + " 2 50%"));
        QVERIFY(analysis("10A", "2", record->topic).contains("ANN 10A 1 100% BEN 10A 1 0%"));
        QVERIFY(analysis("10A", "3", record->topic).contains("ANN 10A 0 Not started"));
        QVERIFY(analysis("ALL", "8", "ALL").contains(record->topic + " 3 67%"));

        const FormFields year{{"yeargroup", "10"}};
        // With a second answer Cat leads with 2. Ben stands level with Ann at 1 although his mark
        // was 0, so the table counts answers and not marks, and equal counts share the place 2.
        server.save(server.cat, 2, 1);
        QVERIFY(server.read(server.teacher, page::leagueTable, year)
                    .contains("1 CAT 10B 2 2 ANN 10A 1 2 BEN 10A 1"));
        QVERIFY(server.read(server.teacher, page::classUsage, year).contains("3 active this week"));
    }

    void pagePdfAndCsvTellTheSameStory()
    {
        TestServer server;
        QCOMPARE(server.post(server.ann, path::saveOwnGapSheet,
                             withOutcomes({{"gapid", QString::number(server.sheet.id)}}, {1, 6})),
                 "true");
        // A mark above its maximum can only be one kept from before the template's maximum was
        // lowered. Every report shows what it counts of it, so that each row adds up to its total.
        server.services.database.write([&](Sql& sql) {
            // Written straight to the database, past the page a student would use. With 6 counted
            // of the 123, Ben has 2 + 6 = 8 of 10, hence 80%.
            gaps::saveResult(sql, server.ben.id, server.sheet.id, {{2, 123}, server.now});
        });
        const FormFields query = classSheet(server);
        // One expected text serves both formats, so a difference between page and CSV in order,
        // total or arrow fails here.
        for (const char* path : {page::classGapSheet, page::classGapCsv}) {
            const QString shown = server.read(server.teacher, path, query);
            QVERIFY2(shown.contains("ANN 10A 7 70% 1 6") && shown.contains("BEN 10A 8 80% 2 123→6"),
                     qPrintable(shown));
        }
        QVERIFY(server.read(server.teacher, page::gapUsage, query).contains("Mock AQA 2"));

        const HttpResponse csv = server.get(server.teacher, page::classGapCsv, query, "text/csv");
        // This compares raw bytes, since read() would hide them: the UTF-8 byte order mark, by
        // which spreadsheets recognise the encoding, and the CRLF line ends. The hex escape ends
        // at the S of Student; a heading that began with a letter from A to F would be swallowed
        // by it.
        QVERIFY2(
            csv.body.startsWith("\xEF\xBB\xBFStudent,Class,Total,Score,1a,1b\r\nANN,10A,7,70%,1,"
                                "6\r\nBEN,10A,8,80%,2,123→6\r\n"),
            csv.body.constData());
        const HttpResponse pdf = server.get(server.teacher, page::classGapPdf, query);
        QVERIFY(pdf.body.startsWith("%PDF-") && pdf.body.trimmed().endsWith("%%EOF"));
        QVERIFY(
            pdf.headers.contains(std::pair<QByteArray, QByteArray>("Cache-Control", "no-store")));
        // The skip stands after the checks that need no tool, so those still run and can fail on a
        // machine without pdftotext.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed.");
        QProcess extract;
        extract.start(pdftotext, {"-layout", "-", "-"});
        extract.write(pdf.body);
        // pdftotext reads the PDF from its standard input and waits for the end of it. Without
        // closing the channel it would never finish, and waitForFinished would time out.
        extract.closeWriteChannel();
        QVERIFY(extract.waitForFinished());
        const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains("123→6") && text.contains("BEN 10A 8"), qPrintable(text));
    }

    void aNarrowPageKeepsIdsWholeAndFoldsWhatCannotFit()
    {
        // Three times 20 characters and 4 more make 64 with no space to break at.
        const QString longClass = QString("10GEOGRAPHYFIELDWORK").repeated(3) + "WXYZ";
        const auto page = [](const QList<Column>& columns, const QList<Cell>& row) {
            Table table{.columns = columns, .rows = {row}};
            return QString::fromUtf8(toHtml({.title = "Title", .tables = {table}}));
        };
        // The lists build on each other: two columns, then six with the marks of one question,
        // then fourteen with ten question parts. The cells in marks must keep step with the
        // columns in sheet.
        const QList<Column> named{{"Student", Column::Label}, {"Class", Column::Label}};
        QList<Column> wide = named;
        for (const char* heading : {"Total", "Score", "1a", "1b"})
            wide.push_back({heading, Column::Mark});
        // A gap sheet of ten questions needs more than the 480 pixels of a desktop's view.
        QList<Column> sheet = wide;
        QList<Cell> marks{"AJONES", "10A", 7, "70%", 1, 6};
        for (const char* heading : {"2a", "2b", "3a", "3b", "4a", "4b", "5a", "5b"}) {
            sheet.push_back({heading, Column::Mark});
            marks.push_back(3);
        }

        // The width of page below which each table folds, 0 for none.
        struct Case
        {
            QList<Column> columns;
            QList<Cell> row;
            int foldsBelow;
        };
        // The second and third case differ in the spaces: a long name of several words can wrap
        // and needs no folding, while 64 unbroken characters do. Six columns fold below 400 and
        // fourteen below 800.
        const QList<Case> cases{
            {named, {"JADEYEMIW2", "10A"}, 0},
            {named, {"JADEYEMIW2", "10A Geography set 2"}, 0},
            {named, {"AJONES", longClass}, 800},
            {wide, {"AJONES", "10A", 7, "70%", 1, 6}, 400},
            {sheet, marks, 800},
        };
        for (const Case& each : cases) {
            const QString html = page(each.columns, each.row);
            // An id of up to ten characters, like the words of a class name, never breaks.
            QVERIFY(html.contains(">" + each.row[0].text + "</td>"));
            const bool folds = each.foldsBelow > 0;
            // For a table that does not fold this looks for "folds-0" and expects not to find it.
            // The next check, without a number, also catches a table that folds at some other
            // width.
            QCOMPARE(
                html.contains(QString("<table class=\"headed folds-%1\">").arg(each.foldsBelow)),
                folds);
            QCOMPARE(html.contains("<table class=\"headed folds"), folds);
            QCOMPARE(html.contains("data-column=\"Class\">"), folds);
            // Each width has its rules.
            QVERIFY(
                !folds
                || html.contains(
                    QString("@media (max-width: %1px) {\n.folds-%1 thead").arg(each.foldsBelow)));
        }
        // Only the unbroken name gets the "long" span, and the column's heading is repeated in
        // data-column, as the heading row is subject to the folding rules.
        QVERIFY(
            page(named, {"AJONES", longClass})
                .contains("<td class=\"label plain\" data-column=\"Class\"><span class=\"long\">"
                          + longClass + "</span></td>"));
        QVERIFY(page(wide, {"AJONES", "10A", 7, "70%", 1, 6})
                    .contains("data-column=\"1b\"><span class=\"chip\">6</span>"));
    }

    void aLongClassNameStandsWholeOnTheBannerOfItsPdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftotext.isEmpty() || pdftoppm.isEmpty())
            QSKIP("poppler-utils is not installed.");
        TestServer server;
        // The 69 repeated letters are cut to 63 and a Q is added, which makes 64. No other letter
        // of the name is a Q, so the word that ends in one is the end of the name even if the name
        // is split over several lines.
        const QString longClass = QString("GEOGRAPHYFIELDWORKGROUP").repeated(3).left(63) + "Q";
        server.addUser(server.ann.school, "DAN", longClass);
        const HttpResponse pdf =
            server.get(server.teacher, page::classPdf,
                       {{"yeargroup", "10"}, {"topic", "Passwords"}, {"classname", longClass}});
        const QTemporaryDir folder;
        QFile file(folder.filePath("passwords.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf.body);
        // Closing writes out what QFile still buffers, before another process opens the file by
        // its name.
        file.close();

        // Where the class name's last letter stands on the first page, in points.
        QProcess words;
        words.start(pdftotext, {"-bbox", "-f", "1", "-l", "1", file.fileName(), "-"});
        QVERIFY(words.waitForFinished());
        const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*Q)</word>)re");
        const QRegularExpressionMatch last = word.match(boxes);
        QVERIFY2(last.hasMatch(), qPrintable(boxes.left(2000)));
        // It stands on the banner, where it can be read, not on the paper below.
        QProcess render;
        // At 72 dots per inch a pixel is one point, so the coordinates from pdftotext serve as
        // pixel positions without scaling.
        render.start(pdftoppm, {"-r", "72", "-gray", "-f", "1", "-l", "1", file.fileName(),
                                folder.filePath("page")});
        QVERIFY(render.waitForFinished());
        // pdftoppm pads the page number to the digits of the document's page count, so this name
        // holds for a PDF of fewer than ten pages.
        QFile rendered(folder.filePath("page-1.pgm"));
        QVERIFY(rendered.open(QIODevice::ReadOnly));
        // A binary grey map: "P5", its width and height, "255", and a byte for each pixel.
        const QByteArray image = rendered.readAll();
        const QList<QByteArray> header = image.left(40).simplified().split(' ');
        const int width = header.at(1).toInt();
        // The pixels fill the end of the file, so the size less width times height is where they
        // start. An image of 595 by 842 has 500990 pixels; in a file of 501005 bytes they start at
        // 15.
        const qsizetype pixels = image.size() - qsizetype(width) * header.at(2).toInt();
        // Two pixels right of the letter's box and level with its lower edge, so that the sample
        // meets the background and not the letter itself.
        const auto x = qRound(last.captured(3).toDouble()) + 2;
        const auto y = qRound(last.captured(4).toDouble());
        // The cast is needed where char is signed: white paper, 255, would otherwise read as -1
        // and pass as dark.
        const auto grey = static_cast<unsigned char>(image.at(pixels + qsizetype(y) * width + x));
        QVERIFY2(grey < 128, qPrintable(QString("at %1,%2: %3").arg(x).arg(y).arg(grey)));
    }

    void aPdfsTextCopiesAsItIsShown()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed.");
        // Passwords, and what a template or a name may hold, in both weights.
        const QStringList shown{"A=B-C@D", "+1 (x) [y] {z} #2 $3 %4 &5", "*6 /7 :8 ;9 <a> ?b \\c",
                                "^d _e `f |g ~h 'i' \"j\" é – ·"};
        Table table{.columns = {{"Password", Column::Prose}}};
        for (const QString& line : shown)
            table.rows.append({line});
        const QTemporaryDir folder;
        QFile file(folder.filePath("report.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first text is also the title, which sets it in the title's weight as well as the
        // table's. That is why it must be found on exactly two lines.
        file.write(toPdf({.title = shown.first(), .tables = {table}}));
        file.close();
        QProcess extract;
        extract.start(pdftotext, {"-raw", file.fileName(), "-"});
        QVERIFY(extract.waitForFinished());
        const QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n');
        QVERIFY2(lines.filter(shown.first()).size() == 2, qPrintable(lines.join(u'|')));
        // Whole lines are compared, so an added space, a lost character or a wrapped line fails.
        for (const QString& line : shown)
            QVERIFY2(lines.contains(line), qPrintable(lines.join(u'|')));
    }

    void aShortNoteTurnsThePageOnlyWhereATableRowWould()
    {
        // Rows of two heights end the table at every height near the foot of a page.
        const auto pages = [](int tall, int short_, const QString& note) {
            // The tall rows come first and wrap over several lines; the short ones after them then
            // move the end of the table in small steps.
            Table table{.columns = {{"Question", Column::Prose}}};
            for (int row = 0; row < tall + short_; ++row)
                table.rows.append({row < tall ? QString("Why? ").repeated(40) : "Why?"});
            return pageCount(toPdf({.title = "Title", .tables = {table}, .note = note}));
        };
        for (int tall = 0; tall < 12; ++tall) {
            // The fewest short rows that turn the page, found by halving.
            int fit = 1;
            // The search relies on 1 short row fitting and 40 turning the page, whatever the
            // number of tall rows. Each pass keeps that true of fit and turn: the first tries 20,
            // which becomes turn if there is a second page and fit if not. It ends when turn is
            // fit + 1.
            int turn = 40;
            while (turn - fit > 1) {
                const int rows = (fit + turn) / 2;
                (pages(tall, rows, {}) > 1 ? turn : fit) = rows;
            }
            // Where one more row would still fit, so does the note.
            QCOMPARE(pages(tall, turn - 2, "A note of one line."), 1);
        }
    }

    void anAwkwardTemplateIsShownSafelyAndGoesBackUnchanged()
    {
        TestServer server;
        makeAwkward(server);
        const QByteArray html =
            server.get(server.teacher, page::classGapSheet, classSheet(server)).body;
        // The page must not hold a bare script tag of its own either, or this check could not tell
        // it from the template's.
        QVERIFY(html.contains("&lt;script&gt;") && !html.contains("<script>")
                && !html.contains("<b>é"));

        const QStringList lines = exportedTemplate(server);
        // Takes everything after the first comma, so the school's number must be the last thing on
        // the second line.
        QCOMPARE(lines[1].section(u',', 1), QString::number(server.teacher.school));
        // Index 13 is the fourth line of questions, sent as FF1. The export puts an apostrophe
        // before "=1+1" to keep it text in a spreadsheet, and the empty last cell belongs to the
        // second question.
        QCOMPARE(lines[13], "Feed-forward 1,'=1+1,");
        QCOMPARE(replaceFrom(server, lines), "true");
        // Read from the database and not from a second export, so a fault that export and import
        // share cannot cancel itself out.
        const GapTemplate back = server.services.database.read(
            [&](Sql& sql) { return gaps::owned(sql, server.sheet.school, server.sheet.id); });
        QCOMPARE(back.name, server.sheet.name);
        QVERIFY(back.questions == server.sheet.questions);
    }

    void unsoundTemplatesAreRefused()
    {
        TestServer server;
        // The keys count lines from 1. Each call starts from a new export, so one change does not
        // add to the one before.
        const auto replaced = [&](const std::map<int, QString>& changes) {
            QStringList lines = exportedTemplate(server);
            for (const auto& [line, text] : changes)
                lines[line - 1] = text;
            return replaceFrom(server, lines);
        };
        const QString cell = ",1";
        // The numbers and the marks get 65 cells each, so the two agree and only their count is at
        // fault. The other refusals are a mark that is no number, a quote never closed and a link
        // that is not a web address.
        QCOMPARE(replaced({{11, cell.repeated(65)}, {13, cell.repeated(65)}}), "false");
        QCOMPARE(replaced({{13, "Marks,4,many"}}), "false");
        QCOMPARE(replaced({{12, "Skill,\"left open"}}), "false");
        QCOMPARE(replaced({{18, "Link,file:///etc/passwd"}}), "false");
        // The limit itself, 64, is accepted, and the blank cells at the end, such as a spreadsheet
        // may leave, do not count as questions. This comes last because it really replaces the
        // template.
        QCOMPARE(replaced({{11, cell.repeated(64) + ",,,"}, {13, cell.repeated(64)}}), "true");
    }

    void anAccountMailsOnlySoManyExports()
    {
        TestServer server;
        // An export has to be opened first, or the mails would be refused for having nothing to
        // send.
        server.get(server.teacher, page::classGapCsv, classSheet(server));
        const auto mailFrom = [&](const User& user) {
            return server.post(user, path::emailExport, {{"emailaddress", "me@school.example"}});
        };
        // The clock of the server moves only when the test moves it, so all ten go at the same
        // moment.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(mailFrom(server.teacher), "true");
        QCOMPARE(mailFrom(server.teacher), "false");
        // Not per sign-in: a further device of the same account waits as well.
        User elsewhere = server.again(server.teacher);
        // The second device opens an export as well, so that its refusal can only come from the
        // limit.
        server.get(elsewhere, page::classGapCsv, classSheet(server));
        QCOMPARE(mailFrom(elsewhere), "false");
        // Three minutes give back one mail, not all ten. The second device uses it up, so the
        // first is refused again, and 10 + 1 = 11 mails went in all.
        server.now = server.now.addSecs(3 * 60);
        QCOMPARE(mailFrom(elsewhere), "true");
        QCOMPARE(mailFrom(server.teacher), "false");
        QCOMPARE(server.takeMail().size(), 11);
    }

    void theMailCarriesTheExportOpenedLast()
    {
        TestServer server;
        const auto mailTo = [&](const char* address) {
            return server.post(server.teacher, path::emailExport, {{"emailaddress", address}});
        };
        QCOMPARE(mailTo("me@school.example"), "false");

        // A line break in the name would start a header of its own if it reached the mail's
        // subject as it stands.
        server.sheet.name = "Mock\r\nBcc: thief@elsewhere.example";
        server.services.database.write([&](Sql& sql) { gaps::replace(sql, server.sheet); });
        server.get(server.teacher, page::classGapPdf, classSheet(server));
        // Opened after the PDF, so this is the export to expect in the mail. The league table that
        // follows is a page and no export, and must not take its place.
        const QByteArray csv =
            server.get(server.teacher, page::classGapCsv, classSheet(server), "text/csv").body;
        server.get(server.teacher, page::leagueTable, {{"yeargroup", "10"}});
        QCOMPARE(mailTo("me@school.example\r\nBcc: thief@elsewhere.example"), "false");
        QCOMPARE(mailTo("me@school.example, thief@elsewhere.example"), "false");
        QCOMPARE(mailTo("me@school.example"), "true");

        QByteArrayList mail = server.takeMail();
        // One mail shows that the three refused requests sent nothing.
        QCOMPARE(mail.size(), 1);
        QVERIFY(mail[0].contains("\r\nTo: me@school.example\r\n") && !mail[0].contains("Bcc:"));
        // Base64 in a mail is broken into lines, so the breaks are removed before looking for the
        // unbroken text. replace() changes the mail in place and must therefore come after the
        // check of its headers.
        QVERIFY(mail[0].replace("\r\n", "").contains(csv.toBase64()));
    }

    void aStudentsExportGoesToTheirOwnAddressAlone()
    {
        TestServer server;
        server.get(server.ann, page::ownGapPdf,
                   {{"gapanalysisnumber", QString::number(server.sheet.id)}});
        // The reply says what went, and to which address, for the app to tell the student.
        const auto mailFields = [&](const QString& typed) {
            // Uses send() and decodes the whole body, because the tests need each field of the
            // reply and not just whether it succeeded.
            return decodeForm(server
                                  .send(HttpRequest::Method::Post, path::emailExport,
                                        TestServer::from(server.ann, path::emailExport,
                                                         {{"emailaddress", typed}}))
                                  .body);
        };
        QCOMPARE(
            mailFields("friend@elsewhere.example"),
            FormFields(
                {{"success", "true"}, {"sent", "Mock - ANN · AQA"}, {"to", "ann@school.example"}}));
        // Taking the mail also empties the box, which the last check of this test relies on.
        const QByteArrayList mail = server.takeMail();
        QCOMPARE(mail.size(), 1);
        QVERIFY(mail[0].contains("\r\nTo: ann@school.example\r\n")
                && !mail[0].contains("elsewhere"));

        // Only the database changes, and server.ann keeps what it held. The refusal shows that the
        // address is looked up when the mail is asked for, and that typing the former one does not
        // replace it.
        server.services.database.write([&](Sql& sql) {
            sql.run("UPDATE accounts SET email = '' WHERE id = ?", {server.ann.id});
        });
        // And why nothing went, beside the box.
        QCOMPARE(mailFields("ann@school.example"),
                 FormFields({{"success", "false"},
                             {"field", "emailaddress"},
                             {"reason", "Add an e-mail address in Edit profile first."}}));
        QVERIFY(server.takeMail().isEmpty());
    }
};

// Runs without an application object, which is enough here because QProcess can be waited for
// without an event loop. The moc file has to be included below, as the Q_OBJECT class is declared
// in a source file and not in a header.
QTEST_APPLESS_MAIN(ServerReportsTest)
#include "serverreports_test.moc"
