#pragma once

#include <QString>

// Cases that need a small full file system, a read-only folder or a file that cannot be deleted
// make them with mounts. Mounting needs root, so such a case runs again in a child of the test
// program that has a user and mount namespace of its own: there whoever runs the suite is root
// of the namespace and may mount, and the mounts go away with the child.
namespace hnxtest
{
// In the parent: runs the current test function (and data row) in such a child, fails the test
// with the child's output when the child fails or cannot start, and returns false, which ends the
// case here. In the child: returns true, and the case goes on.
//     if (!hnxtest::inOwnMountNamespace())
//         return;
bool inOwnMountNamespace();
} // namespace hnxtest

// A mount for as long as the object lives (in the case's own namespace, see above).
class TestMount
{
public:
    enum Kind {
        SmallDisk, // an empty tmpfs of the given size on a folder, as a disk that runs full
        ReadOnly,  // the folder or file itself, read-only; a file cannot be deleted or renamed either
    };
    TestMount(Kind kind, const QString &path, const QString &size = QString());
    ~TestMount();
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;

    bool isMounted() const { return m_error.isEmpty(); }
    // Why the mount failed (empty when it is up).
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_mounts = 0;
};
