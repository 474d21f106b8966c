// This test program run again as another user (its user, group and the
// groups it is a member of given by number), to do one task on a file as that
// user would: the tests of files another user owns, or a user may not write,
// while the tests themselves run as root. The task's test runs only in such a
// run, named by the environment, and answers on its output.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace AnotherUser {

inline const char *const kTask = "CX_AS_ANOTHER_USER_TASK";
inline const char *const kFile = "CX_AS_ANOTHER_USER_FILE";
inline const char *const kAnswer = "answer: ";

struct Who {
    uid_t user;
    gid_t group;
    std::vector<gid_t> memberOf;
};

// Only root may become another user.
inline bool CanBecomeAnother()
{
    return ::geteuid() == 0;
}

// Runs `test` (a test of this program, "Suite.Name") as `who`, its task and
// file in its environment, and gives the lines it answered. `home` is a folder
// that user may write, for its settings and temporary files.
inline QStringList Run(const Who &who, const QString &test, const QString &task, const QString &file,
                       const QString &home)
{
    ::chown(QFile::encodeName(home).constData(), who.user, who.group);
    ::chmod(QFile::encodeName(home).constData(), 0700);
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=") + test});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kTask), task);
    environment.insert(QString::fromLatin1(kFile), file);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(home);
    child.setChildProcessModifier([who] {
        if (::setgroups(who.memberOf.size(), who.memberOf.data()) != 0 || ::setgid(who.group) != 0 ||
            ::setuid(who.user) != 0)
            ::_exit(126);
    });
    child.start();
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return {QStringLiteral("(no answer in time)")};
    }
    QStringList answers;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(kAnswer)))
            answers << line.mid(int(strlen(kAnswer)));
    }
    if (answers.isEmpty())
        answers << QStringLiteral("(exit %1) ").arg(child.exitCode()) + QString::fromUtf8(child.readAllStandardError());
    return answers;
}

// In the run as another user: the task and the file it names, none otherwise.
inline QString Task()
{
    return qEnvironmentVariable(kTask);
}
inline QString File()
{
    return qEnvironmentVariable(kFile);
}
inline void Answer(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    printf("%s%s\n", kAnswer, text.simplified().toUtf8().constData());
    fflush(stdout);
}

} // namespace AnotherUser
