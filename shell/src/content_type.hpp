#pragma once

#include <optional>
#include <string_view>

namespace pocketbench {

// The type of a known binary format recognised from the content's leading bytes.
std::optional<std::string_view> sniff_binary_type(std::string_view content);

// The type for the last "."-separated piece of the path; "text/html" when it is not in the table.
std::string_view type_for_extension(std::string_view path);

// The response's type: signature first (except for ".svg"), then the extension table.
std::string_view content_type_for(std::string_view requested_path, std::string_view content);

}  // namespace pocketbench
