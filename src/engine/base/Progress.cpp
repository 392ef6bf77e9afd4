#include "engine/base/Progress.h"

std::string checkpoint(std::string_view label, std::string_view file, int line)
{
    if (const auto root = file.rfind("src/"); root != std::string_view::npos)
        file.remove_prefix(root);
    std::string text(file.substr(0, file.rfind('.')));
    return text.append(": ")
        .append(std::to_string(line))
        .append(":\n(before [")
        .append(label)
        .append("]): ");
}
