#include "hnxkeychaincredentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace
{
constexpr int KeyringWaitMs = 5000;

QString serviceName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Merkfolio") : name;
}

// Runs the job and waits for it; false when it failed or did not end in time (it then deletes
// itself whenever it ends). A finished job is deleted later, not at once.
bool runJob(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeyringWaitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        job->setAutoDelete(true);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    job->deleteLater();
    return ok;
}
} // namespace

QString HNXKeychainCredentialStore::readPassword(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(key);
    // The finished job is only scheduled for deletion, so its text can still be read here.
    return runJob(job) ? job->textData() : QString();
}

bool HNXKeychainCredentialStore::writePassword(const QString &key, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(key);
    job->setTextData(password);
    return runJob(job);
}

bool HNXKeychainCredentialStore::removePassword(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(key);
    if (runJob(job))
        return true;
    // Nothing stored counts as removed.
    return readPassword(key).isNull();
}
