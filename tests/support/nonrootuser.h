#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// An ordinary (non-root) account to run a program as, for what a till run by a normal user can
// and cannot do. When the tests themselves do not run as root, that is the current user.
//     const NonRootUser user = NonRootUser::find();
//     if (!user.isValid()) QSKIP(qPrintable(user.whyNot()));
class NonRootUser
{
public:
    static NonRootUser find();

    bool isValid() const { return m_valid; }
    // Why none could be found.
    QString whyNot() const { return m_whyNot; }
    QString name() const { return m_name; }
    uid_t uid() const { return m_uid; }

    // The program and arguments that run `program arguments` as this user.
    QStringList command(const QString &program, const QStringList &arguments) const;
    // Makes the user the owner of a folder (a home for the run).
    bool own(const QString &folder) const;
    // Whether the user may write in the folder (owner or world-writable; groups are not looked at).
    bool mayWrite(const QString &folder) const;

private:
    bool m_valid = false;
    QString m_whyNot;
    QString m_name;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    bool m_isCurrentUser = false;
};
