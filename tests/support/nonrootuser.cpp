/*
 * Chooses an account to run a program without root. That is the effective user when it is not
 * root; otherwise it is "nobody" or the first account with a uid from 1000 to 65533, switched to
 * through setpriv. find() fills in either the ids and name or m_whyNot. command and own skip the
 * switch and the chown for the current user.
 */
#include "support/nonrootuser.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

NonRootUser NonRootUser::find()
{
    NonRootUser user;
    if (::geteuid() != 0) {
        const passwd *self = ::getpwuid(::geteuid());
        user.m_valid = true;
        user.m_isCurrentUser = true;
        user.m_uid = ::geteuid();
        user.m_gid = ::getegid();
        // A uid without a passwd entry is named by its number instead, for example "1001".
        user.m_name = self ? QString::fromLocal8Bit(self->pw_name) : QString::number(user.m_uid);
        return user;
    }
    // Without setpriv, command() could not switch users, so no account is looked for.
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        user.m_whyNot = QStringLiteral("running as root, and setpriv (to run as another user) is not installed");
        return user;
    }
    // "nobody" where it exists, else the first ordinary account.
    const passwd *found = ::getpwnam("nobody");
    // A "nobody" with uid 0 would still be root, so it is dropped and the account list is scanned
    // instead.
    if (!found || found->pw_uid == 0) {
        found = nullptr;
        ::setpwent();
        while (const passwd *entry = ::getpwent()) {
            if (entry->pw_uid >= 1000 && entry->pw_uid < 65534) {
                found = entry;
                break;
            }
        }
        ::endpwent();
    }
    if (!found) {
        user.m_whyNot = QStringLiteral("running as root, and there is no non-root account to run as");
        return user;
    }
    user.m_valid = true;
    user.m_uid = found->pw_uid;
    user.m_gid = found->pw_gid;
    user.m_name = QString::fromLocal8Bit(found->pw_name);
    return user;
}

QStringList NonRootUser::command(const QString &program, const QStringList &arguments) const
{
    if (m_isCurrentUser)
        return QStringList{program} + arguments;
    // --clear-groups drops root's supplementary groups, so only the account's uid and gid apply to
    // the program.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(m_uid),
                       QStringLiteral("--regid=%1").arg(m_gid), QStringLiteral("--clear-groups"), QStringLiteral("--"),
                       program}
           + arguments;
}

bool NonRootUser::own(const QString &folder) const
{
    return m_isCurrentUser || ::chown(QFile::encodeName(folder).constData(), m_uid, m_gid) == 0;
}

bool NonRootUser::mayWrite(const QString &folder) const
{
    const QFileInfo info(folder);
    if (!info.exists())
        return false;
    // Only the owner and world bits are checked, so a folder writable only through its group
    // reports false.
    if (info.ownerId() == m_uid)
        return info.permission(QFileDevice::WriteOwner);
    return info.permission(QFileDevice::WriteOther);
}
