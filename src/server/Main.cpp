#include "server/Options.h"
#include "server/sockets/Server.h"

#include <sys/resource.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

namespace {

/// Every player holds up to three sockets, and the usual soft limit is 1,024.
void AllowManySockets()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

int main(int argc, char** argv)
try {
    using namespace skyvale::server;
    const Options options = ReadOptions({argv + 1, argv + argc});
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    // Whoever started the server may stop reading its output once they have the address.
    std::signal(SIGPIPE, SIG_IGN);
    AllowManySockets();
    Serve(options, [&](const std::string& url) {
        std::cout << "Skyvale server listening on " << url << std::endl;
        if (options.reports.empty())
            std::cerr << "No --reports folder: reports are refused and stay on the devices\n";
        if (options.services.voiceKey.empty())
            std::cerr << "No SKYVALE_VOICE_KEY: voice logins are refused\n";
    });
    return 0;
} catch (const std::invalid_argument& fault) {
    std::cerr << "skyvale-server: " << fault.what() << ". See --help.\n";
    return 2;
} catch (const std::exception& fault) {
    std::cerr << "skyvale-server: " << fault.what() << '\n';
    return 1;
}
