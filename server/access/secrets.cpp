/*
 * Wraps libsodium: random text and tokens, digests, slow password hashes and the Vault's
 * encryption. Each path starts the library first through startSodium(); the Vault does so in its
 * constructor, by deriving its two keys with blake2(). The slow hashes hold a HashingTurn, which
 * limits how many run and feeds the average that typicalHashTime() reports.
 */
#include "server/access/secrets.h"

#include "server/failure.h"

#include <QSemaphore>

#include <atomic>

#include <sodium.h>

namespace orv::server {
namespace {

// The static runs sodium_init() once, even if several threads arrive together. A failure is
// remembered, and each later call throws.
void startSodium()
{
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw Failure("libsodium could not start.");
}

// libsodium takes unsigned bytes.
const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::size_t sizeOf(const QByteArray& bytes)
{
    return static_cast<std::size_t>(bytes.size());
}

// With no key given, the key length is 0 and libsodium computes an unkeyed digest.
QByteArray blake2(const QByteArray& message, const QByteArray& key = {})
{
    startSodium();
    QByteArray digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(out(digest), sizeOf(digest), in(message), sizeOf(message), in(key),
                       sizeOf(key));
    return digest;
}

using Clock = std::chrono::steady_clock;

/// A running average of how long a hash takes, with as many running as happen to.
std::atomic<Clock::rep> averageHash =
    std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(100)).count();

/// Each Argon2 run takes 64 MiB, so a flood of sign-ins must queue rather than exhaust the memory.
/// Each run is timed.
class HashingTurn
{
public:
    HashingTurn()
    {
        // Sodium comes first: were it to throw after acquire(), the destructor would not run and
        // the place would be lost. The clock starts last, so the wait for a place is not timed.
        startSodium();
        turns().acquire();
        m_began = Clock::now();
    }
    ~HashingTurn()
    {
        const Clock::rep took = (Clock::now() - m_began).count();
        Clock::rep average = averageHash.load();
        // Each new one counts for an eighth.
        constexpr int weight = 8;
        // With an average of 100 ms, a run of 180 ms makes it 110. If another thread has changed
        // the average meanwhile, the exchange loads the new value and the sum is done again.
        while (!averageHash.compare_exchange_weak(average, average + (took - average) / weight)) {
        }
        turns().release();
    }
    Q_DISABLE_COPY_MOVE(HashingTurn)

private:
    static QSemaphore& turns()
    {
        static QSemaphore semaphore(hashesAtOnce);
        return semaphore;
    }

    Clock::time_point m_began;
};

} // namespace

QString randomText(QStringView alphabet, int length)
{
    startSodium();
    QString text(length, Qt::Uninitialized);
    // randombytes_uniform() favours no character, as a plain remainder could. The alphabet must
    // not be empty.
    for (QChar& character : text)
        character = alphabet[randombytes_uniform(static_cast<uint32_t>(alphabet.size()))];
    return text;
}

QString newToken()
{
    startSodium();
    constexpr int tokenBytes = 20;
    QByteArray bytes(tokenBytes, '\0');
    randombytes_buf(bytes.data(), sizeOf(bytes));
    return u't' + QString::fromLatin1(bytes.toHex());
}

QString newPassword(int length)
{
    return randomText(u"ABCDEFGHJKMNPQRSTUVWXYZ", 1)
           + randomText(u"ABCDEFGHJKMNPQRSTUVWXYZ23456789", length - 1);
}

QByteArray digestOf(const QString& token)
{
    return blake2(token.toUtf8());
}

bool sameSecret(const QByteArray& one, const QByteArray& other)
{
    // The sizes are compared first because sodium_memcmp() reads the same number of bytes from
    // both.
    return one.size() == other.size() && sodium_memcmp(in(one), in(other), sizeOf(one)) == 0;
}

QByteArray hashPassword(const QString& password)
{
    const HashingTurn turn;
    const QByteArray bytes = password.toUtf8();
    QByteArray hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str_alg(hash.data(), bytes.constData(), sizeOf(bytes),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0) {
        throw Failure("There is not enough memory to hash a password.");
    }
    // Zeros fill the rest of the buffer. The text before them holds the salt and cost settings
    // too, so matchesHash() needs nothing else.
    return hash.first(hash.indexOf('\0'));
}

bool matchesHash(const QByteArray& hash, const QString& password)
{
    const HashingTurn turn;
    const QByteArray bytes = password.toUtf8();
    // Also false when the hash is malformed or memory runs out.
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), sizeOf(bytes)) == 0;
}

std::chrono::steady_clock::duration typicalHashTime()
{
    return Clock::duration(averageHash.load());
}

// Two labels give two separate keys from one. With a label changed, what was sealed or digested
// before would no longer open or match.
Vault::Vault(const QByteArray& storageKey)
    : m_sealingKey(blake2("sealing", storageKey))
    , m_digestKey(blake2("digest", storageKey))
{}

QByteArray Vault::seal(const QString& text) const
{
    const QByteArray plain = text.toUtf8();
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), sizeOf(nonce));
    QByteArray box(plain.size() + qsizetype{crypto_secretbox_MACBYTES}, '\0');
    crypto_secretbox_easy(out(box), in(plain), sizeOf(plain), in(nonce), in(m_sealingKey));
    // Eight ASCII characters give 24 bytes of nonce, 16 of authentication tag and 8 of text, 48 in
    // all. The nonce is drawn anew each time, so sealed values cannot be compared with each other.
    return nonce + box;
}

QString Vault::open(const QByteArray& sealed) const
{
    const QByteArray box = sealed.mid(crypto_secretbox_NONCEBYTES);
    QByteArray plain(box.size(), '\0');
    // A value too short to hold a nonce leaves box empty, so the size test throws before the nonce
    // is read.
    if (sizeOf(box) < crypto_secretbox_MACBYTES
        || crypto_secretbox_open_easy(out(plain), in(box), sizeOf(box), in(sealed),
                                      in(m_sealingKey))
               != 0) {
        throw Failure("A stored password does not fit storage.key.");
    }
    return QString::fromUtf8(plain.chopped(crypto_secretbox_MACBYTES));
}

QByteArray Vault::keyedDigest(const QString& text) const
{
    return blake2(text.toUtf8(), m_digestKey);
}

} // namespace orv::server
