#include "marking/answerworking.h"

#include "marking/answernumbers.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace orv::answerworking {
namespace {

/// A number of the working, and the sign that joins it to the one before. A number written as
/// digits alone keeps them, as they may be several numbers whose "+" the answer box refused.
struct Term
{
    double value;
    QChar sign;
    QString digits = {};
};

/// The sign said in words between two numbers: "37 minus 20", "5 x 4", "5 km by 4 km", "240
/// divided by 40", "v" for a comparison ("240 vs 40") and "%" for a share ("5% of 2000");
/// nothing where none is said, and a null sign where more than one is.
std::optional<QChar> spokenSignIn(const QString& between)
{
    static const QRegularExpression spoken(
        R"(\b(?:(plus)|(minus)|(times|x|by)|(divided by)|(vs|versus|compared with))\b|(%\s*of\b))",
        QRegularExpression::CaseInsensitiveOption);
    constexpr std::array<QChar, 6> signs{u'+', u'-', u'*', u'/', u'v', u'%'};
    std::optional<QChar> sign;
    for (QRegularExpressionMatchIterator found = spoken.globalMatch(between); found.hasNext();) {
        const QRegularExpressionMatch word = found.next();
        if (sign)
            return QChar();
        for (int group = 1; group <= static_cast<int>(signs.size()); ++group) {
            if (word.capturedLength(group) > 0)
                sign = signs.at(static_cast<std::size_t>(group - 1));
        }
    }
    return sign;
}

/// The sign between two numbers, with the words that name them left out: "-" for a difference
/// and for a range such as "Jun-Sep", "~" for "to", or nothing where nothing joins them. A sign
/// may be said in words, as the answer box takes no "+", and a "+" that it refused from between
/// spaces leaves two of them: "200 + 200" is held as "200  200".
QChar signIn(QStringView between, bool listed = false)
{
    static const QRegularExpression joined(R"(,|\band\b|&)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression to(R"(\b(?:to|until|till)\b)",
                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression outOf(R"(^\W*\bout of\b\W*$)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (between.toString().contains(outOf))
        return u'/';
    const std::optional<QChar> spoken = spokenSignIn(between.toString());
    if (spoken && spoken->isNull())
        return {};
    QChar sign = spoken.value_or(QChar());
    for (const QChar character : between) {
        QChar read;
        if (character == u'+')
            read = u'+';
        else if (character == u'-' || character == u'\u2013' || character == u'\u2212')
            read = u'-';
        else if (character == u'*' || character == u'\u00d7')
            read = u'*';
        else if (character == u'/' || character == u'\u00f7')
            read = u'/';
        if (!read.isNull()) {
            if (!sign.isNull())
                return {};
            sign = read;
        }
    }
    if (between.toString().contains(to))
        return sign.isNull() ? QChar(u'~') : QChar();
    if (sign.isNull()
        && (between.contains(u"  ") || (listed && between.toString().contains(joined))))
        return u'+';
    return sign;
}

/// The months of the year by the first three letters of their names.
std::optional<int> monthAt(const QString& word)
{
    static const QStringList months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const QRegularExpression name(
        "^(?:JAN(?:UARY)?|FEB(?:RUARY)?|MAR(?:CH)?|APR(?:IL)?|MAY|JUNE?|JULY?|AUG(?:UST)?|"
        "SEPT?(?:EMBER)?|OCT(?:OBER)?|NOV(?:EMBER)?|DEC(?:EMBER)?)$");
    if (!name.match(word).hasMatch())
        return std::nullopt;
    return static_cast<int>(months.indexOf(word.first(3))) + 1;
}

/// Whether the number at the cursor is negative: "from -20 to 10", "10 - -20", a minus written
/// against a reading that starts the working or follows a sign or "to", rather than a sign
/// between two numbers. The last number ended where `after` is.
bool isNegativeAt(const QString& text, qsizetype start, qsizetype after, bool first)
{
    const bool minus = start > after && text[start - 1] == u'-'
                       && (start < 2 || text[start - 2].isSpace() || text[start - 2] == u'(');
    return minus && (first || !signIn(QStringView(text).sliced(after, start - 1 - after)).isNull());
}

/// The terms of working read so far, and where the last one ended, from which the sign before
/// the next is read.
struct TermsRead
{
    const QString& text;
    /// Whether numbers listed with commas and "and" are added up.
    bool listed;
    QList<Term> terms;
    qsizetype after = 0;

    /// Adds a term from start to end, or fails where it has no sign before it and is not first.
    bool add(Term term, qsizetype start, qsizetype end)
    {
        term.sign = signIn(QStringView(text).sliced(after, start - after), listed);
        if (!terms.isEmpty() && term.sign.isNull())
            return false;
        terms.append(term);
        after = end;
        return true;
    }

    /// Adds the number at the cursor, which moves past it, with a minus written against it.
    bool addNumberAt(qsizetype& at)
    {
        const qsizetype start = at;
        bool number = false;
        const double value = digitsAt(text, at).toDouble(&number);
        if (!number)
            return false;
        const QString written = text.sliced(start, at - start);
        const bool negative = isNegativeAt(text, start, after, terms.isEmpty());
        const Term term{negative ? -value : value,
                        {},
                        std::ranges::all_of(written, [](QChar digit) { return digit.isDigit(); })
                            ? written
                            : QString()};
        return add(term, negative ? start - 1 : start, at);
    }
};

/// The numbers of the working and their signs, or nothing where two numbers stand unjoined.
std::optional<QList<Term>> termsOf(const QString& text, bool listed = false)
{
    static const QRegularExpression word(R"([A-Za-z]+)");
    const bool digits =
        std::ranges::any_of(text, [](QChar character) { return character.isDigit(); });
    TermsRead read{text, listed, {}};
    for (qsizetype at = 0; at < text.size();) {
        if (digits && isDigitAt(text, at)) {
            if (!read.addNumberAt(at))
                return std::nullopt;
        } else if (const QRegularExpressionMatch found =
                       word.match(text, at, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
                   !digits && found.hasMatch()) {
            const std::optional<int> month = monthAt(found.captured().toUpper());
            at = found.capturedEnd();
            if (month && !read.add({static_cast<double>(*month), {}}, found.capturedStart(), at))
                return std::nullopt;
        } else {
            ++at;
        }
    }
    return read.terms;
}

/// What the working comes to: one value for a sum, or a span counted without its ends and with
/// them, as "hour 4 to hour 12" is 8 hours and "5 to 9 July" 5 days. A change from one reading
/// to another comes to a share of the first too: "2000 to 200" is 10% of it, and a fall of 90%,
/// and so does one number out of another: "200/2000" is 0.1, or 10%. Two readings compared
/// come to their difference and to how many times the one is the other: "240 vs 40" is 200, and
/// 6 times.
QList<double> outcomesOf(const QList<Term>& terms)
{
    constexpr qsizetype span = 2;
    constexpr double hundred = 100;
    if (terms.size() < span)
        return {};
    if (terms.size() == span && terms[1].sign == u'v') {
        const double larger = std::max(terms[0].value, terms[1].value);
        const double smaller = std::min(terms[0].value, terms[1].value);
        QList<double> outcomes{larger - smaller};
        if (smaller > 0)
            outcomes.append(larger / smaller);
        return outcomes;
    }
    if (terms.size() == span && (terms[1].sign == u'~' || terms[1].sign == u'-')) {
        const double from = terms[0].value;
        const double to = terms[1].value;
        const double difference = std::abs(to - from);
        QList<double> outcomes{difference, difference + 1};
        if (from > 0 && to > 0)
            outcomes << hundred * to / from << hundred * difference / from;
        return outcomes;
    }
    double sum = terms.first().value;
    for (const Term& term : terms.sliced(1)) {
        if (term.sign == u'+')
            sum += term.value;
        else if (term.sign == u'-')
            sum -= term.value;
        else if (term.sign == u'*')
            sum *= term.value;
        else if (term.sign == u'/' && term.value != 0)
            sum /= term.value;
        else if (term.sign == u'%')
            sum *= term.value / hundred;
        else
            return {};
    }
    if (terms.size() == span && terms[1].sign == u'/')
        return {sum, hundred * sum};
    return {sum};
}

/// The factor of a change that the question names: 2 for "doubled", 0.5 for "halved".
std::optional<double> factorIn(QStringView question)
{
    static const QRegularExpression change(
        R"(\b(doubled?|doubling|trebled?|trebling|tripled?|tripling|quadrupled?|halved?|halving)\b)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = change.match(question.toString());
    if (!found.hasMatch())
        return std::nullopt;
    const QString word = found.captured(1).toLower();
    if (word.startsWith(u"doubl"))
        return 2.0;
    if (word.startsWith(u"trebl") || word.startsWith(u"tripl"))
        return 3.0;
    if (word.startsWith(u"quadrupl"))
        return 4.0;
    return 0.5;
}

/// A number as written, and the values that round to it: 33.3 to "33" and 0.1 to "0.1", but
/// 10.5 to no "10".
struct Written
{
    double value;
    double within;

    explicit Written(const QString& digits)
        : value(digits.toDouble())
    {
        const qsizetype point = digits.indexOf(u'.');
        const auto places = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
        within = std::pow(10.0, -places) / 2;
    }

    [[nodiscard]] bool isRounded(double outcome) const
    {
        constexpr double near = 1e-9;
        return std::abs(outcome - value) < near || std::abs(outcome - value) < within - near;
    }
};

bool isRoundedTo(double value, const QString& digits)
{
    return Written(digits).isRounded(value);
}

} // namespace

bool belies(QStringView working, QStringView question)
{
    const std::optional<double> factor = factorIn(question);
    const std::optional<QList<Term>> terms = termsOf(working.toString());
    constexpr qsizetype span = 2;
    if (!factor || !terms || terms->size() != span || terms->first().value == 0
        || ((*terms)[1].sign != u'~' && (*terms)[1].sign != u'-'))
        return false;
    constexpr double near = 1e-9;
    return std::abs((*terms)[1].value / terms->first().value - *factor) > near;
}

namespace {

/// Whether a value is one of the answer's numbers, as rounded there, perhaps with the thousands
/// that the question asks in unsaid.
bool isAnswerValue(double outcome, const AnswerTokens& answer, int zerosUnsaid)
{
    const double unsaid = std::pow(10.0, zerosUnsaid);
    return std::ranges::any_of(answer, [&](const AnswerToken& token) {
        bool number = false;
        (void)token.text.toDouble(&number);
        return token.kind == AnswerToken::Kind::Number && number
               && (isRoundedTo(outcome, token.text) || isRoundedTo(outcome * unsaid, token.text));
    });
}

/// Whether the terms come to one of the answer's numbers, as rounded there.
bool comeTo(const QList<Term>& terms, const AnswerTokens& answer, int zerosUnsaid)
{
    return std::ranges::any_of(outcomesOf(terms), [&](double outcome) {
        return isAnswerValue(outcome, answer, zerosUnsaid);
    });
}

/// The bounds of reading a run of digits as several numbers.
struct RunSplit
{
    /// A run of fewer digits stays one number, as a year does ("2020"), and so does a longer
    /// one, which would have too many readings to weigh.
    static constexpr qsizetype shortestRun = 5;
    static constexpr qsizetype longestRun = 12;
    /// Numbers of one digit run together are too like one number ("112"), and working adds up
    /// only a few.
    static constexpr qsizetype shortestNumber = 2;
    static constexpr qsizetype mostNumbers = 5;
};

/// A run of digits being cut into numbers that add up: where the cut is, how many numbers are
/// cut off and their sum. No number above the answer's largest, nor a sum above `most`, can
/// come to the answer, which ends the search early, as the numbers grow with their digits.
struct Cutting
{
    QStringView digits;
    double largest;
    double most;
    qsizetype from = 0;
    qsizetype numbers = 0;
    double sum = 0;
};

/// Whether the rest of the run cuts into numbers of two digits or more with no leading zero,
/// at most as many as RunSplit allows, whose sum with those cut already `comes` to the answer.
template <typename Comes>
bool cutsInto(const Cutting& cutting, const Comes& comes)
{
    const QStringView digits = cutting.digits;
    if (cutting.from == digits.size())
        return cutting.numbers >= 2 && comes(cutting.sum);
    if (digits[cutting.from] == u'0' || cutting.numbers == RunSplit::mostNumbers)
        return false;
    for (qsizetype end = cutting.from + RunSplit::shortestNumber; end <= digits.size(); ++end) {
        Cutting next = cutting;
        const double number = digits.sliced(cutting.from, end - cutting.from).toDouble();
        next.sum += number;
        if (number > cutting.largest || next.sum > cutting.most)
            break;
        next.from = end;
        ++next.numbers;
        if (cutsInto(next, comes))
            return true;
    }
    return false;
}

/// Whether the number at `at` of a sum of terms, written as digits alone, is several whose "+"
/// the answer box refused, which come to the value with the rest: "85 601510" is 85 (60 + 15 +
/// 10), and "100-3020  90" 100 - 30 + 20 = 90. Only a sum is read so, and only with numbers no
/// larger than the value, which bounds the search.
bool cutComesTo(const QList<Term>& terms, qsizetype at, const QString& value, int zerosUnsaid)
{
    double rest = 0;
    for (qsizetype other = 0; other < terms.size(); ++other) {
        if (other != at)
            rest += terms[other].sign == u'-' ? -terms[other].value : terms[other].value;
    }
    const Written written(value);
    const double unsaid = std::pow(10.0, zerosUnsaid);
    const auto comes = [&](double sum) {
        return written.isRounded(rest + sum) || written.isRounded((rest + sum) * unsaid);
    };
    // A number added to others to come to a value is no larger than the value.
    const double near = std::abs(written.value) + 1;
    const QStringView digits = terms[at].digits;
    if (terms[at].sign != u'-')
        return cutsInto(Cutting{digits, near, near - rest}, comes);
    // After a minus, the first number is taken away and the others added.
    for (qsizetype end = RunSplit::shortestNumber; end < digits.size(); ++end) {
        const double first = digits.first(end).toDouble();
        if (first > near)
            break;
        const auto after = [&](double sum) { return comes(sum - 2 * first); };
        if (cutsInto(Cutting{digits, near, near - rest + 2 * first, end, 1, first}, after))
            return true;
    }
    return false;
}

} // namespace

bool arrivesAt(QStringView working, const AnswerTokens& answer, const Arrival& arrival)
{
    const int zerosUnsaid = arrival.zerosUnsaid;
    const std::optional<QList<Term>> terms = termsOf(working.toString(), arrival.listed);
    if (!terms)
        return false;
    if (comeTo(*terms, answer, zerosUnsaid))
        return true;
    // A number written as digits alone may be several whose "+" the answer box refused, where
    // the working is a sum and comes to one value. Its run of digits may go on into the value.
    const bool sum = std::ranges::all_of(*terms, [](const Term& term) {
        return term.sign.isNull() || term.sign == u'+' || term.sign == u'-';
    });
    const auto isNumber = [](const AnswerToken& token) {
        return token.kind == AnswerToken::Kind::Number;
    };
    const auto value = std::ranges::find_if(answer, isNumber);
    if (!sum || std::ranges::count_if(answer, isNumber) != 1 || value->text.contains(u':'))
        return false;
    for (qsizetype at = 0; at < terms->size(); ++at) {
        const QString& digits = (*terms)[at].digits;
        const qsizetype run = digits.size() + (at + 1 == terms->size() ? arrival.digitsRunOn : 0);
        if (run >= RunSplit::shortestRun && digits.size() <= RunSplit::longestRun
            && (*terms)[at].value >= 0 && cutComesTo(*terms, at, value->text, zerosUnsaid))
            return true;
    }
    return false;
}

bool missesTheValue(QStringView working, const AnswerTokens& answer, const AnswerTokens& question,
                    const Arrival& arrival)
{
    static const QRegularExpression writtenOut(
        R"(^\s*\d[\d.,]*\s*(?:[a-z%]+\s*)?(?:(?:[-/*x]|\s\s)\s*\d[\d.,]*\s*(?:[a-z%]+\s*)?)+$)",
        QRegularExpression::CaseInsensitiveOption);
    const auto isNumber = [](const AnswerToken& token) {
        return token.kind == AnswerToken::Kind::Number;
    };
    if (!working.toString().contains(writtenOut) || std::ranges::none_of(answer, isNumber))
        return false;
    const AnswerTokens read = readAnswer(working);
    if (std::ranges::any_of(read, [&](const AnswerToken& token) {
            return isNumber(token) && question.contains(token);
        }))
        return false;
    return !arrivesAt(working, answer, arrival);
}

QList<std::pair<qsizetype, qsizetype>> resultWordsIn(QStringView typed)
{
    static const QRegularExpression stated(R"(\s+(?:so|makes?|is|are|gives?|equals?|totals?)\s+)",
                                           QRegularExpression::CaseInsensitiveOption);
    QList<std::pair<qsizetype, qsizetype>> words;
    for (const QRegularExpressionMatch& found : stated.globalMatch(typed.toString()))
        words.append({found.capturedStart(), found.capturedEnd()});
    return words;
}

QList<qsizetype> runOnValueStarts(QStringView typed, const QList<AnswerTokens>& accepted)
{
    QList<qsizetype> starts;
    qsizetype end = typed.size();
    while (end > 0 && !typed[end - 1].isDigit())
        --end;
    qsizetype start = end;
    while (start > 0 && typed[start - 1].isDigit())
        --start;
    // The value follows the last digit of the working, which comes before it.
    for (qsizetype at = start + 1; at < end; ++at) {
        const QStringView digits = typed.sliced(at, end - at);
        const bool isAccepted = std::ranges::any_of(accepted, [&](const AnswerTokens& answer) {
            return std::ranges::any_of(answer, [&](const AnswerToken& token) {
                return token.kind == AnswerToken::Kind::Number && token.text == digits;
            });
        });
        if (isAccepted && typed[at] != u'0'
            && arrivesAt(typed.first(at), readAnswer(typed.sliced(at)), {.digitsRunOn = end - at}))
            starts.append(at);
    }
    return starts;
}

QSet<QString> comparisonsAskedBy(const AnswerTokens& question)
{
    struct Direction
    {
        QSet<QString> comparisons;
        QSet<QString> changes;
    };
    static const std::array<Direction, 2> directions{
        Direction{answerwords::keys({"MORE", "HIGHER", "GREATER", "LARGER", "BIGGER", "UP"}),
                  answerwords::keys({"RISE", "ROSE", "RISEN", "GROW", "GREW", "GROWN", "INCREASE",
                                     "GAIN", "CLIMB"})},
        Direction{answerwords::keys({"LESS", "FEWER", "LOWER", "SMALLER", "DOWN"}),
                  answerwords::keys({"FALL", "FELL", "FALLEN", "DROP", "DECREASE", "SHRINK",
                                     "SHRANK", "SHRUNK", "LOSE", "LOST", "DECLINE"})}};
    QSet<QString> words;
    for (const AnswerToken& token : question) {
        if (token.isWord())
            words.insert(token.text);
    }
    // The question's own comparison first, and its verb only where it makes none.
    for (const auto kind : {&Direction::comparisons, &Direction::changes}) {
        QList<const Direction*> asked;
        for (const Direction& direction : directions) {
            if (words.intersects(direction.*kind))
                asked.append(&direction);
        }
        if (asked.size() == 1)
            return asked.first()->comparisons;
        if (!asked.isEmpty())
            return {};
    }
    return {};
}

namespace {

/// The easting and the northing of a four- or six-figure grid reference.
struct GridReference
{
    QString easting;
    QString northing;
};

std::optional<GridReference> gridReferenceIn(const AnswerTokens& answer)
{
    QString digits;
    for (const AnswerToken& token : answer) {
        if (token.kind == AnswerToken::Kind::Number)
            digits += token.text;
    }
    constexpr qsizetype fourFigures = 4;
    constexpr qsizetype sixFigures = 6;
    if ((digits.size() != fourFigures && digits.size() != sixFigures)
        || !std::ranges::all_of(digits, [](QChar digit) { return digit.isDigit(); }))
        return std::nullopt;
    return GridReference{digits.first(digits.size() / 2), digits.sliced(digits.size() / 2)};
}

const QSet<QString>& eastingWords()
{
    static const QSet<QString> words = answerwords::keys({"EASTING", "EAST", "ACROSS", "ALONG"});
    return words;
}

const QSet<QString>& northingWords()
{
    static const QSet<QString> words = answerwords::keys({"NORTHING", "NORTH", "UP"});
    return words;
}

bool namesPart(const AnswerToken& token)
{
    return token.isWord()
           && (eastingWords().contains(token.text) || northingWords().contains(token.text));
}

/// Whether the number at the cursor is the first figures of the part that the word beside it
/// names, after it ("34 east") or, where the support starts with such a word, before it
/// ("easting 345"), or of either part where no word names it.
bool isPartAt(const AnswerTokens& support, qsizetype at, const GridReference& reference)
{
    const QString& number = support[at].text;
    if (number.contains(u'.') || number.startsWith(u'-'))
        return false;
    const qsizetype beside = at + (namesPart(support.first()) ? -1 : 1);
    if (beside < 0 || beside >= support.size() || !namesPart(support[beside]))
        return reference.easting.startsWith(number) || reference.northing.startsWith(number);
    return (eastingWords().contains(support[beside].text) ? reference.easting : reference.northing)
        .startsWith(number);
}

} // namespace

bool spellsGridReference(const AnswerTokens& support, const AnswerTokens& answer)
{
    static const QSet<QString> joining = answerwords::keys(
        {"FIRST", "SECOND", "THEN", "AND", "BEFORE", "AFTER", "CORRIDOR", "STAIRS"});
    const std::optional<GridReference> reference = gridReferenceIn(answer);
    if (!reference || support.isEmpty())
        return false;
    for (qsizetype at = 0; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        const bool read = token.kind == AnswerToken::Kind::Number
                              ? isPartAt(support, at, *reference)
                              : !token.isWord() || namesPart(token) || joining.contains(token.text);
        if (!read)
            return false;
    }
    return std::ranges::any_of(support, namesPart);
}

bool repeatsQuestion(const AnswerTokens& support, const AnswerTokens& question,
                     const QList<AnswerTokens>& accepted)
{
    // Whether the word and the number at the cursor stand so in the tokens.
    const auto pairedIn = [&](const AnswerTokens& tokens, qsizetype at, bool sameNumber) {
        for (qsizetype index = 1; index < tokens.size(); ++index) {
            if (tokens[index - 1] == support[at - 1]
                && (sameNumber ? tokens[index] == support[at]
                               : tokens[index].kind == AnswerToken::Kind::Number))
                return true;
        }
        return false;
    };
    bool repeated = false;
    for (qsizetype at = 0; at < support.size(); ++at) {
        if (support[at].kind != AnswerToken::Kind::Number)
            continue;
        // The number with the word that it counts, as the question has it ("day 8"), and not of
        // the answer's own kind, which would be a second answer ("Day 6 (day 7)").
        if (at == 0 || !support[at - 1].isWord() || !pairedIn(question, at, true)
            || std::ranges::any_of(
                accepted, [&](const AnswerTokens& answer) { return pairedIn(answer, at, false); }))
            return false;
        repeated = true;
    }
    return repeated;
}

namespace {

/// The unit after the number at the cursor, or nothing.
QString unitAfter(const AnswerTokens& tokens, qsizetype at)
{
    return at + 1 < tokens.size() && tokens[at + 1].kind == AnswerToken::Kind::Unit
               ? tokens[at + 1].text
               : QString();
}

/// Whether the tokens hold two numbers joined by a dash or "to", as "20-29" or "20 to 29".
bool holdsRange(const AnswerTokens& tokens)
{
    for (qsizetype at = 0; at + 1 < tokens.size(); ++at) {
        if (tokens[at].kind != AnswerToken::Kind::Number)
            continue;
        const qsizetype next = at + (tokens[at + 1].is(AnswerToken::Kind::Word, u"TO") ? 2 : 1);
        if (next < tokens.size() && tokens[next].kind == AnswerToken::Kind::Number)
            return true;
    }
    return false;
}

} // namespace

AnswerTokens withRangesRestored(const AnswerTokens& typed, const QList<AnswerTokens>& accepted)
{
    AnswerTokens restored;
    for (const AnswerToken& token : typed) {
        restored.append(token);
        if (token.kind != AnswerToken::Kind::Number)
            continue;
        for (const AnswerTokens& answer : accepted) {
            for (qsizetype at = 0; at + 1 < answer.size(); ++at) {
                const AnswerToken& from = answer[at];
                const AnswerToken& to = answer[at + 1];
                if (from.kind == AnswerToken::Kind::Number && to.kind == AnswerToken::Kind::Number
                    && !from.text.startsWith(u'-') && !to.text.startsWith(u'-')
                    && token.text == from.text + to.text) {
                    restored.last() = from;
                    restored.append(to);
                    break;
                }
            }
            if (restored.last() != token)
                break;
        }
    }
    return restored;
}

bool isValueBesideRange(const AnswerTokens& support, const QList<AnswerTokens>& accepted)
{
    if (accepted.isEmpty() || !std::ranges::all_of(accepted, holdsRange) || holdsRange(support))
        return false;
    // The bounds of the ranges, and the units that they are in.
    double highest = 0;
    QSet<QString> units;
    for (const AnswerTokens& answer : accepted) {
        const AnswerTokens read = answerunits::withUnits(answer);
        for (qsizetype at = 0; at < read.size(); ++at) {
            if (read[at].kind != AnswerToken::Kind::Number)
                continue;
            highest = std::max(highest, std::abs(read[at].text.toDouble()));
            units.insert(unitAfter(read, at));
        }
    }
    // A value of another unit, or far beyond every bound, is no bound of a second range: "20-29,
    // about 525 thousand" gives the size of the group, where "20-29, 30" may start another.
    constexpr double beyond = 10;
    const AnswerTokens read = answerunits::withUnits(support);
    bool value = false;
    for (qsizetype at = 0; at < read.size(); ++at) {
        if (read[at].kind != AnswerToken::Kind::Number)
            continue;
        if (units.contains(unitAfter(read, at))
            && std::abs(read[at].text.toDouble()) <= beyond * highest)
            return false;
        value = true;
    }
    return value;
}

} // namespace orv::answerworking
