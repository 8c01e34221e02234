/*
 * Parses the campaign file, completes the links in it for the given base address and returns the
 * result as compact text. The tree is an ordered one, so members come out in the order of the
 * file.
 */
#include "server/content/CampaignList.h"

#include "server/content/Urls.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace skyvale::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view LinkMembers[] = {"voicesBundleLink",
                                            "logo",
                                            "backgroundImage",
                                            "splashScreenImage",
                                            "backgroundVideo",
                                            "serverTutorialVideo",
                                            "clientTutorialVideo",
                                            "image",
                                            "video"};

void MakeLinksAbsolute(Json& node, std::string_view baseUrl)
{
    // Arrays are walked as well, but items() names their elements "0", "1" and so on. A string
    // directly inside an array is therefore never taken for a link, even under a listed name.
    for (auto& [name, value] : node.items()) {
        if (value.is_structured())
            MakeLinksAbsolute(value, baseUrl);
        else if (value.is_string() && std::ranges::count(LinkMembers, name) > 0)
            value = AbsoluteLink(baseUrl, value.get_ref<const std::string&>());
    }
}

} // namespace

std::string ReadCampaignList(const std::filesystem::path& file, std::string_view baseUrl)
try {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    Json list = Json::parse(stream);
    MakeLinksAbsolute(list, baseUrl);
    return list.dump();
} catch (const Json::exception& fault) {
    // Only faults of the JSON library get this wording; the error for an unreadable file passes
    // through unchanged.
    throw std::runtime_error(file.string() + " is not valid JSON: " + fault.what());
}

} // namespace skyvale::server
