/*
 * Runs the store-dump program as a child process and checks its output, its exit status and that
 * the folder it reads stays as it was. Error messages and printed rows arrive in one string,
 * because the shell command joins both streams. One test dumps a store with known keys, the other
 * a missing folder and a damaged file.
 */
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "tests/support/TempFolder.h"

using engine::Prefs;

namespace {

struct ToolRun {
    // Stays -1 when the tool could not be started or did not end by a normal exit, so it cannot be
    // mistaken for an exit status of 0 to 255.
    int status = -1;
    std::string out;
};

// Runs the tool on folder; standard error is folded into the output.
ToolRun DumpFolder(const std::filesystem::path& folder) {
    std::string quoted = "'";
    // Within single quotes the shell takes every character literally except the quote itself,
    // which is closed, escaped and reopened: it's becomes 'it'\''s'.
    for (char c : folder.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = std::string(STORE_DUMP_PATH) + " " + quoted + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(StoreDump, PrintsEveryKeySortedOneObjectPerLine) {
    testsupport::TempFolder folder;
    {
        // The block closes the store before its bytes are read, so the later comparison sees only
        // what the tool does.
        auto store = Prefs::Open(folder.path());
        store->SetString("b \"quoted\"", "line\nbreak");
        store->SetInt("a", -42);
        store->SetInt("GameVersion", 1);
        store->SetString("text", "{\"x\":1}");
    }
    const auto file = folder.path() / Prefs::FileName;
    const std::string before = ReadBytes(file);
    const ToolRun run = DumpFolder(folder.path());
    EXPECT_EQ(run.status, 0);
    // Capitals sort before small letters, so GameVersion comes first although it was written
    // third.
    EXPECT_EQ(run.out,
              "{\"key\": \"GameVersion\", \"int\": 1}\n"
              "{\"key\": \"a\", \"int\": -42}\n"
              "{\"key\": \"b \\\"quoted\\\"\", \"text\": \"line\\nbreak\"}\n"
              "{\"key\": \"text\", \"text\": \"{\\\"x\\\":1}\"}\n");
    EXPECT_EQ(ReadBytes(file), before);
    // SQLite makes these side files for a write-ahead log; a dump must leave none behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

TEST(StoreDump, MissingOrDamagedStoreFailsWithoutTouchingIt) {
    testsupport::TempFolder folder;
    const auto missing = folder.path() / "none";
    ToolRun run = DumpFolder(missing);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("store-dump:"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto file = folder.path() / Prefs::FileName;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the tool runs.
    std::ofstream(file, std::ios::binary) << "definitely not a database";
    run = DumpFolder(folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(file.string()), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(file), "definitely not a database");
}
