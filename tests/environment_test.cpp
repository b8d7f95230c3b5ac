// The program started as a user would start it, in bad environments: it
// answers clearly or works, and never crashes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment baseEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

struct Outcome {
    bool stillRunning;
    int exitCode;
    QString errors;
};

// Starts the program and, if it is still running after a while, ends it.
Outcome start(const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(OPRAVITELNOST_PROGRAM), {});
    EXPECT_TRUE(program.waitForStarted(10000));
    const bool ended = program.waitForFinished(1500);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    return {!ended, ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(Environment, WithoutADisplayTheProgramSaysSoInOneLineAndExitsWithOne)
{
    const Outcome outcome = start(baseEnvironment());
    ASSERT_FALSE(outcome.stillRunning);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors.count(QLatin1Char('\n')), 1) << qPrintable(outcome.errors);
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("no display to connect to"))) << qPrintable(outcome.errors);
}

TEST(Environment, StartsWithAnyLocaleOrHome)
{
    QTemporaryDir readOnlyHome;
    ASSERT_TRUE(readOnlyHome.isValid());
    QFile::setPermissions(readOnlyHome.path(), QFile::ReadOwner | QFile::ExeOwner);
    const struct { const char* name; const char* lang; const char* home; } cases[] = {
        {"unknown locale", "xx_XX.UTF-8", nullptr},
        {"no locale", nullptr, nullptr},
        {"missing home", "cs_CZ.UTF-8", "/nonexistent/home"},
        {"read-only home", "cs_CZ.UTF-8", "<read-only>"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = baseEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (c.lang) environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        if (c.home) {
            const QString home = QString::fromLatin1(c.home) == QLatin1String("<read-only>") ? readOnlyHome.path()
                                                                                          : QString::fromLatin1(c.home);
            environment.insert(QStringLiteral("HOME"), home);
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        }
        const Outcome outcome = start(environment);
        EXPECT_TRUE(outcome.stillRunning) << c.name << ": " << qPrintable(outcome.errors);
    }
    QFile::setPermissions(readOnlyHome.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
