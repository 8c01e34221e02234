/*
 * Turns the environment and the command line into `Options`. One table gives each option a name, a
 * help text and a function that checks and stores its value; the parser, the help and the
 * environment's names all come from it. The command line wins over the environment, and both win
 * over the defaults. `PrepareProcess` then uses the result to set up the data folder, the log and
 * the media backend.
 */
#include "app/Options.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>

namespace skyvale {
namespace {

// In strict mode a malformed URL comes out empty, so it fails the test for a scheme. The setting
// is written before the test, since a refusal ends the process.
auto Address(QString& setting)
{
    return [&setting](const QString& value) {
        const QUrl url(value, QUrl::StrictMode);
        setting = url.toString(QUrl::StripTrailingSlash | QUrl::FullyEncoded);
        return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    };
}

// This refuses an empty value from the command line; an empty one from the environment is skipped
// before it gets here.
auto AnyText(QString& setting)
{
    return [&setting](const QString& value) { return !(setting = value).isEmpty(); };
}

auto Dimensions(QSize& setting)
{
    return [&setting](const QString& value) {
        // Each side takes three or four digits without a leading zero: 720x1280 passes, 99x500
        // does not.
        const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(value);
        setting = {match.captured(1).toInt(), match.captured(2).toInt()};
        return match.hasMatch();
    };
}

// The table's functions keep references into `options`, which must therefore stay in place for as
// long as the table is used. The help texts take their defaults now, before a value is applied.
std::vector<Option> GameOptions(Options& options)
{
    Settings& settings = options.settings;
    return {
        {"server", "URL", "rooms, chat and voice (default " + settings.server + ")", Address(settings.server)},
        {"content", "URL", "campaigns, consent documents and reports (default: the server)", Address(settings.content)},
        {"rating-page", "URL", "where players rate the game (default: the content address)",
         Address(settings.ratingPage)},
        {"address-echo", "URL", "a service that tells a device its public address", Address(settings.addressEcho)},
        {"route-probe", "IP", "an outside IPv4 address, to find the device's own by; nothing is sent to it",
         AnyText(settings.routeProbe)},
        {"data", "DIR", "preferences, downloads and the log (default " + Paths::Data() + ")",
         AnyText(options.dataFolder)},
        {"size", "WxH", "the size of the window", Dimensions(options.size)},
        {"verbose", {}, "show the log on the terminal", [&options](const QString&) { return options.verbose = true; }},
    };
}

// For example, "address-echo" becomes SKYVALE_ADDRESS_ECHO.
QString TwinOf(const Option& option)
{
    return "SKYVALE_" + option.name.toUpper().replace('-', '_');
}

[[noreturn]] void ShowHelp(const QString& program, const QString& purpose, const std::vector<Option>& table)
{
    QString help = Concat("Usage: ", program, " [options]\n", purpose, "\n\n");
    for (const Option& option : table)
        help += Concat(Concat("  --", option.name, " ", option.valueName).leftJustified(30), TwinOf(option), "\n      ",
                       option.help, "\n");
    help += "\nSKYVALE_VOICE_KEY is the key for voice chat, the same as the server's. It is read only from the "
            "environment.\n";
    std::fputs(qPrintable(help), stdout);
    std::exit(EXIT_SUCCESS);
}

// Status 2 sets a mistake in the options apart from other failures.
[[noreturn]] void Refuse(const QString& program, const QString& why)
{
    std::fputs(qPrintable(Concat(program, ": ", why, " See --help.\n")), stderr);
    std::exit(2);
}

} // namespace

Options ReadOptions(int argc, char** argv, const QString& purpose, const std::vector<Option>& extra)
{
    QCoreApplication::setApplicationName("Skyvale");
    Options options;
    // These two are emptied so that, further down, empty means that nobody gave them.
    options.settings.content.clear();
    options.settings.ratingPage.clear();
    std::vector<Option> table = GameOptions(options);
    table.insert(table.end(), extra.begin(), extra.end());

    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const Option& option : table)
        parser.addOption({option.name, {}, option.valueName});
    // `argv` must hold at least the program's name, because `front` is called on this list.
    const QStringList arguments(argv, argv + argc);
    const QString program = QFileInfo(arguments.front()).fileName();
    if (!parser.parse(arguments))
        Refuse(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Refuse(program, "Unexpected argument '" + parser.positionalArguments().front() + "'.");
    if (parser.isSet("help"))
        ShowHelp(program, purpose, table);

    for (const Option& option : table) {
        const bool isSwitch = option.valueName.isEmpty();
        QString value = qEnvironmentVariable(qPrintable(TwinOf(option)));
        // A switch has no value of its own, so "1" stands in. From the environment, a switch is
        // off when unset, empty or "0", and on otherwise.
        if (parser.isSet(option.name))
            value = isSwitch ? "1" : parser.value(option.name);
        else if (value.isEmpty() || (isSwitch && value == "0"))
            continue;
        if (!option.apply(value))
            Refuse(program, Concat("'", value, "' is not a valid ", option.valueName, " for --", option.name, "."));
    }

    // The order matters: the content address falls back on the server, and the rating page on the
    // content address just settled. Giving only --server thus moves all three.
    if (options.settings.content.isEmpty())
        options.settings.content = options.settings.server;
    if (options.settings.ratingPage.isEmpty())
        options.settings.ratingPage = options.settings.content;
    options.settings.voiceKey = qEnvironmentVariable("SKYVALE_VOICE_KEY");
    // An absolute path keeps its meaning if the working directory changes.
    options.dataFolder = QDir(options.dataFolder.isEmpty() ? Paths::Data() : options.dataFolder).absolutePath();
    return options;
}

void PrepareProcess(const Options& options)
{
    // The folder comes first because the log is opened inside it.
    if (const Files::Result made = Files::CreateFolder(options.dataFolder); !made) {
        std::fprintf(stderr, "Skyvale cannot use its data folder: %s\n", qPrintable(made.error));
        std::exit(EXIT_FAILURE);
    }
    Log::Open(options.dataFolder + "/skyvale.log", options.verbose);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        Log::Write(type == QtDebugMsg ? Log::Level::Trace : Log::Level::Warning, message);
        if (type != QtFatalMsg)
            return;
        std::fprintf(stderr, "Skyvale cannot go on. Is there a display to open a window on?\n%s\n",
                     qPrintable(message));
        // Ends the process at once, without running destructors or exit handlers; the message is
        // already in the log and on the terminal.
        std::_Exit(EXIT_FAILURE);
    });

    // The default backend crashes where its plugins are missing.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace skyvale
