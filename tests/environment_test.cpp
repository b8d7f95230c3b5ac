// The program started as a user would start it, in bad environments: it
// answers clearly or works, ends when told to, and never crashes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

#include "x_windows.h"

namespace {

QProcessEnvironment baseEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// How long the program is given to show its main page, and to end once it
// is told to or has nothing to show on: a program that hangs fails there.
constexpr int kShownWithinMs = 30000;
constexpr int kEndedWithinMs = 30000;

struct Outcome {
    bool ended;
    int exitCode;  // -1 unless it ended by itself
    QString errors;
};

// Waits for the program to end, ends it if it does not, and says how it went.
Outcome outcomeOf(QProcess& program)
{
    const bool ended = program.waitForFinished(kEndedWithinMs);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    return {ended, ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// The program started in `environment`, to its end.
Outcome runIn(const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(OPRAVITELNOST_PROGRAM), {});
    if (!program.waitForStarted(10000)) return {false, -1, QStringLiteral("the program did not start")};
    return outcomeOf(program);
}

// One line of ours, in Czech: what is missing and what to do; exit status
// 1. Qt's own messages (its hint at what is missing among them, whatever
// their wording) follow it only where OPRAVITELNOST_QT_MESSAGES=1 asks.
TEST(Environment, WithoutADisplayTheProgramSaysSoInOneCzechLineAndExitsWithOne)
{
    const QString line = QStringLiteral(
        "opravitelnost: Program nelze spustit, chybí grafická plocha, na které by se otevřelo okno. Spusťte ho z "
        "plochy svého počítače (z nabídky aplikací nebo z terminálu na ploše), ne z textové konzole.");
    for (const bool qtAsked : {false, true}) {
        QProcessEnvironment environment = baseEnvironment();
        if (qtAsked) environment.insert(QStringLiteral("OPRAVITELNOST_QT_MESSAGES"), QStringLiteral("1"));
        const Outcome outcome = runIn(environment);
        ASSERT_TRUE(outcome.ended) << qPrintable(outcome.errors);
        EXPECT_EQ(outcome.exitCode, 1);
        const QStringList lines = outcome.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), line);
        if (qtAsked) EXPECT_GT(lines.size(), 1) << "Qt's own messages are missing";
        else EXPECT_EQ(lines.size(), 1) << qPrintable(outcome.errors);
    }
}

// A Wayland session that names an X display too, neither of them there:
// the program has Qt try X11 first there, and when neither starts, its line
// names both, as the session does, and no plugin, as the user chose none.
TEST(Environment, WhereNeitherWaylandNorX11AnswersTheLineNamesBothDesktops)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    int absent = 4999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(absent)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(absent)))
        ++absent;
    QProcessEnvironment environment = baseEnvironment();
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-not-there"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(absent));
    const Outcome outcome = runIn(environment);
    ASSERT_TRUE(outcome.ended) << qPrintable(outcome.errors);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors.trimmed(),
              QStringLiteral("opravitelnost: Program nelze spustit, plocha „:%1“ (DISPLAY) ani „wayland-not-there“ "
                             "(WAYLAND_DISPLAY) neodpovídá. Spusťte ho z plochy, na které právě pracujete.")
                  .arg(absent));
}

// On the test's own X display (tests/on_xvfb.sh gives one, without a window
// manager): the main page comes, and a close of it, as its frame's close
// button sends, ends the program with status 0 (under the sanitizers, with
// no report).
TEST(Environment, StartsWithAnyLocaleOrHomeAndEndsWhenTheMainPageIsClosed)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    ASSERT_FALSE(display.isEmpty()) << "no X display: run under tests/on_xvfb.sh";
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
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (c.lang) environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        if (c.home) {
            const QString home = QString::fromLatin1(c.home) == QLatin1String("<read-only>") ? readOnlyHome.path()
                                                                                          : QString::fromLatin1(c.home);
            environment.insert(QStringLiteral("HOME"), home);
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(OPRAVITELNOST_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(10000)) << c.name;
        const unsigned long mainPage = awaitViewableWindow("Form1", std::chrono::milliseconds(kShownWithinMs));
        EXPECT_NE(mainPage, 0u) << c.name << ": no main page within " << kShownWithinMs << " ms";
        if (mainPage) askToClose(mainPage);
        else program.kill();
        const Outcome outcome = outcomeOf(program);
        EXPECT_TRUE(outcome.ended) << c.name << ": still running " << kEndedWithinMs << " ms after the close";
        EXPECT_EQ(outcome.exitCode, 0) << c.name << ": " << qPrintable(outcome.errors);
    }
    QFile::setPermissions(readOnlyHome.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
