#pragma once

// GoogleTest names a case with letters, digits and '_' alone: the texts of
// the tables, spelled so, so that a failure says which case it is.

#include <cstdio>
#include <string>
#include <string_view>

namespace case_names {

// "-7" is minus7, "1.5" is 1x2e5, "" is empty.
inline std::string spelled(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
            (byte >= 'A' && byte <= 'Z')) {
            name += c;
        } else if (byte == '-') {
            name += "minus";
        } else {
            char hex[4];
            (void)std::snprintf(hex, sizeof hex, "x%02x", byte);
            name += hex;
        }
    }
    return name;
}

}  // namespace case_names
