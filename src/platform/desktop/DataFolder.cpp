/*
 * Does the file work for the data folder, with a lock that keeps a second copy of the game out.
 * Replace writes a draft beside the file and then renames it over the old one, while Append adds
 * to the end and cuts the file back if it fails. Errors come back as codes; only a folder in use
 * throws. Once frozen, the three write methods report success and do nothing.
 */
#include "platform/desktop/DataFolder.h"

#include "platform/Device.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <csignal>

namespace tarnvale {
namespace {

constexpr mode_t kFileMode = 0644;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

int MakeAndOpen(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The open folder carries the lock, and Rename needs it for fsync. O_CLOEXEC keeps it out of
    // programs the game starts, which could otherwise hold the lock after the game has ended.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Log::Error("Cannot use {} ({}); progress will not be saved", path.string(),
                   (error ? error : LastError()).message());
    return folder;
}

// A write may take only some of the bytes, so the loop goes on with the rest. One interrupted by a
// signal is tried again.
std::error_code WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

std::error_code WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (!file.IsOpen())
        return LastError();
    if (const std::error_code error = WriteAll(file, bytes))
        return error;
    // The bytes must be on disk before the draft is renamed, or a power cut could leave the new
    // name on an incomplete file.
    return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

} // namespace

DataFolder::DataFolder(std::filesystem::path location)
    : path(std::move(location)), folder(MakeAndOpen(path)) {
    // The lock is on the folder itself: it needs no right to write, and ends with the process.
    if (folder.IsOpen() && flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw AlreadyRunning(fmt::format("{} is already running on {}", Device::kProductName, path.string()));
    // A file size limit is then one more failed write, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::error_code DataFolder::Replace(std::string_view name, std::string_view bytes) {
    if (frozen)
        return {};
    const std::string draft = fmt::format("{}.new", name);
    std::error_code error = WriteToDisk(path / draft, bytes);
    if (!error)
        error = Rename(draft, name);
    // A failure on either step leaves the old file as it was, so only the draft is removed.
    if (error)
        unlink((path / draft).c_str());
    return error;
}

std::error_code DataFolder::Append(std::string_view name, std::string_view bytes) {
    if (frozen)
        return {};
    const FileDescriptor file(
        open((path / name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode));
    if (!file.IsOpen())
        return LastError();
    // The size is noted first, so that a write that fails halfway, as on a full disk, can be cut
    // off again.
    const off_t sizeBefore = lseek(file.Get(), 0, SEEK_END);
    const std::error_code error = WriteAll(file, bytes);
    if (error && ftruncate(file.Get(), sizeBefore) != 0)
        return LastError();
    return error;
}

std::error_code DataFolder::Rename(std::string_view from, std::string_view to) {
    if (frozen)
        return {};
    // A folder that could not be opened is not locked, so its files may be another copy's.
    if (!folder.IsOpen())
        return std::make_error_code(std::errc::no_lock_available);
    std::error_code error;
    std::filesystem::rename(path / from, path / to, error);
    // The rename changes the folder, not the file, so it is the folder that has to be flushed.
    if (!error)
        fsync(folder.Get());
    return error;
}

} // namespace tarnvale
