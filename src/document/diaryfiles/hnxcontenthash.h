#pragma once

#include <QByteArray>

struct XXH3_state_s;

// A fast hash of a file's content (XXH3, 128 bits), fed with the bytes while they pass anyway:
// the open's and the save's copies of a diary, the import's private copy of an exchange file.
// It tells one content from another; it is no protection against a file made to collide.
class HNXContentHash
{
public:
    HNXContentHash();
    ~HNXContentHash();
    HNXContentHash(const HNXContentHash &) = delete;
    HNXContentHash &operator=(const HNXContentHash &) = delete;

    void addData(const char *data, qint64 size);
    void addData(const QByteArray &data) { addData(data.constData(), data.size()); }
    // 32 hexadecimal digits; the hash goes on taking data after it.
    QByteArray result() const;

    // The hash of what a descriptor reads from its present offset to its end, in blocks; an empty
    // result when a read fails.
    static QByteArray ofDescriptor(int fd);

private:
    XXH3_state_s *m_state;
};
