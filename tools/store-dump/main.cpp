// store-dump DIR: prints every key of the preference store in DIR with its value, one JSON
// object per line, keys sorted. The store is opened read-only and never created or changed.

#include <cstdio>
#include <exception>
#include <string>
#include <variant>

#include "engine/json/Json.h"
#include "engine/store/Prefs.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::fprintf(argc == 2 ? stdout : stderr, "usage: store-dump DIR\n"
                                                  "Prints each key of the preference store in DIR with its value.\n");
        return argc == 2 ? 0 : 2;
    }
    try {
        auto store = engine::Prefs::OpenReadOnly(argv[1]);
        for (const auto& entry : store->Entries()) {
            std::string line = "{\"key\": " + engine::DumpJson(engine::Json(entry.key));
            if (const auto* number = std::get_if<int64_t>(&entry.value)) {
                line += ", \"int\": " + std::to_string(*number);
            } else {
                line += ", \"text\": " + engine::DumpJson(engine::Json(std::get<std::string>(entry.value)));
            }
            line += "}\n";
            std::fputs(line.c_str(), stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "store-dump: %s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
