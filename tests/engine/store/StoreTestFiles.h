#pragma once

#include <grp.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"

namespace storetest {

// Opens the store of a folder in a child process, makes the writes and dies by SIGKILL with the
// store still open, as a killed game would; gives back the child's wait status (-1 when no child
// could be made).
inline int KilledAfter(const std::filesystem::path& folder, const std::function<void(engine::Prefs&)>& writes) {
    const pid_t child = fork();
    if (child == -1) return -1;
    if (child == 0) {
        auto store = engine::Prefs::Open(folder);
        writes(*store);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child ? status : -1;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every file of a folder with its bytes, to see that nothing was made, changed or removed.
class FolderContents {
public:
    explicit FolderContents(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files_[entry.path().filename().string()] = ReadBytes(entry.path());
        }
    }
    bool operator==(const FolderContents& other) const { return files_ == other.files_; }
    const std::string& at(const std::string& name) const { return files_.at(name); }
    // Names and sizes, which is what a failure needs to show.
    friend std::ostream& operator<<(std::ostream& out, const FolderContents& contents) {
        out << "{";
        for (const auto& [name, bytes] : contents.files_) out << " " << name << " (" << bytes.size() << " bytes)";
        return out << " }";
    }

private:
    std::map<std::string, std::string> files_;
};

// Runs check as a user whom file modes bind (root writes through them): as the test's own
// user when that is not root, otherwise in a child process as "nobody", who is given folder
// first. The check's failures count for the test and are printed by the child.
inline void AsPlainUser(const std::filesystem::path& folder, const std::function<void()>& check) {
    if (::geteuid() != 0) {
        check();
        return;
    }
    constexpr uid_t kNobody = 65534;
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        bool given = ::chown(folder.c_str(), kNobody, kNobody) == 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            given = given && ::lchown(entry.path().c_str(), kNobody, kNobody) == 0;
        }
        if (!given || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            std::fprintf(stderr, "cannot become the plain user nobody\n");
            ::_exit(3);
        }
        check();
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check as a plain user failed (status " << status << "; its failures are printed above)";
}

// Runs check in a child process that has a small file system of its own, sizeKiB large, mounted
// at mountPoint (seen by that process alone, gone with it). Returns false, having run nothing,
// where this machine lets no test mount one (no root, no mount namespace).
inline bool OnSmallDisk(const std::filesystem::path& mountPoint, int sizeKiB, const std::function<void()>& check) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == -1) return false;
    if (child == 0) {
        ::close(ready[0]);
        const std::string options = "size=" + std::to_string(sizeKiB) + "k";
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("soulmarch-test", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
        const char answer = mounted ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1 || !mounted) ::_exit(0);
        check();
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ::close(ready[1]);
    char answer = 'n';
    const bool told = ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (!told || answer != 'y') return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check on the small disk failed (status " << status << "; its failures are printed above)";
    return true;
}

// Fills the file system that holds folder until at most leaveBytes are free, with one file.
inline void FillDisk(const std::filesystem::path& folder, uintmax_t leaveBytes) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (std::filesystem::space(folder).available > leaveBytes) {
        filler.write(block.data(), static_cast<std::streamsize>(block.size()));
        filler.flush();
        if (!filler) break;
    }
}

}  // namespace storetest
