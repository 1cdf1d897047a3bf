#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <system_error>

#include "engine/core/Application.h"
#include "platform/Utf8.h"

namespace platform::Files {

namespace {

constexpr std::size_t kMaximumNameLength = 255;

Error SystemError(std::string_view what, const std::string& path) {
    return Error{std::string(what) + " " + path + ": " + std::strerror(errno)};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    // Closes now and reports whether the close succeeded (it can report a failed delayed write).
    bool Close() {
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

std::string FolderPath(DataFolder folder) {
    switch (folder) {
        case DataFolder::Persistent: return engine::Application::PersistentDataPath();
        case DataFolder::TemporaryCache: return engine::Application::TemporaryCachePath();
        case DataFolder::StreamingAssets: return engine::Application::StreamingAssetsPath();
    }
    return engine::Application::PersistentDataPath();
}

Status CheckFileName(std::string_view name) {
    if (name.empty()) return Error{"file name is empty"};
    if (name == "." || name == "..") return Error{"file name \"" + std::string(name) + "\" names a folder"};
    if (name.size() > kMaximumNameLength) return Error{"file name is longer than 255 bytes"};
    for (char c : name) {
        if (c == '/' || c == '\\') return Error{"file name holds a path separator"};
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return Error{"file name holds a control character"};
    }
    if (!IsValidUtf8(name)) return Error{"file name is not UTF-8"};
    return {};
}

Result<std::string> PathIn(DataFolder folder, std::string_view name) { return PathIn(folder, {name}); }

Result<std::string> PathIn(DataFolder folder, std::initializer_list<std::string_view> components) {
    if (components.size() == 0) return Error{"no file name given"};
    std::string path = FolderPath(folder);
    for (std::string_view component : components) {
        if (auto check = CheckFileName(component); !check) return std::move(check).TakeError();
        path += '/';
        path += component;
    }
    return path;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<Bytes> ReadAllBytes(const std::string& path, std::size_t maximumSize) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return SystemError("cannot open", path);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return SystemError("cannot read", path);
    if (!S_ISREG(info.st_mode)) return Error{"not a file: " + path};
    if (static_cast<std::size_t>(info.st_size) > maximumSize) return Error{"file is larger than allowed: " + path};
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // The size may change while reading; read to the end, within the limit.
    while (true) {
        if (done == bytes.size()) {
            if (bytes.size() >= maximumSize) {
                std::uint8_t probe;
                ssize_t more = ::read(file.Get(), &probe, 1);
                if (more > 0) return Error{"file is larger than allowed: " + path};
                break;
            }
            bytes.resize(std::min(maximumSize, bytes.size() + 64 * 1024));
        }
        ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemError("cannot read", path);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

Result<std::string> ReadAllText(const std::string& path, std::size_t maximumSize) {
    auto bytes = ReadAllBytes(path, maximumSize);
    if (!bytes) return std::move(bytes).TakeError();
    return std::string(WithoutUtf8Bom(ToString(bytes.Value())));
}

Status WriteAllBytes(const std::string& path, ByteView bytes) {
    std::filesystem::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    std::string temporary = folder + "/.write-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) return SystemError("cannot create a file in", folder);
    bool written = WriteFully(file.Get(), bytes.data(), bytes.size()) && ::fsync(file.Get()) == 0;
    ::fchmod(file.Get(), 0644);
    written = file.Close() && written;
    if (!written) {
        Error error = SystemError("cannot write", path);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Error error = SystemError("cannot replace", path);
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lives in the folder's entry, which must reach the disk too.
    SyncFolder(folder);
    return {};
}

namespace {
bool writesOnTheFrame = false;
}

void SetWritesOnTheFrame(bool onTheFrame) { writesOnTheFrame = onTheFrame; }

engine::Task<Status> WriteAllBytesOffFrame(std::string path, Bytes bytes) {
    if (writesOnTheFrame) co_return WriteAllBytes(path, ByteView(bytes.data(), bytes.size()));
    auto written = std::async(std::launch::async, [path = std::move(path), bytes = std::move(bytes)] {
        return WriteAllBytes(path, ByteView(bytes.data(), bytes.size()));
    });
    // The frame's own handle keeps the future alive while the scheduler holds the predicate.
    std::future<Status>* pending = &written;
    co_await engine::WaitUntil([pending] { return pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return written.get();
}

Status WriteAllText(const std::string& path, std::string_view text, Bom bom) {
    if (bom == Bom::Without) return WriteAllBytes(path, AsBytes(text));
    std::string withBom = "\xEF\xBB\xBF";
    withBom += text;
    return WriteAllBytes(path, AsBytes(withBom));
}

Status AppendText(const std::string& path, std::string_view text) {
    std::filesystem::path target(path);
    std::error_code ignored;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.Get() < 0) return SystemError("cannot open", path);
    if (!WriteFully(file.Get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        return SystemError("cannot write", path);
    if (!file.Close()) return SystemError("cannot write", path);
    return {};
}

Status Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError("cannot delete", path);
    return {};
}

}  // namespace platform::Files
