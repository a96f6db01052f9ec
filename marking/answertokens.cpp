#include "marking/answertokens.h"

#include "marking/answernumbers.h"
#include "marking/answerwords.h"

namespace orv {
namespace {

using Kind = AnswerToken::Kind;

/// Capitals without accents or apostrophes: "São Paulo" is "SAO PAULO" and "Earth's" "EARTHS".
/// Compatibility forms go too, so that "km²" is "KM2".
QString plain(QStringView text)
{
    QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    decomposed.removeIf([](QChar character) {
        return character.category() == QChar::Mark_NonSpacing || character == u'\''
               || character == u'\u2019';
    });
    return decomposed.toUpper();
}

/// Where initials such as "P.P.M." or "U.S.A." end, which are one word each; the cursor when
/// there are none.
qsizetype initialsEnd(const QString& text, qsizetype at)
{
    if (at > 0 && text[at - 1].isLetter())
        return at;
    qsizetype end = at;
    int letters = 0;
    while (end < text.size() && text[end].isLetter()
           && (end + 1 >= text.size() || !text[end + 1].isLetter())) {
        ++letters;
        if (++end >= text.size() || text[end] != u'.')
            break;
        ++end;
    }
    return letters >= 2 ? end : at;
}

AnswerTokens scanned(const QString& text)
{
    constexpr QStringView symbols = u"%$£/";
    AnswerTokens tokens;
    for (qsizetype at = 0; at < text.size();) {
        if (const qsizetype end = initialsEnd(text, at); end > at) {
            const QString word = text.sliced(at, end - at).remove(u'.');
            tokens.append({Kind::Word, answerwords::key(word), word});
            at = end;
        } else if (text[at].isLetter()) {
            const qsizetype start = at;
            while (at < text.size() && text[at].isLetter())
                ++at;
            const QString word = text.sliced(start, at - start);
            tokens.append({Kind::Word, answerwords::key(word), word});
        } else if (isDigitAt(text, at)) {
            const bool minus =
                at > 0 && text[at - 1] == u'-' && (at < 2 || !text[at - 2].isLetterOrNumber());
            tokens.append({Kind::Number, (minus ? "-" : "") + digitsAt(text, at)});
        } else {
            if (symbols.contains(text[at]))
                tokens.append({Kind::Symbol, text[at]});
            ++at;
        }
    }
    return tokens;
}

/// Whether the token is a letter that a longer word follows, as in "U shaped valley".
bool isLetterBeforeAWord(const AnswerTokens& tokens, qsizetype at)
{
    return tokens[at].isLetter() && at + 1 < tokens.size() && tokens[at + 1].isWord()
           && !tokens[at + 1].isLetter();
}

/// "The" before anything, and "a" or "an" first before anything but a letter alone: "The A" is
/// "A", "A cave" "CAVE" and "a U shaped valley" "U SHAPED VALLEY", but "A" alone, "A C", and "A"
/// after "the", as in "the A arrow", are letters.
AnswerTokens withoutArticles(const AnswerTokens& tokens)
{
    AnswerTokens kept;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const bool followed = at + 1 < tokens.size();
        const AnswerToken& token = tokens[at];
        const bool the = token.is(Kind::Word, u"THE");
        const bool leadingA =
            at == 0 && (token.is(Kind::Word, u"A") || token.is(Kind::Word, u"AN"));
        const bool beforeALetterAlone =
            followed && tokens[at + 1].isLetter() && !isLetterBeforeAWord(tokens, at + 1);
        if (!(followed && (the || (leadingA && !beforeALetterAlone))))
            kept.append(token);
    }
    return kept;
}

/// "Shape" after a letter that names a shape is "shaped": "U-shape valley" is "U-shaped valley".
AnswerTokens withShapes(AnswerTokens tokens)
{
    for (qsizetype at = 1; at < tokens.size(); ++at) {
        if (tokens[at].is(Kind::Word, u"SHAPE") && isLetterBeforeAWord(tokens, at - 1))
            tokens[at].text = tokens[at].written = QStringLiteral("SHAPED");
    }
    return tokens;
}

} // namespace

AnswerTokens readAnswer(QStringView text)
{
    return withNumberWords(readWords(text));
}

AnswerTokens withoutShapes(const AnswerTokens& tokens)
{
    AnswerTokens kept;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const bool shape = tokens[at].is(Kind::Word, u"SHAPED") && at > 0
                           && isLetterBeforeAWord(tokens, at - 1) && at + 1 < tokens.size()
                           && tokens[at + 1].isWord();
        if (!shape)
            kept.append(tokens[at]);
    }
    return kept;
}

AnswerTokens readWords(QStringView text)
{
    return withShapes(withoutArticles(scanned(plain(text))));
}

} // namespace orv
