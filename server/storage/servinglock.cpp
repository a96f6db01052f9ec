/*
 * Lets one server at a time work on a data folder, by an exclusive `flock` on a file in it. The
 * lock belongs to the open descriptor, so the object holds it from constructor to destructor. The
 * text in the file only tells a refused server who the holder is and plays no part in the locking.
 */
#include "server/storage/servinglock.h"

#include "server/failure.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orv::server {
namespace {

constexpr auto lockName = "serving.lock";
constexpr qsizetype longestNote = 512;

/// What the holder noted: its process and, once it listens, its address.
QString holderOf(int file)
{
    QByteArray note(longestNote, '\0');
    const ssize_t read = pread(file, note.data(), static_cast<size_t>(note.size()), 0);
    // A failed read returns -1, which counts as an empty note here.
    note.truncate(std::max<qsizetype>(read, 0));
    const QString words = QString::fromUtf8(note).trimmed().replace(u'\n', u' ');
    return words.isEmpty() ? QString("another server") : words;
}

} // namespace

ServingLock::ServingLock(const QString& folder)
{
    const QString path = QDir(folder).absoluteFilePath(lockName);
    // Close-on-exec keeps a program started by the server from inheriting the descriptor, which
    // would hold the lock after the server has ended.
    m_file = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_file < 0)
        throw Failure(
            QString("Cannot open %1: %2.").arg(path, QString::fromLocal8Bit(strerror(errno))));
    if (flock(m_file, LOCK_EX | LOCK_NB) != 0) {
        const QString holder = holderOf(m_file);
        // The destructor does not run when the constructor throws, so the file is closed by hand,
        // after the note is read.
        close(m_file);
        throw Failure(QString("The folder %1 is served already, by %2. Stop that server first, or "
                              "give this one a folder of its own.")
                          .arg(folder, holder));
    }
    // Replaces what an earlier holder left, before the address is known.
    note({});
}

ServingLock::~ServingLock()
{
    close(m_file);
}

void ServingLock::note(const QString& address) const
{
    QString words = QString("process %1").arg(getpid());
    if (!address.isEmpty())
        words += " at " + address;
    const QByteArray content = words.toUtf8() + '\n';
    // Only the holder writes here, so what a refused server reads is whole but for a moment.
    if (ftruncate(m_file, 0) != 0
        || pwrite(m_file, content.constData(), static_cast<size_t>(content.size()), 0) < 0)
        throw Failure(QString("Cannot write the lock %1.").arg(lockName));
}

} // namespace orv::server
