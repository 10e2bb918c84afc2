/*
 * Wraps a streaming XXH3 state that is allocated and reset on construction, fed piece by piece and
 * freed on destruction; ofDescriptor() runs a descriptor's remaining bytes through a temporary
 * one.
 */
#include "hnxcontenthash.h"

#include <cerrno>
#include <unistd.h>

#include <xxhash.h>

HNXContentHash::HNXContentHash() : m_state(XXH3_createState())
{
    XXH3_128bits_reset(m_state);
}

HNXContentHash::~HNXContentHash()
{
    XXH3_freeState(m_state);
}

void HNXContentHash::addData(const char *data, qint64 size)
{
    if (size > 0)
        XXH3_128bits_update(m_state, data, size_t(size));
}

QByteArray HNXContentHash::result() const
{
    // The canonical form has a fixed byte order, so the text does not depend on the machine.
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(m_state));
    return QByteArray(reinterpret_cast<const char *>(canonical.digest), sizeof canonical.digest).toHex();
}

QByteArray HNXContentHash::ofDescriptor(int fd)
{
    HNXContentHash hash;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), size_t(block.size()));
        // A signal interrupted the read before any byte arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            return hash.result();
        hash.addData(block.constData(), n);
    }
}
