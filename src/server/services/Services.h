#pragma once

#include "server/services/Service.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace skyvale::server {

struct ServiceSettings {
    /// Signs the voice tokens. Empty refuses every voice login.
    std::string voiceKey;
};

/// Every service of the server, by the path that clients dial. The real server and the tests' in-memory network both
/// run this.
class Services {
public:
    explicit Services(const ServiceSettings& settings);

    /// Null for an unknown path.
    Service* Find(std::string_view path) const;
    void Flush();

private:
    std::map<std::string_view, std::unique_ptr<Service>> byPath_;
};

} // namespace skyvale::server
