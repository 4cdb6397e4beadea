// The host's failure texts behind UF_get_fail_message. Each area registers the codes it returns,
// beside the code that returns them:
//   static const nxhost::FailMessageRegistrar messages({{UF_PART_err_file_not_found, "File not found"}});
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace nxhost {

void registerFailMessage(int code, std::string text);
// Null when the host has no text for the code.
const std::string* findFailMessage(int code);

struct FailMessageRegistrar {
    FailMessageRegistrar(std::initializer_list<std::pair<int, const char*>> messages);
};

}  // namespace nxhost
