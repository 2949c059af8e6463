/*
 * Parses the arguments with QCommandLineParser before any application object exists, and returns
 * either an exit status or leave to go on. Our help and version options sit beside hidden entries
 * for Qt's standard options, so those pass the parser without error and stay in argv for
 * QApplication. Errors and stray positional arguments end with status 2; help and version print to
 * stdout and end with 0.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <array>
#include <cstdio>

namespace zelk {
namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// The options QGuiApplication and QApplication take on Linux; the parser must
// know them so that it neither refuses them nor reads their values as ours.
constexpr std::array<QtOption, 16> qtOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
}};

// Converts each argument from the local 8-bit encoding; argv[0] is kept because the parser takes
// the first entry as the program name.
QStringList arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        list << QString::fromLocal8Bit(argv[i]);
    }
    return list;
}

} // namespace

CommandLine readCommandLine(int argc, char** argv) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), so ours read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("A falling-block puzzle game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments(argc, argv))) {
        std::fprintf(stderr, "zelk: %s (see zelk --help)\n",
                     qPrintable(parser.errorText().split(QLatin1Char('\n')).first()));
        return {2};
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "zelk: unexpected argument '%s' (see zelk --help)\n",
                     qPrintable(parser.positionalArguments().first()));
        return {2};
    }
    if (parser.isSet(help)) {
        // Without an application object the parser does not know our name.
        QString text = parser.helpText();
        // Replaces everything before the first newline, the generated usage line, with a line that
        // names the program.
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: zelk [options]"));
        text += QStringLiteral("\nQt's standard options (-platform, -display, -style ...) are "
                               "accepted as well.\n");
        std::fputs(qPrintable(text), stdout);
        return {0};
    }
    if (parser.isSet(version)) {
        std::printf("zelk %s\n", ZELK_VERSION);
        return {0};
    }
    // Going on: there is no exit status, and the flag tells the caller whether -platform was
    // given.
    return {std::nullopt, parser.isSet(QStringLiteral("platform"))};
}

} // namespace zelk
