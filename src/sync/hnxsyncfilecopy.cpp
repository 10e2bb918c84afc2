#include "hnxsyncfilecopy.h"

#include "hnxdiarygate.h"
#include "hnxsafefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

bool HNXSyncFileCopy::copy(const QString &source, const QString &target, int *errorNumber, QString *errorText)
{
    HNXDiaryReplace::Request request;
    request.target = target;
    request.judge = HNXDiaryReplace::Judge::None;
    request.keepTime = true;
    // Either side may lie in the shared folder, where anyone with access to it can put a link:
    // neither is followed.
    request.followSourceLink = false;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(source, request);
    HNXSafeFile::releaseHeldFiles();
    if (errorNumber)
        *errorNumber = result.errorNumber;
    if (errorText)
        *errorText = result.why();
    return result.ok();
}

HNXDiaryReplace::Result HNXSyncFileCopy::copyDiary(const QString &source, const QString &target, QString *refusal)
{
    refusal->clear();
    // A journal or log beside it means the file alone may not be the diary.
    const QStringList sides = HNXDiaryGate::presentSideFiles(source);
    if (!sides.isEmpty()) {
        *refusal = HNXDiaryGate::tr("Neben der Datei liegt %1, die nicht von diesem Programm stammt. Öffnen Sie die "
                                    "Datei im Merkfolio; danach kann sie synchronisiert werden.")
                       .arg(QFileInfo(sides.first()).fileName());
        HNXDiaryReplace::Result refused;
        refused.status = HNXDiaryReplace::Result::NotWhole;
        refused.reason = *refusal;
        return refused;
    }
    HNXDiaryReplace::Request request;
    request.target = target;
    request.keepTime = true;
    // The copy in the shared folder is replaced under its own name; a link there is never written
    // through.
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(source, request);
    HNXSafeFile::releaseHeldFiles();
    if (result.status == HNXDiaryReplace::Result::NotWhole)
        *refusal = HNXDiaryGate::tr("Die Datei ist beschädigt oder keine vollständige Merkfolio-Datei und wurde nicht "
                                    "kopiert.") +
                   QLatin1Char('\n') + result.reason;
    else if (!result.ok() && !result.reason.isEmpty())
        *refusal = result.reason;
    return result;
}

QString HNXSyncFileCopy::errorText(const HNXDiaryReplace::Result &result)
{
    if (!result.reason.isEmpty())
        return result.reason;
    return QCoreApplication::translate("HNXMainWindow", "Fehler ") + QString::number(result.errorNumber) +
           QLatin1Char('\n') + result.errorText;
}

QDateTime HNXSyncFileCopy::syncTime(const QString &path)
{
    QDateTime t = QFileInfo(path).lastModified();
    if (!t.isValid())
        return t;
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}
