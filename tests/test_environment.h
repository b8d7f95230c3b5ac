#pragma once
// The environment a discovered test runs in comes as arguments: ctest hands a
// discovered test only the first of several environment variables, so each
// --env=NAME=VALUE argument is put into the environment here, before Qt
// starts.
#include <QByteArray>
#include <cstring>

inline void takeEnvironmentArguments(int argc, char** argv)
{
    constexpr const char prefix[] = "--env=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) != 0) continue;
        const char* assignment = argv[i] + sizeof prefix - 1;
        const char* equals = std::strchr(assignment, '=');
        if (!equals) continue;
        qputenv(QByteArray(assignment, static_cast<qsizetype>(equals - assignment)).constData(),
                QByteArray(equals + 1));
    }
}
